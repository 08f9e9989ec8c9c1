#pragma once

#include "core/model/loomlimits.h"

namespace zelk {

// The size the layout formulas are fed: the screen, or a larger virtual one.
struct ScreenSize {
    int width = 1920;
    int height = 1080;
    bool operator==(const ScreenSize &) const = default;
};

// The loom settings that the settings bar's sliders carry; a pattern file stores them. Their
// ranges are those of loomlimits.h.
struct Settings {
    int aantalschachten = 4;
    int aantaltrappers = 4;
    int aantaldraden = 150;
    int vakgr = 10;
    int aantalinslagen = 150;
    // The treadling is a liftplan: a column per shaft, and each pick names the shafts that rise.
    // aantaltrappers stays the loom's treadles, for when the liftplan is turned back. What the
    // grid means is asked of TreadlingMode, never of this flag.
    bool liftplan = false;
    bool operator==(const Settings &) const = default;
};

} // namespace zelk
