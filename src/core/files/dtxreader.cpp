#include "core/files/dtxreader.h"

#include "core/files/foreigndraft.h"
#include "core/files/regularfile.h"
#include "core/files/wiffitter.h"
#include "core/model/loomlimits.h"

#include <QHash>
#include <QRegularExpression>

#include <QCoreApplication>
#include <map>
#include <optional>

namespace zelk {

namespace {

const ForeignKind dtxKind{QT_TRANSLATE_NOOP("ForeignDraft", "Het Fiberworks bestand"),
                          dtxExtension};
// More ends or picks than any loom weaves: a broken file, not a draft.
constexpr int countLimit = 100000;

struct Line {
    QString text;
    int number = 0;
};

struct Section {
    int header = 0;
    std::vector<Line> data;
    QHash<QString, Line> meta; // "%%shafts 4": "shafts" -> "4"; "%%%%sinking": "sinking"
};

// A whole number of at least 0, written in digits only.
std::optional<int> whole(const QString &text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

class DtxParser {
  public:
    explicit DtxParser(const QString &text);
    bool parse();
    bool fill(ForeignDraft &d);

    QString reason;
    int badLine = 0;

  private:
    bool fail(int line, const QString &why) {
        badLine = line;
        reason = QCoreApplication::translate("DtxReader", "regel %1 %2").arg(line).arg(why);
        return false;
    }
    bool notNumber(const Line &at, const QString &item) {
        return fail(at.number,
                    QCoreApplication::translate("DtxReader", "(\"%1\") noemt \"%2\", geen getal.")
                        .arg(at.text.left(30), item));
    }
    const Section *section(const char *name) const {
        const auto it = sections_.find(QLatin1String(name));
        return it == sections_.end() ? nullptr : &it->second;
    }
    bool readInfo(ForeignDraft &d);
    bool readCount(const Section &info, const char *key, int limit, const char *what, int &out);
    // Every whitespace-separated item of a section's data, each a number from 0 to highest.
    bool numbers(const Section &s, int highest, const char *what, std::vector<int> &out);
    bool readThreading(ForeignDraft &d);
    bool readTieUp(ForeignDraft &d);
    bool readTreadling(ForeignDraft &d);
    bool readLiftplan(ForeignDraft &d);
    bool readGrid(const Section &s, int width, const char *what, std::vector<Line> &rows);
    bool readColours(ForeignDraft &d);
    bool readThreadColours(const char *name, std::vector<int> &out, int tableSize);
    bool readSpacingAndNotes(ForeignDraft &d);

    std::vector<Line> lines_;
    std::map<QString, Section> sections_;
};

DtxParser::DtxParser(const QString &text) {
    int number = 0;
    for (const QString &raw : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")))) {
        ++number;
        const QString line = raw.trimmed();
        if (!line.isEmpty())
            lines_.push_back({line, number});
    }
}

// Sections by their lower-case names, from "@@StartDTX" to "@@EndDTX"; a file that stops before
// its end was cut off.
bool DtxParser::parse() {
    if (lines_.empty() ||
        lines_.front().text.compare(QLatin1String("@@StartDTX"), Qt::CaseInsensitive) != 0)
        return fail(lines_.empty() ? 1 : lines_.front().number,
                    QCoreApplication::translate(
                        "DtxReader", "is geen \"@@StartDTX\": dit is geen Fiberworks bestand."));
    Section *current = nullptr;
    for (const Line &line : lines_) {
        if (line.text.startsWith(QLatin1String("@@"))) {
            QString name = line.text.mid(2).simplified().toLower();
            if (name == QLatin1String("enddtx"))
                return true;
            if (name == QLatin1String("color palette"))
                name = QStringLiteral("color palet");
            current = &sections_[name];
            *current = Section{line.number, {}, {}};
        } else if (line.text.startsWith(QLatin1String("%%"))) {
            QString meta = line.text;
            while (meta.startsWith(QLatin1Char('%')))
                meta.remove(0, 1);
            const QString key = meta.section(QLatin1Char(' '), 0, 0).toLower();
            current->meta.insert(key, {meta.section(QLatin1Char(' '), 1).trimmed(), line.number});
        } else if (current) {
            current->data.push_back(line);
        }
    }
    const int end = lines_.back().number + 1;
    return fail(end, QCoreApplication::translate(
                         "DtxReader", "ontbreekt: het bestand houdt op voor \"@@EndDTX\" en is "
                                      "afgebroken."));
}

bool DtxParser::readCount(const Section &info, const char *key, int limit, const char *what,
                          int &out) {
    const auto it = info.meta.constFind(QLatin1String(key));
    if (it == info.meta.cend())
        return true;
    const std::optional<int> n = whole(it->text);
    if (!n)
        return notNumber(*it, it->text);
    if (*n > limit)
        return fail(it->number, QCoreApplication::translate(
                                    "DtxReader", "noemt %1 %2; +Zelk heeft er hoogstens %3.")
                                    .arg(*n)
                                    .arg(QCoreApplication::translate("DtxReader", what))
                                    .arg(limit));
    out = *n;
    return true;
}

bool DtxParser::readInfo(ForeignDraft &d) {
    const Section *info = section("info");
    if (!info) {
        reason = QCoreApplication::translate("DtxReader",
                                             "de sectie \"@@Info\" met de aantallen ontbreekt.");
        return false;
    }
    return readCount(*info, "shafts", maxShafts, QT_TRANSLATE_NOOP("DtxReader", "schachten"),
                     d.shafts) &&
           readCount(*info, "treadles", countLimit, QT_TRANSLATE_NOOP("DtxReader", "trappers"),
                     d.treadles) &&
           readCount(*info, "ends", countLimit, QT_TRANSLATE_NOOP("DtxReader", "draden"), d.ends) &&
           readCount(*info, "picks", countLimit, QT_TRANSLATE_NOOP("DtxReader", "inslagen"),
                     d.picks);
}

bool DtxParser::numbers(const Section &s, int highest, const char *what, std::vector<int> &out) {
    for (const Line &line : s.data)
        for (const QString &item : line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const std::optional<int> n = whole(item);
            if (!n)
                return notNumber(line, item);
            if (*n > highest)
                return fail(line.number, QCoreApplication::translate(
                                             "DtxReader", "noemt %1 %2; het bestand gaat tot %3.")
                                             .arg(*n)
                                             .arg(QCoreApplication::translate("DtxReader", what))
                                             .arg(highest));
            out.push_back(*n);
        }
    return true;
}

bool DtxParser::readThreading(ForeignDraft &d) {
    if (const Section *s = section("threading"))
        if (!numbers(*s, d.shafts, QT_TRANSLATE_NOOP("DtxReader", "als schacht"), d.threading))
            return false;
    if (int(d.threading.size()) > countLimit)
        return fail(section("threading")->header,
                    QCoreApplication::translate("DtxReader", "rijgt meer draden in dan een "
                                                             "weefgetouw heeft."));
    d.ends = std::max(d.ends, int(d.threading.size()));
    return true;
}

// Rows of '0' and '1', at most width long.
bool DtxParser::readGrid(const Section &s, int width, const char *what, std::vector<Line> &rows) {
    for (const Line &line : s.data) {
        const QString row = line.text.simplified().remove(QLatin1Char(' '));
        for (QChar c : row)
            if (c != QLatin1Char('0') && c != QLatin1Char('1'))
                return fail(line.number, QCoreApplication::translate(
                                             "DtxReader", "(\"%1\") heeft \"%2\" waar een 0 of 1 "
                                                          "hoort.")
                                             .arg(line.text.left(30), c));
        if (row.size() > width)
            return fail(line.number, QCoreApplication::translate(
                                         "DtxReader", "heeft %1 %2; het bestand heeft er %3.")
                                         .arg(row.size())
                                         .arg(QCoreApplication::translate("DtxReader", what))
                                         .arg(width));
        rows.push_back({row, line.number});
    }
    return true;
}

// One row a shaft, the last row shaft 1; a '1' ties the treadle of its column.
bool DtxParser::readTieUp(ForeignDraft &d) {
    const Section *s = section("tieup");
    std::vector<Line> rows;
    if (!readGrid(*s, d.treadles, QT_TRANSLATE_NOOP("DtxReader", "trappers"), rows))
        return false;
    if (int(rows.size()) > d.shafts)
        return fail(rows[std::size_t(d.shafts)].number,
                    QCoreApplication::translate("DtxReader",
                                                "is een schacht meer dan de %1 van het bestand.")
                        .arg(d.shafts));
    d.tieUp.assign(std::size_t(d.treadles), {});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int shaft = int(rows.size() - r);
        for (int t = 0; t < rows[r].text.size(); ++t)
            if (rows[r].text[t] == QLatin1Char('1'))
                d.tieUp[std::size_t(t)].push_back(shaft);
    }
    d.rising = !s->meta.contains(QStringLiteral("sinking"));
    return readTreadling(d);
}

// Picks apart by spaces, the treadles of one pick by commas: "1, 3 2 4".
bool DtxParser::readTreadling(ForeignDraft &d) {
    const Section *s = section("treadling");
    if (!s)
        return true;
    bool open = false; // the last pick ended in a comma and goes on
    for (const Line &line : s->data) {
        QString text = line.text;
        text.replace(QRegularExpression(QStringLiteral(",\\s+")), QStringLiteral(","));
        for (const QString &pick : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!open)
                d.picksPressed.emplace_back();
            open = pick.endsWith(QLatin1Char(','));
            for (const QString &item : pick.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const std::optional<int> n = whole(item);
                if (!n)
                    return notNumber(line, item);
                if (*n > d.treadles)
                    return fail(line.number, QCoreApplication::translate(
                                                 "DtxReader", "trapt trapper %1; het bestand heeft "
                                                              "er %2.")
                                                 .arg(*n)
                                                 .arg(d.treadles));
                if (*n > 0)
                    d.picksPressed.back().push_back(*n);
            }
        }
    }
    return true;
}

// One row a pick; a '1' in column s lifts shaft s + 1.
bool DtxParser::readLiftplan(ForeignDraft &d) {
    const Section *s = section("liftplan");
    std::vector<Line> rows;
    if (!readGrid(*s, d.shafts, QT_TRANSLATE_NOOP("DtxReader", "schachten"), rows))
        return false;
    for (const Line &row : rows) {
        std::vector<int> &lifted = d.picksPressed.emplace_back();
        for (int c = 0; c < row.text.size(); ++c)
            if (row.text[c] == QLatin1Char('1'))
                lifted.push_back(c + 1);
    }
    d.liftplan = true;
    d.rising = !s->meta.contains(QStringLiteral("sinking"));
    return true;
}

bool DtxParser::readColours(ForeignDraft &d) {
    if (const Section *s = section("color palet"))
        for (const Line &line : s->data) {
            const QStringList parts = line.text.split(QLatin1Char(','));
            std::vector<int> rgb;
            for (const QString &part : parts)
                if (const std::optional<int> n = whole(part.trimmed()); n && *n <= 255)
                    rgb.push_back(*n);
            if (parts.size() != 3 || rgb.size() != 3)
                return fail(line.number, QCoreApplication::translate(
                                             "DtxReader", "(\"%1\") is geen kleur: drie getallen "
                                                          "van 0 tot 255.")
                                             .arg(line.text.left(30)));
            d.colours.push_back({rgb[0], rgb[1], rgb[2]});
        }
    const int size = int(d.colours.size());
    if (size > 0) {
        d.warpColour = 1;
        d.weftColour = std::min(2, size);
    }
    return readThreadColours("warp colors", d.warpColours, size) &&
           readThreadColours("weft colors", d.weftColours, size);
}

// Colours are counted from 0 in the file and from 1 in WIF.
bool DtxParser::readThreadColours(const char *name, std::vector<int> &out, int tableSize) {
    const Section *s = section(name);
    if (!s)
        return true;
    if (!numbers(*s, tableSize - 1, QT_TRANSLATE_NOOP("DtxReader", "als kleur (van 0 af geteld)"),
                 out))
        return false;
    for (int &c : out)
        ++c;
    return true;
}

// Thicknesses, relative to one another, in whatever unit the file gives them; a list that is
// no list of numbers says nothing of the draft, and is named as left out rather than refused.
bool DtxParser::readSpacingAndNotes(ForeignDraft &d) {
    for (const auto &[name, out] : {std::pair{"warp thickness", &d.warpThickness},
                                    std::pair{"weft thickness", &d.weftThickness}})
        if (const Section *s = section(name)) {
            bool ok = true;
            for (const Line &line : s->data)
                for (const QString &item : line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    bool number = false;
                    const double t = item.toDouble(&number);
                    ok = ok && number && t >= 0 && t < 1e6;
                    out->push_back(ok ? t : 0);
                }
            if (!ok) {
                out->clear();
                d.notKept << QCoreApplication::translate("DtxReader",
                                                         "een dikte die geen getal is");
            }
        }
    const auto carries = [this](const char *name) {
        const Section *s = section(name);
        return s && !s->data.empty();
    };
    if (carries("warp spacing") || carries("weft spacing"))
        d.notKept << QCoreApplication::translate("DtxReader", "de afstand tussen de draden");
    if (carries("notes"))
        d.notKept << QCoreApplication::translate("DtxReader", "notities");
    return true;
}

bool DtxParser::fill(ForeignDraft &d) {
    if (!readInfo(d) || !readThreading(d))
        return false;
    const Section *lift = section("liftplan");
    if (lift && !lift->data.empty()) {
        if (!readLiftplan(d))
            return false;
    } else if (section("tieup")) {
        if (!readTieUp(d))
            return false;
    } else {
        badLine = 0;
        reason =
            QCoreApplication::translate("DtxReader", "het heeft geen opbinding en geen liftplan.");
        return false;
    }
    d.picks = std::max(d.picks, int(d.picksPressed.size()));
    return readColours(d) && readSpacingAndNotes(d);
}

} // namespace

ReadResult<WifDraft> DtxReader::read(const QByteArray &bytes, const QString &fileName) {
    if (bytes.contains('\0'))
        return refuseForeign(dtxKind, fileName,
                             QCoreApplication::translate(
                                 "DtxReader", "dit is geen Fiberworks bestand maar een binair "
                                              "bestand."));
    DtxParser parser(wif::decode(bytes));
    ForeignDraft draft;
    if (!parser.parse() || !parser.fill(draft))
        return refuseForeign(dtxKind, fileName, parser.reason, parser.badLine);
    return fitForeignDraft(draft, fileName, dtxKind);
}

ReadResult<WifDraft> DtxReader::readFile(const QString &fileName) {
    UnreadableReasons reasons;
    reasons.tooLarge = QCoreApplication::translate(
        "DtxReader", "het is groter dan een Fiberworks bestand ooit wordt.");
    const ReadResult<QByteArray> file = RegularFile(reasons).read(fileName, maxFileSize);
    if (!file.ok())
        return refuseForeign(dtxKind, fileName, file.errorString());
    return read(file.value(), fileName);
}

} // namespace zelk
