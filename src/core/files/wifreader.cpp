#include "wifreader.h"

#include "core/files/regularfile.h"
#include "core/files/wiffitter.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace zelk {

namespace wif {

// A ';' after a number or a boolean starts a comment.
QStringView numberText(QStringView v) {
    const qsizetype semi = v.indexOf(u';');
    return (semi >= 0 ? v.left(semi) : v).trimmed();
}

std::optional<int> toInt(QStringView v) {
    bool ok = false;
    const int x = v.trimmed().toInt(&ok);
    return ok ? std::optional<int>(x) : std::nullopt;
}

std::optional<bool> toBool(QStringView v) {
    const QStringView word = numberText(v);
    for (const char *yes : {"true", "yes", "on", "1"})
        if (word.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    for (const char *no : {"false", "no", "off", "0"})
        if (word.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return false;
    return std::nullopt;
}

// The comma-separated items of a list, as numbers where they are numbers.
std::vector<std::optional<int>> listItems(QStringView v, std::size_t atMost, bool *unreadable) {
    std::vector<std::optional<int>> items;
    const QStringView text = numberText(v);
    if (text.isEmpty())
        return items;
    qsizetype start = 0;
    while (items.size() < atMost) {
        const qsizetype comma = text.indexOf(u',', start);
        const QStringView item = text.mid(start, comma < 0 ? -1 : comma - start);
        items.push_back(toInt(item));
        if (unreadable && !items.back() && !item.trimmed().isEmpty())
            *unreadable = true;
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return items;
}

// A refusal names the file, then the reason.
const char *const refusalText =
    QT_TRANSLATE_NOOP("WifReader", "Het WIF bestand %1 is niet ingelezen: %2");

namespace {

// Nothing can be loaded: the message names the file, and a line where one is at fault.
ReadResult<WifDraft> refused(const QString &fileName, const QString &reason, int line = 0) {
    return ReadResult<WifDraft>::failure(
        QCoreApplication::translate("WifReader", refusalText).arg(fileName, reason), line);
}

struct SectionName {
    const char *name;
    Section section;
    bool indexed;
    int keep; // indexed lines kept up to this number; the rest is only counted
};

const SectionName sectionNames[] = {
    {"WIF", Wif, false, 0},
    {"WEAVING", Weaving, false, 0},
    {"WARP", Warp, false, 0},
    {"WEFT", Weft, false, 0},
    {"COLOR PALETTE", ColorPalette, false, 0},
    {"TEXT", Text, false, 0},
    {"COLOR TABLE", ColorTable, true, countLimit},
    {"TIEUP", Tieup, true, countLimit},
    {"THREADING", Threading, true, maxEnds},
    {"WARP COLORS", WarpColors, true, maxEnds},
    {"WARP THICKNESS", WarpThickness, true, maxEnds},
    {"TREADLING", Treadling, true, maxPicks},
    {"LIFTPLAN", Liftplan, true, maxPicks},
    {"WEFT COLORS", WeftColors, true, maxPicks},
    {"WEFT THICKNESS", WeftThickness, true, maxPicks},
};

Section sectionOf(QStringView header, bool *indexed, int *keep) {
    const QString name = header.toString().simplified().toUpper();
    for (const SectionName &s : sectionNames)
        if (name == QLatin1String(s.name)) {
            *indexed = s.indexed;
            *keep = s.keep;
            return s.section;
        }
    return Other;
}

Parsed parse(QStringView text) {
    Parsed p;
    Section section = Other;
    bool indexed = false;
    int keep = 0;
    int lineNo = 0;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.mid(pos, end - pos).trimmed();
        pos = (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n') ? end + 2 : end + 1;
        ++lineNo;
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            section = sectionOf(line.mid(1, close < 0 ? -1 : close - 1), &indexed, &keep);
            p.sawWif = p.sawWif || section == Wif;
            p.seen[section] = true;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (section == Other || eq < 0)
            continue;
        const QStringView key = line.left(eq).trimmed();
        const Value value{line.mid(eq + 1).trimmed(), lineNo};
        if (!indexed) {
            p.keys[section].insert(key.toString().simplified().toLower(), value);
            continue;
        }
        const std::optional<int> index = toInt(key);
        if (!index || *index < 1) {
            if (p.unreadableLines++ == 0)
                p.firstUnreadable = {line, lineNo};
            continue;
        }
        if (*index > p.highest[section]) {
            p.highest[section] = *index;
            p.highestLine[section] = lineNo;
        }
        if (*index <= keep)
            p.lines[section].insert(*index, value);
    }
    return p;
}

} // namespace

QString decode(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

bool Fitter::readCounts() {
    struct Count {
        Section declared;
        std::array<Section, 2> listed; // Other where unused
        const char *what;
        int *result;
    };
    const Count counts[] = {
        {Warp, {Threading, Other}, QT_TRANSLATE_NOOP("WifReader", "draden in de schering"), &ends},
        {Weft, {Treadling, Liftplan}, QT_TRANSLATE_NOOP("WifReader", "inslagen"), &picks},
    };
    for (const Count &c : counts) {
        int count = countKey(c.declared, "threads").value_or(0), line = 0;
        if (const auto v = key(c.declared, "threads"))
            line = v->line;
        for (Section s : c.listed)
            if (s != Other && p.highest[s] > count) {
                count = p.highest[s];
                line = p.highestLine[s];
            }
        if (count > countLimit)
            return refuse(line,
                          QCoreApplication::translate(
                              "WifReader", "regel %1 noemt %2 %3; zo veel kan geen weefgetouw aan.")
                              .arg(line)
                              .arg(count)
                              .arg(QCoreApplication::translate("WifReader", c.what)));
        *c.result = count;
    }
    if (ends > maxEnds)
        notices << QCoreApplication::translate(
                       "WifReader",
                       "De schering heeft %1 draden; alleen de eerste %2 zijn ingelezen.")
                       .arg(ends)
                       .arg(maxEnds);
    if (picks > maxPicks)
        notices << QCoreApplication::translate(
                       "WifReader", "Het patroon heeft %1 inslagen; alleen de eerste %2 zijn "
                                    "ingelezen.")
                       .arg(picks)
                       .arg(maxPicks);
    return true;
}

std::optional<int> Fitter::countKey(Section s, const char *name) {
    const auto v = key(s, name);
    if (!v)
        return std::nullopt;
    const std::optional<int> count = toInt(numberText(v->text));
    if (count && *count >= 0)
        return count;
    unreadable.emplace(v->line, v->text);
    return std::nullopt;
}

std::vector<std::optional<int>> Fitter::numbers(const Value &v, std::size_t atMost) {
    bool told = false;
    std::vector<std::optional<int>> items = listItems(v.text, atMost, &told);
    for (std::optional<int> &item : items)
        if (item && *item < 0) {
            item.reset();
            told = true;
        }
    if (told)
        unreadable.emplace(v.line, v.text);
    return items;
}

void Fitter::tellUnreadable() {
    const std::size_t count = unreadable.size() + std::size_t(p.unreadableLines);
    if (count == 0)
        return;
    Value first = p.firstUnreadable;
    if (!unreadable.empty() && (p.unreadableLines == 0 || unreadable.begin()->first < first.line))
        first = {unreadable.begin()->second, unreadable.begin()->first};
    const auto &[text, line] = first;
    // A line can be long; its start shows which one it is.
    constexpr qsizetype quoted = 30;
    const QString said =
        text.size() <= quoted ? text.toString() : text.left(quoted).toString() + QChar(0x2026);
    const QString what = QCoreApplication::translate(
        "WifReader", "iets dat geen schacht, trapper, kleur of aantal is; dat "
                     "is overgeslagen.");
    if (count == 1)
        notices << QCoreApplication::translate("WifReader", "Regel %1 (\"%2\") noemt %3")
                       .arg(QString::number(line), said, what);
    else
        notices << QCoreApplication::translate("WifReader",
                                               "Regel %1 (\"%2\") en %3 andere regels noemen %4")
                       .arg(QString::number(line), said, QString::number(count - 1), what);
}

ReadResult<WifDraft> Fitter::fit(const QString &fileName) {
    if (!readCounts() || !readThreading() || !readPicks())
        return refused(fileName, refusal, refusedLine);
    readColourRange();
    const int shafts = fitShafts();

    WifDraft draft;
    const Shed lifts = readShed(shafts);
    std::optional<int> treadles;
    if (fromTreadling) {
        if (const auto highestTreadle = directTreadling(lifts))
            treadles = keepTreadles(draft, lifts, *highestTreadle);
        else
            treadles = treadlePerLift(draft, lifts);
    }
    // More sheds than treadles: each pick lifts its shafts itself.
    const bool liftplan = !treadles;
    if (liftplan)
        treadles = keepLiftplan(draft, lifts, shafts);

    makeThreads(draft);
    placeThreads(draft);

    // Without a tie-up, a treadling or a lift plan the cloth is all weft: say so, or the weaver
    // would look for a fault in the import.
    if (picks > 0 && p.lines[Tieup].isEmpty() && p.lines[Treadling].isEmpty() &&
        p.lines[Liftplan].isEmpty())
        notices << QCoreApplication::translate(
            "WifReader", "Het bestand heeft geen opbinding, trapping of liftplan die een "
                         "schacht heft: geen enkele inslag heft een kettingdraad, en het "
                         "weefsel toont alleen de inslag.");
    // A short treadling keeps the start-up number of picks, so old files open as they always did.
    const int shownPicks = std::clamp(picks, Settings{}.aantalinslagen, maxPicks);
    draft.settings = {shafts,           *treadles,  std::clamp(ends, minEnds, maxEnds),
                      Settings{}.vakgr, shownPicks, liftplan};
    QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(wifExtension, Qt::CaseInsensitive))
        name.chop(4);
    draft.projnaam = name;
    tellUnreadable();
    draft.notices = notices;
    return ReadResult<WifDraft>::success(std::move(draft));
}

} // namespace wif

ReadResult<WifDraft> WifReader::read(const QByteArray &bytes, const QString &fileName) {
    if (bytes.contains('\0'))
        return wif::refused(fileName,
                            QCoreApplication::translate(
                                "WifReader", "dit is geen WIF bestand maar een binair bestand."));
    const QString text = wif::decode(bytes);
    const wif::Parsed parsed = wif::parse(text);
    // Some programs leave out [WIF] and write the rest; a threading and a treadling or lift plan
    // make it a draft.
    const bool draftSections =
        parsed.seen[wif::Threading] && (parsed.seen[wif::Treadling] || parsed.seen[wif::Liftplan]);
    if (!parsed.sawWif && !draftSections)
        return wif::refused(
            fileName, QCoreApplication::translate(
                          "WifReader", "dit is geen WIF bestand: de sectie [WIF] ontbreekt."));
    ReadResult<WifDraft> r = wif::Fitter(parsed).fit(fileName);
    if (r.ok() && !parsed.sawWif) {
        WifDraft draft = r.value();
        draft.notices.prepend(QCoreApplication::translate(
            "WifReader", "Het bestand heeft geen sectie [WIF], maar wel de "
                         "secties van een WIF bestand; het is als WIF "
                         "bestand gelezen."));
        return ReadResult<WifDraft>::success(std::move(draft));
    }
    return r;
}

ReadResult<WifDraft> WifReader::readFile(const QString &fileName) {
    UnreadableReasons reasons;
    reasons.tooLarge =
        QCoreApplication::translate("WifReader", "het is groter dan een WIF bestand ooit wordt.");
    const ReadResult<QByteArray> file = RegularFile(reasons).read(fileName, maxFileSize);
    if (!file.ok())
        return wif::refused(fileName, file.errorString());
    return read(file.value(), fileName);
}

QString WifReader::refusalReason(const QString &message, const QString &fileName) {
    const QString text = QCoreApplication::translate("WifReader", wif::refusalText);
    const qsizetype at = text.indexOf(QLatin1String("%2"));
    const QString before = text.left(at).arg(fileName), after = text.mid(at + 2);
    if (at < 0 || !message.startsWith(before) || !message.endsWith(after))
        return message;
    return message.mid(before.size(), message.size() - before.size() - after.size());
}

} // namespace zelk
