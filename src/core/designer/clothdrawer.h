#pragma once

#include "core/editing/draftstep.h"
#include "core/editing/outcome.h"

#include "core/editing/clothedit.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zelk {

class Dialogs;
class DraftDocument;

// Drawing in the cloth: a press turns a crossing over, and a drag gives every crossing it passes
// what the pressed one became. The draft keeps what the weaver has: the fewest ends, picks and
// tie-up cells change (with "Inrijging vast" no end changes shaft), and the whole stroke is one
// step. Crossings that need a shaft or treadle more than the loom has are offered, at the end of
// the stroke, with a larger loom; what cannot be woven is refused and changes nothing.
// "Opnieuw afleiden" works out the threading, tie-up and treadling anew from the cloth.
class ClothDrawer {
  public:
    // `fitLoom` gives the settings of a larger loom as the designer takes them.
    ClothDrawer(DraftDocument &document, Dialogs &dialogs,
                std::function<Settings(Settings)> fitLoom)
        : document_(document), dialogs_(dialogs), fitLoom_(std::move(fitLoom)) {}

    // An editor mode, neither part of the draft nor a step.
    bool threadingFixed() const { return threadingFixed_; }
    void setThreadingFixed(bool fixed) { threadingFixed_ = fixed; }

    // A press on the crossing of `end` and `pick` in the cloth of ends 0 to ends - 1 and picks 1
    // to picks, the part the grid offers.
    void press(int end, int pick, int ends, int picks, int mergeKey);
    // A crossing the drag passes. One that cannot be woven is left as it is, quietly: it may be
    // woven once the drag has passed others.
    void pass(int end, int pick);
    // Ends the stroke: offers a larger loom where the crossings left need one, and says why the
    // pressed crossing was refused if it still is.
    void release();
    // "Opnieuw afleiden": the threading (unless fixed), tie-up and treadling worked out anew for
    // the cloth of ends 0 to ends - 1 and picks 1 to picks, as one step.
    void rederive(int ends, int picks);

  private:
    struct Crossing {
        int end = 0;
        int pick = 0;
        bool operator==(const Crossing &) const = default;
    };
    struct Stroke {
        DraftState before;
        int ends = 0;
        int picks = 0;
        bool onTop = true; // what every crossing of the stroke becomes
        int mergeKey = -1;
        Crossing pressed;
        QString refusal;                // why the pressed crossing alone could not be woven
        std::vector<Crossing> accepted; // drawn into the draft
        std::vector<Crossing> pending;  // not weavable so far
    };
    // The draft before the stroke with these crossings drawn and the loom it needs, or why it
    // cannot be woven.
    Outcome<DrawnDraft> draw(const std::vector<Crossing> &crossings) const;
    bool grows(const DrawnDraft &drawn) const;
    // Draws the crossings into the draft as the stroke's step where the loom weaves them; else
    // says why not, and whether a larger loom would.
    Outcome<> tryDraw(const std::vector<Crossing> &crossings);
    void apply(const DrawnDraft &drawn, bool growLoom);
    // Asks to add the shafts and treadles the crossings need; true when added and drawn.
    bool offerLargerLoom(const DrawnDraft &drawn);

    DraftDocument &document_;
    Dialogs &dialogs_;
    std::function<Settings(Settings)> fitLoom_;
    bool threadingFixed_ = false;
    std::optional<Stroke> stroke_;
};

} // namespace zelk
