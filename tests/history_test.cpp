// The undo history: every change to the draft is one step that can be taken back and done again.
#include "core/canvas/draftstyle.h"
#include "core/chooser/kleurkiezer.h"
#include "core/designer/celldrag.h"
#include "core/designer/draftdocument.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfilewriter.h"
#include "draftcells.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace zelk {
namespace {

// The first field in which two drafts differ, empty when they are equal. The active thread is the
// weaver's pen, not the draft, and no step takes it back.
std::string difference(const DraftState &a, const DraftState &b) {
    const auto at = [](const char *what, int i) { return std::string(what) + std::to_string(i); };
    for (int n = 0; n < threadCount; ++n)
        if (a.model.draadEigensch[n] != b.model.draadEigensch[n])
            return at("thread ", n);
    for (int c = 0; c < warpPositions; ++c)
        if (a.model.draad[c] != b.model.draad[c])
            return at("draad ", c);
    for (int p = 0; p < weftSlots; ++p)
        if (a.model.inslag[p] != b.model.inslag[p])
            return at("inslag ", p);
    for (int r = 0; r < tieUpRows; ++r)
        if (a.model.trapper[r] != b.model.trapper[r])
            return at("trapper row ", r);
    if (a.model.projnaam != b.model.projnaam)
        return "projnaam";
    if (a.settings != b.settings)
        return "settings";
    return {};
}

// A designer with the thread chooser open on its document, clicked in canvas pixels.
class Bench {
  public:
    Bench()
        : designer(startupModel(), {1920, 1080}, dialogs), chooser(designer.document(), dialogs) {
        designer.kiesaantallen();
        // A palette file to open: the start-up threads with a few of their own.
        DraftModel palette = startupModel();
        palette.draadEigensch[2] = {QStringLiteral("#123456"), 3, QStringLiteral("#091a2b")};
        palette.draadEigensch[7] = {QStringLiteral("#ff0000"), 10, QStringLiteral("#7f0000")};
        paletteFile = dir.filePath(QStringLiteral("kleuren.kzpk"));
        DraftFileWriter().write(
            paletteFile, DraftFileKind::Palette,
            {.aantalschachten = 6, .aantaltrappers = 5, .aantaldraden = 120, .vakgr = 8}, palette);
    }

    DraftGeometry g() const { return designer.geometry(); }
    int v() const { return designer.settings().vakgr; }
    void threading(int c, int shaft) { clickThreading(designer, c, shaft); }
    void tieUp(int treadle, int shaft) { clickAt(designer, tieUpCentre(g(), treadle, shaft)); }
    void treadling(int treadle, int pick) {
        clickAt(designer, treadlingCentre(g(), treadle, pick));
    }
    void warpStrip(int c) { designer.maakpatroon(10 + c * v() + v() / 2, 10); }
    void weftStrip(int r) {
        designer.maakpatroon(g().XmaxInslag + 10, g().YminInslag + r * v() + v() / 2);
    }
    void activeThread(int thread) {
        designer.kiesactiefdr(thread <= 10 ? 50 : 150, 30 * (thread <= 10 ? thread : thread - 10));
    }
    // A finished warp block with a target, ready for an edit button.
    void warpBlock(int first, int last, int target) {
        warpStrip(first);
        warpStrip(last);
        warpStrip(target);
    }
    void sliders(Settings s) {
        designer.sliders() = s;
        designer.kiesaantallen();
    }
    void openPalette() {
        dialogs.fileNames.push_back(paletteFile);
        designer.openfile();
    }
    // A colour kept from the chooser's field given to a thread in the left column (1 to 10).
    void chooserColour(int thread, int x, int y) {
        chooser.kleurmotion(x, y);
        chooser.klikvoorkleur();
        chooser.kleurbinden(215, 30 * thread);
    }
    void chooserThickness(int thread, int thickness) {
        chooser.kleurbinden(420, 30 * thickness); // picks the thickness
        chooser.kleurbinden(262, 30 * thread);
    }

