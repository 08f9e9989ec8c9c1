#include "blockselection.h"

#include "core/canvas/draftstyle.h"
#include "core/canvas/rastercanvas.h"

#include <algorithm>
#include <utility>

namespace zelk {

void BlockSelection::takeWarpSnapshot() {
    auto &buffer = selection_.bufferdraden;
    const auto &draad = model_.draad;
    for (int i = 0; i < warpPositions; ++i)
        buffer[i] = {draad[i].thread, std::uint32_t(draad[i].shaft)};
}

void BlockSelection::takeWeftSnapshot() {
    // Entries past the weft keep what they held: only the warp ever reads them.
    auto &buffer = selection_.bufferdraden;
    const auto &inslag = model_.inslag;
    for (int i = 0; i < weftSlots; ++i)
        buffer[i] = {inslag[i].thread, inslag[i].treadles};
}

std::array<QRect, 2> BlockSelection::markerTracks(const DraftGeometry &g) {
    const int bottom = std::max(g.YmaxInslag, g.YminInslag + g.shownPicks * g.cell);
    return {QRect(QPoint(10, 5), QPoint(g.XmaxSchacht, 8)),
            QRect(QPoint(g.XmaxInslag + 13, g.YminInslag), QPoint(g.XmaxInslag + 16, bottom))};
}

void BlockSelection::eraseMarkerTracks() {
    const DraftGeometry &g = g_;
    canvas_.rect(g.XmaxInslag + 13, g.YminInslag, g.XmaxInslag + 16, g.YmaxInslag, backgroundColour,
                 backgroundColour);
    canvas_.rect(10, 5, g.XmaxSchacht, 8, backgroundColour, backgroundColour);
}

void BlockSelection::warpMarker(int first, int last, QRgb colour) {
    canvas_.rect(first * g_.cell + 10, 5, last * g_.cell + 10 + g_.cell, 8, colour, colour);
}

void BlockSelection::weftMarker(int first, int last, QRgb colour) {
    canvas_.rect(g_.XmaxInslag + 13, first * g_.cell + g_.YminInslag, g_.XmaxInslag + 16,
                 (last + 1) * g_.cell + g_.YminInslag, colour, colour);
}

void BlockSelection::clear() {
    eraseMarkerTracks();
    SelectionState &s = selection_;
    if (s.kliknr == ClickStep::WarpSecond || s.kliknr == ClickStep::WarpTarget)
        s.kliknr = ClickStep::WarpFirst;
    else if (s.kliknr == ClickStep::WeftSecond || s.kliknr == ClickStep::WeftTarget)
        s.kliknr = ClickStep::WeftFirst;
    s.Xkopie = s.Ykopie = false;
}

void BlockSelection::warpStep(int x, int) {
    const DraftGeometry &g = g_;
    SelectionState &s = selection_;
    const int c = floorDiv(x - g.XminSchacht, g.cell);
    if (s.kliknr != ClickStep::WarpSecond && s.kliknr != ClickStep::WarpTarget) {
        eraseMarkerTracks();
        s.XCopieerStart = s.XCopieerEind = c;
        warpMarker(c, c, blockMarkerColour);
        takeWarpSnapshot();
        s.Extra = 1;
        s.kliknr = ClickStep::WarpSecond;
        s.Xkopie = s.Ykopie = false;
    } else if (s.kliknr == ClickStep::WarpSecond) {
        s.XCopieerEind = c;
        if (s.XCopieerEind < s.XCopieerStart)
            std::swap(s.XCopieerStart, s.XCopieerEind);
        warpMarker(s.XCopieerStart, s.XCopieerEind, blockMarkerColour);
        s.kliknr = ClickStep::WarpTarget;
        s.Extra = s.XCopieerEind + 1 - s.XCopieerStart;
        takeWarpSnapshot();
    } else if (s.kliknr == ClickStep::WarpTarget && (c < s.XCopieerStart || c > s.XCopieerEind)) {
        s.Xinvoeg = c;
        warpMarker(c, c, targetMarkerColour);
        takeWarpSnapshot();
        s.kliknr = ClickStep::WarpFirst;
        s.Xkopie = true;
        s.Ykopie = false;
    }
}

void BlockSelection::weftStep(int, int y) {
    const DraftGeometry &g = g_;
    SelectionState &s = selection_;
    const int r = floorDiv(y - g.YminInslag, g.cell);
    if (s.kliknr != ClickStep::WeftSecond && s.kliknr != ClickStep::WeftTarget) {
        eraseMarkerTracks();
        s.YCopieerStart = s.YCopieerEind = r;
        weftMarker(r, r, blockMarkerColour);
        takeWeftSnapshot();
        s.Extra = 1;
        s.kliknr = ClickStep::WeftSecond;
        s.Xkopie = s.Ykopie = false;
    } else if (s.kliknr == ClickStep::WeftSecond) {
        s.YCopieerEind = r;
        if (s.YCopieerEind < s.YCopieerStart)
            std::swap(s.YCopieerStart, s.YCopieerEind);
        weftMarker(s.YCopieerStart, s.YCopieerEind, blockMarkerColour);
        s.kliknr = ClickStep::WeftTarget;
        s.Extra = s.YCopieerEind + 1 - s.YCopieerStart;
        takeWeftSnapshot();
    } else if (s.kliknr == ClickStep::WeftTarget && (r < s.YCopieerStart || r > s.YCopieerEind)) {
        s.Yinvoeg = r;
        weftMarker(r, r, targetMarkerColour);
        s.kliknr = ClickStep::WeftFirst;
        takeWeftSnapshot();
        s.Xkopie = false;
        s.Ykopie = true;
    }
}

} // namespace zelk
