#include "core/files/wporeader.h"

#include "core/files/foreigndraft.h"
#include "core/files/regularfile.h"
#include "core/model/loomlimits.h"

#include <QCoreApplication>
#include <optional>

namespace zelk {

namespace {

const ForeignKind wpoKind{QT_TRANSLATE_NOOP("ForeignDraft", "Het WeavePoint bestand"),
                          wpoExtension};

// The first byte of every WeavePoint draft.
constexpr int wpoId = 123;
// The kinds of draft, in byte 2.
enum WpoType { Liftplan = 100, SingleTreadling = 101, MultipleTreadling = 102 };
// Bytes between the treadling and the colour table that say nothing about the draft.
constexpr qint64 translationGrids = 66;

class WpoParser {
  public:
    explicit WpoParser(const QByteArray &bytes) : bytes_(bytes) {}
    bool fill(ForeignDraft &d);

    QString reason;

  private:
    bool fail(qint64 offset, const QString &why) {
        reason = QCoreApplication::translate("WpoReader", "byte %1 %2").arg(offset).arg(why);
        return false;
    }
    bool need(qint64 count) {
        if (pos_ + count <= bytes_.size())
            return true;
        reason =
            QCoreApplication::translate("WpoReader", "het houdt op bij byte %1 en is afgebroken.")
                .arg(bytes_.size());
        return false;
    }
    int at(qint64 offset) const { return quint8(bytes_[offset]); }
    // Big-endian, as the file's counts are.
    std::optional<int> count() {
        if (!need(2))
            return std::nullopt;
        pos_ += 2;
        return at(pos_ - 2) * 256 + at(pos_ - 1);
    }
    bool readHeading(ForeignDraft &d);
    // A counted list of bytes, each at most highest; offset gets where the bytes start.
    bool byteList(int highest, const char *what, std::vector<int> &out, qint64 *offset = nullptr);
    // Masks of bits, little-endian, just wide enough for width bits: the 1-based bits set.
    bool masks(int howMany, int width, const char *what, std::vector<std::vector<int>> &out);
    bool readPicks(ForeignDraft &d, int type);
    bool readColourTable(ForeignDraft &d, int version);
    bool checkColours(const std::vector<int> &colours, qint64 offset, int tableSize);

