#include "draftfilereader.h"

#include "core/files/filedigest.h"
#include "core/files/regularfile.h"
#include "core/model/colourstring.h"
#include "core/model/loomlimits.h"

#include <QCoreApplication>
#include <array>
#include <vector>

namespace zelk {

namespace {

// The tags, "True" and the version texts are compared byte for byte with a whole line, so a
// trailing blank or another letter case makes no match.
const auto patternTag = QByteArrayView("KZPP");
const auto paletteTag = QByteArrayView("KZPK");
const auto trueLine = QByteArrayView("True");
constexpr int versionLine = 2;
const auto version1Line = QByteArrayView("versie 1.0");
const auto version2Line = QByteArrayView("versie 2.0");

using Result = ReadResult<DraftFileContent>;

// A badLine of 0 stands for a fault that belongs to no line, such as an empty or unreadable file.
// Both texts go in with one arg call, so a "%2" inside a file name is not mistaken for a place to
// fill.
Result failure(const QString &fileName, const QString &fault, int badLine = 0) {
    return Result::failure(
        QCoreApplication::translate("DraftFileReader", "Het bestand \"%1\" is niet geopend: %2")
            .arg(fileName, fault),
        badLine);
}

// LF, CR LF and CR all end a line, also mixed; a last line without a line end still counts.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes) {
    // The views point into the caller's bytes and copy nothing, so those bytes must outlive the
    // returned lines and all that is cut from them.
    std::vector<QByteArrayView> lines;
    lines.reserve(version1::patternFileLines);
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r')
            continue;
        lines.emplace_back(data + start, i - start);
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line and shift all
        // later line numbers. "a\r\nb" gives "a" and "b", while "a\n\rb" gives "a", an empty line
        // and "b".
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Bytes left after the last line end form a line of their own: "a\nb" gives two lines, "a\n"
    // just one, and empty input none.
    if (start < size)
        lines.emplace_back(data + start, size - start);
    return lines;
}

// A line quoted in a message: short, and without control or non-ASCII bytes.
QString shown(QByteArrayView line) {
    constexpr qsizetype longest = 20;
    QString text;
    for (qsizetype i = 0; i < line.size() && i < longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        text += (c >= 0x20 && c < 0x7f) ? QLatin1Char(char(c)) : QLatin1Char('?');
    }
    // A line of 25 bytes is quoted as its first 20 and three dots; one of exactly 20 is quoted
    // whole.
    if (line.size() > longest)
        text += QStringLiteral("...");
    return text;
}

struct Fault {
    int line = 0;
    QString text;
};

using Fields = std::array<QByteArrayView, 2>;

// Hands out lines and checked numbers and remembers the first fault. After a fault the number
// methods return their lower bound, and the methods with an optional result return nothing.
// Callers can therefore make several calls in a row and test fault() later, but must test an
// optional before using it.
class LineChecker {
  public:
    explicit LineChecker(const std::vector<QByteArrayView> &lines) : lines_(lines) {}

    const std::optional<Fault> &fault() const { return fault_; }
    int lineCount() const { return int(lines_.size()); }

    // Line n (from 1), or nothing after recording it as missing.
    std::optional<QByteArrayView> line(int n) {
        // After a fault even a line that exists is withheld. An unchecked *line(n) is thus valid
        // only where no fault is recorded and line n is known to be there.
        if (fault_)
            return std::nullopt;
        // Only the upper end is tested, so n must be at least 1.
        if (n > int(lines_.size())) {
            fail(n, QCoreApplication::translate("DraftFileReader",
                                                "regel %1 ontbreekt; het bestand is te kort.")
                        .arg(n));
            return std::nullopt;
        }
        return lines_[n - 1];
    }

    // A whole number from lo to hi; surrounding blanks are allowed.
    int number(int n, int lo, int hi, const char *what) {
        const auto text = line(n);
        // The lower bound stands in for the missing number because it lies within the range the
        // caller expects, so it can still serve as an index or a treadle.
        if (!text)
            return lo;
        return numberIn(n, *text, text->trimmed(), lo, hi, what);
    }

