#include "core/canvas/letterpicture.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftprintout.h"
#include "core/views/draftgrid.h"
#include "core/views/floatcheck.h"
#include "core/views/impressionview.h"
#include "draftcells.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace zelk {
namespace {

constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;
constexpr QRgb grey = 0xffbebebe;
constexpr QRgb weftMarker = 0xffeeccff;
constexpr QRgb tieUpOn = 0xffff8888;
constexpr QRgb startShade = 0xff444400;

class ViewsTest : public testing::Test {
  protected:
    explicit ViewsTest(ScreenSize screen = {1920, 1080})
        : designer(startupModel(), screen, dialogs) {
        designer.kiesaantallen();
    }

    DraftModel &model() { return TestAccess::model(designer); }
    QRgb at(int x, int y) { return designer.resultaat1().pixel(x, y); }
    QRgb at(QPoint p) { return at(p.x(), p.y()); }
    DraftGeometry g() const { return designer.geometry(); }
    void thread(int k, const char *colour, const char *shade) {
        model().draadEigensch[k].colour = QString::fromLatin1(colour);
        model().draadEigensch[k].shade = QString::fromLatin1(shade);
    }
    // Centres of the standard grid's cells.
    QRgb drawdownCell(int c, int p) { return at(drawdownCentre(g(), c, p)); }
    QRgb threadingCell(int c, int shaft) { return at(threadingCentre(g(), c, shaft)); }
    QRgb treadlingCell(int t, int p) { return at(treadlingCentre(g(), t, p)); }
    QRgb tieUpCell(int t, int s) { return at(tieUpCentre(g(), t, s)); }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

TEST_F(ViewsTest, BlackWhiteShowsTheStructureWhateverTheColours) {
    thread(1, "#ff0000", "#000000");
    thread(2, "#0000ff", "#000000");
    const int shafts[] = {0, 1, 2, 3, 2, 1, 3};
    const int treadles[] = {0, 1, 2, 3, 1, 0};
    for (int c = 0; c < 7; ++c)
        model().draad[c] = {1, shafts[c]};
    model().draad[4].thread = 0; // taken out: it weaves nothing, whatever its shaft
    for (int p = 1; p <= 6; ++p)
        model().inslag[p] = {2, treadleBit(treadles[p - 1])};
    model().inslag[5].thread = 0;
    designer.kiesaantallen();
    designer.TekenZwW();

    // Ends 7 on and picks 7 on were never entered: like end 5 and pick 5 they weave nothing,
    // though they hold shaft 1 and treadle 1.
    const auto shaftOf = [&](int c) { return c < 7 && c != 4 ? shafts[c] : -1; };
    const auto treadleOf = [&](int p) { return p <= 6 && p != 5 ? treadles[p - 1] : -1; };
    for (int c = 0; c < 9; ++c)
        for (int p = 1; p <= 8; ++p)
            EXPECT_EQ(drawdownCell(c, p), shaftOf(c) < 0 || treadleOf(p) < 0 ? emptyColour
                                          : shaftOf(c) == treadleOf(p)       ? black
                                                                             : white)
                << "end " << c << ", pick " << p;
    for (int c = 0; c < 9; ++c)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(threadingCell(c, s), s == shaftOf(c) ? black : emptyColour)
                << "end " << c << ", shaft " << s;
    for (int p = 1; p <= 8; ++p)
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(treadlingCell(t, p), t == treadleOf(p) ? weftMarker : emptyColour)
                << "pick " << p << ", treadle " << t;
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(tieUpCell(t, s), t == s ? tieUpOn : emptyColour) << t << ", " << s;

    const int top = g().YminInslag;
    EXPECT_EQ(at(10 + 10, top + 5), grey);              // edge between drawdown ends 0 and 1
    EXPECT_EQ(at(10 + 5, top), grey);                   // top edge of pick 1
    EXPECT_EQ(at(10 + 5, 20 + 10), 0xff888888);         // outline of a threading marker
    EXPECT_EQ(at(60, 12), 0xff888887);                  // long tick of the threading grid
    EXPECT_EQ(at(g().XmaxInslag + 5, top), 0xff888887); // and of the treadling grid
    EXPECT_EQ(at(0, 0), black);                         // the background's outline
}

TEST_F(ViewsTest, BlackWhiteOfAnEmptyDraftWeavesNothing) {
    struct Case {
        const char *name;
        ScreenSize screen;
        Settings settings;
    };
    const Case cases[] = {
        {"1920 x 1080, start-up settings",
         {1920, 1080},
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 10}},
        {"1920 x 2160, cell size 4",
         {1920, 2160},
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 4}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        ScriptedDialogs otherDialogs;
        Patroonvormer other(startupModel(), k.screen, otherDialogs);
        other.sliders() = k.settings;
        other.kiesaantallen();
        other.TekenZwW();
        const DraftGeometry geo = other.geometry();
        const int v = geo.cell;
        const auto pixel = [&](int x, int y) { return other.resultaat1().pixel(x, y); };
        const auto rowY = [&](int p) { return geo.YminInslag + (p - 1) * v + v / 2; };
        // No end on shaft 1 weaves with the picks on treadle 1: no phantom cloth, no markers.
        int wrong = 0;
        for (int p = 1; p <= geo.shownPicks; ++p)
            for (int c = 0; c < geo.ends; ++c)
                wrong += pixel(10 + c * v + v / 2, rowY(p)) != emptyColour;
        EXPECT_EQ(wrong, 0);
        for (int c = 0; c < geo.ends; ++c)
            ASSERT_EQ(pixel(10 + c * v + v / 2, 20 + v / 2), emptyColour) << "end " << c;
        for (int p = 1; p <= geo.shownPicks; ++p)
            ASSERT_EQ(pixel(geo.XminInslag + v / 2, rowY(p)), emptyColour) << "pick " << p;
        // Below the last pick offered nothing is painted.
        int painted = 0;
        for (int y = geo.YminInslag + geo.shownPicks * v + 1; y < other.hoog(); ++y)
            for (int x = 1; x < other.breed(); ++x)
                painted += pixel(x, y) != emptyColour;
        EXPECT_EQ(painted, 0);
    }
}

// Two feet on one pick, worked by hand: a skeleton tie-up (treadle k lifts shaft k alone) on a
// straight draw of 8 ends, whose picks press two neighbouring treadles and so weave a 2/2
// twill, and a pick that presses no treadle, where the weft lies on top of every end. The
// cloth below (1: the end on top) is what the standard drawdown, Zwart-Wit, the impression and
// its back, the float check and the printout's lift list must all show.
TEST_F(ViewsTest, TwoFeetOnOnePickWeaveTheHandWorkedCloth) {
    struct Pick {
        Treadles treadles;
        const char *cloth; // ends 1 to 8, on shafts 1 2 3 4 1 2 3 4
    };
    const Pick picks[] = {
        {treadleBit(0) | treadleBit(1), "11001100"}, // treadles 1+2
        {treadleBit(1) | treadleBit(2), "01100110"}, // 2+3
        {treadleBit(2) | treadleBit(3), "00110011"}, // 3+4
        {treadleBit(3) | treadleBit(0), "10011001"}, // 4+1
        {0, "00000000"},                             // no treadle
        {treadleBit(0) | treadleBit(1), "11001100"}, // 1+2 again
    };
    const int ends = 8, pickCount = int(std::size(picks));
    thread(1, "#ff0000", "#000000");
    thread(2, "#0000ff", "#000000");
    model().trapper = {};
    for (int k = 0; k < 4; ++k)
        model().trapper[k + 1][k] = true;
    for (int c = 0; c < ends; ++c)
        model().draad[c] = {1, c % 4};
    for (int p = 1; p <= pickCount; ++p)
        model().inslag[p] = {2, picks[p - 1].treadles};
    const auto endOnTop = [&](int c, int p) { return picks[p - 1].cloth[c] == '1'; };

    designer.kiesaantallen();
    for (int p = 1; p <= pickCount; ++p) {
        SCOPED_TRACE(p);
        for (int c = 0; c < ends; ++c)
            EXPECT_EQ(drawdownCell(c, p), endOnTop(c, p) ? red : blue) << "end " << c + 1;
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(treadlingCell(t, p), presses(picks[p - 1].treadles, t) ? blue : emptyColour)
                << "treadle " << t + 1;
    }

    designer.TekenZwW();
    for (int p = 1; p <= pickCount; ++p) {
        SCOPED_TRACE(p);
        for (int c = 0; c < ends; ++c)
            EXPECT_EQ(drawdownCell(c, p), endOnTop(c, p) ? black : white) << "end " << c + 1;
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(treadlingCell(t, p),
                      presses(picks[p - 1].treadles, t) ? weftMarker : emptyColour)
                << "treadle " << t + 1;
    }

    // The impression shows the same cloth, and the back its reverse: bands of 9 pixels from
    // x = 10, and from y = 11 below the 1-pixel band of slot 0.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "Achterzijde" : "Impressie");
        back ? designer.achterkant() : designer.impressie();
        for (int p = 1; p <= pickCount; ++p)
            for (int c = 0; c < ends; ++c)
                EXPECT_EQ(at(10 + 9 * c + 4, 11 + 9 * (p - 1) + 4),
                          endOnTop(c, p) != back ? red : blue)
                    << "end " << c + 1 << ", pick " << p;
    }

