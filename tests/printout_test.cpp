#include "core/designer/patroonvormer.h"
#include "core/editing/liftplan.h"
#include "core/files/draftpdf.h"
#include "core/files/draftprintout.h"
#include "core/loom/sleyingplan.h"
#include "core/loom/warpingplan.h"
#include "filebytes.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "testsupport.h"
#include "ui/designer/patroonvormerwindow.h"
#include "workedexample.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace zelk {
namespace {

using Form = DraftPrintout::Form;

QStringList linesOf(const QByteArray &document) {
    QStringList lines = QString::fromUtf8(document).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.takeLast(), QString()) << "the document ends with a line end";
    return lines;
}

void expectSameLines(const QByteArray &actual, const QByteArray &expected) {
    const QStringList got = linesOf(actual);
    const QStringList want = linesOf(expected);
    for (int i = 0; i < std::min(got.size(), want.size()); ++i)
        EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

// Depth of RTF groups: never below zero, and zero at the end; escaped characters don't count.
bool bracesBalanced(const QByteArray &rtf) {
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// The draft's own parts: the items before the warping plan that closes the printout, with the
// RTF's closing brace.
QStringList draftParts(const QStringList &items) {
    qsizetype plans = items.indexOf(QStringLiteral("Scheerbrief:"));
    if (plans < 0)
        plans = items.indexOf(QStringLiteral("\\line Scheerbrief:"));
    EXPECT_GT(plans, 0);
    QStringList parts = items.mid(0, plans - 1);
    if (items.last() == QStringLiteral("  } "))
        parts << items.last();
    return parts;
}

TEST(PrintoutTest, WorkedExampleAsPlainTextMatchesTheGoldenFileLineForLine) {
    const DraftModel model = workedExample();
    const QByteArray text = DraftPrintout(model, 4, 4).document(Form::PlainText);
    const QByteArray golden = contentsOf(dataFile("printout_worked_example.txt"));
    ASSERT_EQ(linesOf(golden).size(), 61);
    expectSameLines(text, golden);
    EXPECT_EQ(text, golden);
}

TEST(PrintoutTest, WorkedExampleAsRtfMatchesTheGoldenFileWithItsColouredLegend) {
    const DraftModel model = workedExample();
    const DraftPrintout printout(model, 4, 4);
    const QStringList items = printout.tekstregel(Form::Rtf);
    const QString firstLegendItem = QStringLiteral(
        "\\line      A 3   {\\cf1\\b XXXXX  }255, 0  , 0         L 8   {\\cf11\\b XXXXX   }187, "
        "187, 1  ");
    ASSERT_EQ(firstLegendItem.size(), 90);
    ASSERT_GT(items.size(), 34);
    EXPECT_EQ(items[25], firstLegendItem);
    EXPECT_EQ(items[34].size(), 91) << qPrintable(items[34]);
    EXPECT_TRUE(items[34].startsWith(QStringLiteral("\\line      K 8   {\\cf10\\b XXXXX  }")));

    const QByteArray rtf = printout.document(Form::Rtf);
    expectSameLines(rtf, contentsOf(dataFile("printout_worked_example.rtf")));
    EXPECT_TRUE(bracesBalanced(rtf));
}

TEST(PrintoutTest, ColourTableReadsHexPairsInEitherCase) {
    DraftModel model = startupModel();
    model.draadEigensch[5].colour = QStringLiteral("#bbbb01");
    model.draadEigensch[6].colour = QStringLiteral("#BBBB01");
    model.draadEigensch[7].colour = QStringLiteral("#0aFf10");
    const QStringList items = DraftPrintout(model, 4, 4).tekstregel(Form::Rtf);
    EXPECT_EQ(items[5], QStringLiteral("\\red187\\green187\\blue1;"));
    EXPECT_EQ(items[6], items[5]);
    EXPECT_EQ(items[7], QStringLiteral("\\red10\\green255\\blue16;"));
    // Legend row 5 shows threads 5 and 15, both "#BBBB01" in effect.
    EXPECT_TRUE(items[29].endsWith(QStringLiteral("}187, 187, 1  ")));
    EXPECT_TRUE(items[29].contains(QStringLiteral("}187, 187, 1         P 8   {\\cf15")));
}

TEST(PrintoutTest, CharacterTablesHaveNoJAndPadNumbersOnTheRight) {
    QString letters;
    for (int n = 0; n <= 20; ++n)
        letters += DraftPrintout::draadletter(n);
    EXPECT_EQ(letters, QStringLiteral("_ABCDEFGHIKLMNOPQRSTU"));
    EXPECT_EQ(DraftPrintout::cijf2(0), QStringLiteral(" _"));
    EXPECT_EQ(DraftPrintout::cijf2(7), QStringLiteral("7 "));
    EXPECT_EQ(DraftPrintout::cijf3(0), QStringLiteral("0  "));
    EXPECT_EQ(DraftPrintout::cijf3(42), QStringLiteral("42 "));
    EXPECT_EQ(DraftPrintout::cijf3(399), QStringLiteral("399"));
}

// The items between a section's heading and the next heading, in the plain text.
QStringList section(const QStringList &items, const QString &from, const QString &to) {
    const qsizetype begin = items.indexOf(from);
    const qsizetype end = items.indexOf(to);
    EXPECT_GE(begin, 0);
    EXPECT_GT(end, begin);
    return items.mid(begin + 1, end - begin - 1);
}

const auto warpHeading = QStringLiteral("onderelkaar: telling, schachtnummers en draadkleuren");
const auto weftHeading = QStringLiteral("onderelkaar: telling, trappers en draadkleuren");
const auto liftHeading = QStringLiteral(" inslagnummer, draad, op te tillen schachten");
const auto fullNumbers = QStringLiteral(
    "    1               6               11              16              21             ");

struct BlockCase {
    const char *name;
    bool warp;
    int last; // the last end or pick that holds a thread, counted from 1; 0 for none
    int fullBlocks;
    QStringList lastBlock;
};

TEST(PrintoutTest, BlocksOfTwentyFiveEndAtTheLastThread) {
    const QStringList emptyBlock{QStringLiteral("   "), QStringLiteral("  "), QStringLiteral(" ")};
    const BlockCase cases[] = {
        {"last end 25",
         true,
         25,
         0,
         {fullNumbers,
          QStringLiteral("    1  2  3  4  1   2  3  4  1  2   3  4  1  2  3   4  1  2  3  4   1  2 "
                         " 3  4  1 "),
          QStringLiteral("    A  A  A  A  A   A  A  A  A  A   A  A  A  A  A   A  A  A  A  A   A  A "
                         " A  A  A")}},
        {"last end 26",
         true,
         26,
         1,
         {QStringLiteral("    26             "), QStringLiteral("    2 "),
          QStringLiteral("    A")}},
        {"no end",
         true,
         0,
         0,
         {QStringLiteral("    1              "), QStringLiteral("    _ "),
          QStringLiteral("    _")}},
        {"last pick 25", false, 25, 1, emptyBlock},
        {"last pick 26",
         false,
         26,
         1,
         {QStringLiteral("    26             "), QStringLiteral("    1 "),
          QStringLiteral("    B")}},
        {"no pick", false, 0, 0, emptyBlock},
    };
    for (const BlockCase &c : cases) {
        SCOPED_TRACE(c.name);
        DraftModel model = startupModel();
        model.draad = {};
        model.inslag = {};
        for (int n = 1; n <= c.last; ++n) {
            if (c.warp)
                model.draad[n - 1] = {1, (n - 1) % 4};
            else
                model.inslag[n] = {2, treadleBit(0)};
        }
        const QStringList items =
            draftParts(DraftPrintout(model, 4, 4).tekstregel(Form::PlainText));
        const QStringList blocks =
            c.warp ? section(items, warpHeading, QStringLiteral("Trapper binding:"))
                   : section(items, weftHeading, QStringLiteral("Inslag met optillen schachten "))
                         .mid(0, 4 * c.fullBlocks + 5);
        QStringList expected;
        for (int b = 0; b < c.fullBlocks; ++b)
            expected << QStringLiteral("\n") << blocks.mid(4 * b + 1, 3);
        expected << QStringLiteral("\n") << c.lastBlock << QStringLiteral("\n");
        EXPECT_EQ(blocks, expected);
        if (c.fullBlocks > 0) {
            EXPECT_EQ(blocks[1], fullNumbers);
        }

        // One lift line per pick up to the last, a separator before picks 1, 6, 11, ...
        const QStringList lifts = items.mid(items.indexOf(liftHeading) + 2);
        const int picks = c.warp ? 0 : c.last;
        EXPECT_EQ(lifts.size(), picks + (picks + 4) / 5);
        if (picks == 26) {
            EXPECT_EQ(lifts.mid(lifts.size() - 2),
                      (QStringList{QStringLiteral("\n"), QStringLiteral("26  B  , 1")}));
        }
    }
}

TEST(PrintoutTest, EmptyEndsAndPicksBeforeTheLastAreListedWithAnUnderscore) {
    DraftModel model = startupModel();
    model.draad[2] = {3, 1};
    model.inslag[1] = {0, treadleBit(3)};
    model.inslag[2] = {20, treadleBit(3)};
    const QStringList items = draftParts(DraftPrintout(model, 4, 4).tekstregel(Form::PlainText));
    const QStringList warp = section(items, warpHeading, QStringLiteral("Trapper binding:"));
    EXPECT_EQ(warp.mid(1, 3),
              (QStringList{QStringLiteral("    1              "), QStringLiteral("    _  _  2 "),
                           QStringLiteral("    _  _  C")}));
    const qsizetype lifts = items.indexOf(liftHeading) + 2;
    EXPECT_EQ(items.mid(lifts), (QStringList{QStringLiteral("\n"), QStringLiteral("1   _  "),
                                             QStringLiteral("    U  , 4")}));
}

TEST(PrintoutTest, TwelveShaftsAndTenTreadlesKeepTheirColumns) {
    DraftModel model = startupModel();
    model.trapper[12][9] = true;
    model.draad[0] = {1, 11};
    model.inslag[1] = {1, treadleBit(9)};
    const DraftPrintout printout(model, 12, 10);
    const QStringList items = draftParts(printout.tekstregel(Form::PlainText));

    const QStringList tieUp = section(items, QStringLiteral("aantalschachten:12"),
                                      QStringLiteral("Inslag met gebruik trappers "));
    const QStringList expected{
        QStringLiteral("\n"),
        QStringLiteral("schacht   1      x  .  .  .  .    .  .  .  .  .   "),
        QStringLiteral("schacht   2      .  x  .  .  .    .  .  .  .  .   "),
        QStringLiteral("schacht   3      .  .  x  .  .    .  .  .  .  .   "),
        QStringLiteral("schacht   4      .  .  .  x  .    .  .  .  .  .   "),
        QStringLiteral("schacht   5      .  .  .  .  x    .  .  .  .  .   "),
        QStringLiteral("\n"),
        QStringLiteral("schacht   6      .  .  .  .  .    x  .  .  .  .   "),
        QStringLiteral("schacht   7      .  .  .  .  .    .  x  .  .  .   "),
        QStringLiteral("schacht   8      .  .  .  .  .    .  .  x  .  .   "),
        QStringLiteral("schacht   9      .  .  .  .  .    .  .  .  x  .   "),
        QStringLiteral("schacht   10     .  .  .  .  .    .  .  .  .  x   "),
        QStringLiteral("\n"),
        QStringLiteral("schacht   11     .  .  .  .  .    .  .  .  .  .   "),
        QStringLiteral("schacht   12     .  .  .  .  .    .  .  .  .  x   "),
    };
    EXPECT_EQ(tieUp, expected);
    EXPECT_TRUE(items.contains(QStringLiteral("    12")));
    EXPECT_TRUE(items.contains(QStringLiteral("    10")));
    EXPECT_EQ(items.last(), QStringLiteral("1   A  , 10, 12"));

    const QStringList rtf = draftParts(printout.tekstregel(Form::Rtf));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\line aantal trappers : 10")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\line aantal schachten:12")));
    EXPECT_TRUE(
        rtf.contains(QStringLiteral("\\line schacht   12     .  .  .  .  .    .  .  .  .  x   ")));
    EXPECT_EQ(rtf[rtf.size() - 2], QStringLiteral("\\line 1   A  , 10, 12"));
    EXPECT_EQ(rtf.last(), QStringLiteral("  } "));
}