    // A number that is part of line n: digits only, from lo to hi. A value too large for the
    // range is kept too large, never wrapped.
    int numberIn(int n, QByteArrayView text, QByteArrayView digits, int lo, int hi,
                 const char *what) {
        if (fault_)
            return lo;
        // Empty text is no number, and neither is one with a sign, as only the digits 0 to 9 pass.
        // Leading zeros do pass: "007" is 7.
        bool isNumber = !digits.isEmpty();
        qint64 value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') {
                isNumber = false;
                break;
            }
            // The cap of 2^40 leaves room for another multiplication by ten in 64 bits, and it
            // lies above any int, so the range test below still refuses the number. Twenty nines
            // end as 2^40 and not as some small wrapped value.
            value = std::min<qint64>(value * 10 + (c - '0'), qint64(1) << 40);
        }
        if (!isNumber) {
            fail(n, QCoreApplication::translate("DraftFileReader",
                                                "regel %1 (\"%2\") is geen geheel getal.")
                        .arg(n)
                        .arg(shown(text)));
            return lo;
        }
        if (value < lo || value > hi) {
            fail(n, QCoreApplication::translate("DraftFileReader",
                                                "regel %1: %2 %3 ligt niet tussen %4 en %5.")
                        .arg(n)
                        .arg(QCoreApplication::translate("DraftFileReader", what), shown(digits))
                        .arg(lo)
                        .arg(hi));
            return lo;
        }
        // The cast loses nothing, since the value now lies between two ints.
        return int(value);
    }

    // Line n split at its blanks into exactly `count` fields (at most two), or nothing after
    // recording why. `form` says in words what the line should hold.
    std::optional<Fields> fields(int n, int count, const char *form) {
        return fieldsOr(n, count,
                        [&] { return QCoreApplication::translate("DraftFileReader", form); });
    }

    // "name value" on line n, the value from lo to hi.
    int named(int n, const char *name, int lo, int hi, const char *what) {
        // Splitting first means that a lone name, or a name with two values, is reported as a
        // badly formed line before the name itself is compared.
        const auto parts = fieldsOr(n, 2, [&] {
            return QCoreApplication::translate("DraftFileReader", "\"%1\" en een getal")
                .arg(QLatin1String(name));
        });
        if (!parts)
            return lo;
        if ((*parts)[0] != QByteArrayView(name)) {
            fail(n, QCoreApplication::translate("DraftFileReader",
                                                "regel %1 (\"%2\") begint niet met \"%3\".")
                        .arg(n)
                        .arg(shown(*line(n)), QLatin1String(name)));
            return lo;
        }
        // Line n can be fetched again without a test: parts has a value, so the line exists and no
        // fault is recorded. It is passed whole so that a message quotes the full line, not just
        // the number.
        return numberIn(n, *line(n), (*parts)[1], lo, hi, what);
    }

    // Treadles as "2+5", each from 0 to maxTreadles - 1, or "-" for none.
    Treadles treadles(int n, QByteArrayView text) {
        if (fault_ || text == QByteArrayView(version2::noTreadle))
            return 0;
        Treadles set = 0;
        qsizetype start = 0;
        // Runs one step past the text, so that its end closes the last number as a "+" would. For
        // "2+5", i = 1 cuts out "2" and sets start to 2, then i = 3 cuts out "5".
        for (qsizetype i = 0; i <= text.size() && !fault_; ++i) {
            if (i < text.size() && text[i] != '+')
                continue;
            const QByteArrayView digits = text.sliced(start, i - start);
            // An empty piece comes from empty text, a "+" at either end or two in a row, as in
            // "2+" or "2++5".
            if (digits.isEmpty()) {
                fail(n,
                     QCoreApplication::translate(
                         "DraftFileReader", "regel %1 (\"%2\"): trappers horen als \"2+5\" of als "
                                            "\"-\" geschreven te zijn.")
                         .arg(n)
                         .arg(shown(*line(n))));
                return 0;
            }
            // Numbers are joined into a set, so their order and repeats do not matter: "5+2+2"
            // gives the same set as "2+5".
            set |= treadleBit(numberIn(n, *line(n), digits, 0, maxTreadles - 1,
                                       QT_TRANSLATE_NOOP("DraftFileReader", "trapper")));
            start = i + 1;
        }
        // A refused number has come back as 0 and put treadle 0 into the set, so after a fault the
        // set is thrown away.
        return fault_ ? 0 : set;
    }

    // The first seven characters as stored, if they are "#" and six hex digits.
    std::optional<std::pair<QString, Rgb>> colour(int n) {
        const auto text = line(n);
        if (!text)
            return std::nullopt;
        // The length is limited because first() may not be asked for more bytes than there are. A
        // shorter line goes on as it is and is left to readColourString; what follows the seventh
        // byte is ignored.
        const QString stored =
            QString::fromLatin1(text->first(std::min<qsizetype>(7, text->size())));
        const std::optional<Rgb> rgb = readColourString(stored);
        if (!rgb) {
            fail(n, QCoreApplication::translate(
                        "DraftFileReader",
                        "regel %1 (\"%2\") is geen kleur: \"#\" en zes hexadecimale "
                        "cijfers.")
                        .arg(n)
                        .arg(shown(*text)));
            return std::nullopt;
        }
        return std::pair{stored, *rgb};
    }

    // Keeps the first fault only. Later ones may be mere consequences of it and would name the
    // wrong line.
    void fail(int n, QString text) {
        if (!fault_)
            fault_ = Fault{n, std::move(text)};
    }

  private:
    // The form is put in words only for a message.
    template <typename Form>
    std::optional<Fields> fieldsOr(int n, int count, Form form) {
        const auto text = line(n);
        if (!text)
            return std::nullopt;
        Fields parts;
        int found = 0;
        qsizetype start = -1;
        // The end of the line counts as a blank, so that a last field without one behind it is
        // closed too. A start of -1 means that i is between fields. In "3  2+5" the fields are
        // bytes 0 to 1 and 3 to 6, and the double blank adds none.
        for (qsizetype i = 0; i <= text->size(); ++i) {
            const bool blank = i == text->size() || (*text)[i] == ' ' || (*text)[i] == '\t';
            if (!blank && start < 0)
                start = i;
            if (blank && start >= 0) {
                // Fields past count are counted but not stored. That keeps the writes within the
                // array of two, provided count is at most 2, and still lets the test below notice
                // a surplus.
                if (found < count)
                    parts[found] = text->sliced(start, i - start);
                ++found;
                start = -1;
            }
        }
        if (found != count) {
            fail(n, QCoreApplication::translate("DraftFileReader",
                                                "regel %1 (\"%2\") hoort %3 te bevatten.")
                        .arg(n)
                        .arg(shown(*text), form()));
            return std::nullopt;
        }
        return parts;
    }

    // Held by reference, so the vector must outlive the checker.
    const std::vector<QByteArrayView> &lines_;
    std::optional<Fault> fault_;
};

