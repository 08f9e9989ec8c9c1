#include "draftfilereader.h"

#include "core/files/filedigest.h"
#include "core/files/regularfile.h"
#include "core/model/colourstring.h"
#include "core/model/loomlimits.h"

#include <vector>

namespace zelk {

namespace {

// A pattern file is some 8 KB; anything far larger is no draft file and is not read into memory.
constexpr qint64 largestFile = 1024 * 1024;

const auto patternTag = QByteArrayView("KZPP");
const auto paletteTag = QByteArrayView("KZPK");
const auto trueLine = QByteArrayView("True");

using Result = ReadResult<DraftFileContent>;

Result failure(const QString &fileName, const QString &fault, int badLine = 0) {
    return Result::failure(
        QStringLiteral("Het bestand \"%1\" is niet geopend: %2").arg(fileName, fault), badLine);
}

// LF, CR LF and CR all end a line, also mixed; a last line without a line end still counts.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes) {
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
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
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
    if (line.size() > longest)
        text += QStringLiteral("...");
    return text;
}

struct Fault {
    int line = 0;
    QString text;
};

class LineChecker {
  public:
    explicit LineChecker(const std::vector<QByteArrayView> &lines) : lines_(lines) {}

    const std::optional<Fault> &fault() const { return fault_; }

    // Line n (from 1), or nothing after recording it as missing.
    std::optional<QByteArrayView> line(int n) {
        if (fault_)
            return std::nullopt;
        if (n > int(lines_.size())) {
            fail(n, QStringLiteral("regel %1 ontbreekt; het bestand is te kort.").arg(n));
            return std::nullopt;
        }
        return lines_[n - 1];
    }

    // A whole number from lo to hi; surrounding blanks are allowed.
    int number(int n, int lo, int hi, const char *what) {
        const auto text = line(n);
        if (!text)
            return lo;
        const QByteArrayView digits = text->trimmed();
        bool isNumber = !digits.isEmpty();
        qint64 value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') {
                isNumber = false;
                break;
            }
            value = std::min<qint64>(value * 10 + (c - '0'), qint64(1) << 40);
        }
        if (!isNumber) {
            fail(
                n,
                QStringLiteral("regel %1 (\"%2\") is geen geheel getal.").arg(n).arg(shown(*text)));
            return lo;
        }
        if (value < lo || value > hi) {
            fail(n, QStringLiteral("regel %1: %2 %3 ligt niet tussen %4 en %5.")
                        .arg(n)
                        .arg(QLatin1String(what), shown(digits))
                        .arg(lo)
                        .arg(hi));
            return lo;
        }
        return int(value);
    }

    // The first seven characters as stored, if they are "#" and six hex digits.
    std::optional<std::pair<QString, Rgb>> colour(int n) {
        const auto text = line(n);
        if (!text)
            return std::nullopt;
        const QString stored =
            QString::fromLatin1(text->first(std::min<qsizetype>(7, text->size())));
        const std::optional<Rgb> rgb = readColourString(stored);
        if (!rgb) {
            fail(n, QStringLiteral("regel %1 (\"%2\") is geen kleur: \"#\" en zes hexadecimale "
                                   "cijfers.")
                        .arg(n)
                        .arg(shown(*text)));
            return std::nullopt;
        }
        return std::pair{stored, *rgb};
    }

    void fail(int n, QString text) {
        if (!fault_)
            fault_ = Fault{n, std::move(text)};
    }

  private:
    const std::vector<QByteArrayView> &lines_;
    std::optional<Fault> fault_;
};

} // namespace

Result DraftFileReader::read(const QString &fileName) {
    UnreadableReasons reasons;
    reasons.cannotOpen = reasons.cannotRead;
    reasons.tooLarge = QStringLiteral("het is te groot voor een patroonfile of kleurpalet.");
    const ReadResult<QByteArray> file = RegularFile(reasons).read(fileName, largestFile);
    if (!file.ok())
        return failure(fileName, file.errorString());
    Result result = parse(file.value(), fileName);
    if (!result.ok())
        return result;
    DraftFileContent content = result.value();
    content.digest = contentDigest(file.value());
    return Result::success(std::move(content));
}

Result DraftFileReader::parse(QByteArrayView bytes, const QString &fileName) {
    if (bytes.isEmpty())
        return failure(fileName, QStringLiteral("het is leeg."));
    const std::vector<QByteArrayView> lines = splitLines(bytes);
    LineChecker check(lines);
    const auto failed = [&] { return failure(fileName, check.fault()->text, check.fault()->line); };

    DraftFileContent content;
    // Lines 1, 2 and 4 to 11 are fixed texts that nothing depends on.
    const auto tag = check.line(version1::tagLine);
    if (!tag)
        return failed();
    if (*tag == patternTag)
        content.kind = DraftFileKind::Pattern;
    else if (*tag == paletteTag)
        content.kind = DraftFileKind::Palette;
    else
        check.fail(version1::tagLine,
                   QStringLiteral("regel 3 (\"%1\") is geen \"KZPP\" of \"KZPK\"; dit "
                                  "is geen patroonfile of kleurpalet.")
                       .arg(shown(*tag)));

    namespace v1 = version1;
    Settings &s = content.settings;
    s.aantalschachten =
        check.number(v1::firstSettingLine, minShafts, v1::shafts, "aantal schachten");
    s.aantaltrappers =
        check.number(v1::firstSettingLine + 1, minTreadles, v1::treadles, "aantal trappers");
    s.aantaldraden = check.number(v1::firstSettingLine + 2, minEnds, v1::ends, "aantal draden");
    s.vakgr =
        check.number(v1::firstSettingLine + 3, smallestCellSize, largestCellSize, "vakgrootte");
    for (int n = 0; n < threadCount && !check.fault(); ++n) {
        const auto colour = check.colour(v1::firstThreadLine + 2 * n);
        const int thickness =
            check.number(v1::firstThreadLine + 2 * n + 1, 0, thickestThread, "draaddikte");
        if (colour)
            content.draadEigensch[n] = {colour->first, thickness, shadeColour(colour->second)};
    }
    if (content.kind == DraftFileKind::Pattern) {
        for (int p = 0; p < v1::warpPositions && !check.fault(); ++p) {
            const int line = v1::firstThreadingLine + 2 * p;
            content.draad[p] = {check.number(line, 0, maxThreads, "draadnummer"),
                                check.number(line + 1, 0, v1::shafts - 1, "schacht")};
        }
        for (int k = 0; k < v1::weftSlots && !check.fault(); ++k) {
            const int line = v1::firstTreadlingLine + 2 * k;
            const int thread = check.number(line, 0, maxThreads, "draadnummer");
            content.inslag[k] = {
                thread, treadleBit(check.number(line + 1, 0, v1::treadles - 1, "trapper"))};
        }
        // Exactly "True" sets a cell; any other text clears it.
        for (int r = 0; r < v1::tieUpRows && !check.fault(); ++r)
            for (int c = 0; c < v1::tieUpColumns; ++c) {
                const auto text = check.line(v1::firstTieUpLine + v1::tieUpColumns * r + c);
                content.trapper[r][c] = text && *text == trueLine;
            }
    }
    if (check.fault())
        return failed();
    return Result::success(std::move(content));
}

} // namespace zelk
