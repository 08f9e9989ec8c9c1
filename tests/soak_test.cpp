// Long seeded random sequences of everything a user can do in the designer and the thread
// chooser, with the draft's invariants and the history's limit checked after every action.
#include "core/chooser/kleurkiezer.h"
#include "core/designer/clipboardcommands.h"
#include "core/designer/patroonvormer.h"
#include "core/model/draftmodel.h"
#include "scripteddialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace zelk {
namespace {

// Empty when the draft and selection hold; otherwise what is broken.
std::string brokenInvariant(const Patroonvormer &designer) {
    const DraftModel &m = designer.model();
    static_assert(
        std::tuple_size_v<ThreadTable> == 21 && std::tuple_size_v<Threading> == maxEnds + 1 &&
        std::tuple_size_v<Treadling> == maxPicks + 1 && std::tuple_size_v<TieUp> == maxShafts + 1 &&
        std::tuple_size_v<TieUp::value_type> == maxTreadles);
    for (int c = 0; c < warpPositions; ++c) {
        const WarpEnd &e = m.draad[c];
        if (e.thread < 0 || e.thread > 20 || e.shaft < 0 || e.shaft >= maxShafts)
            return "draad[" + std::to_string(c) + "] = " + std::to_string(e.thread) + ", " +
                   std::to_string(e.shaft);
    }
    for (int p = 0; p < weftSlots; ++p) {
        const WeftPick &w = m.inslag[p];
        if (w.thread < 0 || w.thread > 20)
            return "inslag[" + std::to_string(p) + "] = " + std::to_string(w.thread) + ", " +
                   std::to_string(w.treadles);
    }
    if (m.actiefdr < 0 || m.actiefdr > 20)
        return "actiefdr = " + std::to_string(m.actiefdr);
    const SelectionState &s = designer.selection();
    switch (s.kliknr) {
    case ClickStep::WarpFirst:
    case ClickStep::WarpSecond:
    case ClickStep::WarpTarget:
    case ClickStep::WeftFirst:
    case ClickStep::WeftSecond:
    case ClickStep::WeftTarget:
        break;
    default:
        return "kliknr = " + std::to_string(static_cast<int>(s.kliknr));
    }
    if (s.Xkopie && s.Xinvoeg >= s.XCopieerStart && s.Xinvoeg <= s.XCopieerEind)
        return "warp target " + std::to_string(s.Xinvoeg) + " inside its block";
    if (s.Ykopie && s.Yinvoeg >= s.YCopieerStart && s.Yinvoeg <= s.YCopieerEind)
        return "weft target " + std::to_string(s.Yinvoeg) + " inside its block";
    return {};
}

// The memory the process holds, in MB.
long residentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// What a run may add to the memory held once it is under way: the history's steps are small, and
// a draft kept by every action would take far more. The address sanitizer holds up to a quarter
// of a gigabyte of freed memory back, and shadows what is in use.
#ifdef __SANITIZE_ADDRESS__
constexpr long allowedGrowthMb = 1024;
#else
constexpr long allowedGrowthMb = 100;
#endif

class Soak {
  public:
    Soak(unsigned seed, ScreenSize screen, const Settings &loom)
        : random_(seed), designer_(startupModel(), screen, dialogs_),
          chooser_(designer_.document(), dialogs_) {
        designer_.sliders() = loom;
        designer_.kiesaantallen();
    }

    // Returns a description of the first action after which an invariant broke, or empty.
    std::string run(int actions) {
        long underWay = 0;
        for (int i = 0; i < actions; ++i) {
            if (i == actions / 10)
                underWay = residentMb();
            const std::string action = act();
            std::string broken = brokenInvariant(designer_);
            if (designer_.document().history().count() > DraftDocument::historyLimit)
                broken = "the history holds " +
                         std::to_string(designer_.document().history().count()) + " steps";
            if (i > actions / 10 && i % 1000 == 999 && residentMb() - underWay > allowedGrowthMb)
                broken = "the memory held grew from " + std::to_string(underWay) + " to " +
                         std::to_string(residentMb()) + " MB";
            if (!broken.empty())
                return "after action " + std::to_string(i) + " (" + action + "): " + broken;
            forgetWhatWasAsked();
        }
        return {};
    }

