// Long seeded random sequences of everything a user can do in the designer and the thread
// chooser, with the draft's invariants checked after every action.
#include "core/chooser/kleurkiezer.h"
#include "core/designer/patroonvormer.h"
#include "core/model/draftmodel.h"
#include "scripteddialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string>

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

class Soak {
  public:
    Soak(unsigned seed, ScreenSize screen)
        : random_(seed), designer_(startupModel(), screen, dialogs_),
          chooser_(designer_.document(), dialogs_) {
        designer_.kiesaantallen();
    }

    // Returns a description of the first action after which an invariant broke, or empty.
    std::string run(int actions) {
        for (int i = 0; i < actions; ++i) {
            const std::string action = act();
            const std::string broken = brokenInvariant(designer_);
            if (!broken.empty())
                return "after action " + std::to_string(i) + " (" + action + "): " + broken;
        }
        return {};
    }

  private:
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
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
        case 3:
            return {between(g.XminInslag - 3, g.XmaxInslag + 25),
                    between(g.YminInslag - 3, g.YmaxInslag + 10)};
        default:
            return {between(-20, designer_.breed() + 20), between(-20, designer_.hoog() + 20)};
        }
    }

    std::string act() {
        const int roll = between(0, 99);
        if (roll < 60) {
            const auto [x, y] = canvasPoint();
            designer_.maakpatroon(x, y);
            return "canvas click " + std::to_string(x) + ", " + std::to_string(y);
        }
        const int px = between(-5, 205), py = between(-15, 435);
        if (roll < 68) {
            designer_.kiesactiefdr(px, py);
            return "palette click";
        }
        if (roll < 71) {
            designer_.veranderkleur(px, py);
            return "palette middle click";
        }
        if (roll < 77) {
            static void (Patroonvormer::*const edits[])() = {
                &Patroonvormer::editIX, &Patroonvormer::editIS,  &Patroonvormer::editVX,
                &Patroonvormer::editVS, &Patroonvormer::editDEL, &Patroonvormer::editH};
            (designer_.*edits[between(0, 5)])();
            return "edit button";
        }
        if (roll < 80) {
            static void (Patroonvormer::*const views[])() = {
                &Patroonvormer::TekenZwW, &Patroonvormer::impressie, &Patroonvormer::achterkant};
            (designer_.*views[between(0, 2)])();
            return "view";
        }
        if (roll < 83) {
            designer_.sliders() = {.aantalschachten = between(2, 12),
                                   .aantaltrappers = between(2, 10),
                                   .aantaldraden = between(2, 400),
                                   .vakgr = between(4, 14)};
            designer_.kiesaantallen();
            return "sliders and Ok";
        }
        if (roll < 95) {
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
        const bool pattern = between(0, 3) != 0;
        const QString name =
            dir_.filePath(pattern ? QStringLiteral("soak.kzpp") : QStringLiteral("soak.kzpk"));
        dialogs_.fileNames = {name};
        designer_.savefile();
        dialogs_.fileNames = {name};
        designer_.openfile();
        return pattern ? "save and open a pattern file" : "save and open a palette file";
    }

    std::mt19937 random_;
    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    Patroonvormer designer_;
    Kleurkiezer chooser_;
};

struct SoakRun {
    unsigned seed;
    ScreenSize screen;
    int actions;
};

TEST(Soak, RandomActionsKeepTheDraftValid) {
    // Small screens keep the full redraws cheap; one run at the size the figures use.
    const SoakRun runs[] = {
        {1, {1920, 1080}, 15000},
        {2, {1024, 768}, 30000},
        {3, {800, 600}, 30000},
        {4, {1280, 1024}, 25000},
    };
    for (const SoakRun &r : runs) {
        Soak soak(r.seed, r.screen);
        const std::string broken = soak.run(r.actions);
        EXPECT_TRUE(broken.empty()) << "seed " << r.seed << ": " << broken;
    }
}

} // namespace
} // namespace zelk