TEST(PrintoutTest, AThreadAtTheLastWarpPositionIsEnd401) {
    DraftModel model = startupModel();
    model.draad[400] = {4, 2};
    const QStringList items = draftParts(DraftPrintout(model, 4, 4).tekstregel(Form::PlainText));
    const QStringList warp = section(items, warpHeading, QStringLiteral("Trapper binding:"));
    ASSERT_EQ(warp.size(), 16 * 4 + 5);
    EXPECT_EQ(warp.mid(16 * 4 + 1, 3),
              (QStringList{QStringLiteral("    401            "), QStringLiteral("    3 "),
                           QStringLiteral("    D")}));
    EXPECT_EQ(warp[15 * 4 + 1].left(12), QStringLiteral("    376     "));
}

// Two feet on one pick: the block shows "+" where a pick presses several treadles and "-"
// where it presses none, a list after the blocks names their treadles, and the lift list gives
// the shafts of all the pick's treadles together.
TEST(PrintoutTest, PicksWithSeveralTreadlesOrNoneAreMarkedAndListed) {
    DraftModel model = startupModel();
    model.trapper = {};
    for (int t = 0; t < 4; ++t)
        model.trapper[t + 1][t] = true;
    model.trapper[3][4] = true;                           // treadle 5 lifts shaft 3
    model.trapper[2][5] = model.trapper[4][5] = true;     // treadle 6 lifts shafts 2 and 4
    model.inslag[1] = {2, treadleBit(0)};                 // one treadle, as ever
    model.inslag[2] = {2, treadleBit(1) | treadleBit(4)}; // 2+5
    model.inslag[3] = {1, 0};                             // no treadle
    model.inslag[4] = {2, treadleBit(0) | treadleBit(2) | treadleBit(5)};
    model.inslag[5] = {0, treadleBit(1) | treadleBit(2)}; // an empty pick stays "_"
    model.inslag[6] = {2, treadleBit(3)};
    const DraftPrintout printout(model, 4, 6);

    const QStringList items = draftParts(printout.tekstregel(Form::PlainText));
    const QStringList weft =
        section(items, weftHeading, QStringLiteral("Inslag met optillen schachten "));
    EXPECT_EQ(weft,
              (QStringList{
                  QStringLiteral("\n"),
                  QStringLiteral("    1               6              "),
                  QStringLiteral("    1  +  -  +  _   4 "),
                  QStringLiteral("    B  B  A  B  _   B"),
                  QStringLiteral("\n"),
                  QStringLiteral("Inslagen met meer trappers tegelijk (+) of zonder trapper (-):"),
                  QStringLiteral("inslag 2: trappers 2+5"),
                  QStringLiteral("inslag 3: geen trapper"),
                  QStringLiteral("inslag 4: trappers 1+3+6"),
                  QStringLiteral("\n"),
                  QStringLiteral("\n"),
              }));
    EXPECT_EQ(items.mid(items.indexOf(liftHeading) + 2),
              (QStringList{QStringLiteral("\n"), QStringLiteral("1   B  , 1"),
                           QStringLiteral("    B  , 2, 3"), QStringLiteral("    A  "),
                           QStringLiteral("    B  , 1, 2, 3, 4"), QStringLiteral("    _  "),
                           QStringLiteral("\n"), QStringLiteral("6   B  , 4")}));

    const QStringList rtf = draftParts(printout.tekstregel(Form::Rtf));
    const qsizetype list = rtf.indexOf(
        QStringLiteral("\\line Inslagen met meer trappers tegelijk (+) of zonder trapper (-):"));
    ASSERT_GT(list, 0);
    EXPECT_EQ(rtf.mid(list + 1, 4), (QStringList{QStringLiteral("\\line inslag 2: trappers 2+5"),
                                                 QStringLiteral("\\line inslag 3: geen trapper"),
                                                 QStringLiteral("\\line inslag 4: trappers 1+3+6"),
                                                 QStringLiteral("\\line \n")}));
    EXPECT_EQ(rtf[list + 5], QStringLiteral("\\page  \n"));
    EXPECT_TRUE(bracesBalanced(printout.document(Form::Rtf)));
}

