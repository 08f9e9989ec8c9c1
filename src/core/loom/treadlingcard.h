#pragma once

#include "core/loom/loomsheet.h"
#include "core/loom/shedsequence.h"

#include <vector>

namespace zelk {

// The pattern picks of a repeat: the shortest stretch of woven picks (columns and thread) that
// the treadling repeats, ending where it may be cut off; all of them when nothing repeats.
int treadlingRepeat(const DraftModel &model, const std::vector<int> &draftPicks);

// "Trapkaart": the treadling or the liftplan once through, in large type to pin to the loom,
// a group of lines per repeat of the draft, with the tabby picks between when the options ask.
LoomSheet treadlingCard(const DraftModel &model, const Settings &settings, WeavingOptions options);

} // namespace zelk
