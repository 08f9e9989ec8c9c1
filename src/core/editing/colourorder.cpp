#include "colourorder.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace zelk {

namespace {

const char *const emptyOrder = QT_TRANSLATE_NOOP(
    "ColourOrder", "Er is geen kleurvolgorde getypt. Schrijf groepen als 4×3 2×7: vier draden "
                   "van draad 3, dan twee van draad 7.");
const char *const missingCount =
    QT_TRANSLATE_NOOP("ColourOrder", "In \"%1\" ontbreekt het aantal vóór ×.");
const char *const missingThread =
    QT_TRANSLATE_NOOP("ColourOrder", "In \"%1\" ontbreekt het draadnummer na ×.");
const char *const missingTimes = QT_TRANSLATE_NOOP(
    "ColourOrder", "Na het aantal in \"%1\" horen × en een draadnummer, zoals in 4×3.");
const char *const notAGroup = QT_TRANSLATE_NOOP(
    "ColourOrder",
    "\"%1\" is geen groep van een kleurvolgorde: schrijf aantal × draad, zoals 4×3.");
const char *const zeroCount = QT_TRANSLATE_NOOP(
    "ColourOrder", "In \"%1\" is het aantal 0; een groep telt minstens één draad.");
const char *const countTooLarge =
    QT_TRANSLATE_NOOP("ColourOrder", "In \"%1\" is het aantal groter dan %2.");
const char *const noSuchThread = QT_TRANSLATE_NOOP(
    "ColourOrder", "In \"%1\" staat draad %2; de draden zijn genummerd van 1 tot %3.");

// Anything longer is out of range anyway; the cap keeps the sum from overflowing.
constexpr int numberCap = 1000000;

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isSeparator(QChar c) {
    return c.isSpace() || c == QLatin1Char(',');
}
bool isTimes(QChar c) {
    return c == QChar(0x00d7) || c == QLatin1Char('x') || c == QLatin1Char('X');
}

struct Scanner {
    const QString &text;
    qsizetype at = 0;

    bool done() const { return at >= text.size(); }
    QChar here() const { return done() ? QChar() : text[at]; }
    void skipSpaces() {
        while (!done() && here().isSpace())
            ++at;
    }
    void skipSeparators() {
        while (!done() && isSeparator(here()))
            ++at;
    }
    // The digits from here on, or nothing when there are none.
    std::optional<int> number() {
        if (!isDigit(here()))
            return std::nullopt;
        int value = 0;
        for (; isDigit(here()); ++at)
            value = std::min(value * 10 + (here().unicode() - '0'), numberCap);
        return value;
    }
    // From `start` to the next separator: the group as the weaver typed it, for a message.
    QString groupFrom(qsizetype start) const {
        qsizetype end = std::max(start, at);
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        return text.mid(start, end - start);
    }
};

using ColourOrder = ReadResult<std::vector<ColourGroup>>;

ColourOrder refused(const QString &message) {
    return ColourOrder::failure(message);
}

} // namespace

ReadResult<std::vector<ColourGroup>> readColourOrder(const QString &text) {
    Scanner scan{text};
    std::vector<ColourGroup> groups;
    for (scan.skipSeparators(); !scan.done(); scan.skipSeparators()) {
        const qsizetype start = scan.at;
        const std::optional<int> count = scan.number();
        const QString countText = text.mid(start, scan.at - start);
        scan.skipSpaces();
        if (!count)
            return refused((isTimes(scan.here())
                                ? QCoreApplication::translate("ColourOrder", missingCount)
                                : QCoreApplication::translate("ColourOrder", notAGroup))
                               .arg(scan.groupFrom(start)));
        if (!isTimes(scan.here()))
            return refused(QCoreApplication::translate("ColourOrder", missingTimes).arg(countText));
        ++scan.at;
        scan.skipSpaces();
        const std::optional<int> thread = scan.number();
        if (!thread)
            return refused(QCoreApplication::translate("ColourOrder", missingThread)
                               .arg(scan.groupFrom(start)));
        if (!scan.done() && !isSeparator(scan.here()))
            return refused(
                QCoreApplication::translate("ColourOrder", notAGroup).arg(scan.groupFrom(start)));
        const QString group = text.mid(start, scan.at - start);
        if (*count == 0)
            return refused(QCoreApplication::translate("ColourOrder", zeroCount).arg(group));
        if (*count > maxEnds)
            return refused(
                QCoreApplication::translate("ColourOrder", countTooLarge).arg(group).arg(maxEnds));
        if (*thread < 1 || *thread > maxThreads)
            return refused(QCoreApplication::translate("ColourOrder", noSuchThread)
                               .arg(group)
                               .arg(*thread)
                               .arg(maxThreads));
        groups.push_back({*count, *thread});
    }
    if (groups.empty())
        return refused(QCoreApplication::translate("ColourOrder", emptyOrder));
    return ColourOrder::success(std::move(groups));
}

QString colourOrderText(const std::vector<ColourGroup> &groups) {
    QStringList parts;
    for (const ColourGroup &group : groups)
        parts << QStringLiteral("%1×%2").arg(group.count).arg(group.thread);
    return parts.join(QLatin1Char(' '));
}

namespace {

template <typename Array>
void lay(Array &array, int first, int last, int lowest, const std::vector<ColourGroup> &groups) {
    first = std::max(first, lowest);
    last = std::min(last, int(array.size()) - 1);
    std::size_t group = 0;
    int laid = 0;
    for (int at = first; at <= last; ++at) {
        if (array[at].thread == 0)
            continue;
        array[at].thread = groups[group].thread;
        if (++laid == groups[group].count) {
            laid = 0;
            group = (group + 1) % groups.size();
        }
    }
}

} // namespace

void layColourOrder(DraftModel &model, const ChosenBlock &block,
                    const std::vector<ColourGroup> &groups) {
    if (groups.empty())
        return;
    if (block.strand == Strand::Warp)
        lay(model.draad, block.first, block.last, 0, groups);
    else
        lay(model.inslag, block.first, block.last, 1, groups);
}

} // namespace zelk