    QTemporaryDir dir;
    QString paletteFile;
    ScriptedDialogs dialogs;
    Patroonvormer designer;
    Kleurkiezer chooser;
};

TEST(History, EveryKindOfChangeIsOneStepThatUndoesAndRedoesExactly) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Bench b;
        std::mt19937 random(seed);
        const auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        DraftDocument &document = b.designer.document();
        const DraftState start = document.state();
        for (int i = 0; i < 300; ++i) {
            const int before = document.history().count();
            const int shafts = b.designer.settings().aantalschachten;
            const int treadles = b.designer.settings().aantaltrappers;
            b.activeThread(pick(0, 20));
            switch (pick(0, 12)) {
            case 0:
            case 1:
                b.threading(pick(0, 40), pick(0, shafts - 1));
                break;
            case 2:
                b.tieUp(pick(0, treadles - 1), pick(0, shafts - 1));
                break;
            case 3:
            case 4:
                b.treadling(pick(0, treadles - 1), pick(1, 40));
                break;
            case 5: {
                const int first = pick(0, 30);
                b.warpBlock(first, first + pick(0, 5), first + pick(7, 20));
                const std::function<void()> edits[] = {
                    [&] { b.designer.editIX(); }, [&] { b.designer.editIS(); },
                    [&] { b.designer.editVX(); }, [&] { b.designer.editVS(); },
                    [&] { b.designer.editDEL(); }};
                edits[pick(0, 4)]();
                break;
            }
            case 6: {
                const int first = pick(0, 30);
                b.weftStrip(first);
                b.weftStrip(first + pick(0, 5));
                b.designer.veranderkleur(50, 30 * pick(1, 10));
                break;
            }
            case 7:
                b.sliders({.aantalschachten = pick(2, 12),
                           .aantaltrappers = pick(2, 10),
                           .aantaldraden = pick(30, 150),
                           .vakgr = pick(6, 12)});
                break;
            case 8:
                b.designer.standaard();
                break;
            case 9:
                b.chooserColour(pick(1, 10), pick(0, 300), pick(0, 150));
                break;
            case 10:
                b.chooserThickness(pick(1, 10), pick(0, 10));
                break;
            case 11:
                b.openPalette();
                break;
            case 12:
                b.designer.editH();
                break;
            }
            ASSERT_LE(document.history().count(), before + 1) << "action " << i;
            ASSERT_EQ(document.history().index(), document.history().count());
        }
        ASSERT_TRUE(b.dialogs.errors.isEmpty())
            << b.dialogs.errors.join(QLatin1Char('\n')).toStdString();
        const DraftState end = document.state();
        ASSERT_GT(document.history().count(), 100);

        while (document.history().canUndo())
            document.undo();
        EXPECT_EQ(difference(document.state(), start), "");
        EXPECT_FALSE(document.isModified());
        while (document.history().canRedo())
            document.redo();
        EXPECT_EQ(difference(document.state(), end), "");
        EXPECT_TRUE(document.isModified());
    }
}