    // The floats read off the cloth: runs of 1 down an end, runs of 0 along a pick.
    FloatReport expected;
    const auto runs = [](std::vector<FloatRun> &into, int thread, int first, int last,
                         auto floats) {
        FloatRun run{thread, 0, 0, 0};
        for (int i = first; i <= last + 1; ++i) {
            if (i <= last && floats(i)) {
                run.first = run.length == 0 ? i : run.first;
                run.last = i;
                ++run.length;
            } else if (run.length > 0) {
                into.push_back(run);
                run.length = 0;
            }
        }
    };
    for (int c = 0; c < ends; ++c)
        runs(expected.warp, c, 1, pickCount, [&](int p) { return endOnTop(c, p); });
    for (int p = 1; p <= pickCount; ++p)
        runs(expected.weft, p, 0, ends - 1, [&](int c) { return !endOnTop(c, p); });
    const FloatReport found = findFloats(model(), ends, pickCount);
    EXPECT_EQ(found.warp, expected.warp);
    EXPECT_EQ(found.weft, expected.weft);
    EXPECT_EQ(found.longestWeft(), (FloatRun{5, 0, 7, 8})); // the pick without a treadle

    // The lift list: for each pick the shafts whose ends lie on top, and none for pick 5.
    const QStringList items =
        DraftPrintout(model(), 4, 4).tekstregel(DraftPrintout::Form::PlainText);
    QStringList lifts;
    for (int p = 1; p <= pickCount; ++p) {
        if (p % 5 == 1)
            lifts << QStringLiteral("\n");
        QString line = p % 5 == 1 ? QString::number(p).leftJustified(4) : QStringLiteral("    ");
        line += QStringLiteral("B  ");
        for (int shaft = 0; shaft < 4; ++shaft)
            if (endOnTop(shaft, p))
                line += QStringLiteral(", %1").arg(shaft + 1);
        lifts << line;
    }
    // The lift list ends where the warping plan begins, after its gap.
    const qsizetype listEnd = items.indexOf(QStringLiteral("Scheerbrief:")) - 1;
    ASSERT_GT(listEnd, lifts.size());
    EXPECT_EQ(items.mid(listEnd - lifts.size(), lifts.size()), lifts);
    EXPECT_EQ(lifts[5], QStringLiteral("    B  "));
}