// Thread n's colour on firstLine + 2n, its thickness on the line after.
void readThreads(LineChecker &check, DraftFileContent &content, int firstLine) {
    // Thread 3, for example, has its colour on firstLine + 6 and its thickness on firstLine + 7.
    // The loop stops at the first fault.
    for (int n = 0; n < threadCount && !check.fault(); ++n) {
        const auto colour = check.colour(firstLine + 2 * n);
        const int thickness = check.number(firstLine + 2 * n + 1, 0, thickestThread,
                                           QT_TRANSLATE_NOOP("DraftFileReader", "draaddikte"));
        // A bad thickness still stores the entry, with 0 for it; that does no harm, as the
        // recorded fault makes parse discard the content.
        if (colour)
            content.draadEigensch[n] = {colour->first, thickness, shadeColour(colour->second)};
    }
}

// Lines 1, 2 and 4 to 11 are fixed texts that nothing depends on; the rest lie on fixed lines.
void readVersion1(LineChecker &check, DraftFileContent &content) {
    namespace v1 = version1;
    const bool pattern = content.kind == DraftFileKind::Pattern;
    // A palette goes with a draft of any size and keeps its settings as they are; a pattern
    // file of this layout holds no more than the loom of its day.
    Settings &s = content.settings;
    s.aantalschachten =
        check.number(v1::firstSettingLine, minShafts, pattern ? v1::shafts : maxShafts,
                     QT_TRANSLATE_NOOP("DraftFileReader", "aantal schachten"));
    s.aantaltrappers =
        check.number(v1::firstSettingLine + 1, minTreadles, pattern ? v1::treadles : maxTreadles,
                     QT_TRANSLATE_NOOP("DraftFileReader", "aantal trappers"));
    s.aantaldraden = check.number(v1::firstSettingLine + 2, minEnds, pattern ? v1::ends : maxEnds,
                                  QT_TRANSLATE_NOOP("DraftFileReader", "aantal draden"));
    s.vakgr = check.number(v1::firstSettingLine + 3, smallestCellSize, largestCellSize,
                           QT_TRANSLATE_NOOP("DraftFileReader", "vakgrootte"));
    // This layout has no line for the number of picks, so the fixed one is filled in.
    s.aantalinslagen = v1::picks;
    readThreads(check, content, v1::firstThreadLine);
    // A palette ends with its threads; lines after them are not looked at.
    if (!pattern)
        return;
    // Runs over all positions the layout has, not over the number of ends just read. The later
    // sections lie on fixed lines, so unused positions take up their lines as well.
    for (int p = 0; p < v1::warpPositions && !check.fault(); ++p) {
        const int line = v1::firstThreadingLine + 2 * p;
        // A braced list is evaluated from left to right, so a fault on the thread's line is found
        // before one on the shaft's line.
        content.draad[p] = {
            check.number(line, 0, maxThreads, QT_TRANSLATE_NOOP("DraftFileReader", "draadnummer")),
            check.number(line + 1, 0, v1::shafts - 1,
                         QT_TRANSLATE_NOOP("DraftFileReader", "schacht"))};
    }
    for (int k = 0; k < v1::weftSlots && !check.fault(); ++k) {
        const int line = v1::firstTreadlingLine + 2 * k;
        const int thread =
            check.number(line, 0, maxThreads, QT_TRANSLATE_NOOP("DraftFileReader", "draadnummer"));
        // A slot of this layout names exactly one treadle, which becomes a set of one to fit the
        // type that the second layout fills with several.
        content.inslag[k] = {
            thread, treadleBit(check.number(line + 1, 0, v1::treadles - 1,
                                            QT_TRANSLATE_NOOP("DraftFileReader", "trapper")))};
    }
    // Exactly "True" sets a cell; any other text clears it.
    for (int r = 0; r < v1::tieUpRows && !check.fault(); ++r)
        for (int c = 0; c < v1::tieUpColumns; ++c) {
            // The cells are stored row by row, one to a line: the cell at row 2, column 3 comes
            // after two full rows and three more cells. A missing line records a fault and leaves
            // the cell cleared.
            const auto text = check.line(v1::firstTieUpLine + v1::tieUpColumns * r + c);
            content.trapper[r][c] = text && *text == trueLine;
        }
}