// Each kind of change: the name the Bewerken menu gives its step, and what an undo repaints.
TEST(History, EachStepIsNamedAndItsUndoRepaintsWhatItChanged) {
    enum class Shows { Cells, WholeCanvas, NothingOnTheCanvas };
    struct Case {
        const char *name;
        std::function<void(Bench &)> prepare;
        std::function<void(Bench &)> change;
        const char *step;
        Shows shows;
        // The canvas area an undo of one cell may repaint, for Shows::Cells.
        std::function<QRect(const Bench &)> area;
    };
    const auto column = [](int c) {
        return [c](const Bench &b) {
            const DraftGeometry g = b.g();
            return QRect(QPoint(10 + c * g.cell, 20),
                         QPoint(10 + (c + 1) * g.cell, g.YminInslag + g.shownPicks * g.cell));
        };
    };
    const auto row = [](int p) {
        return [p](const Bench &b) {
            const DraftGeometry g = b.g();
            return QRect(QPoint(10, g.YminInslag + (p - 1) * g.cell),
                         QPoint(g.XmaxInslag, g.YminInslag + p * g.cell));
        };
    };
    const auto noPreparation = [](Bench &) {};
    const Case cases[] = {
        {"threading cell", noPreparation, [](Bench &b) { b.threading(36, 2); }, "draad 37 inrijgen",
         Shows::Cells, column(36)},
        {"treadling cell", noPreparation, [](Bench &b) { b.treadling(1, 12); },
         "inslag 12 intrappen", Shows::Cells, row(12)},
        // The cell, and the cloth.
        {"tie-up cell", noPreparation, [](Bench &b) { b.tieUp(1, 2); },
         "opbinding schacht 3 trapper 2", Shows::Cells,
         [](const Bench &b) {
             const DraftGeometry g = b.g();
             const QRect cell(QPoint(g.XminTrap + g.cell, 20 + 2 * g.cell),
                              QPoint(g.XminTrap + 2 * g.cell, 20 + 3 * g.cell));
             return cell.united(
                 QRect(QPoint(10, g.YminInslag),
                       QPoint(10 + g.ends * g.cell, g.YminInslag + g.shownPicks * g.cell)));
         }},
        {"insert",
         [](Bench &b) { b.warpBlock(2, 4, 10); },
         [](Bench &b) { b.designer.editIX(); },
         "Insert",
         Shows::WholeCanvas,
         {}},
        {"mirrored insert",
         [](Bench &b) { b.warpBlock(2, 4, 10); },
         [](Bench &b) { b.designer.editIS(); },
         "Ins, Spiegel",
         Shows::WholeCanvas,
         {}},
        {"replace",
         [](Bench &b) { b.warpBlock(2, 4, 10); },
         [](Bench &b) { b.designer.editVX(); },
         "Vervang",
         Shows::WholeCanvas,
         {}},
        {"mirrored replace",
         [](Bench &b) { b.warpBlock(2, 4, 10); },
         [](Bench &b) { b.designer.editVS(); },
         "Verv, Spiegel",
         Shows::WholeCanvas,
         {}},
        {"delete",
         [](Bench &b) { b.warpBlock(2, 4, 10); },
         [](Bench &b) { b.designer.editDEL(); },
         "WIS",
         Shows::WholeCanvas,
         {}},
        {"herstel",
         [](Bench &b) {
             b.warpBlock(2, 4, 10);
             b.designer.editIX();
         },
         [](Bench &b) { b.designer.editH(); },
         "Herstel",
         Shows::WholeCanvas,
         {}},
        {"thread replaced",
         [](Bench &b) {
             b.activeThread(5);
             b.warpStrip(0);
             b.warpStrip(20);
         },
         [](Bench &b) { b.designer.veranderkleur(50, 30); },
         "draden vervangen",
         Shows::WholeCanvas,
         {}},
        {"ok",
         noPreparation,
         [](Bench &b) {
             b.sliders(
                 {.aantalschachten = 6, .aantaltrappers = 5, .aantaldraden = 120, .vakgr = 8});
         },
         "Ok",
         Shows::WholeCanvas,
         {}},
        {"standaard",
         [](Bench &b) {
             b.designer.sliders() = {
                 .aantalschachten = 3, .aantaltrappers = 3, .aantaldraden = 60, .vakgr = 12};
         },
         [](Bench &b) { b.designer.standaard(); },
         "Standaard",
         Shows::WholeCanvas,
         {}},
        {"chooser colour",
         noPreparation,
         [](Bench &b) { b.chooserColour(4, 100, 50); },
         "kleur draad 4",
         Shows::WholeCanvas,
         {}},
        {"chooser thickness",
         noPreparation,
         [](Bench &b) { b.chooserThickness(6, 2); },
         "dikte draad 6",
         Shows::WholeCanvas,
         {}},
        {"palette file",
         noPreparation,
         [](Bench &b) { b.openPalette(); },
         "kleurpalet openen",
         Shows::WholeCanvas,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        for (int e = 0; e < 40; ++e) // a filled draft, so that a repaint shows
            TestAccess::model(b.designer).draad[e] = {1 + e % 20, e % 4};
        for (int p = 1; p <= 40; ++p)
            TestAccess::model(b.designer).inslag[p] = {1 + p % 20, treadleBit(p % 4)};
        b.designer.fullRedraw();
        c.prepare(b);
        DraftDocument &document = b.designer.document();
        const int before = document.history().count();
        const DraftState previous = document.state();
        c.change(b);
        ASSERT_EQ(document.history().count(), before + 1);
        EXPECT_EQ(document.history().undoText(), QString::fromLatin1(c.step));

        b.designer.resultaat1().takeChanged();
        document.undo();
        EXPECT_EQ(difference(document.state(), previous), "");
        const QRect repainted = b.designer.resultaat1().takeChanged().boundingRect();
        const QRect whole = b.designer.resultaat1().image().rect();
        switch (c.shows) {
        case Shows::Cells:
            EXPECT_FALSE(repainted.isEmpty());
            EXPECT_TRUE(c.area(b).contains(repainted))
                << repainted.x() << "," << repainted.y() << " " << repainted.width() << "x"
                << repainted.height();
            break;
        case Shows::WholeCanvas:
            EXPECT_EQ(repainted, whole);
            break;
        case Shows::NothingOnTheCanvas:
            EXPECT_TRUE(repainted.isEmpty());
            break;
        }
        EXPECT_EQ(document.history().redoText(), QString::fromLatin1(c.step));
    }
}

// An undo shows the draft as it now is, not as the painter's model would leave it.
TEST(History, UndoingACellShowsTheCellAsAFullRedrawWould) {
    Bench b;
    for (int p = 1; p <= 10; ++p)
        TestAccess::model(b.designer).inslag[p] = {3, treadleBit(p % 4)};
    b.designer.fullRedraw();
    const QImage before = b.designer.resultaat1().image();
    b.activeThread(5);
    b.threading(7, 1);
    b.treadling(2, 4);
    b.tieUp(3, 3);
    EXPECT_NE(b.designer.resultaat1().image(), before);
    b.designer.document().undo();
    b.designer.document().undo();
    b.designer.document().undo();
    EXPECT_EQ(b.designer.resultaat1().image(), before);
}

TEST(History, SavingOpeningAndEditingSetTheChangedState) {
    Bench b;
    DraftDocument &document = b.designer.document();
    EXPECT_FALSE(document.isModified());
    b.threading(3, 1);
    EXPECT_TRUE(document.isModified());
    document.undo();
    EXPECT_FALSE(document.isModified()); // back where it was opened
    b.threading(3, 1);
    const QString name = b.dir.filePath(QStringLiteral("p.kzpp"));
    b.dialogs.fileNames.push_back(name);
    b.designer.savefile();
    EXPECT_FALSE(document.isModified());
    document.undo();
    EXPECT_TRUE(document.isModified());
    document.redo();
    EXPECT_FALSE(document.isModified());
    // A palette saved is not the draft saved.
    b.threading(4, 2);
    b.dialogs.fileNames.push_back(b.dir.filePath(QStringLiteral("k.kzpk")));
    b.designer.savefile();
    EXPECT_TRUE(document.isModified());
    // Opening a pattern starts a fresh history.
    b.dialogs.saveChoices = {SaveChoice::Discard};
    b.dialogs.fileNames.push_back(name);
    b.designer.openfile();
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.history().canUndo());
    EXPECT_FALSE(document.history().canRedo());
    ASSERT_TRUE(b.dialogs.errors.isEmpty());
}

