#include "draftroom.h"

#include "core/model/draftmodel.h"
#include "core/model/treadlingmode.h"

#include <algorithm>

namespace zelk {

ScreenSize roomInside(int availableWidth, int availableHeight, int frameWidth, int frameHeight) {
    return {availableWidth - frameWidth - rightColumnExcess, availableHeight - frameHeight};
}

namespace {

// Which scroll bars something of width × height needs in a room of roomWidth × roomHeight, where
// a bar takes e pixels from the room the other way.
struct ScrollBars {
    bool across = false;
    bool down = false;
};

ScrollBars barsFor(int width, int height, int roomWidth, int roomHeight, int e) {
    bool across = width > roomWidth;
    const bool down = height > roomHeight || (across && height > roomHeight - e);
    across = across || (down && width > roomWidth - e);
    return {across, down};
}

} // namespace

ScreenSize screenFor(const Settings &s, ScreenSize room, int scrollBarExtent) {
    const int v = s.vakgr;
    // The ends limit (W − 314 − T·v) div v lets all ends through from here on.
    const int width = 314 + (s.aantaldraden + TreadlingMode::of(s).columns(s)) * v;
    // Clicks on the treadling grid stop at H − 228, and the last pick's row ends at
    // S·v + 35 + P·v for P picks; so tall a screen gives the grid more rows than there are picks.
    const int height = 228 + 35 + (s.aantalschachten + s.aantalinslagen) * v;
    const int e = scrollBarExtent;
    const auto [across, down] = barsFor(width, height, room.width, room.height, e);
    return {std::max(room.width - (down ? e : 0), width),
            std::max(room.height - (across ? e : 0), height)};
}

QSize shownPart(QSize canvas, ScreenSize room, int scrollBarExtent) {
    const int width = canvasWidth(room), height = canvasHeight(room), e = scrollBarExtent;
    const auto [across, down] = barsFor(canvas.width(), canvas.height(), width, height, e);
    return {std::min(canvas.width(), width - (down ? e : 0)),
            std::min(canvas.height(), height - (across ? e : 0))};
}

} // namespace zelk