// The threading, treadling and tie-up sections from line n, which opens the first; returns the
// last line read.
int readSections(LineChecker &check, int n, Threading &draad, Treadling &inslag, TieUp &trapper) {
    namespace v2 = version2;
    // The upper limit given here is what bounds the index p below, so it must not exceed the size
    // of the threading. The same holds for the slots and rows further on. Entries past the count
    // are not touched.
    const int ends = check.named(n, v2::threadingName, 0, warpPositions,
                                 QT_TRANSLATE_NOOP("DraftFileReader", "aantal posities"));
    for (int p = 0; p < ends && !check.fault(); ++p) {
        const auto parts = check.fields(
            ++n, 2, QT_TRANSLATE_NOOP("DraftFileReader", "een draadnummer en een schacht"));
        if (!parts)
            break;
        const QByteArrayView text = *check.line(n);
        draad[p] = {check.numberIn(n, text, (*parts)[0], 0, maxThreads,
                                   QT_TRANSLATE_NOOP("DraftFileReader", "draadnummer")),
                    check.numberIn(n, text, (*parts)[1], 0, maxShafts - 1,
                                   QT_TRANSLATE_NOOP("DraftFileReader", "schacht"))};
    }
    const int picks = check.named(++n, v2::treadlingName, 0, weftSlots,
                                  QT_TRANSLATE_NOOP("DraftFileReader", "aantal plaatsen"));
    for (int k = 0; k < picks && !check.fault(); ++k) {
        const auto parts = check.fields(
            ++n, 2, QT_TRANSLATE_NOOP("DraftFileReader", "een draadnummer en trappers"));
        if (!parts)
            break;
        // Read ahead of the treadles so that the leftmost fault on the line is the one reported.
        const int thread = check.numberIn(n, *check.line(n), (*parts)[0], 0, maxThreads,
                                          QT_TRANSLATE_NOOP("DraftFileReader", "draadnummer"));
        inslag[k] = {thread, check.treadles(n, (*parts)[1])};
    }
    const int rows = check.named(++n, v2::tieUpName, 0, tieUpRows,
                                 QT_TRANSLATE_NOOP("DraftFileReader", "aantal rijen"));
    for (int r = 0; r < rows && !check.fault(); ++r) {
        const auto parts = check.fields(
            ++n, 1, QT_TRANSLATE_NOOP("DraftFileReader", "trappers als \"2+5\" of \"-\""));
        if (!parts)
            break;
        const Treadles lifting = check.treadles(n, (*parts)[0]);
        // Writes each column of the row, set or cleared: "0+2" sets columns 0 and 2 and clears the
        // rest.
        for (int c = 0; c < tieUpColumns; ++c)
            trapper[r][c] = presses(lifting, c);
    }
    return n;
}

