#include "profilepart.h"

#include <QCoreApplication>

#include <algorithm>

namespace zelk {

namespace {

// A long order goes on over lines of this many characters at most, the later ones indented.
constexpr int widestLine = 72;
// The tie-up in parts of this many block treadles, as the draft's own tie-up.
constexpr int treadlesAPart = 20;

// Runs of equal names as "Blokvolgorde…" writes them: "A4 B2 C", after the label and wrapped.
QStringList runsText(const QString &label, const QStringList &names) {
    QStringList groups;
    for (qsizetype at = 0; at < names.size();) {
        qsizetype next = at + 1;
        while (next < names.size() && names[next] == names[at])
            ++next;
        groups << (next - at == 1 ? names[at] : names[at] + QString::number(next - at));
        at = next;
    }
    QStringList lines{label};
    for (const QString &group : groups) {
        if (lines.last().size() + 1 + group.size() > widestLine)
            lines << QStringLiteral("   ");
        lines.last() += QLatin1Char(' ') + group;
    }
    return lines;
}

// The structure and, one to a line, the choices it asks.
QStringList structureLines(const BlockChoices &c) {
    QStringList lines{QCoreApplication::translate("ProfilePart", "structuur: %1")
                          .arg(shownBlockWeaveName(c.weave))};
    if (asksUnitOrder(c.weave))
        lines << QCoreApplication::translate("ProfilePart", "eenheid trappen: %1")
                     .arg(c.order == UnitOrder::Mirrored ? QStringLiteral("x y y x")
                                                         : QStringLiteral("x y x y"));
    if (asksTabby(c.weave))
        lines << (c.tabby
                      ? QCoreApplication::translate("ProfilePart", "tabby na elke patrooninslag")
                      : QCoreApplication::translate("ProfilePart", "geen tabby"));
    lines << QCoreApplication::translate("ProfilePart",
                                         "patrooninslag: draad %1, tabby-inslag: draad %2")
                 .arg(c.patternThread)
                 .arg(c.tabbyThread);
    if (asksRuns(c.weave)) {
        QStringList runs;
        for (int block = 0; block < runBlocks; ++block)
            runs << QStringLiteral("%1 %2").arg(blockLetter(block)).arg(c.runs[block]);
        lines << (c.weave == BlockWeave::Crackle
                      ? QCoreApplication::translate("ProfilePart", "eenheden per profieldraad: %1")
                      : QCoreApplication::translate("ProfilePart", "draden per profieldraad: %1"))
                     .arg(runs.join(QStringLiteral(", ")));
    }
    return lines;
}

// A row of the tie-up table: its label, then a cell of three characters per block treadle.
QString tieUpRow(const QString &label, int first, int last, const auto &cell) {
    QString row = label.leftJustified(12);
    for (int treadle = first; treadle <= last; ++treadle)
        row += cell(treadle);
    return row;
}

QStringList tieUpLines(const DraftModel &profile, const Settings &settings) {
    const int blocks = std::clamp(settings.aantalschachten, 0, tieUpRows - 1);
    const int treadles = std::clamp(settings.aantaltrappers, 1, tieUpColumns);
    QStringList lines{QCoreApplication::translate(
        "ProfilePart", "opbinding (x: het blok weeft patroon, .: achtergrond):")};
    for (int first = 0; first < treadles; first += treadlesAPart) {
        const int last = std::min(first + treadlesAPart, treadles) - 1;
        lines << tieUpRow(QCoreApplication::translate("ProfilePart", "bloktrapper"), first, last,
                          [](int treadle) {
                              return QString::number(treadle + 1).rightJustified(2) +
                                     QLatin1Char(' ');
                          });
        for (int block = 0; block < blocks; ++block)
            lines << tieUpRow(
                QCoreApplication::translate("ProfilePart", "blok %1").arg(blockLetter(block)),
                first, last, [&](int t) {
                    return profile.trapper[block + 1][t] ? QStringLiteral(" x ")
                                                         : QStringLiteral(" . ");
                });
    }
    return lines;
}

// A pick's block treadles by their letters, as "Blokvolgorde…" over picks names them: "A",
// "A+C" for two at once, "-" for none.
QString treadlesName(Treadles treadles) {
    if (treadles == 0)
        return QStringLiteral("-");
    QStringList letters;
    forEachTreadle(treadles, [&](int treadle) { letters << blockLetter(treadle); });
    return letters.join(QLatin1Char('+'));
}

} // namespace

QStringList profilePart(const DraftModel &profile, const Settings &settings,
                        const BlockChoices &choices) {
    QStringList ends, picks;
    for (int end = 0; end < std::min(settings.aantaldraden, warpPositions); ++end)
        if (profile.draad[end].thread != 0)
            ends << blockLetter(profile.draad[end].shaft);
    for (int pick = 1; pick <= std::min(settings.aantalinslagen, lastPick); ++pick)
        if (profile.inslag[pick].thread != 0)
            picks << treadlesName(profile.inslag[pick].treadles);
    QStringList lines{QCoreApplication::translate("ProfilePart", "Profiel:")};
    lines << structureLines(choices);
    lines << QCoreApplication::translate("ProfilePart", "%1 draden en %2 inslagen in het profiel")
                 .arg(ends.size())
                 .arg(picks.size());
    lines << runsText(QCoreApplication::translate("ProfilePart", "blokvolgorde van de inrijging:"),
                      ends);
    lines << tieUpLines(profile, settings);
    lines << runsText(
        QCoreApplication::translate("ProfilePart", "trapvolgorde (A is bloktrapper 1):"), picks);
    return lines;
}

} // namespace zelk
