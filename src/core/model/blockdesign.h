#pragma once

#include "core/model/blockweave.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

namespace zelk {

// A profile kept with the draft it was substituted into, and the structure last used. The grids
// show one of the two; the other waits here: the profile while the full draft is shown, the full
// draft while "Profiel" shows the profile. The threads are the grids' own, shared by both.
struct BlockDesign {
    DraftModel aside;
    Settings asideSettings;
    BlockChoices choices;
    bool profileShown = false;
    bool operator==(const BlockDesign &) const = default;
};

} // namespace zelk
