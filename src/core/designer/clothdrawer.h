#pragma once

#include "core/editing/draftstep.h"
#include "core/editing/outcome.h"

#include <QString>

#include <optional>
#include <vector>

namespace zelk {

class Dialogs;
class DraftDocument;

// Drawing in the cloth: a press turns a crossing over, and a drag gives every crossing it passes
// what the pressed one became. The threading, tie-up and treadling that weave the cloth drawn are
// worked out anew, or with "Inrijging vast" the treadling and tie-up alone; the whole stroke is
// one step. What the loom cannot weave is refused and changes nothing.
class ClothDrawer {
  public:
    ClothDrawer(DraftDocument &document, Dialogs &dialogs)
        : document_(document), dialogs_(dialogs) {}

    // An editor mode, neither part of the draft nor a step.
    bool threadingFixed() const { return threadingFixed_; }
    void setThreadingFixed(bool fixed) { threadingFixed_ = fixed; }

    // A press on the crossing of `end` and `pick` in the cloth of ends 0 to ends - 1 and picks 1
    // to picks, the part the grid offers.
    void press(int end, int pick, int ends, int picks, int mergeKey);
    // A crossing the drag passes. One that cannot be woven is left as it is, quietly: it may be
    // woven once the drag has passed others.
    void pass(int end, int pick);
    // Ends the stroke; says why the pressed crossing was refused if it still is.
    void release();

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
    // The draft before the stroke with these crossings drawn, or why it cannot be woven.
    Outcome<DraftModel> draw(const std::vector<Crossing> &crossings) const;
    // Draws the crossings into the draft as the stroke's step; else says why not.
    Outcome<> tryDraw(const std::vector<Crossing> &crossings);

    DraftDocument &document_;
    Dialogs &dialogs_;
    bool threadingFixed_ = false;
    std::optional<Stroke> stroke_;
};

} // namespace zelk