// The views are pictures: the draft, the settings, the sliders, the selection with its undo
// marker and snapshot, and the thread palette stay as they were, so "Herstel" still undoes the
// edit made before the view. A click on the canvas keeps its standard meaning.
TEST(ViewsKeepTheDraft, NoDataNorSelectionChangesAndUndoSurvives) {
    const std::pair<const char *, void (Patroonvormer::*)()> views[] = {
        {"Zwart-Wit", &Patroonvormer::TekenZwW},
        {"Impressie", &Patroonvormer::impressie},
        {"Achterzijde", &Patroonvormer::achterkant},
    };
    for (const auto &[name, view] : views) {
        SCOPED_TRACE(name);
        ScriptedDialogs dialogs;
        Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
        designer.sliders() = {
            .aantalschachten = 5, .aantaltrappers = 6, .aantaldraden = 140, .vakgr = 8};
        designer.kiesaantallen();
        designer.sliders().aantaldraden = 400;
        DraftModel &model = TestAccess::model(designer);
        for (int c = 0; c < 30; ++c)
            model.draad[c] = {1 + c % 3, c % 4};
        for (int p = 1; p < 20; ++p)
            model.inslag[p] = {2, treadleBit(p % 4)};
        const DraftModel original = model;
        for (const int c : {5, 7, 2}) // block 5 to 7, copied in at end 2
            designer.maakpatroon(10 + c * 8 + 4, 10);
        designer.editIX();
        ASSERT_EQ(designer.selection().actie, UndoMark::Warp);
        ASSERT_NE(model, original);

        const DraftModel edited = model;
        const Settings settings = designer.settings();
        const Settings sliders = designer.sliders();
        const SelectionState selection = designer.selection();
        const QImage palette = designer.kleurpal2().image().copy();
        (designer.*view)();
        EXPECT_EQ(model, edited);
        EXPECT_EQ(designer.settings(), settings);
        EXPECT_EQ(designer.sliders(), sliders);
        EXPECT_TRUE(designer.selection() == selection);
        EXPECT_TRUE(designer.kleurpal2().image() == palette);
        designer.editH();
        EXPECT_EQ(model, original);

        (designer.*view)();
        model.actiefdr = 3;
        model.draadEigensch[3].colour = QStringLiteral("#ff0000");
        designer.maakpatroon(10 + 4, 20 + 8 + 4); // end 0, shaft 1
        EXPECT_EQ(model.draad[0], (WarpEnd{3, 1}));
        // The click is shown in the view, as the view itself paints the draft.
        const QImage shown = designer.resultaat1().image().copy();
        (designer.*view)();
        EXPECT_TRUE(designer.resultaat1().image() == shown);
    }
}