// "profiel" and the structure's name on line n, then "eenheid xyyx" or "eenheid xyxy".
int readProfileStructure(LineChecker &check, int n, BlockChoices &choices) {
    namespace v2 = version2;
    // Line n must exist and no fault may be recorded yet; readVersion2 sees to this by looking at
    // the line before it calls readProfile.
    const QByteArrayView text = *check.line(n);
    const QByteArrayView prefix("profiel ");
    // The order matters: the prefix is cut off only once it is known to be there. The rest of the
    // line is taken as one name and not split at blanks.
    const bool named =
        text.startsWith(prefix) &&
        blockWeaveNamed(QString::fromLatin1(text.sliced(prefix.size())).trimmed(), choices.weave);
    if (!named)
        check.fail(n, QCoreApplication::translate(
                          "DraftFileReader",
                          "regel %1 (\"%2\") noemt geen structuur om blokken mee te "
                          "vervangen.")
                          .arg(n)
                          .arg(shown(text)));
    const auto unit =
        check.fields(++n, 2, QT_TRANSLATE_NOOP("DraftFileReader", "\"eenheid\" en xyyx of xyxy"));
    if (!unit)
        return n;
    if ((*unit)[0] != QByteArrayView(v2::unitName) ||
        ((*unit)[1] != QByteArrayView(v2::mirroredUnit) &&
         (*unit)[1] != QByteArrayView(v2::alternatingUnit)))
        check.fail(
            n, QCoreApplication::translate("DraftFileReader",
                                           "regel %1 (\"%2\") hoort \"eenheid xyyx\" of \"eenheid "
                                           "xyxy\" te zijn.")
                   .arg(n)
                   .arg(shown(*check.line(n))));
    // Also reached after the fault above, where the choice no longer matters because the content
    // is dropped.
    choices.order = (*unit)[1] == QByteArrayView(v2::alternatingUnit) ? UnitOrder::Alternating
                                                                      : UnitOrder::Mirrored;
    return n;
}

