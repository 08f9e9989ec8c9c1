#include "celldrag.h"

#include "core/designer/patroonvormer.h"
#include "core/model/treadlingmode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zelk {

void CellDrag::press(int x, int y, bool adding) {
    // A press behind an open box, or in a view without cells, starts no drag.
    if (!designer_.takesClicks()) {
        area_ = DraftArea::None;
        return;
    }
    const int key = designer_.document().newMergeKey();
    const DraftSpot spot = spotAt(designer_.geometry(), x, y);
    pressing_.reset();
    last_ = spot;
    point_ = {x, y};
    mergeKey_ = key;
    if (spot.area == DraftArea::Drawdown) {
        area_ = designer_.pressCloth(x, y, key) ? spot.area : DraftArea::None;
        return;
    }
    if (adding || TreadlingMode::of(designer_.settings()).clickToggles())
        pressing_ = designer_.addTreadle(x, y, key);
    else
        designer_.maakpatroon(x, y, key);
    const bool entered = spot.area == DraftArea::Threading || spot.area == DraftArea::TieUp ||
                         spot.area == DraftArea::Treadling;
    area_ = entered ? spot.area : DraftArea::None;
}

void CellDrag::move(int x, int y) {
    if (area_ == DraftArea::None)
        return;
    // Motion comes in jumps: every pixel on the way counts, so that no cell passed is skipped.
    const DraftGeometry g = designer_.geometry();
    const int dx = x - point_.x(), dy = y - point_.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 1; i <= steps; ++i) {
        const int px = point_.x() + int(std::lround(double(dx) * i / steps));
        const int py = point_.y() + int(std::lround(double(dy) * i / steps));
        const DraftSpot spot = spotAt(g, px, py);
        if (spot.area != area_ || spot == last_)
            continue;
        if (area_ == DraftArea::Drawdown)
            designer_.passCloth(px, py);
        else if (pressing_)
            designer_.addTreadle(px, py, mergeKey_, pressing_);
        else
            designer_.maakpatroon(px, py, mergeKey_);
        last_ = spot;
    }
    point_ = {x, y};
}

void CellDrag::release() {
    if (area_ == DraftArea::Drawdown)
        designer_.releaseCloth();
    area_ = DraftArea::None;
}

} // namespace zelk