// A cell entered while a cloth view shows, and its undo and redo, leave the canvas as the view
// shown paints the draft afresh: in the view's style, never as standard cells over it. The tie-up
// reaches the cloth at once in every view, the standard one included.
TEST(CellsInAView, AreShownAsTheViewPaintsTheDraft) {
    using Show = std::function<void(Patroonvormer &)>;
    const std::pair<const char *, Show> views[] = {
        {"Standaard", [](Patroonvormer &d) { d.patroonbasis(); }},
        {"Zwart-Wit", [](Patroonvormer &d) { d.TekenZwW(); }},
        {"Impressie", [](Patroonvormer &d) { d.impressie(); }},
        {"Achterzijde", [](Patroonvormer &d) { d.achterkant(); }},
        {"Flotteringen", [](Patroonvormer &d) { d.flotteringen(2); }},
    };
    struct Click {
        const char *what;
        int x, y; // on a canvas of cell size 8
    };
    const DraftGeometry g = DraftGeometry::of(
        {.aantalschachten = 5, .aantaltrappers = 6, .aantaldraden = 140, .vakgr = 8}, {1920, 1080});
    const Click clicks[] = {
        {"threading end 3, shaft 4", 10 + 3 * 8 + 4, 20 + 4 * 8 + 4},
        {"tie-up shaft 2, treadle 1", g.XminTrap + 1 * 8 + 4, 20 + 2 * 8 + 4},
        {"treadling pick 5, treadle 3", g.XminInslag + 3 * 8 + 4, g.YminInslag + 4 * 8 + 4},
    };
    for (const auto &[name, show] : views)
        for (const Click &click : clicks) {
            SCOPED_TRACE(std::string(name) + ", " + click.what);
            ScriptedDialogs dialogs;
            Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
            designer.sliders() = {
                .aantalschachten = 5, .aantaltrappers = 6, .aantaldraden = 140, .vakgr = 8};
            designer.kiesaantallen();
            DraftModel &model = TestAccess::model(designer);
            for (int k = 1; k <= 3; ++k)
                model.draadEigensch[k] = {
                    QStringLiteral("#%1").arg(0x204080 * k, 6, 16, QLatin1Char('0')), 2 * k,
                    QStringLiteral("#102040")};
            for (int c = 0; c < 40; ++c)
                model.draad[c] = {1 + c % 3, c % 5};
            for (int p = 1; p < 30; ++p)
                model.inslag[p] = {1 + p % 2, treadleBit(p % 6)};
            model.actiefdr = 2;
            show(designer);
            const auto matchesTheView = [&] {
                const QImage painted = designer.resultaat1().image().copy();
                show(designer);
                return designer.resultaat1().image() == painted;
            };
            designer.maakpatroon(click.x, click.y);
            ASSERT_TRUE(designer.document().history().canUndo());
            // In the standard view a threading or treadling click clears its column or row
            // in the cell outline colour, over the grid lines, as it always has.
            const bool tieUp = std::string(click.what).starts_with("tie-up");
            if (tieUp || std::string(name) != "Standaard") {
                EXPECT_TRUE(matchesTheView()) << "click";
            }
            designer.document().undo();
            EXPECT_TRUE(matchesTheView()) << "undo";
            designer.document().redo();
            EXPECT_TRUE(matchesTheView()) << "redo";
        }
}

