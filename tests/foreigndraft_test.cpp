// Fiberworks (.dtx) and WeavePoint (.wpo) drafts: each sample is written here three ways, as
// the two programs and as WIF lay it out, and each must open as the same draft. Damaged files
// are refused with their line or byte.
#include "core/files/dtxreader.h"
#include "core/files/filekinds.h"
#include "core/files/wifreader.h"
#include "core/files/wporeader.h"
#include "core/model/colourstring.h"
#include "testsupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace zelk {
namespace {

// A draft as the three files describe it: numbers from 1, shaft 0 an unthreaded end, a pick
// without treadles or shafts a woven pick that lifts nothing.
struct Sample {
    const char *name = "";
    int shafts = 4, treadles = 4;
    bool rising = true, liftplan = false;
    std::vector<int> threading{};
    std::vector<std::vector<int>> tieUp{}; // the shafts of each treadle
    std::vector<std::vector<int>> picks{}; // each pick's treadles, or with a liftplan its shafts
    std::vector<Rgb> colours{};            // the colour table
    std::vector<int> warpColours{}, weftColours{};
};

QString joined(const std::vector<int> &items, const char *separator) {
    QStringList parts;
    for (int i : items)
        parts << QString::number(i);
    return parts.join(QLatin1String(separator));
}

QString asWif(const Sample &s) {
    QString t = QStringLiteral("[WIF]\nVersion=1.1\n[WEAVING]\nShafts=%1\nTreadles=%2\n"
                               "Rising Shed=%3\n[WARP]\nThreads=%4\n[WEFT]\nThreads=%5\n"
                               "[COLOR PALETTE]\nRange=0,255\n[COLOR TABLE]\n")
                    .arg(s.shafts)
                    .arg(s.treadles)
                    .arg(QLatin1String(s.rising ? "true" : "false"))
                    .arg(s.threading.size())
                    .arg(s.picks.size());
    for (std::size_t i = 0; i < s.colours.size(); ++i)
        t += QStringLiteral("%1=%2,%3,%4\n")
                 .arg(i + 1)
                 .arg(s.colours[i].red)
                 .arg(s.colours[i].green)
                 .arg(s.colours[i].blue);
    const auto numbered = [&t](const char *section, std::size_t count, auto value) {
        t += QStringLiteral("[%1]\n").arg(QLatin1String(section));
        for (std::size_t i = 0; i < count; ++i)
            if (const std::optional<QString> v = value(i))
                t += QStringLiteral("%1=%2\n").arg(i + 1).arg(*v);
    };
    numbered("THREADING", s.threading.size(), [&s](std::size_t e) {
        return s.threading[e] ? std::optional(QString::number(s.threading[e])) : std::nullopt;
    });
    if (!s.liftplan)
        numbered("TIEUP", s.tieUp.size(),
                 [&s](std::size_t t) { return std::optional(joined(s.tieUp[t], ",")); });
    numbered(s.liftplan ? "LIFTPLAN" : "TREADLING", s.picks.size(),
             [&s](std::size_t p) { return std::optional(joined(s.picks[p], ",")); });
    numbered("WARP COLORS", s.warpColours.size(),
             [&s](std::size_t e) { return std::optional(QString::number(s.warpColours[e])); });
    numbered("WEFT COLORS", s.weftColours.size(),
             [&s](std::size_t p) { return std::optional(QString::number(s.weftColours[p])); });
    return t;
}

// Items a line, ten to a line, as Fiberworks wraps its lists.
QString wrapped(const QStringList &items) {
    QString t;
    for (qsizetype i = 0; i < items.size(); i += 10)
        t += items.mid(i, 10).join(QLatin1Char(' ')) + QLatin1Char('\n');
    return t;
}

// A row of 0 and 1, one character a column, from the 1-based columns set.
QString bitRow(const std::vector<int> &set, int width) {
    QString row(width, QLatin1Char('0'));
    for (int c : set)
        row[c - 1] = QLatin1Char('1');
    return row;
}

QString asDtx(const Sample &s) {
    QString t = QStringLiteral("@@StartDTX\n%%version 1\n@@Description\n%1\n@@Contents\nInfo\n"
                               "@@Info\n%%shafts %2\n%%treadles %3\n%%ends %4\n%%picks %5\n"
                               "@@Threading\n")
                    .arg(QLatin1String(s.name))
                    .arg(s.shafts)
                    .arg(s.treadles)
                    .arg(s.threading.size())
                    .arg(s.picks.size());
    QStringList items;
    for (int shaft : s.threading)
        items << QString::number(shaft);
    t += wrapped(items);
    const QString sinking = s.rising ? QString() : QStringLiteral("%%%%sinking\n");
    if (s.liftplan) {
        t += QStringLiteral("@@Liftplan\n") + sinking;
        for (const auto &pick : s.picks)
            t += bitRow(pick, s.shafts) + QLatin1Char('\n');
    } else {
        t += QStringLiteral("@@Tieup\n") + sinking;
        for (int shaft = s.shafts; shaft >= 1; --shaft) {
            std::vector<int> tied;
            for (std::size_t tr = 0; tr < s.tieUp.size(); ++tr)
                if (std::find(s.tieUp[tr].begin(), s.tieUp[tr].end(), shaft) != s.tieUp[tr].end())
                    tied.push_back(int(tr) + 1);
            t += bitRow(tied, s.treadles) + QLatin1Char('\n');
        }
        items.clear();
        for (const auto &pick : s.picks)
            items << (pick.empty() ? QStringLiteral("0") : joined(pick, ", "));
        t += QStringLiteral("@@Treadling\n") + wrapped(items);
    }
    t += QStringLiteral("@@Color Palet\n");
    for (const Rgb &c : s.colours)
        t += QStringLiteral("%1,%2,%3\n").arg(c.red).arg(c.green).arg(c.blue);
    for (const auto &[section, colours] :
         {std::pair{"Warp Colors", &s.warpColours}, std::pair{"Weft Colors", &s.weftColours}}) {
        items.clear();
        for (int c : *colours)
            items << QString::number(c - 1);
        t += QStringLiteral("@@%1\n").arg(QLatin1String(section)) + wrapped(items);
    }
    return t + QStringLiteral("@@EndDTX\n");
}

void bigEndian(QByteArray &b, int n) {
    b.append(char(n >> 8)).append(char(n & 0xff));
}

void byteList(QByteArray &b, const std::vector<int> &items, int minus = 0) {
    bigEndian(b, int(items.size()));
    for (int i : items)
        b.append(char(i - minus));
}

void maskOf(QByteArray &b, const std::vector<int> &set, int width) {
    std::vector<char> bytes(std::size_t((width + 7) / 8));
    for (int bit : set)
        bytes[std::size_t(bit - 1) / 8] |= char(1 << ((bit - 1) % 8));
    b.append(bytes.data(), qsizetype(bytes.size()));
}

QByteArray asWpo(const Sample &s, int epi = 0) {
    bool twoFeet = false;
    for (const auto &pick : s.picks)
        twoFeet = twoFeet || pick.size() > 1;
    const int type = s.liftplan ? 100 : twoFeet ? 102 : 101;
    QByteArray b;
    for (int v : {123, 7, type, 1, s.shafts, s.treadles, 0, s.rising ? 0 : 1, 0, epi, epi, 0, 0})
        b.append(char(v));
    bigEndian(b, int(s.threading.size()));
    bigEndian(b, int(s.picks.size()));
    b.append(7, '\0');
    byteList(b, s.threading);
    byteList(b, s.warpColours, 1);
    byteList(b, s.weftColours, 1);
    if (!s.liftplan)
        for (const auto &tied : s.tieUp)
            maskOf(b, tied, s.shafts);
    if (type == 101) {
        std::vector<int> treadles;
        for (const auto &pick : s.picks)
            treadles.push_back(pick.empty() ? 0 : pick.front());
        byteList(b, treadles);
    } else {
        bigEndian(b, int(s.picks.size()));
        for (const auto &pick : s.picks)
            maskOf(b, pick, s.liftplan ? s.shafts : s.treadles);
    }
    b.append(66, '\0');
    b.append(char(s.colours.size()));
    for (const Rgb &c : s.colours)
        b.append(char(c.red)).append(char(c.green)).append(char(c.blue));
    return b;
}

// Colours of a table of n: hues around the wheel.
std::vector<Rgb> palette(int n) {
    std::vector<Rgb> colours;
    for (int i = 0; i < n; ++i)
        colours.push_back({(i * 67) % 256, (i * 151 + 40) % 256, 255 - (i * 29) % 256});
    return colours;
}

// A twill on the shafts and treadles, over ends and picks, in two colours; every third pick of
// twoFeet presses the next treadle too.
Sample twill(const char *name, int shafts, int ends, int picks, bool twoFeet = false) {
    Sample s{.name = name, .shafts = shafts, .treadles = shafts};
    for (int e = 0; e < ends; ++e)
        s.threading.push_back(e % shafts + 1);
    for (int t = 0; t < shafts; ++t) {
        std::vector<int> &tied = s.tieUp.emplace_back();
        for (int k = 0; k < shafts / 2; ++k)
            tied.push_back((t + k) % shafts + 1);
        std::sort(tied.begin(), tied.end());
    }
    for (int p = 0; p < picks; ++p) {
        std::vector<int> &pick = s.picks.emplace_back(1, p % shafts + 1);
        if (twoFeet && p % 3 == 0)
            pick.push_back((p + 1) % shafts + 1);
        std::sort(pick.begin(), pick.end());
    }
    s.colours = palette(2);
    s.warpColours.assign(std::size_t(ends), 1);
    s.weftColours.assign(std::size_t(picks), 2);
    return s;
}

std::vector<Sample> samples() {
    Sample liftplan{.name = "liftplan", .shafts = 6, .treadles = 4, .liftplan = true};
    liftplan.threading = {1, 2, 3, 4, 5, 6, 0, 6, 5, 4};
    liftplan.picks = {{1, 3, 5}, {2, 4, 6}, {}, {1, 2}, {3, 4, 5, 6}, {6}};
    liftplan.colours = palette(3);
    liftplan.warpColours = {1, 1, 2, 2, 3, 3, 1, 1, 2, 2};
    liftplan.weftColours = {3, 3, 2, 2, 1, 1};
    Sample sinking = twill("sinking shed", 4, 8, 8);
    sinking.rising = false;
    Sample liftplanSinking = liftplan;
    liftplanSinking.name = "sinking liftplan";
    liftplanSinking.rising = false;
    Sample colours = twill("many colours", 8, 50, 40);
    colours.colours = palette(25);
    for (int e = 0; e < 50; ++e)
        colours.warpColours[std::size_t(e)] = e % 25 + 1;
    for (int p = 0; p < 40; ++p)
        colours.weftColours[std::size_t(p)] = 25 - p % 25;
    return {liftplan, liftplanSinking,
            sinking,  twill("two feet", 6, 12, 18, true),
            colours,  twill("641 x 641", 16, 641, 641)};
}

void expectSameDraft(const WifDraft &got, const WifDraft &wif) {
    EXPECT_EQ(got.settings, wif.settings);
    EXPECT_TRUE(got.draad == wif.draad);
    EXPECT_TRUE(got.inslag == wif.inslag);
    EXPECT_TRUE(got.trapper == wif.trapper);
    for (int t = 1; t < threadCount; ++t)
        EXPECT_EQ(got.threads[t], wif.threads[t]) << "thread " << t;
    EXPECT_EQ(got.notices.join(QLatin1Char('\n')).toStdString(),
              wif.notices.join(QLatin1Char('\n')).toStdString());
}

TEST(ForeignDrafts, OpenAsTheSameDraftsWif) {
    for (const Sample &s : samples()) {
        SCOPED_TRACE(s.name);
        const ReadResult<WifDraft> wif =
            WifReader::read(asWif(s).toUtf8(), QStringLiteral("/x/proef.wif"));
        ASSERT_TRUE(wif.ok()) << wif.errorString().toStdString();
        const ReadResult<WifDraft> dtx =
            DtxReader::read(asDtx(s).toUtf8(), QStringLiteral("/x/proef.dtx"));
        ASSERT_TRUE(dtx.ok()) << dtx.errorString().toStdString();
        expectSameDraft(dtx.value(), wif.value());
        EXPECT_EQ(dtx.value().projnaam, QStringLiteral("proef"));
        const ReadResult<WifDraft> wpo = WpoReader::read(asWpo(s), QStringLiteral("/x/proef.WPO"));
        ASSERT_TRUE(wpo.ok()) << wpo.errorString().toStdString();
        expectSameDraft(wpo.value(), wif.value());
        EXPECT_EQ(wpo.value().projnaam, QStringLiteral("proef"));
        // The drafts are what the samples say, not only alike.
        const Settings &got = wpo.value().settings;
        EXPECT_EQ(got.aantaldraden, int(s.threading.size()));
        EXPECT_EQ(got.aantalinslagen, std::max(150, int(s.picks.size())));
        EXPECT_EQ(got.liftplan, s.liftplan);
        EXPECT_EQ(got.aantalschachten, s.shafts);
    }
}

// A public draft and the WIF its program writes for it open alike; the notes and spacings the
// draft cannot hold are named.
TEST(ForeignDrafts, APublicFiberworksDraftOpensAsItsWif) {
    const QString dtxName = dataFile("dtx/many-colours-liftplan-and-zeros.dtx");
    const QString wifName = dataFile("dtx/many-colours-liftplan-and-zeros.wif");
    const ReadResult<WifDraft> dtx = DtxReader::readFile(dtxName);
    const ReadResult<WifDraft> wif = WifReader::readFile(wifName);
    ASSERT_TRUE(dtx.ok()) << dtx.errorString().toStdString();
    ASSERT_TRUE(wif.ok()) << wif.errorString().toStdString();
    WifDraft expected = wif.value();
    expected.notices << QStringLiteral("Het bestand bevat ook de afstand tussen de draden en "
                                       "notities, die +Zelk niet kan bewaren; ze zijn "
                                       "weggelaten.");
    expectSameDraft(dtx.value(), expected);
    EXPECT_TRUE(dtx.value().settings.liftplan);
    EXPECT_EQ(dtx.value().projnaam, QStringLiteral("many-colours-liftplan-and-zeros"));
}

// Thicknesses are read as WIF's are: relative to the thickest.
TEST(ForeignDrafts, ThicknessesAreThoseOfTheSameWif) {
    const Sample s = samples().front();
    const QString dtx =
        asDtx(s).replace(QStringLiteral("@@EndDTX"),
                         QStringLiteral("@@Warp Thickness\n2 2 4 4 2 2 4 4 2 2\n@@Weft Thickness\n"
                                        "1.5 1.5 3 3 1.5 1.5\n@@EndDTX"));
    QString wif = asWif(s) + QStringLiteral("[WARP THICKNESS]\n");
    for (int e = 1; e <= 10; ++e)
        wif += QStringLiteral("%1=%2\n").arg(e).arg((e - 1) % 4 < 2 ? 2 : 4);
    wif += QStringLiteral("[WEFT THICKNESS]\n");
    for (int p = 1; p <= 6; ++p)
        wif += QStringLiteral("%1=%2\n").arg(p).arg((p - 1) % 4 < 2 ? 1.5 : 3);
    const ReadResult<WifDraft> fromDtx = DtxReader::read(dtx.toUtf8(), QStringLiteral("d.dtx"));
    const ReadResult<WifDraft> fromWif = WifReader::read(wif.toUtf8(), QStringLiteral("d.wif"));
    ASSERT_TRUE(fromDtx.ok()) << fromDtx.errorString().toStdString();
    ASSERT_TRUE(fromWif.ok()) << fromWif.errorString().toStdString();
    expectSameDraft(fromDtx.value(), fromWif.value());
    std::set<int> thicknesses;
    for (int t = 1; t < threadCount; ++t)
        thicknesses.insert(fromDtx.value().threads[t].thickness);
    EXPECT_GT(thicknesses.size(), 2u); // not all alike, and not all the start thickness
}

// Open, the import and the command line find the readers by the name, in any case; neither
// kind is written.
TEST(ForeignDrafts, AreOpenedAndImportedByTheirNames) {
    for (const auto &[name, id] :
         {std::pair{"keper.dtx", FileKindId::Dtx}, std::pair{"KEPER.DTX", FileKindId::Dtx},
          std::pair{"keper.wpo", FileKindId::Wpo}, std::pair{"Keper.Wpo", FileKindId::Wpo}}) {
        const QString file = QLatin1String(name);
        ASSERT_NE(kindToOpen(file), nullptr) << name;
        EXPECT_EQ(kindToOpen(file)->id, id) << name;
        EXPECT_EQ(kindFor(FileCommand::Import, file), kindToOpen(file)) << name;
        EXPECT_TRUE(convertsWhole(*kindToOpen(file))) << name;
        EXPECT_EQ(kindToExport(file), nullptr) << name;
    }
    // A name of no kind is imported as WIF, as before there were other kinds.
    EXPECT_EQ(kindFor(FileCommand::Import, QStringLiteral("/dev/null"))->id, FileKindId::Wif);
}

// What a draft cannot hold is named, once, after the fitting's own notices.
TEST(ForeignDrafts, NameWhatTheDraftCannotHold) {
    const Sample s = samples().front();
    QString dtx = asDtx(s);
    dtx.replace(QStringLiteral("@@EndDTX"), QStringLiteral("@@Warp Spacing\n4 4 3\n@@Notes\n"
                                                           "Eerste regel\n@@Weft Thickness\n"
                                                           "1 2 dik\n@@EndDTX"));
    const ReadResult<WifDraft> fromDtx = DtxReader::read(dtx.toUtf8(), QStringLiteral("a.dtx"));
    ASSERT_TRUE(fromDtx.ok()) << fromDtx.errorString().toStdString();
    EXPECT_EQ(fromDtx.value().notices.join(QLatin1Char('\n')).toStdString(),
              "Het bestand bevat ook een dikte die geen getal is, de afstand tussen de draden en "
              "notities, die +Zelk niet kan bewaren; ze zijn weggelaten.");
    const ReadResult<WifDraft> fromWpo = WpoReader::read(asWpo(s, 24), QStringLiteral("a.wpo"));
    ASSERT_TRUE(fromWpo.ok()) << fromWpo.errorString().toStdString();
    EXPECT_EQ(fromWpo.value().notices.join(QLatin1Char('\n')).toStdString(),
              "Het bestand bevat ook de dichtheid van schering en inslag, die +Zelk niet kan "
              "bewaren; ze zijn weggelaten.");
}

// ---------------------------------------------------------------------------------------------
// Damaged files: each refused with the line or byte at fault, never a crash and never a draft.

// The 1-based number of the first line that is exactly `line`.
int lineOf(const QString &text, const QString &line) {
    return int(text.split(QLatin1Char('\n')).indexOf(line)) + 1;
}

struct Damage {
    QString name;
    QByteArray bytes;
    int place; // the line, or the byte
};

// Whole lines cut off the end, then one wrong line at a time.
std::vector<Damage> damagedDtx() {
    const QString good = asDtx(twill("two feet", 6, 12, 18, true));
    const QString lift = asDtx(samples().front());
    const QStringList lines = good.split(QLatin1Char('\n'));
    std::vector<Damage> out;
    for (int kept : {0, 1, 3, 5, 8, 10, 12, 15, 18, 20, 22, 25})
        out.push_back({QStringLiteral("cut after line %1").arg(kept),
                       (lines.mid(0, kept).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                       kept + 1});
    const auto changed = [&out](const QString &text, const QString &line, const QString &by,
                                int down = 0) {
        QStringList all = text.split(QLatin1Char('\n'));
        const int at = int(all.indexOf(line)) + down;
        all[at] = by;
        out.push_back(
            {line + QLatin1String(" -> ") + by, all.join(QLatin1Char('\n')).toUtf8(), at + 1});
    };
    const QString threading = lines[lineOf(good, QStringLiteral("@@Threading"))];
    const QString treadling = lines[lineOf(good, QStringLiteral("@@Treadling"))];
    const QString tieRow = lines[lineOf(good, QStringLiteral("@@Tieup"))];
    changed(good, QStringLiteral("@@StartDTX"), QStringLiteral("@@StartDTY"));
    changed(good, QStringLiteral("%%shafts 6"), QStringLiteral("%%shafts zes"));
    changed(good, QStringLiteral("%%shafts 6"), QStringLiteral("%%shafts 40"));
    changed(good, QStringLiteral("%%ends 12"), QStringLiteral("%%ends -5"));
    changed(good, threading, QStringLiteral("7 ") + threading.mid(2));
    changed(good, threading, QStringLiteral("x ") + threading.mid(2));
    changed(good, threading, QStringLiteral("1.5 ") + threading.mid(2));
    changed(good, tieRow, QStringLiteral("0101x0"));
    changed(good, tieRow, QStringLiteral("1111111"));
    changed(good, QStringLiteral("@@Tieup"), QStringLiteral("@@Tieup\n111000"));
    out.back().place = lineOf(good, QStringLiteral("@@Tieup")) + 7;
    changed(good, treadling, QStringLiteral("9 ") + treadling);
    changed(good, treadling, QStringLiteral("1, x ") + treadling);
    changed(good, QStringLiteral("@@Color Palet"), QStringLiteral("255,0"), 1);
    changed(good, QStringLiteral("@@Color Palet"), QStringLiteral("256,0,0"), 1);
    changed(good, QStringLiteral("@@Color Palet"), QStringLiteral("a,b,c"), 1);
    changed(good, QStringLiteral("@@Warp Colors"), QStringLiteral("5 0 0"), 1);
    changed(good, QStringLiteral("@@Weft Colors"), QStringLiteral("1 -1"), 1);
    changed(lift, QStringLiteral("@@Liftplan"), QStringLiteral("0120"), 1);
    changed(lift, QStringLiteral("@@Liftplan"), QStringLiteral("1010101"), 1);
    return out;
}

TEST(ForeignDrafts, ADamagedFiberworksFileIsRefusedWithItsLine) {
    const std::vector<Damage> damages = damagedDtx();
    ASSERT_GE(damages.size(), 30u);
    for (const Damage &d : damages) {
        SCOPED_TRACE(d.name.toStdString());
        const ReadResult<WifDraft> r = DtxReader::read(d.bytes, QStringLiteral("/x/kapot.dtx"));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.badLine(), d.place) << r.errorString().toStdString();
        EXPECT_TRUE(r.errorString().startsWith(
            QStringLiteral("Het Fiberworks bestand /x/kapot.dtx is niet ingelezen: regel %1 ")
                .arg(d.place)))
            << r.errorString().toStdString();
    }
}

// The file cut at fourteen places, then one wrong byte or count at a time; the offsets follow
// from the layout of the samples (6 shafts and treadles, 12 ends, 18 picks on two feet).
std::vector<Damage> damagedWpo() {
    const QByteArray good = asWpo(twill("two feet", 6, 12, 18, true));
    std::vector<Damage> out;
    for (int i = 0; i < 14; ++i) {
        const int cut = int(good.size()) * i / 14;
        out.push_back({QStringLiteral("cut at %1").arg(cut), good.left(cut), cut});
    }
    const auto changed = [&out](QByteArray bytes, int offset, int value, int place,
                                const char *what) {
        bytes[offset] = char(value);
        out.push_back({QLatin1String(what), bytes, place < 0 ? int(bytes.size()) : place});
    };
    changed(good, 0, 124, 0, "not the id");
    changed(good, 2, 99, 2, "type 99");
    changed(good, 2, 103, 2, "type 103");
    changed(good, 4, 0, 4, "no shafts");
    changed(good, 4, 33, 4, "33 shafts");
    changed(good, 5, 0, 5, "no treadles");
    changed(good, 26, 7, 26, "threaded on shaft 7");
    changed(good, 31, 255, 31, "threaded on shaft 255");
    changed(good, 40, 5, 40, "warp colour past the table");
    changed(good, 54, 200, 54, "weft colour past the table");
    changed(good, 72, 0x40, 72, "tie-up on shaft 7");
    changed(good, 80, 0x41, 80, "treadle 7");
    changed(good, 24, 0xff, -1, "threading longer than the file");
    changed(good, 78, 0xff, -1, "treadling longer than the file");
    changed(good, 164, 255, -1, "colour table longer than the file");
    changed(asWpo(samples().front()), 58, 0x80, 58, "liftplan on shaft 8");
    changed(asWpo(twill("single", 4, 8, 8)), 60, 9, 60, "single treadle 9");
    return out;
}

TEST(ForeignDrafts, ADamagedWeavePointFileIsRefusedWithItsByte) {
    const std::vector<Damage> damages = damagedWpo();
    ASSERT_GE(damages.size(), 30u);
    for (const Damage &d : damages) {
        SCOPED_TRACE(d.name.toStdString());
        const ReadResult<WifDraft> r = WpoReader::read(d.bytes, QStringLiteral("/x/kapot.wpo"));
        ASSERT_FALSE(r.ok());
        const QString prefix = QStringLiteral("Het WeavePoint bestand /x/kapot.wpo is niet "
                                              "ingelezen: ");
        const QString place = QStringLiteral("byte %1 ").arg(d.place);
        const QString cut =
            QStringLiteral("het houdt op bij byte %1 en is afgebroken.").arg(d.place);
        EXPECT_TRUE(r.errorString() == prefix + cut || r.errorString().startsWith(prefix + place))
            << r.errorString().toStdString();
    }
}

} // namespace
} // namespace zelk