  private:
    // Either bound may be the larger: on a small screen a tall loom's treadling starts below the
    // canvas's foot.
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(std::min(low, high),
                                                  std::max(low, high))(random_);
    }

    // The scripted dialogs keep what was asked; a long run would keep it all.
    void forgetWhatWasAsked() {
        dialogs_.questions.clear();
        dialogs_.requests.clear();
        dialogs_.errors.clear();
        dialogs_.messages.clear();
        dialogs_.numberQuestions.clear();
        dialogs_.textQuestions.clear();
    }

    // A point on the draft canvas: mostly where something happens, sometimes anywhere.
    std::pair<int, int> canvasPoint() {
        const DraftGeometry g = designer_.geometry();
        switch (between(0, 5)) {
        case 0: // the warp strip and the threading grid, edges included
            return {between(5, g.XmaxSchacht + 5), between(-8, g.YmaxSchacht + 5)};
        case 1: // the tie-up
            return {between(g.XminTrap - 3, g.XmaxTrap + 3), between(15, g.YmaxTrap + 3)};
        case 2: // the treadling grid and the weft strip
            return {between(g.XminInslag - 3, g.XmaxInslag + 25),
                    between(g.YminInslag - 3, g.YmaxInslag + 10)};
        case 3: // the cloth
            return {between(g.XminSchacht - 3, g.XmaxSchacht + 3),
                    between(g.YminInslag - 3, g.YmaxInslag + 3)};
        default:
            return {between(-20, designer_.breed() + 20), between(-20, designer_.hoog() + 20)};
        }
    }

    std::string act() {
        const int roll = between(0, 99);
        if (roll < 50) {
            const auto [x, y] = canvasPoint();
            designer_.maakpatroon(x, y);
            return "canvas click " + std::to_string(x) + ", " + std::to_string(y);
        }
        if (roll < 59)
            return draftCommand(roll);
        const int px = between(-5, 205), py = between(-15, 435);
        if (roll < 65) {
            designer_.kiesactiefdr(px, py);
            return "palette click";
        }
        if (roll < 67) {
            designer_.veranderkleur(px, py);
            return "palette middle click";
        }
        if (roll < 72) {
            static void (Patroonvormer::*const edits[])() = {
                &Patroonvormer::editIX, &Patroonvormer::editIS,  &Patroonvormer::editVX,
                &Patroonvormer::editVS, &Patroonvormer::editDEL, &Patroonvormer::editH};
            (designer_.*edits[between(0, 5)])();
            return "edit button";
        }
        if (roll < 74) {
            static void (Patroonvormer::*const views[])() = {
                &Patroonvormer::TekenZwW, &Patroonvormer::impressie, &Patroonvormer::achterkant};
            (designer_.*views[between(0, 2)])();
            return "view";
        }
        if (roll < 86)
            return loomCommand(roll);
        if (roll < 96)
            return chooserCommand();
        const bool pattern = between(0, 3) != 0;
        const QString name =
            dir_.filePath(pattern ? QStringLiteral("soak.kzpp") : QStringLiteral("soak.kzpk"));
        dialogs_.fileNames = {name};
        designer_.savefile();
        dialogs_.fileNames = {name};
        designer_.openfile();
        return pattern ? "save and open a pattern file" : "save and open a palette file";
    }