// Every end and pick with a thread of thickness 8 (the start-up table), slot 0 empty: bands of
// 9 pixels from x = 10 and from y = 11 below the 1-pixel band of slot 0.
TEST_F(ViewsTest, ImpressionBandsAndTheBandsLeftUnpainted) {
    thread(2, "#0000ff", "#00ff00");
    for (int c = 0; c < warpPositions; ++c)
        model().draad[c] = {1, 0};
    for (int p = 1; p < weftSlots; ++p)
        model().inslag[p] = {p == 101 ? 2 : 1, treadleBit(1)}; // treadle 1: the pick lies on top
    designer.impressie();

    const ImpressionBands bands = ImpressionBands::of(model(), designer.breed(), designer.hoog());
    EXPECT_EQ(bands.drtel, 185);
    ASSERT_EQ(bands.SchBre.size(), 186u);
    EXPECT_EQ(bands.SchBre[183], 1657);
    EXPECT_EQ(bands.SchBre[184], 1666);
    EXPECT_EQ(bands.SchBre[185], 1675);
    EXPECT_EQ(bands.insltel, 102);
    ASSERT_EQ(bands.InslBre.size(), 103u);
    EXPECT_EQ(bands.InslBre[1], 11);
    EXPECT_EQ(bands.InslBre[101], 911);

    const QRgb threadColour = 0xffbbbb01;
    EXPECT_EQ(at(10 + 182 * 9 + 4, 15), threadColour); // end 182, pick 1
    EXPECT_EQ(at(10 + 183 * 9 + 4, 15), emptyColour);  // end 183 fits, but is not painted
    EXPECT_EQ(at(14, 10), emptyColour);                // the band of slot 0
    EXPECT_EQ(at(14, 11), startShade);                 // top edge of pick 1
    EXPECT_EQ(at(14, 11 + 99 * 9 + 4), threadColour);  // pick 100
    // Pick 100's lower shade line: pick 101 (with a green shade) is not painted over it.
    EXPECT_EQ(at(14, 911), startShade);
}

// A virtual screen on which every warp position and weft slot fits when each thread takes one
// pixel, in a room the size of a real screen: the window shows a part of it, scrolled to where a
// check looks, so that the largest draft costs no picture of its own size.
class WholeDraftViewsTest : public ViewsTest {
  protected:
    WholeDraftViewsTest() {
        designer.setRoom({1920, 1080});
        designer.sliders() = {.aantalschachten = 2,
                              .aantaltrappers = 2,
                              .aantaldraden = maxEnds,
                              .vakgr = smallestCellSize,
                              .aantalinslagen = maxPicks};
        designer.kiesaantallen();
    }
    // The pixel as the panes show it, scrolled into view first.
    QRgb shownAt(int x, int y) {
        designer.scrollTo(QPoint(x - 100, y - 100));
        const RasterCanvas &canvas = designer.resultaat1();
        const bool shown =
            std::any_of(canvas.panes().begin(), canvas.panes().end(),
                        [&](const auto &pane) { return pane.source.contains(x, y); });
        EXPECT_TRUE(shown) << x << ", " << y;
        return at(x, y);
    }
};

TEST_F(WholeDraftViewsTest, WhenEverythingFitsTheLastTwoEndsAndTheLastPickStayUnpainted) {
    ASSERT_FALSE(designer.resultaat1().whole());
    model().draadEigensch[1].thickness = 0; // bands of 1 pixel: cells share both edges
    for (int c = 0; c < warpPositions; ++c)
        model().draad[c] = {1, 0};
    for (int p = 1; p < weftSlots; ++p)
        model().inslag[p] = {1, treadleBit(0)}; // the end lies on top
    const ImpressionBands bands = ImpressionBands::of(model(), designer.breed(), designer.hoog());
    ASSERT_EQ(bands.drtel, warpPositions);
    ASSERT_EQ(bands.insltel, weftSlots);
    for (const auto &[name, view] :
         {std::pair{"front", &Patroonvormer::impressie}, {"back", &Patroonvormer::achterkant}}) {
        SCOPED_TRACE(name);
        (designer.*view)();
        // End i spans x = 10 + i to 11 + i, slot j spans y = 10 + j to 11 + j.
        const auto edge = [](int i) { return 10 + i; };
        EXPECT_NE(shownAt(edge(maxEnds - 2), edge(lastPick - 1)), emptyColour);
        EXPECT_NE(shownAt(edge(maxEnds - 1), edge(1)), emptyColour); // the third last end's edge
        EXPECT_EQ(shownAt(edge(maxEnds), edge(1)), emptyColour);     // the last two ends alone
        EXPECT_EQ(shownAt(edge(maxEnds + 1), edge(1)), emptyColour);
        EXPECT_EQ(shownAt(edge(0), edge(lastPick + 1)), emptyColour); // the last pick alone
        EXPECT_EQ(shownAt(edge(0), 10), emptyColour);                 // slot 0 holds no thread
    }
}