// A drag of cells is one step: steps that share a merge key fold into the first.
TEST(History, StepsWithOneMergeKeyAreOneStep) {
    Bench b;
    DraftDocument &document = b.designer.document();
    const DraftState start = document.state();
    const int key = document.newMergeKey();
    for (int c = 0; c < 5; ++c)
        document.change(
            QStringLiteral("slepen"),
            [&](DraftState &s) {
                s.model.draad[c] = {c + 1, 1};
            },
            key);
    document.change(
        QStringLiteral("slepen"),
        [&](DraftState &s) {
            s.model.draad[2] = {9, 2};
        },
        key);
    EXPECT_EQ(document.history().count(), 1);
    EXPECT_EQ(document.model().draad[2], (WarpEnd{9, 2}));
    document.undo();
    EXPECT_EQ(difference(document.state(), start), "");
    document.redo();
    EXPECT_EQ(document.model().draad[2], (WarpEnd{9, 2}));
    EXPECT_EQ(document.model().draad[4], (WarpEnd{5, 1}));
    document.change(
        QStringLiteral("los"),
        [&](DraftState &s) {
            s.model.draad[8] = {1, 1};
        },
        document.newMergeKey());
    EXPECT_EQ(document.history().count(), 2);
}

// A drag that brings every cell it entered back to where it was changed nothing: no step, and no
// unsaved mark. One that brings back only some cells keeps the others.
TEST(History, ADragBackToWhereItBeganIsNoStep) {
    struct Case {
        const char *name;
        std::vector<int> shafts; // end 6 is pressed on the first, then dragged through the rest
        int steps;
    };
    const Case cases[] = {
        {"2, 3 and back to 2", {1, 2, 1}, 0},
        {"2, 3, 4 and back to 2", {1, 2, 3, 2, 1}, 0},
        {"2, 3 and on to 4", {1, 2, 3}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        TestAccess::model(b.designer).draad[5] = {1, 1};
        const DraftState start = b.designer.document().state();
        const auto cell = [&](int shaft) {
            return QPoint(10 + 5 * b.v() + b.v() / 2, 20 + shaft * b.v() + b.v() / 2);
        };
        CellDrag drag(b.designer);
        drag.press(cell(c.shafts.front()).x(), cell(c.shafts.front()).y());
        for (std::size_t i = 1; i < c.shafts.size(); ++i)
            drag.move(cell(c.shafts[i]).x(), cell(c.shafts[i]).y());
        drag.release();
        EXPECT_EQ(b.designer.document().history().count(), c.steps);
        EXPECT_EQ(b.designer.document().isModified(), c.steps > 0);
        if (c.steps == 0)
            EXPECT_EQ(difference(b.designer.document().state(), start), "");
        else
            EXPECT_EQ(b.designer.document().history().undoText(),
                      QStringLiteral("draad 6 inrijgen"));
    }
}

} // namespace
} // namespace zelk
