#pragma once

#include "core/editing/clothdrawing.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <variant>
#include <vector>

namespace zelk {

// A crossing drawn in the cloth: the end, the pick, and whether the end comes on top.
struct DrawnCrossing {
    int end = 0;
    int pick = 0;
    bool onTop = true;
    bool operator==(const DrawnCrossing &) const = default;
};

// The draft that weaves the cloth with the crossings drawn, and the loom it asks for: more
// shafts or treadles than the settings give where the free ones ran out. Past the largest loom
// the counts alone are given, and the draft is left as it was.
struct DrawnDraft {
    DraftModel model;
    int shafts = 0;
    int treadles = 0;
};

// Draws the crossings into the cloth of ends 0 to ends - 1 and picks 1 to picks, keeping what
// the weaver has: every other crossing of the cloth stays as it is woven, and the fewest entries
// change. It tries, in this order: other treadles for the picks drawn on (or other lifts in a
// liftplan), other shafts of the loom for the ends, one tie-up cell, and only then shafts and
// treadles that no end or pick uses yet. An end or pick without a thread takes the active one
// and has the weft on top at its other crossings. With the threading fixed no end changes shaft,
// and a crossing that would need it gives the conflict.
std::variant<DrawnDraft, ThreadingConflict>
drawCrossings(const DraftModel &model, const Settings &settings, int ends, int picks,
              const std::vector<DrawnCrossing> &drawn, bool threadingFixed);

} // namespace zelk