TEST_F(ViewsTest, AThreadInSlot0IsPaintedLikeAPick) {
    thread(1, "#ff0000", "#000000");
    model().draad[0] = {1, 0};
    model().inslag[0] = {1, treadleBit(0)};
    model().inslag[1] = {1, treadleBit(0)};
    designer.impressie();
    EXPECT_EQ(at(14, 14), red); // slot 0 spans 10 to 19
    EXPECT_EQ(ImpressionBands::of(model(), designer.breed(), designer.hoog()).InslBre[1], 19);
}

// The neighbours of an empty end or pick abut: each keeps its own edge, and nothing is painted
// for the empty one.
TEST_F(ViewsTest, EmptyEndsAndPicksTakeOnePixelAndArePassedOver) {
    thread(1, "#ff0000", "#00ff00");
    for (int c = 0; c < 6; ++c)
        model().draad[c] = {c == 2 ? 0 : 1, 0};
    for (int p = 1; p < 5; ++p)
        model().inslag[p] = {p == 2 ? 0 : 1, treadleBit(0)};
    const ImpressionBands bands = ImpressionBands::of(model(), designer.breed(), designer.hoog());
    const std::vector<int> xs(bands.SchBre.begin(), bands.SchBre.begin() + 7);
    const std::vector<int> ys(bands.InslBre.begin(), bands.InslBre.begin() + 6);
    EXPECT_EQ(xs, (std::vector<int>{10, 19, 28, 29, 38, 47, 56}));
    EXPECT_EQ(ys, (std::vector<int>{10, 11, 20, 21, 30, 39}));
    designer.impressie();
    EXPECT_EQ(at(33, 15), red);             // end 3, pick 1
    EXPECT_EQ(at(28, 25), 0xff00ff00);      // end 1's right shade line at pick 3
    EXPECT_EQ(at(29, 25), 0xff00ff00);      // end 3's left one
    EXPECT_EQ(at(33, 20), red);             // pick 1's lower edge under end 3
    EXPECT_EQ(at(60, 15), emptyColour);     // end 6 was never entered
    EXPECT_EQ(at(33, 40 + 5), emptyColour); // pick 5 neither
}

// Threads 1 (red, green shade) on the ends and 2 (blue, magenta shade) on the picks, with a twill
// tie-up: every kind of neighbour occurs. A cell's top and left edges show what it painted last,
// since its upper and left neighbours were painted before it; its right and bottom edges belong
// to the cells painted after it.
TEST_F(ViewsTest, FrontAndBackSwapTheThreadOnTopWithShadeLinesOnItsSides) {
    thread(1, "#ff0000", "#00ff00");
    thread(2, "#0000ff", "#ff00ff");
    const QRgb endShade = 0xff00ff00, pickShade = 0xffff00ff;
    for (int s = 0; s < 4; ++s)
        for (int t = 0; t < 4; ++t)
            model().trapper[s + 1][t] = (s - t + 4) % 4 < 2;
    for (int c = 0; c < 12; ++c)
        model().draad[c] = {1, (c * 3) % 4};
    for (int p = 1; p <= 12; ++p)
        model().inslag[p] = {2, treadleBit(p % 4)};
    const auto x0 = [](int i) { return 10 + 9 * i; };
    const auto y0 = [](int j) { return 11 + 9 * (j - 1); };

    std::array<std::array<QRgb, 13>, 12> frontCentres{};
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "front");
        back ? designer.achterkant() : designer.impressie();
        const auto endOnTop = [&](int i, int j) { return zelk::endOnTop(model(), i, j) != back; };
        for (int i = 0; i < 12; ++i)
            for (int j = 1; j <= 12; ++j) {
                const bool end = endOnTop(i, j);
                const QRgb centre = at(x0(i) + 4, y0(j) + 4);
                EXPECT_EQ(centre, end ? red : blue) << i << ", " << j;
                if (back) {
                    EXPECT_EQ(centre, frontCentres[i][j] == red ? blue : red) << i << ", " << j;
                } else {
                    frontCentres[i][j] = centre;
                }
                EXPECT_EQ(at(x0(i) + 4, y0(j)), end ? red : pickShade) << i << ", " << j;
                EXPECT_EQ(at(x0(i), y0(j) + 4), end ? endShade : blue) << i << ", " << j;
            }
        // The last cells painted keep both their shade lines.
        EXPECT_EQ(at(x0(11) + 4, y0(13)), endOnTop(11, 12) ? red : pickShade);
        EXPECT_EQ(at(x0(12), y0(12) + 4), endOnTop(11, 12) ? endShade : blue);
    }
}

