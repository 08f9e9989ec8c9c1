#include "core/chooser/kleurkiezer.h"
#include "core/designer/patroonvormer.h"
#include "core/editing/liftplan.h"
#include "core/files/wifreader.h"
#include "core/files/wifwriter.h"
#include "core/model/colourstring.h"
#include "menuentry.h"
#include "nowait.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "testsupport.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/widgets/labeledslider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sys/stat.h>

namespace zelk {
namespace {

QByteArray readAll(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The draft as a weaver reads it: settings, each end as shaft/thread, each pick as
// treadle/thread ("-" when empty), the tie-up treadle by treadle, and the threads in use.
std::string describe(const Settings &s, const ThreadTable &threads, const Threading &draad,
                     const Treadling &inslag, const TieUp &trapper) {
    QStringList lines;
    lines << QStringLiteral("settings %1 %2 %3")
                 .arg(s.aantalschachten)
                 .arg(s.aantaltrappers)
                 .arg(s.aantaldraden);
    std::set<int> used;
    QStringList items;
    for (int c = 0; c < s.aantaldraden; ++c) {
        const WarpEnd &e = draad[c];
        items << (e.thread ? QStringLiteral("%1/%2").arg(e.shaft + 1).arg(e.thread)
                           : QStringLiteral("-"));
        if (e.thread)
            used.insert(e.thread);
    }
    lines << QStringLiteral("ends ") + items.join(QLatin1Char(' '));
    items.clear();
    int last = 0;
    for (int p = 1; p <= lastPick; ++p)
        if (inslag[p].thread)
            last = p;
    for (int p = 1; p <= last; ++p) {
        const WeftPick &k = inslag[p];
        QStringList treadles;
        forEachTreadle(k.treadles, [&](int t) { treadles << QString::number(t + 1); });
        items << (k.thread
                      ? QStringLiteral("%1/%2").arg(treadles.join(QLatin1Char('+'))).arg(k.thread)
                      : QStringLiteral("-"));
        if (k.thread)
            used.insert(k.thread);
    }
    lines << QStringLiteral("picks ") + items.join(QLatin1Char(' '));
    items.clear();
    for (int t = 0; t < s.aantaltrappers; ++t) {
        QStringList shafts;
        for (int r = 1; r <= s.aantalschachten; ++r)
            if (trapper[r][t])
                shafts << QString::number(r);
        items << QString::number(t + 1) + QLatin1Char(':') + shafts.join(QLatin1Char(','));
    }
    lines << QStringLiteral("tieup ") + items.join(QLatin1Char(' '));
    items.clear();
    for (int t : used)
        items << QStringLiteral("%1=%2/%3").arg(t).arg(threads[t].colour).arg(threads[t].thickness);
    lines << QStringLiteral("threads ") + items.join(QLatin1Char(' '));
    return lines.join(QLatin1Char('\n')).toStdString();
}

std::string describe(const WifDraft &d) {
    return describe(d.settings, d.threads, d.draad, d.inslag, d.trapper);
}

std::string noticesOf(const WifDraft &d) {
    return d.notices.join(QLatin1Char('\n')).toStdString();
}

// ---------------------------------------------------------------------------------------------
// What real files do, one fixture per habit, each with the draft it must give.

struct Quirk {
    const char *file;
    const char *draft;
    const char *notices;
};

const Quirk quirks[] = {
    // Also a program's private section and notes, which say nothing about the draft.
    {"comments.wif",
     "settings 4 4 4\n"
     "ends 1/1 2/1 3/1 4/1\n"
     "picks 1/2 3/2\n"
     "tieup 1:1,2 2:2,3 3:3,4 4:1,4\n"
     "threads 1=#ff0000/8 2=#0000ff/8",
     ""},
    {"keycase.wif",
     "settings 3 2 3\n"
     "ends 3/1 2/1 1/1\n"
     "picks 2/2 1/2\n"
     "tieup 1:1 2:2,3\n"
     "threads 1=#008000/8 2=#ffffff/8",
     ""},
    // Ends without a colour line take the warp's colour, also when their index is not in the
    // table.
    {"sparse-colours.wif",
     "settings 2 2 6\n"
     "ends 1/1 2/1 1/2 2/1 1/3 2/1\n"
     "picks 1/2 2/3 1/2\n"
     "tieup 1:1 2:2\n"
     "threads 1=#ff0000/8 2=#00ff00/8 3=#0000ff/8",
     ""},
    // Range 0 to 999, and a palette far larger than the colours used.
    {"range999.wif",
     "settings 2 2 2\n"
     "ends 1/3 2/3\n"
     "picks 1/1 2/2\n"
     "tieup 1:1 2:2\n"
     "threads 1=#ff0000/8 2=#007fff/8 3=#ffffff/8",
     ""},
    {"old-colours.wif",
     "settings 2 2 2\n"
     "ends 1/1 2/1\n"
     "picks 2/2 1/2\n"
     "tieup 1:1 2:2\n"
     "threads 1=#ffff00/8 2=#008000/8",
     ""},
    // The last of a duplicated key holds, also across a repeated section.
    {"duplicates.wif",
     "settings 4 2 3\n"
     "ends 3/1 2/1 4/1\n"
     "picks 1/1 2/1\n"
     "tieup 1:4 2:2\n"
     "threads 1=#000000/8",
     ""},
    // Text before [WIF], CR LF, a lone CR and a lone LF in one file.
    {"text-before.wif",
     "settings 2 2 2\n"
     "ends 1/1 2/1\n"
     "picks 2/2 1/2\n"
     "tieup 1:1 2:2\n"
     "threads 1=#000000/8 2=#ffff00/8",
     ""},
    // One treadle per distinct lift, in the order the picks first use them; a pick that lifts
    // nothing is no pick. The empty tie-up and treadling sections do not count.
    // A lift plan alone is a liftplan: a pick's treadles are its shafts, on the direct tie-up,
    // and the loom has a treadle per shaft. A pick with an empty line is woven and lifts
    // nothing.
    {"liftplan-only.wif",
     "settings 4 4 4\n"
     "ends 1/1 2/1 3/1 4/1\n"
     "picks 1+2/2 2+3/2 3+4/2 1+4/2 1+2/2 1+3/2 /2 2+4/2\n"
     "tieup 1:1 2:2 3:3 4:4\n"
     "threads 1=#ffffff/8 2=#800000/8",
     ""},
    // Two treadles on a pick stay that pick's two treadles.
    {"multi-treadling.wif",
     "settings 4 4 4\n"
     "ends 1/1 2/1 3/1 4/1\n"
     "picks 1+2/2 2+3/2 3+4/2 1+4/2 1+2/2 3/2\n"
     "tieup 1:1 2:2 3:3 4:4\n"
     "threads 1=#ffffff/8 2=#000080/8",
     ""},
    // With a sinking shed two treadles lower both their shafts, which no union of rising
    // tie-ups gives: each such pick gets a treadle of its own.
    {"sinking-shed-two-treadles.wif",
     "settings 4 4 4\n"
     "ends 1/1 2/1 3/1 4/1\n"
     "picks 1/2 2/2 3/2 4/2\n"
     "tieup 1:3,4 2:1,2,4 3:1,4 4:2,3\n"
     "threads 1=#f0e6d2/8 2=#1e3c78/8",
     "De trapping is omgezet in één trapper per combinatie van schachten: 4 trappers."},
    // Treadle 40 is past the loom: its picks get a treadle per lift, as before.
    {"treadle-40.wif",
     "settings 4 3 4\n"
     "ends 1/1 2/1 3/1 4/1\n"
     "picks 1/2 2/2 3/2 1/2\n"
     "tieup 1:1,2 2:3,4 3:2,3,4\n"
     "threads 1=#ffffff/8 2=#000000/8",
     "De trapping is omgezet in één trapper per combinatie van schachten: 3 trappers."},
    // Sixteen shafts, drawn in but never woven.
    {"threading-16-shafts.wif",
     "settings 16 4 16\n"
     "ends 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 10/1 11/1 12/1 13/1 14/1 15/1 16/1\n"
     "picks \n"
     "tieup 1: 2: 3: 4:\n"
     "threads 1=#000000/8",
     ""},
    // The listed shafts sink; in our tie-up the others rise.
    {"sinking-shed.wif",
     "settings 4 4 4\n"
     "ends 1/1 2/1 3/1 4/1\n"
     "picks 1/2 2/2 3/2 4/2\n"
     "tieup 1:2,3,4 2:1,3,4 3:1,2,4 4:2,3\n"
     "threads 1=#ffffff/8 2=#000000/8",
     ""},
    // Treadles=4, but the treadling presses treadle 6 of the tie-up: the loom grows to six.
    {"wide-tieup.wif",
     "settings 4 6 4\n"
     "ends 1/1 2/1 3/1 4/1\n"
     "picks 1/2 2/2 6/2\n"
     "tieup 1:1,2 2:2,3 3:3,4 4:1,4 5:1,3 6:2,4\n"
     "threads 1=#ffffff/8 2=#000000/8",
     ""},
    // Threading and colours alone: nothing lifts, and the import says so.
    {"no-lifts.wif",
     "settings 4 4 4\n"
     "ends 1/1 2/1 3/1 4/1\n"
     "picks \n"
     "tieup 1: 2: 3: 4:\n"
     "threads 1=#ffffff/8",
     "Het bestand heeft geen opbinding, trapping of liftplan die een schacht heft: geen enkele "
     "inslag heft een kettingdraad, en het weefsel toont alleen de inslag."},
    // "Inches " with its trailing space still means inches: the warp is twice the weft.
    {"thickness-units.wif",
     "settings 2 2 2\n"
     "ends 1/1 2/1\n"
     "picks 1/2 2/2\n"
     "tieup 1:1 2:2\n"
     "threads 1=#ffffff/10 2=#000000/5",
     ""},
};

TEST(WifReader, RealWorldHabits) {
    for (const Quirk &q : quirks) {
        const ReadResult<WifDraft> r = WifReader::read(readAll(wifFile(q.file)), wifFile(q.file));
        ASSERT_TRUE(r.ok()) << q.file << ": " << r.errorString().toStdString();
        EXPECT_EQ(describe(r.value()), q.draft) << q.file;
        EXPECT_EQ(noticesOf(r.value()), q.notices) << q.file;
    }
}

// ---------------------------------------------------------------------------------------------
// Public drafts for bigger looms and for two feet on one pick: the cloth the import gives is the
// cloth the file describes, read here cell by cell without the reader under test.

// The numbered lines of each section, as lists of numbers, and the shed's direction.
struct PlainWif {
    std::map<QString, std::map<int, std::vector<int>>> lists;
    // The numbered lines with nothing after "=", by section.
    std::map<QString, std::set<int>> blank;
    // The named keys, by section, as written.
    std::map<QString, std::map<QString, QString>> keys;
    bool rising = true;
};

PlainWif readPlainly(const QByteArray &bytes) {
    PlainWif w;
    QString section;
    for (const QString &raw :
         QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).toUpper();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        if (section == QLatin1String("WEAVING") &&
            key.compare(QLatin1String("Rising Shed"), Qt::CaseInsensitive) == 0)
            w.rising = !QStringList{QStringLiteral("false"), QStringLiteral("no"),
                                    QStringLiteral("off"), QStringLiteral("0")}
                            .contains(value.toLower());
        bool isIndex = false;
        const int index = key.toInt(&isIndex);
        if (!isIndex) {
            w.keys[section][key] = value;
            continue;
        }
        if (value.isEmpty())
            w.blank[section].insert(index);
        std::vector<int> &numbers = w.lists[section][index];
        for (const QString &item : value.split(QLatin1Char(',')))
            if (const int n = item.trimmed().toInt(); n > 0)
                numbers.push_back(n);
    }
    return w;
}

// One row a woven pick, one character a threaded end: "X" where the end lies on top, "." where
// the weft does. A pick lifts the shafts of its treadles' tie-ups, or of its lift plan line when
// there is no treadling; with a sinking shed those go down and the others up. A line with
// nothing after "=" is a pick that lifts nothing.
QStringList clothOfFile(const PlainWif &w) {
    const auto section = [&w](const char *name) {
        const auto it = w.lists.find(QLatin1String(name));
        return it == w.lists.end() ? std::map<int, std::vector<int>>{} : it->second;
    };
    const auto threading = section("THREADING"), tieup = section("TIEUP");
    const auto treadling = section("TREADLING"), liftplan = section("LIFTPLAN");
    const auto blank = w.blank.find(QLatin1String(treadling.empty() ? "LIFTPLAN" : "TREADLING"));
    QStringList rows;
    for (const auto &[pick, pressed] : treadling.empty() ? liftplan : treadling) {
        std::set<int> listed;
        for (int n : pressed)
            if (treadling.empty())
                listed.insert(n);
            else if (const auto tie = tieup.find(n); tie != tieup.end())
                listed.insert(tie->second.begin(), tie->second.end());
        if (pressed.empty() && (blank == w.blank.end() || blank->second.count(pick) == 0))
            continue;
        QString row = QString::number(pick) + QLatin1Char(' ');
        for (const auto &[end, shafts] : threading)
            if (!shafts.empty())
                row += (listed.count(shafts.front()) > 0) == w.rising ? QLatin1Char('X')
                                                                      : QLatin1Char('.');
        rows << row;
    }
    return rows;
}

// The same rows from a draft, over its woven picks and threaded ends.
QStringList clothOfModel(const DraftModel &m) {
    QStringList rows;
    for (int pick = 1; pick <= lastPick; ++pick) {
        if (m.inslag[pick].thread == 0)
            continue;
        QString row = QString::number(pick) + QLatin1Char(' ');
        for (int end = 0; end < maxEnds; ++end)
            if (m.draad[end].thread != 0)
                row += endOnTop(m, end, pick) ? QLatin1Char('X') : QLatin1Char('.');
        rows << row;
    }
    return rows;
}

QStringList clothOfDraft(const WifDraft &d) {
    DraftModel m = startupModel();
    m.draad = d.draad;
    m.inslag = d.inslag;
    m.trapper = d.trapper;
    return clothOfModel(m);
}

struct ClothSample {
    const char *file;
    Settings settings; // shafts, treadles, ends; picks shown
};

const ClothSample clothSamples[] = {
    {"own-16-shaft-advancing-twill.wif",
     {.aantalschachten = 16,
      .aantaltrappers = 16,
      .aantaldraden = 64,
      .vakgr = 10,
      .aantalinslagen = 200}},
    {"eighteen-shaft-liftplan.wif",
     {.aantalschachten = 18,
      .aantaltrappers = 4,
      .aantaldraden = 4,
      .vakgr = 10,
      .aantalinslagen = 150,
      .liftplan = true}},
    {"own-24-shaft-skeleton-two-treadles.wif",
     {.aantalschachten = 24,
      .aantaltrappers = 24,
      .aantaldraden = 48,
      .vakgr = 10,
      .aantalinslagen = 150}},
    {"32-shaft-twill.wif",
     {.aantalschachten = 32,
      .aantaltrappers = 32,
      .aantaldraden = 62,
      .vakgr = 10,
      .aantalinslagen = 150}},
    {"two-colours-multiple-treadles.wif",
     {.aantalschachten = 4,
      .aantaltrappers = 6,
      .aantaldraden = 4,
      .vakgr = 10,
      .aantalinslagen = 150}},
    {"many-colours-multiple-treadles-and-zeros.wif",
     {.aantalschachten = 4,
      .aantaltrappers = 6,
      .aantaldraden = 5,
      .vakgr = 10,
      .aantalinslagen = 150}},
    {"multi-treadling.wif",
     {.aantalschachten = 4,
      .aantaltrappers = 4,
      .aantaldraden = 4,
      .vakgr = 10,
      .aantalinslagen = 150}},
    {"sinking-shed.wif",
     {.aantalschachten = 4,
      .aantaltrappers = 4,
      .aantaldraden = 4,
      .vakgr = 10,
      .aantalinslagen = 150}},
    {"sinking-shed-two-treadles.wif",
     {.aantalschachten = 4,
      .aantaltrappers = 4,
      .aantaldraden = 4,
      .vakgr = 10,
      .aantalinslagen = 150}},
    {"treadle-40.wif",
     {.aantalschachten = 4,
      .aantaltrappers = 3,
      .aantaldraden = 4,
      .vakgr = 10,
      .aantalinslagen = 150}},
    // A treadling on 73 treadles, 33 sheds: more than the loom's treadles, so a liftplan.
    {"33-lifts-on-8-shafts.wif",
     {.aantalschachten = 8,
      .aantaltrappers = 8,
      .aantaldraden = 8,
      .vakgr = 10,
      .aantalinslagen = 150,
      .liftplan = true}},
    {"liftplan-only.wif",
     {.aantalschachten = 4,
      .aantaltrappers = 4,
      .aantaldraden = 4,
      .vakgr = 10,
      .aantalinslagen = 150,
      .liftplan = true}},
};

TEST(WifReader, BiggerLoomsAndTwoFeetWeaveTheFilesCloth) {
    for (const ClothSample &sample : clothSamples) {
        SCOPED_TRACE(sample.file);
        const QByteArray bytes = readAll(wifFile(sample.file));
        const ReadResult<WifDraft> r = WifReader::read(bytes, wifFile(sample.file));
        ASSERT_TRUE(r.ok()) << r.errorString().toStdString();
        EXPECT_EQ(r.value().settings, sample.settings);
        const QStringList expected = clothOfFile(readPlainly(bytes));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(clothOfDraft(r.value()).join(QLatin1Char('\n')).toStdString(),
                  expected.join(QLatin1Char('\n')).toStdString());
    }
}

// ---------------------------------------------------------------------------------------------
// Other programs' habits, each in a small text: the draft opens, weaves the file's cloth as the
// plain reading above gives it, and says what it made of the file.

// A treadled draft on 4 shafts; "%1" is the rising shed's word, "%2" and "%3" the ends and picks
// declared (6 threaded, 5 treadled).
QString smallWif(const char *rising, int ends = 6, int picks = 5) {
    return QStringLiteral("[WIF]\nVersion=1.1\n[CONTENTS]\nWEAVING=1\nWARP=yes\nWEFT=TRUE\n"
                          "THREADING=on\nTIEUP=1\nTREADLING=1\nCOLOR TABLE=1\n"
                          "[COLOR TABLE]\n1=255,0,0\n2=0,0,255\n"
                          "[WEAVING]\nShafts=4\nTreadles=4\nRising Shed=%1\n"
                          "[WARP]\nThreads=%2\nColor=1\n[WEFT]\nThreads=%3\nColor=2\n"
                          "[THREADING]\n1=1\n2=2\n3=3\n4=4\n5=3\n6=2\n"
                          "[TIEUP]\n1=1,2\n2=2,3\n3=3,4\n4=4,1\n"
                          "[TREADLING]\n1=1\n2=2\n3=3\n4=4\n5=2\n")
        .arg(QLatin1String(rising))
        .arg(ends)
        .arg(picks);
}

// 28 shafts and 47 treadles, each tied to a shed of its own: 1 to 28 lift their own shaft, 29
// to 47 two neighbours. The treadling presses each once, twice over.
QString sheds47On28() {
    QString text = QStringLiteral("[CONTENTS]\nWEAVING=true\n[WEAVING]\nShafts=28\nTreadles=47\n"
                                  "Rising Shed=true\n[WARP]\nThreads=56\nColor=1\n"
                                  "[WEFT]\nThreads=94\nColor=1\n[COLOR TABLE]\n1=0,0,0\n"
                                  "[THREADING]\n");
    for (int e = 1; e <= 56; ++e)
        text += QStringLiteral("%1=%2\n").arg(e).arg((e - 1) % 28 + 1);
    text += QStringLiteral("[TIEUP]\n");
    for (int t = 1; t <= 47; ++t)
        text += t <= 28 ? QStringLiteral("%1=%1\n").arg(t)
                        : QStringLiteral("%1=%2,%3\n").arg(t).arg(t - 28).arg(t - 27);
    text += QStringLiteral("[TREADLING]\n");
    for (int p = 1; p <= 94; ++p)
        text += QStringLiteral("%1=%2\n").arg(p).arg((p - 1) % 47 + 1);
    return text;
}

TEST(WifReader, OtherProgramsHabitsWeaveTheFilesCloth) {
    const Settings four{.aantalschachten = 4,
                        .aantaltrappers = 4,
                        .aantaldraden = 6,
                        .vakgr = 10,
                        .aantalinslagen = 150};
    Settings tenEnds = four;
    tenEnds.aantaldraden = 10;
    const Settings liftplan28{.aantalschachten = 28,
                              .aantaltrappers = 28,
                              .aantaldraden = 56,
                              .vakgr = 10,
                              .aantalinslagen = 150,
                              .liftplan = true};
    const QString noWif =
        QStringLiteral("Het bestand heeft geen sectie [WIF], maar wel de secties van een WIF "
                       "bestand; het is als WIF bestand gelezen.");
    const struct {
        const char *name;
        QString text;
        Settings settings;
        QString notices;
    } rows[] = {
        {"[WIF] left out", smallWif("true").remove(QStringLiteral("[WIF]\nVersion=1.1\n")), four,
         noWif},
        {"rising: true", smallWif("true"), four, {}},
        {"rising: 1", smallWif("1"), four, {}},
        {"rising: Yes", smallWif("Yes"), four, {}},
        {"rising: ON", smallWif("ON"), four, {}},
        {"sinking: FALSE", smallWif("FALSE"), four, {}},
        {"sinking: 0", smallWif("0"), four, {}},
        {"sinking: Off", smallWif("Off"), four, {}},
        {"CR LF line ends",
         smallWif("0").replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
         four,
         {}},
        {"CR line ends", smallWif("1").replace(QLatin1Char('\n'), QLatin1Char('\r')), four, {}},
        {"threads declared beyond those threaded and treadled", smallWif("1", 10, 9), tenEnds, {}},
        {"47 sheds on 28 shafts, without [WIF]", sheds47On28(), liftplan28,
         noWif + QStringLiteral("\nHet patroon heft 47 verschillende combinaties van schachten; "
                                "+Zelk heeft hoogstens 32 trappers, dus het is ingelezen als "
                                "liftplan.")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray bytes = row.text.toUtf8();
        const ReadResult<WifDraft> r = WifReader::read(bytes, QStringLiteral("/x/ander.wif"));
        ASSERT_TRUE(r.ok()) << r.errorString().toStdString();
        EXPECT_EQ(r.value().settings, row.settings);
        EXPECT_EQ(noticesOf(r.value()), row.notices.toStdString());
        const QStringList expected = clothOfFile(readPlainly(bytes));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(clothOfDraft(r.value()).join(QLatin1Char('\n')).toStdString(),
                  expected.join(QLatin1Char('\n')).toStdString());
    }
}

// A treadling longer than the start-up draft's 150 picks sets the number of picks; a shorter one
// leaves it at 150, so that an old file opens as it always did.
TEST(WifReader, TheNumberOfPicksFollowsALongTreadling) {
    const struct {
        int picks;
        int aantalinslagen;
        const char *notice;
    } rows[] = {
        {40, 150, ""},
        {150, 150, ""},
        {151, 151, ""},
        {maxPicks, maxPicks, ""},
        {maxPicks + 1, maxPicks,
         "Het patroon heeft 16001 inslagen; alleen de eerste 16000 zijn ingelezen."},
    };
    for (const auto &row : rows) {
        QString text = QStringLiteral("[WIF]\n[WEAVING]\nShafts=2\nTreadles=2\n[WARP]\nThreads=2\n"
                                      "Color=1\n[WEFT]\nColor=1\n[COLOR TABLE]\n1=0,0,0\n"
                                      "[THREADING]\n1=1\n2=2\n[TIEUP]\n1=1\n2=2\n[TREADLING]\n");
        for (int p = 1; p <= row.picks; ++p)
            text += QStringLiteral("%1=%2\n").arg(p).arg(1 + p % 2);
        const ReadResult<WifDraft> r =
            WifReader::read(text.toUtf8(), QStringLiteral("/x/lang.wif"));
        ASSERT_TRUE(r.ok()) << row.picks;
        EXPECT_EQ(r.value().settings.aantalinslagen, row.aantalinslagen) << row.picks;
        EXPECT_EQ(noticesOf(r.value()), row.notice) << row.picks;
        const int last = std::min(row.picks, maxPicks);
        EXPECT_EQ(r.value().inslag[last], (WeftPick{1, treadleBit(last % 2)})) << row.picks;
    }
}

// A file too large for our loom: ends and picks past 16,000 are cut off, and 25 yarns become 20
// threads, the rarest merged into the nearest kept.
TEST(WifReader, CutsOffAndMergesWhatDoesNotFit) {
    QString text = QStringLiteral("[WIF]\nVersion=1.1\n[WEAVING]\nShafts=2\nTreadles=2\n"
                                  "[WARP]\nThreads=16500\nColor=1\n[WEFT]\nThreads=16200\nColor=1\n"
                                  "[TIEUP]\n1=1\n2=2\n[COLOR TABLE]\n");
    for (int i = 1; i <= 25; ++i) // 21 to 25 lie just off 1 to 5
        text += QStringLiteral("%1=%2,0,0\n").arg(i).arg(i <= 20 ? 10 * i : 10 * (i - 20) + 1);
    text += QStringLiteral("[THREADING]\n");
    for (int e = 1; e <= 16500; ++e)
        text += QStringLiteral("%1=%2\n").arg(e).arg(1 + e % 2);
    text += QStringLiteral("[WARP COLORS]\n");
    for (int e = 1; e <= 16000; ++e) // colours 21 to 25 on one end each, the others on many
        text += QStringLiteral("%1=%2\n").arg(e).arg(e <= 5 ? 20 + e : 1 + e % 20);
    text += QStringLiteral("[TREADLING]\n");
    for (int p = 1; p <= 16200; ++p)
        text += QStringLiteral("%1=%2\n").arg(p).arg(1 + p % 2);

    const ReadResult<WifDraft> r = WifReader::read(text.toUtf8(), QStringLiteral("/a/groot.WIF"));
    ASSERT_TRUE(r.ok()) << r.errorString().toStdString();
    const WifDraft &d = r.value();
    EXPECT_EQ(d.settings, (Settings{.aantalschachten = 2,
                                    .aantaltrappers = 2,
                                    .aantaldraden = 16000,
                                    .vakgr = 10,
                                    .aantalinslagen = 16000}));
    EXPECT_EQ(d.projnaam, QStringLiteral("groot"));
    EXPECT_EQ(noticesOf(d),
              "De schering heeft 16500 draden; alleen de eerste 16000 zijn ingelezen.\n"
              "Het patroon heeft 16200 inslagen; alleen de eerste 16000 zijn ingelezen.\n"
              "Het patroon gebruikt 25 verschillende draden (kleur en dikte); +Zelk heeft er 20, "
              "dus de overige zijn samengevoegd met de draad die er het meest op lijkt.");
    for (int e = 1; e <= 5; ++e) // colour 20 + e (10e - 9 red) is nearest to colour e (10e red)
        EXPECT_EQ(d.draad[e - 1], (WarpEnd{e, (1 + e % 2) - 1})) << e;
    EXPECT_EQ(d.draad[15999], (WarpEnd{1, 0}));
    EXPECT_EQ(d.draad[16000], WarpEnd{});
    EXPECT_EQ(d.inslag[16000], (WeftPick{1, treadleBit(0)}));
    EXPECT_EQ(d.threads[20].colour, QStringLiteral("#c80000"));
}

// ---------------------------------------------------------------------------------------------
// Export, then import: the draft comes back within the mapping (colours as RGB); thicknesses
// come back as written, since the file names +Zelk as its source.

struct Draft {
    const char *name;
    std::function<void(DraftModel &, Settings &)> make;
    Settings expected; // what the import sets: the file names every shaft and treadle in use
};

void twill(DraftModel &m, int ends, int picks, int shafts, int treadles) {
    for (int c = 0; c < ends; ++c)
        m.draad[c] = {1 + c % 2, c % shafts};
    for (int p = 1; p <= picks; ++p)
        m.inslag[p] = {3, treadleBit((p - 1) % treadles)};
    for (int t = 0; t < treadles; ++t)
        for (int s = 0; s < shafts; ++s)
            m.trapper[s + 1][t] = floorMod(s - t, shafts) < shafts / 2;
}

const Draft drafts[] = {
    {"start threads in a 2/2 twill",
     [](DraftModel &m, Settings &) { twill(m, 8, 8, 4, 4); },
     {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 8, .vakgr = 10}},
    {"a liftplan on 8 shafts for a loom of 6 treadles",
     [](DraftModel &m, Settings &s) {
         twill(m, 16, 24, 8, 8);
         m.inslag[5].treadles |= treadleBit(3);
         makeLiftplan(m, 8);
         s = {.aantalschachten = 8,
              .aantaltrappers = 6,
              .aantaldraden = 16,
              .vakgr = 10,
              .aantalinslagen = 150,
              .liftplan = true};
     },
     {.aantalschachten = 8,
      .aantaltrappers = 6,
      .aantaldraden = 16,
      .vakgr = 10,
      .aantalinslagen = 150,
      .liftplan = true}},
    {"twenty threads over the whole loom",
     [](DraftModel &m, Settings &s) {
         s = {.aantalschachten = 12, .aantaltrappers = 10, .aantaldraden = 400, .vakgr = 10};
         for (int t = 1; t <= 20; ++t)
             m.draadEigensch[t] = {RGBnaarstr(12 * t, 255 - 12 * t, t % 3 * 100), 1 + (t - 1) % 10,
                                   std::nullopt};
         m.draadEigensch[7].colour = QStringLiteral("#ABCDEF"); // read back in lower case
         for (int c = 0; c < 400; ++c)
             m.draad[c] = {1 + c % 20, (c * 5) % 12};
         for (int p = 1; p <= 150; ++p)
             m.inslag[p] = {1 + (p * 7) % 20, treadleBit((p * 3) % 10)};
         for (int t = 0; t < 10; ++t)
             for (int s = 1; s <= 12; ++s)
                 m.trapper[s][t] = (s * 7 + t * 3) % 5 < 2;
     },
     {.aantalschachten = 12, .aantaltrappers = 10, .aantaldraden = 400, .vakgr = 10}},
    {"gaps, and threads 3 and 17 only",
     [](DraftModel &m, Settings &s) {
         s = {.aantalschachten = 6, .aantaltrappers = 5, .aantaldraden = 40, .vakgr = 10};
         m.draadEigensch[3] = {QStringLiteral("#102030"), 10, std::nullopt};
         m.draadEigensch[17] = {QStringLiteral("#fefefe"), 4, std::nullopt};
         for (int c : {1, 3, 4, 8, 20})
             m.draad[c] = {c % 2 ? 3 : 17, c % 6};
         for (int p : {2, 3, 7, 40})
             m.inslag[p] = {p % 2 ? 17 : 3, treadleBit(p % 5)};
     },
     {.aantalschachten = 6, .aantaltrappers = 5, .aantaldraden = 21, .vakgr = 10}},
    {"ends and picks stored above the settings in force",
     [](DraftModel &m, Settings &) {
         twill(m, 6, 6, 4, 4);
         m.draad[2].shaft = 5;
         m.inslag[4].treadles = treadleBit(6);
         m.trapper[6][6] = true;
     },
     {.aantalschachten = 6, .aantaltrappers = 7, .aantaldraden = 6, .vakgr = 10}},
    {"a woven pick that presses nothing",
     [](DraftModel &m, Settings &) {
         twill(m, 4, 6, 4, 4);
         m.inslag[3].treadles = 0;
     },
     {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 4, .vakgr = 10}},
    {"thin threads keep their thickness, 0 included",
     [](DraftModel &m, Settings &) {
         twill(m, 4, 4, 4, 4);
         m.draadEigensch[1].thickness = 0;
         m.draadEigensch[2].thickness = 3;
         m.draadEigensch[3].thickness = 6;
     },
     {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 4, .vakgr = 10}},
    {"nothing entered",
     [](DraftModel &, Settings &) {},
     {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 2, .vakgr = 10}},
    // Every shaft and treadle of the loom, every end and pick, and every seventh pick on two
    // treadles half the loom apart.
    {"the whole loom, two treadles on some picks",
     [](DraftModel &m, Settings &s) {
         s = {.aantalschachten = maxShafts,
              .aantaltrappers = maxTreadles,
              .aantaldraden = maxEnds,
              .vakgr = 10,
              .aantalinslagen = maxPicks};
         twill(m, maxEnds, maxPicks, maxShafts, maxTreadles);
         for (int p = 7; p <= maxPicks; p += 7)
             m.inslag[p].treadles |= treadleBit((p + maxTreadles / 2) % maxTreadles);
     },
     {.aantalschachten = maxShafts,
      .aantaltrappers = maxTreadles,
      .aantaldraden = maxEnds,
      .vakgr = 10,
      .aantalinslagen = maxPicks}},
    // A skeleton tie-up, one shaft a treadle: the picks press two or three treadles.
    {"skeleton tie-up, two and three treadles a pick",
     [](DraftModel &m, Settings &s) {
         s = {.aantalschachten = 8, .aantaltrappers = 8, .aantaldraden = 16, .vakgr = 10};
         for (int c = 0; c < 16; ++c)
             m.draad[c] = {1 + c / 8, c % 8};
         for (int t = 0; t < 8; ++t)
             m.trapper[t + 1][t] = true;
         for (int p = 1; p <= 12; ++p)
             m.inslag[p] = {3, treadleBit(p % 8) | treadleBit((p + 1) % 8) |
                                   (p % 3 == 0 ? treadleBit((p + 4) % 8) : 0)};
     },
     {.aantalschachten = 8, .aantaltrappers = 8, .aantaldraden = 16, .vakgr = 10}},
};

// The draft as the import gives it back: colours in lower case, and with scaled, thicknesses
// relative to the thickest thread used, as for a file of another program.
DraftModel asImported(DraftModel m, bool scaled = false) {
    int thickest = 0;
    std::set<int> used;
    for (int c = 0; c < warpPositions; ++c)
        if (m.draad[c].thread)
            used.insert(m.draad[c].thread);
    for (int p = 1; p <= lastPick; ++p)
        if (m.inslag[p].thread)
            used.insert(m.inslag[p].thread);
    for (int t : used)
        thickest = std::max(thickest, m.draadEigensch[t].thickness);
    for (int t : used) {
        ThreadEntry &e = m.draadEigensch[t];
        e.colour = e.colour.toLower();
        if (scaled)
            e.thickness =
                e.thickness == 0 ? startThickness : int(std::lround(10.0 * e.thickness / thickest));
    }
    return m;
}

// Where one line is at fault the reader gives its number apart from the message, as the pattern
// file reader does; a fault spread over the whole file names none.
TEST(WifReader, ARefusalGivesTheLineAtFault) {
    const struct {
        const char *file;
        int badLine;
    } rows[] = {
        {"refuse-33-shafts.wif", 44},
        {"refuse-threads-2000000000.wif", 7},
    };
    for (const auto &row : rows) {
        const ReadResult<WifDraft> r = WifReader::readFile(wifFile(row.file));
        ASSERT_FALSE(r.ok()) << row.file;
        EXPECT_EQ(r.badLine(), row.badLine) << row.file << ": " << r.errorString().toStdString();
    }
}

// A number that names no shaft, treadle, colour or count is never dropped without a word: the
// draft keeps the rest of the file, and a notice names the first such line and what it says.
// Each case adds its lines at the end of a small draft, over the ones it repeats.
TEST(WifReader, ANumberThatNamesNothingIsTold) {
    const QByteArray treadled = "[WIF]\nVersion=1.1\n[WEAVING]\nShafts=4\nTreadles=2\n"
                                "[WARP]\nThreads=4\nColor=1\n[WEFT]\nThreads=2\nColor=2\n"
                                "[COLOR TABLE]\n1=255,0,0\n2=0,0,255\n"
                                "[THREADING]\n1=1\n2=2\n3=3\n4=4\n"
                                "[TIEUP]\n1=1,2\n2=2,3\n[TREADLING]\n1=1\n2=2\n";
    const QByteArray lifted = "[WIF]\nVersion=1.1\n[WEAVING]\nShafts=4\n"
                              "[WARP]\nThreads=4\nColor=1\n[WEFT]\nThreads=2\nColor=2\n"
                              "[COLOR TABLE]\n1=255,0,0\n2=0,0,255\n"
                              "[THREADING]\n1=1\n2=2\n3=3\n4=4\n"
                              "[LIFTPLAN]\n1=1,2\n2=2,3\n";
    const int treadledLines = 25; // the added lines start at 26
    const int liftedLines = 21;
    struct Case {
        const char *name;
        bool liftplan;
        const char *added;
        const char *draft;  // what the weaver gets
        int line;           // the first line told
        const char *quoted; // what it says
        int others;         // further lines told
    };
    const Case cases[] = {
        {"a negative shaft", false, "[THREADING]\n1=-1\n", "ends - 2/1 3/1 4/1", 2, "-1", 0},
        {"a hexadecimal shaft", false, "[THREADING]\n1=0x10\n", "ends - 2/1 3/1 4/1", 2, "0x10", 0},
        {"a shaft past the integers", false, "[THREADING]\n1=2147483648\n", "ends - 2/1 3/1 4/1", 2,
         "2147483648", 0},
        {"a fraction", false, "[THREADING]\n1=1.5\n", "ends - 2/1 3/1 4/1", 2, "1.5", 0},
        {"a letter, and another line", false, "[THREADING]\n1=a\n3=3,b\n", "ends - 2/1 3/1 4/1", 2,
         "a", 1},
        {"an end numbered 0", false, "[THREADING]\n0=2\n", "ends 1/1 2/1 3/1 4/1", 2, "0=2", 0},
        {"a treadle", false, "[TREADLING]\n2=2,-3\n", "picks 1/2 2/2", 2, "2,-3", 0},
        {"a tie-up shaft", false, "[TIEUP]\n2=x,3\n", "tieup 1:1,2 2:3", 2, "x,3", 0},
        {"a colour", false, "[WARP COLORS]\n2=rood\n", "ends 1/1 2/1 3/1 4/1", 2, "rood", 0},
        {"a count", false, "[WEAVING]\nShafts=vier\n", "settings 4 2 4", 2, "vier", 0},
        {"a lifted shaft past the integers", true, "[LIFTPLAN]\n2=2147483648,3\n",
         "picks 1+2/2 3/2", 2, "2147483648,3", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray text = (c.liftplan ? lifted : treadled) + c.added;
        const ReadResult<WifDraft> r = WifReader::read(text, QStringLiteral("/x/getal.wif"));
        ASSERT_TRUE(r.ok()) << r.errorString().toStdString();
        EXPECT_NE(describe(r.value()).find(c.draft), std::string::npos) << describe(r.value());
        const int line = (c.liftplan ? liftedLines : treadledLines) + c.line;
        const QString what = QStringLiteral(
            "iets dat geen schacht, trapper, kleur of aantal is; dat is overgeslagen.");
        EXPECT_EQ(noticesOf(r.value()),
                  (c.others == 0 ? QStringLiteral("Regel %1 (\"%2\") noemt %3")
                                       .arg(QString::number(line), QLatin1String(c.quoted), what)
                                 : QStringLiteral("Regel %1 (\"%2\") en %3 andere regels noemen %4")
                                       .arg(QString::number(line), QLatin1String(c.quoted),
                                            QString::number(c.others), what))
                      .toStdString());
    }
}

TEST(WifRoundTrip, ExportThenImportGivesTheDraftBack) {
    for (const Draft &row : drafts) {
        DraftModel m = startupModel();
        Settings s;
        row.make(m, s);
        const QString text = WifWriter::text(m, s);
        const ReadResult<WifDraft> r = WifReader::read(text.toUtf8(), QStringLiteral("/x/rt.wif"));
        ASSERT_TRUE(r.ok()) << row.name << ": " << r.errorString().toStdString();
        const DraftModel e = asImported(m);
        EXPECT_EQ(describe(r.value()),
                  describe(row.expected, e.draadEigensch, e.draad, e.inslag, e.trapper))
            << row.name;
        EXPECT_EQ(noticesOf(r.value()), "") << row.name;
        EXPECT_EQ(r.value().settings.aantalinslagen, row.expected.aantalinslagen) << row.name;
        // Every thread comes back by its own number with its colour, used or not.
        for (int t = 1; t < threadCount; ++t)
            EXPECT_EQ(r.value().threads[t].colour, e.draadEigensch[t].colour.toLower())
                << row.name << " thread " << t;
    }
}

// The same file from another program: its thicknesses are measured against the thickest yarn,
// so the start threads' 8 becomes 10.
TEST(WifRoundTrip, FileOfAnotherProgramHasItsThicknessesScaled) {
    for (const Draft &row : drafts) {
        DraftModel m = startupModel();
        Settings s;
        row.make(m, s);
        QString text = WifWriter::text(m, s);
        ASSERT_TRUE(text.contains(QStringLiteral("Source Program=+Zelk")));
        text.replace(QStringLiteral("Source Program=+Zelk"),
                     QStringLiteral("Source Program=Ander weefprogramma"));
        const ReadResult<WifDraft> r = WifReader::read(text.toUtf8(), QStringLiteral("/x/rt.wif"));
        ASSERT_TRUE(r.ok()) << row.name << ": " << r.errorString().toStdString();
        const DraftModel e = asImported(m, true);
        EXPECT_EQ(describe(r.value()),
                  describe(row.expected, e.draadEigensch, e.draad, e.inslag, e.trapper))
            << row.name;
    }
}

// Loom software reads the export with a reader of its own, as the plain one above does: every
// woven pick has its line, one that lifts nothing an empty one, the cloth is the draft's, and
// the heading has WIF 1.1's date and developers.
TEST(WifWriter, LoomSoftwareFindsEveryPickAndTheCloth) {
    for (const bool liftplan : {false, true}) {
        SCOPED_TRACE(liftplan ? "liftplan" : "treadles");
        DraftModel m = startupModel();
        twill(m, 8, 12, 4, 4);
        m.inslag[5].treadles = 0;
        m.inslag[9].treadles |= treadleBit(2);
        Settings s{.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 8, .vakgr = 10};
        if (liftplan) {
            makeLiftplan(m, 4);
            s.liftplan = true;
        }
        const PlainWif w = readPlainly(WifWriter::text(m, s).toUtf8());
        const std::map<QString, QString> &heading = w.keys.at(QStringLiteral("WIF"));
        EXPECT_EQ(heading.at(QStringLiteral("Version")), QStringLiteral("1.1"));
        EXPECT_EQ(heading.at(QStringLiteral("Date")), QStringLiteral("April 20, 1997"));
        EXPECT_EQ(heading.at(QStringLiteral("Developers")), QStringLiteral("wif@mhsoft.com"));
        const QStringList sections =
            liftplan ? QStringList{QStringLiteral("LIFTPLAN")}
                     : QStringList{QStringLiteral("TREADLING"), QStringLiteral("LIFTPLAN")};
        for (const QString &section : sections) {
            std::vector<int> picks;
            for (const auto &[pick, listed] : w.lists.at(section))
                picks.push_back(pick);
            EXPECT_EQ(picks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
            EXPECT_EQ(w.blank.at(section), std::set<int>{5}) << section.toStdString();
        }
        EXPECT_EQ(clothOfFile(w).join(QLatin1Char('\n')).toStdString(),
                  clothOfModel(m).join(QLatin1Char('\n')).toStdString());
    }
}

TEST(WifWriter, WritesTheFormatStrictReadersExpect) {
    DraftModel m = startupModel();
    m.projnaam = QStringLiteral("Köper; proef");
    m.draadEigensch[2] = {QStringLiteral("#0000ff"), 10, std::nullopt};
    m.draad[0] = {1, 0};
    m.draad[2] = {2, 1};
    m.inslag[1] = {2, treadleBit(1)};
    m.inslag[2] = {1, treadleBit(0)};
    const QString text = WifWriter::text(
        m, Settings{.aantalschachten = 2, .aantaltrappers = 2, .aantaldraden = 150, .vakgr = 10});
    const QString expected = QString::fromUtf8(readAll(wifFile("export-small.wif")));
    EXPECT_EQ(text.toStdString(), expected.toStdString());
}

// ---------------------------------------------------------------------------------------------
// The two commands on the designer.

class WifCommands : public testing::Test {
  protected:
    WifCommands() : designer(startupModel(), {1920, 1080}, dialogs) { designer.kiesaantallen(); }

    QString path(const char *name) const {
        return dir.path() + QLatin1Char('/') + QLatin1String(name);
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    QTemporaryDir dir;
};

TEST_F(WifCommands, DialogsAndCancel) {
    TestAccess::filename(designer) = QStringLiteral("/map/oud.kzpp");
    designer.wifimporteren();
    designer.wifexporteren();
    ASSERT_EQ(dialogs.requests.size(), 2);
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("+Zelk   WIF importeren"));
    EXPECT_EQ(dialogs.requests[1].title, QStringLiteral("+Zelk   WIF exporteren"));
    // WIF comes first; the import also lists the other programs' drafts.
    for (const FileDialogRequest &r : dialogs.requests) {
        ASSERT_FALSE(r.types.isEmpty());
        EXPECT_EQ(r.types[0].label, QStringLiteral("WIF bestand"));
        EXPECT_EQ(r.types[0].extension, QStringLiteral(".wif"));
    }
    EXPECT_EQ(dialogs.requests[0].types.size(), 3);
    EXPECT_EQ(dialogs.requests[1].types.size(), 1);
    EXPECT_EQ(designer.filename(), QStringLiteral("/map/oud.kzpp"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(WifCommands, ExportThenImportLoadsLikeAPatternFile) {
    twill(TestAccess::model(designer), 300, 150, 4, 4);
    TestAccess::model(designer).draadEigensch[3] = {QStringLiteral("#ff0000"), 10, std::nullopt};
    designer.sliders() = {
        .aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 300, .vakgr = 6};
    designer.kiesaantallen();
    const DraftModel before = designer.model();
    dialogs.fileNames = {path("keper.wif"), path("keper.wif")};
    designer.wifexporteren();
    EXPECT_EQ(designer.filename(), path("keper.wif"));

    TestAccess::model(designer) = startupModel();
    designer.sliders() = {
        .aantalschachten = 2, .aantaltrappers = 2, .aantaldraden = 2, .vakgr = 14};
    designer.kiesaantallen();
    dialogs.saveChoices = {SaveChoice::Discard}; // the new sliders are a change not yet saved
    designer.wifimporteren();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(designer.model().projnaam, QStringLiteral("keper"));
    EXPECT_EQ(designer.windowTitle().right(6), QStringLiteral(" keper"));
    EXPECT_EQ(designer.filename(), path("keper.wif"));
    // 300 ends do not fit beside the tie-up at the cell size in force: the screen limit holds.
    const Settings limited{.aantalschachten = 4,
                           .aantaltrappers = 4,
                           .aantaldraden = screenLimitedEnds(300, 4, 14, designer.screen()),
                           .vakgr = 14};
    EXPECT_EQ(designer.settings(), limited);
    EXPECT_EQ(designer.sliders(), limited);
    EXPECT_EQ(designer.model().draad, before.draad);
    EXPECT_EQ(designer.model().inslag, before.inslag);
    for (int t = 0; t < 4; ++t)
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(designer.model().trapper[s][t], before.trapper[s][t]);
    EXPECT_EQ(designer.model().draadEigensch[3].shade, std::optional(QStringLiteral("#7f0000")));
    // The full redraw shows the drawdown: pick 1 on treadle 1 lifts shaft 1, so end 0 is on top.
    const DraftGeometry g = designer.geometry();
    const int v = g.cell;
    EXPECT_EQ(designer.resultaat1().pixel(10 + v / 2, g.YminInslag + v / 2),
              qRgb(0xbb, 0xbb, 0x01));
    EXPECT_EQ(designer.resultaat1().pixel(10 + 2 * v + v / 2, g.YminInslag + v / 2),
              qRgb(0xff, 0, 0));
}

TEST_F(WifCommands, NoticesFollowTheImport) {
    QFile file(path("breed.wif"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[WIF]\n[WEAVING]\nShafts=2\n[WARP]\nThreads=16050\n[THREADING]\n1=1\n");
    file.close();
    dialogs.fileNames = {path("breed.wif")};
    designer.wifimporteren();
    EXPECT_EQ(
        dialogs.errors,
        QStringList{QStringLiteral("Het WIF bestand %1 is ingelezen, met deze aanpassingen:\n"
                                   "De schering heeft 16050 draden; alleen de eerste 16000 zijn "
                                   "ingelezen.\nDraden zonder bruikbare kleur in het "
                                   "bestand zijn wit (schering) of zwart (inslag) gemaakt.")
                        .arg(path("breed.wif"))});
    EXPECT_EQ(designer.model().draad[0], (WarpEnd{1, 0}));
    EXPECT_EQ(designer.model().draadEigensch[1].colour, QStringLiteral("#ffffff"));
}

TEST_F(WifCommands, ExportThatCannotBeWrittenSaysSo) {
    dialogs.fileNames = {path("geen/map/x.wif")};
    designer.wifexporteren();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith(
        QStringLiteral("Het WIF bestand kon niet bewaard worden in \"%1\" (de map bestaat niet). ")
            .arg(path("geen/map/x.wif"))))
        << dialogs.errors[0].toStdString();
    EXPECT_EQ(designer.filename(), QStringLiteral("/"));
}

// A draft saved as "keper16.kzpp" keeps "keper16." as its stored name; the window's and the
// chooser's titles, the save question and the WIF file's title show "keper16", and the export
// dialog offers the draft's name beside its pattern file, as the PDF's does.
TEST_F(WifCommands, NameShowsWithoutItsTrailingDotAndExportOffersIt) {
    twill(TestAccess::model(designer), 20, 20, 4, 4);
    dialogs.fileNames = {path("keper16.kzpp")};
    designer.savefile();
    EXPECT_EQ(designer.model().projnaam, QStringLiteral("keper16."));
    EXPECT_TRUE(designer.windowTitle().endsWith(QStringLiteral(" keper16")))
        << designer.windowTitle().toStdString();
    EXPECT_TRUE(Kleurkiezer(designer.document(), dialogs, 0)
                    .windowTitle()
                    .endsWith(QStringLiteral(" keper16")));

    dialogs.fileNames = {path("uit.wif")};
    designer.wifexporteren();
    EXPECT_EQ(dialogs.requests.last().initialPath, path("keper16.wif"));
    const QList<QByteArray> lines = readAll(path("uit.wif")).split('\n');
    EXPECT_TRUE(lines.contains("Title=keper16") || lines.contains("Title=keper16\r"));

    TestAccess::model(designer).draad[0].shaft = 3;
    designer.document().markUnsaved();
    EXPECT_FALSE(designer.maySetAside());
    EXPECT_EQ(dialogs.questions.last(), QStringLiteral("+Zelk|Wijzigingen in keper16 bewaren?"));

    // Without a pattern file the dialog starts in a folder, offering no name.
    dialogs.saveChoices = {SaveChoice::Discard};
    designer.nieuw();
    designer.wifexporteren();
    EXPECT_TRUE(QFileInfo(dialogs.requests.last().initialPath).isDir());
}

// An import shows its work going on; "Annuleren" while the file is read leaves the draft, its
// name and the file "Bewaar" writes to as they were.
TEST_F(WifCommands, AStoppedImportLeavesTheDraft) {
    twill(TestAccess::model(designer), 20, 20, 4, 4);
    dialogs.fileNames = {path("keper.wif")};
    designer.wifexporteren();
    TestAccess::model(designer).draad[0].shaft = 3;
    const DraftModel before = designer.model();
    const QString file = designer.filename();
    dialogs.saveChoices = {SaveChoice::Discard};
    dialogs.fileNames = {path("keper.wif")};
    dialogs.stopWorkAfter = 2;
    designer.wifimporteren();
    EXPECT_EQ(dialogs.works, QStringList{QStringLiteral("+Zelk   WIF importeren|Het WIF bestand "
                                                        "\"%1\" wordt ingelezen…")
                                             .arg(path("keper.wif"))});
    EXPECT_EQ(designer.model(), before);
    EXPECT_EQ(designer.filename(), file);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

struct Refusal {
    const char *file;
    const char *message;
};

const Refusal refusals[] = {
    {"refuse-33-shafts.wif",
     "regel 44 rijgt een draad op schacht 33 in; +Zelk heeft hoogstens 32 schachten."},
    {"refuse-threads-2000000000.wif",
     "regel 7 noemt 2000000000 draden in de schering; zo veel kan geen weefgetouw aan."},
    {"binary.wif", "dit is geen WIF bestand maar een binair bestand."},
    {"no-wif-section.wif", "dit is geen WIF bestand: de sectie [WIF] ontbreekt."},
    // The system's reason in Dutch, whatever its language.
    {"missing.wif", "het kan niet worden geopend (het bestand of de map bestaat niet)."},
};

TEST_F(WifCommands, RefusalsLeaveTheDraftAsItWas) {
    QFile binary(path("binary.wif"));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    binary.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[WIF]\n", 21));
    binary.close();
    QFile text(path("no-wif-section.wif"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("[WEAVING]\nShafts=4\n");
    text.close();

    twill(TestAccess::model(designer), 20, 20, 4, 4);
    designer.sliders() = {
        .aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 20, .vakgr = 10};
    designer.kiesaantallen();
    // A pattern saved before: "Bewaar" writes there, and the title names it.
    dialogs.fileNames = {path("oud.kzpp")};
    designer.savefile();
    ASSERT_EQ(designer.filename(), path("oud.kzpp"));
    const QString title = designer.windowTitle();
    const DraftModel model = designer.model();
    const Settings settings = designer.settings();
    const QImage canvas = designer.resultaat1().image();
    for (const Refusal &r : refusals) {
        const QString name = QFile::exists(wifFile(r.file)) ? wifFile(r.file) : path(r.file);
        dialogs.errors.clear();
        dialogs.fileNames = {name};
        designer.wifimporteren();
        EXPECT_EQ(dialogs.errors.join(QLatin1Char('\n')).toStdString(),
                  QStringLiteral("Het WIF bestand %1 is niet ingelezen: %2 Het ontwerp is niet "
                                 "veranderd.")
                      .arg(name, QString::fromUtf8(r.message))
                      .toStdString());
        EXPECT_EQ(designer.model(), model) << r.file;
        EXPECT_EQ(designer.settings(), settings) << r.file;
        EXPECT_EQ(designer.sliders(), settings) << r.file;
        EXPECT_EQ(designer.resultaat1().image(), canvas) << r.file;
        EXPECT_EQ(designer.filename(), path("oud.kzpp")) << r.file;
        EXPECT_EQ(designer.windowTitle(), title) << r.file;
    }
    // "Bewaar" still writes to the pattern, without asking.
    dialogs.requests.clear();
    dialogs.errors.clear();
    TestAccess::model(designer).draad[0] = {5, 3};
    designer.savefileas();
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
    QFile saved(path("oud.kzpp"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().split('\n').value(58 - 1), QByteArray("5"));
}

TEST_F(WifCommands, SomethingThatIsNoFileIsRefusedAtOnce) {
    // A named pipe without a writer would keep an opening reader waiting for ever.
    const QString fifo = path("pijp.wif");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("map.wif")));
    const QString notAFile =
        QStringLiteral("het is geen gewoon bestand maar bijvoorbeeld een pijp (FIFO) of een "
                       "apparaat.");
    const struct {
        QString name;
        QString reason;
    } rows[] = {
        {fifo, notAFile},
        {QStringLiteral("/dev/null"), notAFile},
        {QStringLiteral("/dev/zero"), notAFile},
        {path("map.wif"), QStringLiteral("het is een map, geen bestand.")},
    };
    twill(TestAccess::model(designer), 20, 20, 4, 4);
    designer.kiesaantallen();
    TestAccess::filename(designer) = path("oud.kzpp");
    const DraftModel model = designer.model();
    const QString title = designer.windowTitle();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        dialogs.errors.clear();
        dialogs.fileNames = {row.name};
        EXPECT_TRUE(endsWithoutAWriter(fifo, [&] { designer.wifimporteren(); }));
        EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Het WIF bestand %1 is niet "
                                                             "ingelezen: %2 Het ontwerp is niet "
                                                             "veranderd.")
                                                  .arg(row.name, row.reason)});
        EXPECT_EQ(designer.model(), model);
        EXPECT_EQ(designer.windowTitle(), title);
        EXPECT_EQ(designer.filename(), path("oud.kzpp"));
        // The reader alone gives the same reason; the designer adds what became of the draft.
        ReadResult<WifDraft> direct;
        EXPECT_TRUE(endsWithoutAWriter(fifo, [&] { direct = WifReader::readFile(row.name); }));
        EXPECT_FALSE(direct.ok());
        EXPECT_EQ(direct.errorString() + QStringLiteral(" Het ontwerp is niet veranderd."),
                  dialogs.errors.value(0));
    }
}

// The menu entry runs the import and the window shows its sliders and title.
TEST(WifWindow, ImportFromTheMenuShowsTheNewDraft) {
    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    PatroonvormerWindow window(designer);
    dialogs.fileNames = {wifFile("liftplan-only.wif")};
    for (QAction *menu : window.menuBar()->actions())
        for (QAction *entry : menu->menu()->actions())
            if (entry->text() == QStringLiteral("WIF importeren"))
                entry->trigger();
    EXPECT_EQ(window.sliders()[2]->value(), 4); // aantal trappers: one per shaft
    EXPECT_EQ(window.sliders()[3]->value(), 4); // aantal draden
    EXPECT_TRUE(designer.settings().liftplan);
    EXPECT_EQ(menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Liftplan"))
                  ->isChecked(),
              true);
    EXPECT_TRUE(shownTitle(window).endsWith(QStringLiteral(" liftplan-only")))
        << shownTitle(window).toStdString();
}

// A liftplan goes out as loom controls expect it, a lift plan with neither tie-up nor treadling;
// one with the treadles named and a sinking shed reads as the shafts that rise.
TEST(WifLiftplan, WrittenWithoutTieUpOrTreadlingAndReadWithASinkingShed) {
    DraftModel m = startupModel();
    twill(m, 8, 8, 4, 4);
    makeLiftplan(m, 4);
    const QString text = WifWriter::text(m, {.aantalschachten = 4,
                                             .aantaltrappers = 4,
                                             .aantaldraden = 8,
                                             .vakgr = 10,
                                             .aantalinslagen = 150,
                                             .liftplan = true});
    EXPECT_TRUE(text.contains(QStringLiteral("LIFTPLAN=true\r\n")));
    for (const char *absent : {"TREADLING=", "TIEUP=", "[TREADLING]", "[TIEUP]"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(text.contains(QStringLiteral("[LIFTPLAN]\r\n1=1,2\r\n2=2,3\r\n")));

    const QByteArray sinking = "[WIF]\nVersion=1.1\n[CONTENTS]\nLIFTPLAN=true\n"
                               "[WEAVING]\nShafts=4\nTreadles=6\nRising Shed=false\n"
                               "[WARP]\nThreads=4\nColor=1\n[WEFT]\nThreads=2\nColor=1\n"
                               "[COLOR TABLE]\n1=0,0,0\n"
                               "[THREADING]\n1=1\n2=2\n3=3\n4=4\n"
                               "[LIFTPLAN]\n1=1\n2=2,3\n";
    const ReadResult<WifDraft> r = WifReader::read(sinking, QStringLiteral("/x/zakkend.wif"));
    ASSERT_TRUE(r.ok()) << r.errorString().toStdString();
    EXPECT_EQ(r.value().settings, (Settings{.aantalschachten = 4,
                                            .aantaltrappers = 6,
                                            .aantaldraden = 4,
                                            .vakgr = 10,
                                            .aantalinslagen = 150,
                                            .liftplan = true}));
    EXPECT_EQ(r.value().inslag[1].treadles, treadleBit(1) | treadleBit(2) | treadleBit(3));
    EXPECT_EQ(r.value().inslag[2].treadles, treadleBit(0) | treadleBit(3));
}

} // namespace
} // namespace zelk