    const QByteArray &bytes_;
    qint64 pos_ = 0;
};

bool WpoParser::readHeading(ForeignDraft &d) {
    constexpr qint64 headingSize = 24;
    if (!need(headingSize))
        return false;
    if (at(0) != wpoId)
        return fail(0, QCoreApplication::translate(
                           "WpoReader", "is %1, geen %2: dit is geen WeavePoint bestand.")
                           .arg(at(0))
                           .arg(wpoId));
    if (at(2) < Liftplan || at(2) > MultipleTreadling)
        return fail(2, QCoreApplication::translate(
                           "WpoReader", "noemt soort %1; WeavePoint kent 100, 101 en 102.")
                           .arg(at(2)));
    d.shafts = at(4);
    d.treadles = at(5);
    if (d.shafts < 1 || d.shafts > maxShafts)
        return fail(4, QCoreApplication::translate(
                           "WpoReader", "noemt %1 schachten; het moeten er 1 tot %2 zijn.")
                           .arg(d.shafts)
                           .arg(maxShafts));
    if (at(2) != Liftplan && d.treadles < 1)
        return fail(
            5, QCoreApplication::translate("WpoReader", "noemt 0 trappers bij een opbinding."));
    d.rising = at(7) == 0;
    if (at(9) != 0 || at(10) != 0)
        d.notKept << QCoreApplication::translate("WpoReader",
                                                 "de dichtheid van schering en inslag");
    d.ends = at(13) * 256 + at(14);
    d.picks = at(15) * 256 + at(16);
    pos_ = headingSize;
    return true;
}

bool WpoParser::byteList(int highest, const char *what, std::vector<int> &out, qint64 *offset) {
    const std::optional<int> length = count();
    if (!length || !need(*length))
        return false;
    if (offset)
        *offset = pos_;
    for (int i = 0; i < *length; ++i, ++pos_) {
        if (at(pos_) > highest)
            return fail(pos_, QCoreApplication::translate("WpoReader",
                                                          "noemt %1 %2; het bestand heeft er %3.")
                                  .arg(at(pos_))
                                  .arg(QCoreApplication::translate("WpoReader", what))
                                  .arg(highest));
        out.push_back(at(pos_));
    }
    return true;
}

bool WpoParser::masks(int howMany, int width, const char *what,
                      std::vector<std::vector<int>> &out) {
    const int bytesEach = (width + 7) / 8;
    if (!need(qint64(howMany) * bytesEach))
        return false;
    for (int m = 0; m < howMany; ++m, pos_ += bytesEach) {
        std::vector<int> &bits = out.emplace_back();
        for (int b = 0; b < bytesEach * 8; ++b)
            if ((at(pos_ + b / 8) >> (b % 8)) & 1) {
                if (b >= width)
                    return fail(pos_ + b / 8,
                                QCoreApplication::translate("WpoReader",
                                                            "noemt %1 %2; het bestand heeft er "
                                                            "%3.")
                                    .arg(b + 1)
                                    .arg(QCoreApplication::translate("WpoReader", what))
                                    .arg(width));
                bits.push_back(b + 1);
            }
    }
    return true;
}

bool WpoParser::readPicks(ForeignDraft &d, int type) {
    if (type == Liftplan) {
        d.liftplan = true;
        const std::optional<int> picks = count();
        return picks && masks(*picks, d.shafts, QT_TRANSLATE_NOOP("WpoReader", "als schacht"),
                              d.picksPressed);
    }
    if (!masks(d.treadles, d.shafts, QT_TRANSLATE_NOOP("WpoReader", "als schacht"), d.tieUp))
        return false;
    if (type == MultipleTreadling) {
        const std::optional<int> picks = count();
        return picks && masks(*picks, d.treadles, QT_TRANSLATE_NOOP("WpoReader", "als trapper"),
                              d.picksPressed);
    }
    std::vector<int> treadles;
    if (!byteList(d.treadles, QT_TRANSLATE_NOOP("WpoReader", "als trapper"), treadles))
        return false;
    for (int t : treadles)
        d.picksPressed.push_back(t > 0 ? std::vector<int>{t} : std::vector<int>{});
    return true;
}

// Older files give each channel from 0 to 63.
bool WpoParser::readColourTable(ForeignDraft &d, int version) {
    pos_ += translationGrids;
    if (!need(1))
        return false;
    const int entries = at(pos_++);
    if (!need(qint64(entries) * 3))
        return false;
    const int top = version >= 4 ? 255 : 63;
    const auto channel = [top](int v) { return std::min(v, top) * 255 / top; };
    for (int e = 0; e < entries; ++e, pos_ += 3)
        d.colours.push_back({channel(at(pos_)), channel(at(pos_ + 1)), channel(at(pos_ + 2))});
    return true;
}

// Colours are counted from 0 in the file and from 1 in WIF.
bool WpoParser::checkColours(const std::vector<int> &colours, qint64 offset, int tableSize) {
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (colours[i] >= tableSize)
            return fail(offset + qint64(i), QCoreApplication::translate(
                                                "WpoReader", "noemt kleur %1; het kleurpalet heeft "
                                                             "er %2.")
                                                .arg(colours[i] + 1)
                                                .arg(tableSize));
    return true;
}

bool WpoParser::fill(ForeignDraft &d) {
    qint64 warpAt = 0, weftAt = 0;
    if (!readHeading(d) ||
        !byteList(d.shafts, QT_TRANSLATE_NOOP("WpoReader", "als schacht"), d.threading) ||
        !byteList(255, QT_TRANSLATE_NOOP("WpoReader", "als kleur"), d.warpColours, &warpAt) ||
        !byteList(255, QT_TRANSLATE_NOOP("WpoReader", "als kleur"), d.weftColours, &weftAt) ||
        !readPicks(d, at(2)) || !readColourTable(d, at(1)))
        return false;
    const int tableSize = int(d.colours.size());
    if (!checkColours(d.warpColours, warpAt, tableSize) ||
        !checkColours(d.weftColours, weftAt, tableSize))
        return false;
    for (std::vector<int> *colours : {&d.warpColours, &d.weftColours})
        for (int &c : *colours)
            ++c;
    if (!d.warpColours.empty())
        d.warpColour = d.warpColours.back();
    if (!d.weftColours.empty())
        d.weftColour = d.weftColours.back();
    d.ends = std::max(d.ends, int(d.threading.size()));
    d.picks = std::max(d.picks, int(d.picksPressed.size()));
    return true;
}

} // namespace

ReadResult<WifDraft> WpoReader::read(const QByteArray &bytes, const QString &fileName) {
    WpoParser parser(bytes);
    ForeignDraft draft;
    if (!parser.fill(draft))
        return refuseForeign(wpoKind, fileName, parser.reason);
    return fitForeignDraft(draft, fileName, wpoKind);
}

ReadResult<WifDraft> WpoReader::readFile(const QString &fileName) {
    UnreadableReasons reasons;
    reasons.tooLarge = QCoreApplication::translate(
        "WpoReader", "het is groter dan een WeavePoint bestand ooit wordt.");
    const ReadResult<QByteArray> file = RegularFile(reasons).read(fileName, maxFileSize);
    if (!file.ok())
        return refuseForeign(wpoKind, fileName, file.errorString());
    return read(file.value(), fileName);
}

} // namespace zelk