TEST(ViewMenus, EntriesShowTheirViewInTheWindow) {
    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    PatroonvormerWindow window(designer);
    window.show();
    DraftModel &model = TestAccess::model(designer);
    model.draadEigensch[1].colour = QStringLiteral("#ff0000");
    model.draadEigensch[2].colour = QStringLiteral("#0000ff");
    for (int c = 0; c < 20; ++c)
        model.draad[c] = {1, 0};
    for (int p = 1; p < 20; ++p)
        model.inslag[p] = {2, treadleBit(0)}; // straight tie-up: the end lies on top
    struct Case {
        const char *entry;
        int x, y;
        QRgb colour;
    };
    const Case cases[] = {
        {"Zwart-Wit", 15, 80, black}, // drawdown cell of end 0, pick 1
        {"Impressie", 14, 15, red},   // impression cell of end 0, pick 1
        {"Achterzijde", 14, 15, blue},
        {"Standaard", 15, 80, red},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.entry);
        QAction *entry = nullptr;
        for (QAction *m : window.menuBar()->actions())
            if (m->text() == QStringLiteral("Weergave"))
                for (QAction *a : m->menu()->actions())
                    if (a->text() == QLatin1String(k.entry))
                        entry = a;
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        EXPECT_EQ(window.draftCanvas()->grab().toImage().pixel(k.x, k.y), k.colour);
    }
}

// "Zwarte tekens": a white yarn's marks are black in the threading, tie-up and treadling, and its
// colour shows in the strips beside them; the cloth keeps the threads' colours, and switched off
// the view is as before to the pixel.
TEST_F(ViewsTest, BlackMarksShowWhiteYarnsWithTheirColoursInStrips) {
    thread(1, "#FFFFFF", "#808080");
    model().draad[2] = {1, 1};
    model().inslag[4] = {1, treadleBit(0)};
    model().trapper[2][0] = true;
    designer.kiesaantallen();
    const QImage before = designer.resultaat1().image();
    const QPoint endStrip(g().XminSchacht + 2 * g().cell + g().cell / 2, g().YmaxSchacht + 7);
    const QPoint pickStrip(g().XmaxSchacht + 8, g().YminInslag + 3 * g().cell + g().cell / 2);
    const QPoint emptyStrip(endStrip.x() + g().cell, endStrip.y());
    const auto seen = [&] {
        return std::vector<QRgb>{threadingCell(2, 1), tieUpCell(0, 1), treadlingCell(0, 4),
                                 at(endStrip),        at(pickStrip),   at(emptyStrip),
                                 drawdownCell(2, 4)};
    };
    const QRgb cloth = drawdownCell(2, 4);
    EXPECT_EQ(seen(), (std::vector<QRgb>{white, tieUpOn, white, emptyColour, emptyColour,
                                         emptyColour, cloth}));
    designer.setBlackMarks(true);
    EXPECT_EQ(seen(), (std::vector<QRgb>{black, black, black, white, white, emptyColour, cloth}));
    // A cell entered paints its mark and its strip the same way.
    model().draadEigensch[2].colour = QStringLiteral("#0000FF");
    designer.kiesactiefdr(50, 60);
    clickThreading(designer, 3, 0);
    EXPECT_EQ(threadingCell(3, 0), black);
    EXPECT_EQ(at(emptyStrip), blue);
    designer.document().undo();
    // In black and white the treadling is black too, not lilac.
    designer.TekenZwW();
    EXPECT_EQ(treadlingCell(0, 4), black);
    EXPECT_EQ(tieUpCell(0, 1), black);
    designer.setBlackMarks(false);
    EXPECT_EQ(treadlingCell(0, 4), weftMarker);
    designer.standaard();
    EXPECT_EQ(designer.resultaat1().image(), before);
}