// The largest loom: shaft and treadle numbers take their two columns, and end and pick numbers
// past 999 keep the groups of five and the lift list in line.
TEST(PrintoutTest, ThirtyTwoShaftsAndTheMostEndsAndPicksKeepTheirColumns) {
    DraftModel model = startupModel();
    model.trapper = {};
    model.trapper[32][31] = model.trapper[1][31] = true;
    model.trapper[1][0] = true;
    for (int p = 0; p < maxEnds; ++p)
        model.draad[p] = {1 + p % 20, p % 32};
    model.inslag[1] = {1, treadleBit(0)};
    model.inslag[1001] = {2, treadleBit(0) | treadleBit(31)};
    model.inslag[maxPicks] = {3, treadleBit(31)};
    const QStringList items = draftParts(DraftPrintout(model, 32, 32).tekstregel(Form::PlainText));

    const QStringList warp = section(items, warpHeading, QStringLiteral("Trapper binding:"));
    constexpr int blocks = maxEnds / 25;
    ASSERT_EQ(warp.size(), blocks * 4 + 1);
    for (int b = 0; b < blocks; ++b) {
        SCOPED_TRACE(b);
        // Every group of five, four-digit numbers included, starts 16 columns after the last.
        const QString numbers = warp[4 * b + 1];
        ASSERT_EQ(numbers.size(), 83);
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(numbers.mid(4 + 16 * g, 16).trimmed(), QString::number(25 * b + 5 * g + 1));
        EXPECT_EQ(warp[4 * b + 2].size(), 3 + 16 * 5 - 1);
    }
    EXPECT_EQ(warp[4 * 40 + 1].left(21), QStringLiteral("    1001            1"));
    EXPECT_TRUE(warp[4 * (blocks - 1) + 2].endsWith(QStringLiteral("27  28 29 30 31 32")));
    EXPECT_TRUE(warp[4 * (blocks - 1) + 3].endsWith(QStringLiteral("   Q  R  S  T  U")));

    // The tie-up in two parts, treadles 1 to 20 and 21 to 32, so that no row is wider than a
    // block.
    const QStringList tieUp = section(items, QStringLiteral("aantalschachten:32"),
                                      QStringLiteral("Inslag met gebruik trappers "));
    const QString dots = QStringLiteral(" .  .  .  .  .   ");
    ASSERT_EQ(tieUp.size(), 1 + 2 * (1 + 32 + 6) + 1);
    EXPECT_EQ(tieUp[1], QStringLiteral("trappers 1 t/m 20"));
    EXPECT_EQ(tieUp[2], QStringLiteral("schacht   1      x  .  .  .  .   ") + dots.repeated(3));
    EXPECT_EQ(tieUp[40], QStringLiteral("\n"));
    EXPECT_EQ(tieUp[41], QStringLiteral("trappers 21 t/m 32"));
    EXPECT_EQ(tieUp[42],
              QStringLiteral("schacht   1     ") + dots.repeated(2) + QStringLiteral(" .  x "));
    EXPECT_EQ(tieUp.last(),
              QStringLiteral("schacht   32    ") + dots.repeated(2) + QStringLiteral(" .  x "));
    for (const QString &line : tieUp)
        EXPECT_LE(line.trimmed().size(), 83) << qPrintable(line);

    const QStringList weft =
        section(items, weftHeading, QStringLiteral("Inslag met optillen schachten "));
    EXPECT_EQ(weft[4 * 40 + 1].left(21), QStringLiteral("    1001            1"));
    EXPECT_EQ(weft[4 * 40 + 2].left(7), QStringLiteral("    +  "));
    EXPECT_EQ(weft[4 * (maxPicks / 25 - 1) + 2].size(), 3 + 16 * 5 - 1);
    EXPECT_TRUE(weft[4 * (maxPicks / 25 - 1) + 2].endsWith(QStringLiteral(" _  32")));
    EXPECT_TRUE(weft.contains(QStringLiteral("inslag 1001: trappers 1+32")));

    const QStringList lifts = items.mid(items.indexOf(liftHeading) + 2);
    ASSERT_EQ(lifts.size(), maxPicks + maxPicks / 5);
    EXPECT_EQ(lifts[1], QStringLiteral("1    A  , 1"));
    EXPECT_EQ(lifts[2], QStringLiteral("     _  "));
    EXPECT_EQ(lifts[6 * 200 + 1], QStringLiteral("1001 B  , 1, 32"));
    EXPECT_EQ(lifts.last(), QStringLiteral("     C  , 1, 32"));
}