// The profile kept with the draft, from line n that names its structure; returns the last line
// read. Its threads are the draft's.
int readProfile(LineChecker &check, int n, DraftFileContent &content) {
    namespace v2 = version2;
    // Filled apart from the content and moved into it at the end.
    ProfileContent profile;
    BlockChoices &c = profile.choices;
    n = readProfileStructure(check, n, c);
    c.tabby =
        check.named(++n, v2::tabbyName, 0, 1, QT_TRANSLATE_NOOP("DraftFileReader", "tabby")) == 1;
    // Both thread numbers start at 1 here, while the threading and treadling also accept 0.
    c.patternThread = check.named(++n, v2::patternThreadName, 1, maxThreads,
                                  QT_TRANSLATE_NOOP("DraftFileReader", "draadnummer"));
    c.tabbyThread = check.named(++n, v2::tabbyThreadName, 1, maxThreads,
                                QT_TRANSLATE_NOOP("DraftFileReader", "draadnummer"));
    for (int block = 0; block < runBlocks; ++block)
        c.runs[block] = check.named(++n, v2::runNames[block], 1, 64,
                                    QT_TRANSLATE_NOOP("DraftFileReader", "loop"));
    Settings &s = profile.settings;
    s.aantalschachten = check.named(++n, v2::sizeNames[0], minShafts, maxShafts,
                                    QT_TRANSLATE_NOOP("DraftFileReader", "aantal schachten"));
    s.aantaltrappers = check.named(++n, v2::sizeNames[1], minTreadles, maxTreadles,
                                   QT_TRANSLATE_NOOP("DraftFileReader", "aantal trappers"));
    s.aantaldraden = check.named(++n, v2::sizeNames[2], minEnds, maxEnds,
                                 QT_TRANSLATE_NOOP("DraftFileReader", "aantal draden"));
    s.aantalinslagen = check.named(++n, v2::sizeNames[3], minPicks, maxPicks,
                                   QT_TRANSLATE_NOOP("DraftFileReader", "aantal inslagen"));
    // The profile has no line for its cell size and takes the draft's, so the draft's settings
    // must have been read before this.
    s.vakgr = content.settings.vakgr;
    n = readSections(check, ++n, profile.draad, profile.inslag, profile.trapper);
    // Looks one line ahead and moves n only if that line is the liftplan line, since it may be
    // absent. Running out of lines here is rightly a fault, as the end line has yet to come.
    if (const auto next = check.line(n + 1); next && *next == QByteArrayView(v2::liftplanLine)) {
        s.liftplan = true;
        ++n;
    }
    content.profile = std::move(profile);
    return n;
}

// Sizes and threads on fixed lines, then three sections, each opened by its name and count,
// and the end line. The count on line 4 must match, and nothing but blank lines may follow.
void readVersion2(LineChecker &check, DraftFileContent &content) {
    namespace v2 = version2;
    // Read now but compared last, because the real number of lines is known only once the end line
    // is found.
    const int declared = check.number(v2::lineCountLine, v2::fewestLines, v2::mostLines,
                                      QT_TRANSLATE_NOOP("DraftFileReader", "aantal regels"));
    Settings &s = content.settings;
    const auto size = [&](int k, int lo, int hi, const char *what) {
        return check.named(v2::firstSizeLine + k, v2::sizeNames[k], lo, hi, what);
    };
    s.aantalschachten =
        size(0, minShafts, maxShafts, QT_TRANSLATE_NOOP("DraftFileReader", "aantal schachten"));
    s.aantaltrappers =
        size(1, minTreadles, maxTreadles, QT_TRANSLATE_NOOP("DraftFileReader", "aantal trappers"));
    s.aantaldraden =
        size(2, minEnds, maxEnds, QT_TRANSLATE_NOOP("DraftFileReader", "aantal draden"));
    s.aantalinslagen =
        size(3, minPicks, maxPicks, QT_TRANSLATE_NOOP("DraftFileReader", "aantal inslagen"));
    s.vakgr = size(4, smallestCellSize, largestCellSize,
                   QT_TRANSLATE_NOOP("DraftFileReader", "vakgrootte"));
    readThreads(check, content, v2::firstThreadLine);

    // From here on lines have no fixed place, and n carries the position: each part leaves it on
    // its last line, and the next ++n steps to the line after.
    int n =
        readSections(check, v2::threadingCountLine, content.draad, content.inslag, content.trapper);
    auto end = check.line(++n);
    if (end && *end == QByteArrayView(v2::liftplanLine)) {
        content.settings.liftplan = true;
        end = check.line(++n);
    }
    if (end && end->startsWith(QByteArrayView("profiel "))) {
        n = readProfile(check, n, content);
        end = check.line(++n);
    }
    // If the line is missing, check.line has already recorded that, so only a wrong text is left
    // to report.
    if (end && *end != QByteArrayView(v2::endLine))
        check.fail(
            n, QCoreApplication::translate(
                   "DraftFileReader", "regel %1 (\"%2\") hoort \"%3\" te zijn, de laatste regel.")
                   .arg(n)
                   .arg(shown(*end), QLatin1String(v2::endLine)));
    // After a fault n need not be on the end line, so comparing it with the declared count would
    // mean nothing.
    if (check.fault())
        return;
    if (declared != n) {
        check.fail(v2::lineCountLine,
                   QCoreApplication::translate(
                       "DraftFileReader", "regel 4: het bestand zou %1 regels tellen, maar \"%2\" "
                                          "staat op regel %3.")
                       .arg(declared)
                       .arg(QLatin1String(v2::endLine))
                       .arg(n));
        return;
    }
    // Blank lines behind the end line are accepted and are not part of the declared count.
    for (int extra = n + 1; extra <= check.lineCount(); ++extra)
        if (!check.line(extra)->trimmed().isEmpty()) {
            check.fail(extra,
                       QCoreApplication::translate("DraftFileReader",
                                                   "regel %1 (\"%2\") staat na \"%3\", de laatste "
                                                   "regel.")
                           .arg(extra)
                           .arg(shown(*check.line(extra)), QLatin1String(v2::endLine)));
            return;
        }
}

} // namespace