// Every tenth end, pick, shaft and treadle is numbered beside its ruler, and no other.
TEST_F(ViewsTest, RulersNumberEveryTenth) {
    designer.sliders().aantalschachten = 12;
    designer.sliders().aantaltrappers = 12;
    designer.kiesaantallen();
    const int v = g().cell;
    // Whether a number's ink lies in the box.
    const auto inked = [&](QRect box) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (at(x, y) == 0xff404040)
                    return true;
        return false;
    };
    const auto endNumber = [&](int k) {
        return inked(QRect(QPoint(10 + k * v - 4 * v, 10), QPoint(10 + k * v - 1, 19)));
    };
    const auto pickNumber = [&](int k) {
        const int y = g().YminInslag + k * v;
        return inked(
            QRect(QPoint(g().XmaxInslag + 18, y - 10), QPoint(g().XmaxInslag + 40, y - 1)));
    };
    const auto shaftNumber = [&](int k) {
        const int y = g().YminTrap + k * v;
        return inked(QRect(QPoint(g().XmaxTrap + 4, y - 10), QPoint(g().XmaxTrap + 30, y - 1)));
    };
    const auto treadleNumber = [&](int k) {
        const int x = g().XminTrap + k * v;
        return inked(QRect(QPoint(x - 4 * v, g().YmaxTrap + 2), QPoint(x - 1, g().YminInslag - 2)));
    };
    for (int k : {10, 20, 140})
        EXPECT_TRUE(endNumber(k)) << "end " << k;
    for (int k : {5, 15, 145})
        EXPECT_FALSE(endNumber(k)) << "end " << k;
    for (int k : {10, 20, 60})
        EXPECT_TRUE(pickNumber(k)) << "pick " << k;
    for (int k : {5, 15})
        EXPECT_FALSE(pickNumber(k)) << "pick " << k;
    EXPECT_TRUE(shaftNumber(10));
    EXPECT_FALSE(shaftNumber(5));
    EXPECT_TRUE(treadleNumber(10));
    EXPECT_FALSE(treadleNumber(5));
    // The structure view keeps them.
    designer.TekenZwW();
    EXPECT_TRUE(endNumber(10));
    EXPECT_TRUE(pickNumber(10));
}

// A profile's block letters stand between the threading and the tie-up, each within reach of
// its shaft's row, none over another, on every cell size and loom: every block named up to Z,
// and at least every other one past it.
TEST(BlockLetters, StandBesideTheirRowsApartAtEveryCellSize) {
    for (int cell = smallestCellSize; cell <= largestCellSize; ++cell)
        for (int shafts : {2, 4, 12, 26, 32}) {
            Settings settings;
            settings.vakgr = cell;
            settings.aantalschachten = shafts;
            const DraftGeometry g = DraftGeometry::of(settings, {1920, 1080});
            const std::vector<LetterPlace> places = blockLetterPlaces(g);
            const std::string where =
                "cell " + std::to_string(cell) + ", " + std::to_string(shafts) + " shafts";
            ASSERT_GE(int(places.size()), shafts <= 26 ? shafts : (shafts + 1) / 2) << where;
            std::vector<QRect> boxes;
            for (const LetterPlace &place : places) {
                const QRect box(place.at,
                                letterPicture(blockLetter(place.block), 0xff000000).size());
                EXPECT_GT(box.left(), g.XmaxSchacht + 1) << where << ", block " << place.block;
                EXPECT_LT(box.right(), g.XminTrap - 1) << where << ", block " << place.block;
                const int rowTop = g.YminSchacht + place.block * cell;
                const int middle = box.top() + box.height() / 2;
                EXPECT_TRUE(middle >= rowTop - 1 && middle <= rowTop + cell)
                    << where << ", block " << place.block;
                for (const QRect &other : boxes)
                    EXPECT_FALSE(box.intersects(other)) << where << ", block " << place.block;
                boxes.push_back(box);
            }
        }
}

} // namespace
} // namespace zelk