struct NameCase {
    const char *name;
    QString projnaam;
    QString inRtf;
};

// A liftplan prints each pick with the shafts that rise, and neither tie-up nor treadles; the
// threading stays as it was.
TEST(PrintoutTest, ALiftplanListsTheShaftsOfEachPick) {
    DraftModel m = workedExample();
    const QStringList plain = draftParts(DraftPrintout(m, 4, 4).tekstregel(Form::PlainText));
    m.inslag[5].treadles |= treadleBit(3);
    makeLiftplan(m, 4);
    m.inslag[2].treadles = 0;
    const QStringList items =
        draftParts(DraftPrintout(m, 4, 4, TreadlingMode(TreadlingMode::Kind::Liftplan))
                       .tekstregel(Form::PlainText));
    const qsizetype threadingEnd = plain.indexOf(QStringLiteral("Trapper binding:"));
    ASSERT_GT(threadingEnd, 0);
    EXPECT_EQ(items.mid(0, threadingEnd), plain.mid(0, threadingEnd));
    QStringList expected;
    for (const char *line :
         {"Liftplan:", "\n", "aantalschachten:4", "\n",
          "onderelkaar: inslag, draad en de schachten die omhoog gaan", "\n",
          "inslag 1   B  schachten 1", "inslag 2   B  geen schacht", "inslag 3   A  schachten 3",
          "inslag 4   B  schachten 4", "inslag 5   B  schachten 1+4", "\n",
          "inslag 6   B  schachten 1+2", "inslag 7   B  schachten 3", "\n"})
        expected << QString::fromLatin1(line);
    EXPECT_EQ(items.mid(threadingEnd), expected);
    const QStringList rtf = draftParts(
        DraftPrintout(m, 4, 4, TreadlingMode(TreadlingMode::Kind::Liftplan)).tekstregel(Form::Rtf));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\line inslag 5   B  schachten 1+4")));
    EXPECT_FALSE(rtf.join(QString()).contains(QStringLiteral("Trapper binding")));
}