Result DraftFileReader::read(const QString &fileName) {
    UnreadableReasons reasons;
    // A file that cannot be opened gets the same words as one that cannot be read.
    reasons.cannotOpen = reasons.cannotRead;
    reasons.tooLarge = QCoreApplication::translate(
        "DraftFileReader", "het is te groot voor een patroonfile of kleurpalet.");
    const ReadResult<QByteArray> file = RegularFile(reasons).read(fileName, version2::largestFile);
    if (!file.ok())
        return failure(fileName, file.errorString());
    // A failure from parse already names the file and the line, so it is passed on unchanged.
    Result result = parse(file.value(), fileName);
    if (!result.ok())
        return result;
    DraftFileContent content = result.value();
    // Taken over the raw bytes, so files that differ only in line ends or trailing blank lines
    // have different digests though their drafts are equal.
    content.digest = contentDigest(file.value());
    return Result::success(std::move(content));
}

Result DraftFileReader::parse(QByteArrayView bytes, const QString &fileName) {
    if (bytes.isEmpty())
        return failure(fileName, QCoreApplication::translate("DraftFileReader", "het is leeg."));
    const std::vector<QByteArrayView> lines = splitLines(bytes);
    LineChecker check(lines);
    // Reads the fault without a test, so it may be called only once one is recorded.
    const auto failed = [&] { return failure(fileName, check.fault()->text, check.fault()->line); };

    DraftFileContent content;
    // The tag first: a file that is no draft file at all is told so, whatever its line 2.
    const auto tag = check.line(version1::tagLine);
    if (!tag)
        return failed();
    if (*tag == patternTag)
        content.kind = DraftFileKind::Pattern;
    else if (*tag == paletteTag)
        content.kind = DraftFileKind::Palette;
    else
        check.fail(version1::tagLine,
                   QCoreApplication::translate("DraftFileReader",
                                               "regel 3 (\"%1\") is geen \"KZPP\" of \"KZPK\"; dit "
                                               "is geen patroonfile of kleurpalet.")
                       .arg(shown(*tag)));
    if (check.fault())
        return failed();

    const QByteArrayView version = *check.line(versionLine);
    // The kind must be set by now, as readVersion1 takes its limits, and how far it reads, from
    // it.
    if (version == version1Line)
        readVersion1(check, content);
    else if (version == version2Line && content.kind == DraftFileKind::Pattern)
        readVersion2(check, content);
    else if (version == version2Line)
        check.fail(versionLine, QCoreApplication::translate(
                                    "DraftFileReader", "regel 2: een kleurpalet heeft altijd "
                                                       "\"versie 1.0\", niet \"versie 2.0\"."));
    else
        check.fail(versionLine, QCoreApplication::translate(
                                    "DraftFileReader",
                                    "regel 2 (\"%1\") is geen \"versie 1.0\" of \"versie "
                                    "2.0\"; deze versie van het bestand kan +Zelk niet lezen.")
                                    .arg(shown(version)));
    // The one place where faults from either layout surface; whatever was read up to then is
    // dropped with the content.
    if (check.fault())
        return failed();
    return Result::success(std::move(content));
}

} // namespace zelk