    // Ctrl+clicks and strokes in the cloth.
    std::string draftCommand(int roll) {
        if (roll < 55) {
            const auto [x, y] = canvasPoint();
            designer_.addTreadle(x, y);
            return "Ctrl+click " + std::to_string(x) + ", " + std::to_string(y);
        }
        if (between(0, 3) == 0)
            designer_.setThreadingFixed(!designer_.threadingFixed());
        const DraftGeometry g = designer_.geometry();
        const auto point = [&] {
            return std::pair{between(g.XminSchacht - 3, g.XmaxSchacht + 3),
                             between(g.YminInslag - 3, g.YmaxInslag + 3)};
        };
        const auto [x, y] = point();
        if (designer_.pressCloth(x, y, designer_.document().newMergeKey())) {
            for (int passes = between(1, 4); passes > 0; --passes) {
                const auto [px, py] = point();
                designer_.passCloth(px, py);
            }
            designer_.releaseCloth();
        }
        return std::string("stroke in the cloth") +
               (designer_.threadingFixed() ? ", threading fixed" : "");
    }

    // The loom's settings, the liftplan, the fill rules, the clipboard and the history.
    std::string loomCommand(int roll) {
        if (roll < 76) {
            designer_.sliders() = {.aantalschachten = between(minShafts, maxShafts),
                                   .aantaltrappers = between(minTreadles, maxTreadles),
                                   .aantaldraden = between(2, 400),
                                   .vakgr = between(smallestCellSize, largestCellSize),
                                   .liftplan = designer_.settings().liftplan};
            designer_.kiesaantallen();
            return "sliders and Ok";
        }
        if (roll < 78) {
            // Where the treadles are too few, the answer decides on two feet on a pick.
            dialogs_.answers = {between(0, 1) == 1};
            designer_.switchLiftplan();
            dialogs_.answers.clear();
            return "liftplan switched";
        }
        if (roll < 81) {
            const auto rule = FillRule(between(0, int(FillRule::ShiftTieUp)));
            designer_.fillRule(rule);
            return "fill rule " + std::to_string(int(rule));
        }
        if (roll < 84) {
            switch (between(0, 3)) {
            case 0:
                clipboard_ = copyChosen(designer_).value_or(clipboard_);
                return "copy";
            case 1:
                clipboard_ = cutChosen(designer_).value_or(clipboard_);
                return "cut";
            case 2:
                pasteText(designer_, clipboard_);
                return "paste";
            default: // a text broken off
                pasteText(designer_, clipboard_.left(between(0, int(clipboard_.size()))));
                return "paste of a damaged text";
            }
        }
        if (between(0, 1) == 0) {
            designer_.document().undo();
            return "undo";
        }
        designer_.document().redo();
        return "redo";
    }

    std::string chooserCommand() {
        switch (between(0, 3)) {
        case 0:
            chooser_.kleurmotion(between(-10, 610), between(-10, 410));
            chooser_.klikvoorkleur();
            return "chooser keeps a colour";
        case 1:
            chooser_.kleurbinden(between(-5, 405), between(-15, 405));
            return "chooser assigns";
        case 2:
            chooser_.show_values(between(0, 187));
            chooser_.drawColourField();
            return "chooser brightness";
        default:
            chooser_.draadpal();
            return "chooser palette";
        }
    }

    std::mt19937 random_;
    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    Patroonvormer designer_;
    Kleurkiezer chooser_;
    QString clipboard_; // what the last copy or cut gave
};

struct SoakRun {
    unsigned seed;
    ScreenSize screen;
    Settings loom;
    int actions;
};

TEST(Soak, RandomActionsKeepTheDraftValid) {
    // Small screens keep the full redraws cheap; one run at the size the figures use, and one on
    // the largest loom, whose cloth takes longest to work out.
    const SoakRun runs[] = {
        {1, {1920, 1080}, {}, 7000},
        {2, {1024, 768}, {}, 20000},
        {3, {800, 600}, {}, 20000},
        {4, {1280, 1024}, {.aantalschachten = maxShafts, .aantaltrappers = maxTreadles}, 8000},
    };
    for (const SoakRun &r : runs) {
        Soak soak(r.seed, r.screen, r.loom);
        const std::string broken = soak.run(r.actions);
        EXPECT_TRUE(broken.empty()) << "seed " << r.seed << ": " << broken;
    }
}

} // namespace
} // namespace zelk