TEST(PrintoutTest, ProjectNamesStayTextInTheRtfAndUnchangedInPlainText) {
    const NameCase cases[] = {
        {"braces and backslash", QStringLiteral("a{b}\\c."), QStringLiteral("a\\{b\\}\\\\c.")},
        {"unbalanced brace", QStringLiteral("}{{x."), QStringLiteral("\\}\\{\\{x.")},
        {"accents", QStringLiteral("\u00e9\u00e9n \u20ac."),
         QStringLiteral("\\u233?\\u233?n \\u8364?.")},
        {"beyond 16 bits", QStringLiteral("\U0001D11E."), QStringLiteral("\\u-10188?\\u-8930?.")},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name);
        DraftModel model = workedExample();
        model.projnaam = c.projnaam;
        const DraftPrintout printout(model, 4, 4);
        EXPECT_EQ(printout.tekstregel(Form::Rtf)[22],
                  QStringLiteral("    patroonnaam:  ") + c.inRtf + QLatin1Char('\n'));
        const QByteArray rtf = printout.document(Form::Rtf);
        EXPECT_TRUE(bracesBalanced(rtf));
        EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char ch) { return ch > 0; }));
        const QByteArray text = printout.document(Form::PlainText);
        EXPECT_EQ(linesOf(text)[2], QStringLiteral("patroonnaam:  ") + c.projnaam);
    }
}

