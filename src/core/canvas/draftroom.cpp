#include "draftroom.h"

#include "core/model/draftmodel.h"
#include "core/model/loomlimits.h"
#include "core/model/treadlingmode.h"

#include <algorithm>
#include <iterator>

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

int zoomedCellSize(int cell, int steps) {
    static constexpr int ladder[] = {4, 5, 6, 7, 8, 10, 12, 14};
    static_assert(ladder[0] == smallestCellSize && std::size(ladder) > 0 &&
                  ladder[std::size(ladder) - 1] == largestCellSize);
    for (; steps > 0; --steps) {
        const auto next = std::upper_bound(std::begin(ladder), std::end(ladder), cell);
        cell = next == std::end(ladder) ? cell : *next;
    }
    for (; steps < 0; ++steps) {
        const auto next = std::lower_bound(std::begin(ladder), std::end(ladder), cell);
        cell = next == std::begin(ladder) ? cell : *(next - 1);
    }
    return std::clamp(cell, smallestCellSize, largestCellSize);
}

int fittingCellSize(const Settings &s, ScreenSize room) {
    // As screenFor reckons the room a draft needs: 314 + (ends + columns)·v across, and
    // 263 + (shafts + picks)·v down.
    const int across = s.aantaldraden + TreadlingMode::of(s).columns(s);
    const int down = s.aantalschachten + s.aantalinslagen;
    const int cell =
        std::min((room.width - 314) / std::max(across, 1), (room.height - 263) / std::max(down, 1));
    return std::clamp(cell, smallestCellSize, largestCellSize);
}

QSize shownPart(QSize canvas, ScreenSize room, int scrollBarExtent) {
    const int width = canvasWidth(room), height = canvasHeight(room), e = scrollBarExtent;
    const auto [across, down] = barsFor(canvas.width(), canvas.height(), width, height, e);
    return {std::min(canvas.width(), width - (down ? e : 0)),
            std::min(canvas.height(), height - (across ? e : 0))};
}

} // namespace zelk
