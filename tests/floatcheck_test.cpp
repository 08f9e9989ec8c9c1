#include "core/canvas/rastercanvas.h"
#include "core/designer/floatcommand.h"
#include "core/designer/patroonvormer.h"
#include "core/views/floatcheck.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zelk {

void PrintTo(const FloatRun &run, std::ostream *out) {
    *out << "{thread " << run.thread << ", " << run.first << " to " << run.last << ", length "
         << run.length << "}";
}

namespace {

constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;
constexpr QRgb red = 0xffff0000;
constexpr QRgb blue = 0xff0000ff;

// Ends entered on the given shafts and picks on the given treadles, all with thread 1; lifts[t]
// are the shafts treadle t lifts.
DraftModel weave(const std::vector<int> &shafts, const std::vector<int> &treadles,
                 const std::vector<std::vector<int>> &lifts) {
    DraftModel model = startupModel();
    model.trapper = {};
    for (int c = 0; c < int(shafts.size()); ++c)
        model.draad[c] = {1, shafts[c]};
    for (int p = 1; p <= int(treadles.size()); ++p)
        model.inslag[p] = {1, treadleBit(treadles[p - 1])};
    for (int t = 0; t < int(lifts.size()); ++t)
        for (int shaft : lifts[t])
            model.trapper[shaft + 1][t] = true;
    return model;
}

const std::vector<std::vector<int>> plainLifts = {{0}, {1}};
const std::vector<int> plainEnds = {0, 1, 0, 1, 0, 1};
const std::vector<int> plainPicks = {0, 1, 0, 1, 0, 1};
const std::vector<int> fiveShafts = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
// Treadle t of a five-end satin (counter 2) ties shaft 2t mod 5 alone, or all the others.
const std::vector<std::vector<int>> satinWeftFaced = {{0}, {2}, {4}, {1}, {3}};
const std::vector<std::vector<int>> satinWarpFaced = {
    {1, 2, 3, 4}, {0, 1, 3, 4}, {0, 1, 2, 3}, {0, 2, 3, 4}, {0, 1, 2, 4}};

struct KnownWeave {
    const char *name;
    DraftModel model;
    int ends, picks;
    std::optional<FloatRun> longestWarp, longestWeft;
};

DraftModel withEmptyEnd(DraftModel model, int c) {
    model.draad[c].thread = 0;
    return model;
}

DraftModel withEmptyPick(DraftModel model, int p) {
    model.inslag[p].thread = 0;
    return model;
}

TEST(FloatCheck, LongestFloatsOfKnownWeaves) {
    const KnownWeave cases[] = {
        {"plain weave", weave(plainEnds, plainPicks, plainLifts), 6, 6, FloatRun{0, 1, 1, 1},
         FloatRun{1, 1, 1, 1}},
        {"2/2 twill",
         weave({0, 1, 2, 3, 0, 1, 2, 3}, {0, 1, 2, 3, 0, 1, 2, 3},
               {{0, 1}, {1, 2}, {2, 3}, {3, 0}}),
         8, 8, FloatRun{0, 4, 5, 2}, FloatRun{1, 2, 3, 2}},
        {"five-end satin, warp face", weave(fiveShafts, fiveShafts, satinWarpFaced), 10, 10,
         FloatRun{0, 2, 5, 4}, FloatRun{1, 0, 0, 1}},
        {"five-end satin, weft face", weave(fiveShafts, fiveShafts, satinWeftFaced), 10, 10,
         FloatRun{0, 1, 1, 1}, FloatRun{1, 1, 4, 4}},
        // The weft passes over the missing end: ends 2 and 4 (1-based) under one float.
        {"plain weave with an unthreaded end",
         withEmptyEnd(weave(plainEnds, plainPicks, plainLifts), 2), 6, 6, FloatRun{0, 1, 1, 1},
         FloatRun{1, 1, 3, 2}},
        {"plain weave with an empty pick",
         withEmptyPick(weave(plainEnds, plainPicks, plainLifts), 2), 6, 6, FloatRun{0, 1, 3, 2},
         FloatRun{1, 1, 1, 1}},
        // Up at picks 1, 2, 5 and 6: wrapping around would make one float of four.
        {"floats stop at the edge of the drawing", weave({0}, {0, 0, 1, 1, 0, 0}, {{0}, {}}), 1, 6,
         FloatRun{0, 1, 2, 2}, FloatRun{3, 0, 0, 1}},
        // Pick 3 lifts shaft 4 only: all three ends shown lie under it.
        {"only the ends shown count", weave(fiveShafts, fiveShafts, satinWeftFaced), 3, 10,
         FloatRun{0, 1, 1, 1}, FloatRun{3, 0, 2, 3}},
        // End 1 first goes down at pick 4, which is not shown.
        {"only the picks shown count", weave(fiveShafts, fiveShafts, satinWarpFaced), 10, 3,
         FloatRun{1, 1, 3, 3}, FloatRun{1, 0, 0, 1}},
        {"nothing entered", startupModel(), 150, 150, std::nullopt, std::nullopt},
    };
    for (const KnownWeave &k : cases) {
        SCOPED_TRACE(k.name);
        const FloatReport report = findFloats(k.model, k.ends, k.picks);
        EXPECT_EQ(report.longestWarp(), k.longestWarp);
        EXPECT_EQ(report.longestWeft(), k.longestWeft);
    }
}

TEST(FloatCheck, EntriesOutsideTheTieUpLiftNothing) {
    DraftModel model = weave({0, 1}, {0, 1}, plainLifts);
    model.draad[0].shaft = 50;
    model.draad[1].shaft = -2;
    model.inslag[2].treadles = 0;
    const FloatReport report = findFloats(model, 1000, 1000);
    EXPECT_TRUE(report.warp.empty());
    EXPECT_EQ(report.longestWeft(), (FloatRun{1, 0, 1, 2}));
}

TEST(FloatCheck, SummaryNamesTheLongestFloatsAsTheWeaverCounts) {
    struct Case {
        const char *name;
        DraftModel model;
        int limit;
        const char *text;
    };
    const Case cases[] = {
        {"five-end satin", weave(fiveShafts, fiveShafts, satinWarpFaced), 3,
         "Langer dan 3: 14 in de ketting (rood), 0 in de inslag (blauw).\n"
         "Langste kettingflottering: over 4 inslagen, kettingdraad 1, inslag 2 tot en met 5.\n"
         "Langste inslagflottering: over 1 kettingdraad, inslag 1, kettingdraad 1."},
        {"plain weave with an unthreaded end",
         withEmptyEnd(weave(plainEnds, plainPicks, plainLifts), 2), 1,
         "Langer dan 1: 0 in de ketting (rood), 3 in de inslag (blauw).\n"
         "Langste kettingflottering: over 1 inslag, kettingdraad 1, inslag 1.\n"
         "Langste inslagflottering: over 2 kettingdraden, inslag 1, kettingdraad 2 tot en met "
         "4."},
        {"nothing entered", startupModel(), 5,
         "Langer dan 5: 0 in de ketting (rood), 0 in de inslag (blauw).\n"
         "Langste kettingflottering: geen.\n"
         "Langste inslagflottering: geen."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(floatSummary(findFloats(k.model, 10, 10), k.limit).toStdString(), k.text);
    }
}

// A straight draw on eight shafts and eight treadles: the tie-up is the cloth. Rows are picks
// 1 to 8, columns ends 0 to 7; X where the end is on top. End 5 is taken out.
const char *const cloth[] = {
    "X.X.X.X.", //
    "X......X", // a weft float over ends 1 to 6, across the empty end: five ends
    "XX.X.X.X", //
    "X.X.X.X.", //
    ".X.X.X.X", //
    ".X.X.X..", // ends 4, 6 and 7: three, not longer than the limit
    ".XX.X.X.", //
    ".X.X.X.X", //
};
constexpr int emptyEnd = 5;
constexpr int markLimit = 3;
// What the centre of each drawdown cell shows with the floats longer than 3 marked.
const char *const marked[] = {
    "R.X.X.X.", //
    "RBBBBBBX", //
    "RX.X.X.X", //
    "R.X.X.X.", //
    ".R.X.X.X", //
    ".R.X.X..", //
    ".RX.X.X.", //
    ".R.X.X.X", //
};

DraftModel straightDraw() {
    DraftModel model = startupModel();
    model.trapper = {};
    for (int c = 0; c < 8; ++c)
        model.draad[c] = {1, c};
    model.draad[emptyEnd].thread = 0;
    for (int p = 1; p <= 8; ++p) {
        model.inslag[p] = {2, treadleBit(p - 1)};
        for (int c = 0; c < 8; ++c)
            model.trapper[c + 1][p - 1] = cloth[p - 1][c] == 'X';
    }
    return model;
}

class FloatViewTest : public testing::Test {
  protected:
    FloatViewTest() : designer(straightDraw(), {1920, 1080}, dialogs) {}

    void setCellSize(int v) {
        designer.sliders() = {
            .aantalschachten = 8, .aantaltrappers = 8, .aantaldraden = 12, .vakgr = v};
        designer.kiesaantallen();
    }
    QRgb at(int x, int y) { return designer.resultaat1().pixel(x, y); }
    int cellX(int c) { return designer.geometry().XminSchacht + c * designer.geometry().cell; }
    int cellY(int p) { return designer.geometry().YminInslag + (p - 1) * designer.geometry().cell; }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

TEST_F(FloatViewTest, MarksLieOnTheFloatsAndLeaveTheCellsReadable) {
    for (int v : {4, 10, 14}) {
        SCOPED_TRACE("cell size " + std::to_string(v));
        setCellSize(v);
        designer.TekenZwW();
        paintFloats(designer.model(), designer.geometry(), designer.resultaat1(), markLimit);
        for (int p = 1; p <= 8; ++p) {
            std::string centres, corners;
            for (int c = 0; c < 8; ++c) {
                const QRgb centre = at(cellX(c) + v / 2, cellY(p) + v / 2);
                centres += centre == red ? 'R' : centre == blue ? 'B' : centre == black ? 'X' : '.';
                const QRgb corner = at(cellX(c) + 1, cellY(p) + 1);
                corners += corner == black ? 'X' : corner == white ? '.' : ' ';
            }
            // The empty end weaves nothing: only a float's mark crosses it.
            std::string wantCentres = marked[p - 1], wantCorners = cloth[p - 1];
            if (wantCentres[emptyEnd] == 'X')
                wantCentres[emptyEnd] = '.';
            wantCorners[emptyEnd] = ' ';
            EXPECT_EQ(centres, wantCentres) << "pick " << p;
            EXPECT_EQ(corners, wantCorners) << "pick " << p;
        }
        // A float's mark runs on across the grid line between its cells.
        EXPECT_EQ(at(cellX(0) + v / 2, cellY(2)), red);
        EXPECT_EQ(at(cellX(2), cellY(2) + v / 2), blue);
        // and stops inside its last cell's outline.
        EXPECT_EQ(at(cellX(0) + v / 2, cellY(5)), 0xffbebebe);
        EXPECT_EQ(at(cellX(7), cellY(2) + v / 2), 0xffbebebe);
    }
}

TEST_F(FloatViewTest, CommandAsksTheLimitOnceAndRemembersIt) {
    QSettings().remove(QStringLiteral("flotteringen"));
    setCellSize(10);

    dialogs.numbers = {markLimit};
    const std::optional<QString> summary = markFloats(designer);
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->startsWith(QStringLiteral("Langer dan 3: 2 in de ketting (rood), 1 in")))
        << summary->toStdString();
    ASSERT_EQ(dialogs.numberQuestions.size(), 1);
    EXPECT_EQ(dialogs.numberQuestions[0].title, QStringLiteral("Flotteringen"));
    EXPECT_EQ(dialogs.numberQuestions[0].value, 5);
    EXPECT_EQ(dialogs.numberQuestions[0].min, 1);
    EXPECT_EQ(at(cellX(0) + 5, cellY(1) + 5), red);

    // Cancelled: the limit is offered again as given last, and the canvas stays as it was.
    designer.kiesaantallen();
    const QImage before = designer.resultaat1().image();
    EXPECT_FALSE(markFloats(designer));
    EXPECT_EQ(dialogs.numberQuestions.back().value, markLimit);
    EXPECT_EQ(designer.resultaat1().image(), before);
}

TEST_F(FloatViewTest, AStoredLimitThatIsNoLimitOffersTheFirstOne) {
    for (const QVariant &stored :
         {QVariant(QStringLiteral("vijf")), QVariant(0), QVariant(100000)}) {
        SCOPED_TRACE(stored.toString().toStdString());
        QSettings().setValue(QStringLiteral("flotteringen/grens"), stored);
        EXPECT_FALSE(markFloats(designer));
        EXPECT_EQ(dialogs.numberQuestions.back().value, 5);
    }
}

TEST_F(FloatViewTest, WeergaveMenuShowsTheMarksThenTheLongestFloats) {
    QSettings().remove(QStringLiteral("flotteringen"));
    designer.sliders() = {
        .aantalschachten = 8, .aantaltrappers = 8, .aantaldraden = 12, .vakgr = 10};
    PatroonvormerWindow window(designer);
    QAction *entry =
        menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Flotteringen"));
    ASSERT_NE(entry, nullptr);

    dialogs.numbers = {markLimit};
    entry->trigger();
    EXPECT_EQ(at(cellX(0) + 5, cellY(1) + 5), red);
    EXPECT_EQ(at(cellX(1) + 5, cellY(2) + 5), blue);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].toStdString(),
              "Flotteringen|Langer dan 3: 2 in de ketting (rood), 1 in de inslag (blauw).\n"
              "Langste kettingflottering: over 4 inslagen, kettingdraad 1, inslag 1 tot en met 4.\n"
              "Langste inslagflottering: over 5 kettingdraden, inslag 2, kettingdraad 2 tot en "
              "met 7.");

    entry->trigger(); // cancelled: no message
    EXPECT_EQ(dialogs.messages.size(), 1);
}

} // namespace
} // namespace zelk