class PrintbindingTest : public testing::Test {
  protected:
    PrintbindingTest() : designer(workedExample(), {1920, 1080}, dialogs) {
        designer.kiesaantallen();
    }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

TEST_F(PrintbindingTest, AsksForANameAndWritesTheFormItsEndingAsksFor) {
    struct Case {
        const char *name;
        bool rtf;
    };
    const Case cases[] = {{"a.rtf", true},  {"b.txt", false}, {"c.RTF", false},
                          {"d.doc", false}, {"e", false},     {"f.rtf.txt", false}};
    const QByteArray golden = contentsOf(dataFile("printout_worked_example.txt"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.fileNames.push_back(path(c.name));
        designer.printbinding();
        EXPECT_EQ(designer.filename(), path(c.name));
        const QByteArray written = contentsOf(path(c.name));
        if (c.rtf)
            EXPECT_TRUE(written.startsWith("{\\rtf1\\ansi\\deff0 "));
        else
            EXPECT_EQ(written, golden);
    }
    ASSERT_FALSE(dialogs.requests.isEmpty());
    const FileDialogRequest &request = dialogs.requests.first();
    EXPECT_EQ(request.title, QStringLiteral("+Zelk   print binding naar rtf file"));
    ASSERT_EQ(request.types.size(), 2);
    EXPECT_EQ(request.types[0].label, QStringLiteral("patroon binding bewaren als tekst file"));
    EXPECT_EQ(request.types[0].extension, QStringLiteral(".rtf"));
    EXPECT_EQ(request.types[1].label, QStringLiteral("onopgemaakte tekst"));
    EXPECT_EQ(request.types[1].extension, QStringLiteral(".txt"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(designer.model(), workedExample());
    EXPECT_EQ(designer.windowTitle().right(5), QStringLiteral(" test"));
}

TEST_F(PrintbindingTest, CancelKeepsTheFileNameAndWritesNothing) {
    dialogs.fileNames.push_back(path("first.txt"));
    designer.printbinding();
    designer.printbinding(); // the script is empty: cancelled
    EXPECT_EQ(designer.filename(), path("first.txt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("first.txt")});
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(PrintbindingTest, AFailedWriteIsReportedInDutch) {
    const QString name = path("ontbreekt/x.rtf");
    dialogs.fileNames.push_back(name);
    designer.printbinding();
    EXPECT_EQ(designer.filename(), QStringLiteral("/"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0],
              QStringLiteral("De binding kon niet bewaard worden in \"%1\" (de map bestaat niet). "
                             "Een bestaand bestand met die naam is niet veranderd.")
                  .arg(name));
    EXPECT_FALSE(QFile::exists(name));
}

TEST_F(PrintbindingTest, TheMenuEntryOfTheWindowWritesThePrintout) {
    PatroonvormerWindow window(designer);
    QAction *entry = nullptr;
    for (QAction *menu : window.menuBar()->actions())
        if (menu->text() == QStringLiteral("File"))
            for (QAction *a : menu->menu()->actions())
                if (a->text() == QStringLiteral("print binding"))
                    entry = a;
    ASSERT_NE(entry, nullptr);
    dialogs.fileNames.push_back(path("venster.rtf"));
    entry->trigger();
    // The window gives the warping plan the yarn, from the values kept for the yarn window.
    const QByteArray written = contentsOf(path("venster.rtf"));
    const QByteArray golden = contentsOf(dataFile("printout_worked_example.rtf"));
    const qsizetype plan = golden.indexOf("\\line draad 1: 7 draden");
    ASSERT_GT(plan, 0);
    EXPECT_EQ(written.left(plan), golden.left(plan));
    EXPECT_TRUE(written.mid(plan).startsWith("\\line draad 1: 7 draden, "))
        << written.mid(plan).constData();
    EXPECT_EQ(shownTitle(window), designer.windowTitle());
}

TEST_F(PrintbindingTest, ThePrintoutClosesWithTheLoomPlansTheDesignerIsGiven) {
    designer.setLoomPlans([] {
        return LoomPlanInfo{YarnInputs{},
                            {QStringLiteral("Rietplan"), QStringLiteral("Per tand: 2")}};
    });
    dialogs.fileNames.push_back(path("plan.txt"));
    designer.printbinding();
    const QByteArray written = contentsOf(path("plan.txt"));
    EXPECT_TRUE(written.contains("\ndraad 1: 7 draden, ")) << written.constData();
    EXPECT_TRUE(written.endsWith("\n\nRietplan\nPer tand: 2\n"));
}

// A warp of 40 × (4 × draad 3, 2 × draad 7): 240 ends.
DraftModel stripedWarp() {
    DraftModel model = startupModel();
    for (int end = 0; end < 240; ++end)
        model.draad[std::size_t(end)] = {end % 6 < 4 ? 3 : 7, end % 4};
    return model;
}

const QStringList stripedPlan{QStringLiteral("Scheerbrief:"), QStringLiteral("draad 3: 160 draden"),
                              QStringLiteral("draad 7: 80 draden"),
                              QStringLiteral("totaal: 240 draden")};

TEST(PrintoutTest, TheWarpingPlanClosesThePrintoutWithTheEndsOfEachThread) {
    const DraftModel model = stripedWarp();
    const QStringList text = DraftPrintout(model, 4, 4).tekstregel(Form::PlainText);
    EXPECT_EQ(text.mid(text.size() - 5), QStringList{QStringLiteral("\n")} + stripedPlan);

    const QStringList rtf = DraftPrintout(model, 4, 4).tekstregel(Form::Rtf);
    QStringList rtfPlan{QStringLiteral("\\page")};
    for (const QString &line : stripedPlan)
        rtfPlan << QStringLiteral("\\line ") + line;
    EXPECT_EQ(rtf.mid(rtf.size() - 6), rtfPlan + QStringList{QStringLiteral("  } ")});
}

TEST(PrintoutTest, TheWarpingPlanHasTheYarnAndTheSleyingPlanWhereTheyAreAtHand) {
    const DraftModel model = stripedWarp();
    const YarnInputs yarn;
    const auto sleying = sleyingPlan(8, 50, 240);
    ASSERT_TRUE(sleying);
    const QStringList text =
        DraftPrintout(model, 4, 4, {}, {yarn, sleying->lines()}).tekstregel(Form::PlainText);
    const QStringList part = text.mid(text.indexOf(QStringLiteral("Scheerbrief:")));
    // The yarn per thread is the warping plan's own.
    const QStringList sheet = warpingPlan(model, 240, yarn).lines();
    ASSERT_EQ(part.size(), 4 + 1 + sleying->lines().size());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(part[i].startsWith(stripedPlan[i] + QStringLiteral(", ")))
            << qPrintable(part[i]);
        EXPECT_TRUE(sheet.contains(part[i])) << qPrintable(part[i]);
    }
    EXPECT_EQ(part.mid(4), QStringList{QString()} + sleying->lines());
}

TEST(PrintoutTest, ThePdfClosesWithTheWarpingPlanOnAPageOfItsOwn) {
    const DraftModel model = stripedWarp();
    Settings settings;
    settings.aantaldraden = 240;
    const DraftPageInfo info{QStringLiteral("streep"), QString(), QDate(2026, 1, 1)};
    EXPECT_EQ(loomPlanPart(model, settings.aantaldraden, info.loom), stripedPlan);
    const QByteArray pdf = draftPdf(model, settings, info);
    const auto pages =
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type /Page\\b")));
    EXPECT_EQ(pages, draftPdfLayout(model, settings, info).pages.pageCount() + 1);
}

} // namespace
} // namespace zelk
