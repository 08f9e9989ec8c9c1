#include "blockselection.h"

#include "designer/patroonvormer.h"
#include "model/colourstring.h"

#include <utility>

namespace zelk {

void BlockSelection::takeWarpSnapshot() {
    auto &buffer = designer_.selection().bufferdraden;
    const auto &draad = designer_.model().draad;
    for (int i = 0; i < warpPositions; ++i)
        buffer[i] = {draad[i].thread, draad[i].shaft};
}

void BlockSelection::takeWeftSnapshot() {
    // Entries past the weft keep what they held: only the warp ever reads them.
    auto &buffer = designer_.selection().bufferdraden;
    const auto &inslag = designer_.model().inslag;
    for (int i = 0; i < weftSlots; ++i)
        buffer[i] = {inslag[i].thread, inslag[i].treadle};
}

void BlockSelection::eraseMarkerTracks(const DraftGeometry &g) {
    RasterCanvas &canvas = designer_.resultaat1();
    canvas.rect(g.XmaxInslag + 13, g.YminInslag, g.XmaxInslag + 16, g.YmaxInslag, backgroundColour,
                backgroundColour);
    canvas.rect(10, 5, g.XmaxSchacht, 8, backgroundColour, backgroundColour);
}

void BlockSelection::warpMarker(const DraftGeometry &g, int first, int last, QRgb colour) {
    designer_.resultaat1().rect(first * g.v + 10, 5, last * g.v + 10 + g.v, 8, colour, colour);
}

void BlockSelection::weftMarker(const DraftGeometry &g, int first, int last, QRgb colour) {
    designer_.resultaat1().rect(g.XmaxInslag + 13, first * g.v + g.YminInslag, g.XmaxInslag + 16,
                                (last + 1) * g.v + g.YminInslag, colour, colour);
}

void BlockSelection::warpStep(int x, int) {
    const DraftGeometry g = designer_.geometry();
    SelectionState &s = designer_.selection();
    const int c = floorDiv(x - g.XminSchacht, g.v);
    if (s.kliknr == 1 || s.kliknr > 10) {
        eraseMarkerTracks(g);
        s.XCopieerStart = s.XCopieerEind = c;
        warpMarker(g, c, c, blockMarkerColour);
        takeWarpSnapshot();
        s.Extra = 1;
        s.kliknr = 2;
        s.Xkopie = s.Ykopie = false;
    } else if (s.kliknr == 2) {
        s.XCopieerEind = c;
        if (s.XCopieerEind < s.XCopieerStart)
            std::swap(s.XCopieerStart, s.XCopieerEind);
        warpMarker(g, s.XCopieerStart, s.XCopieerEind, blockMarkerColour);
        s.kliknr = 3;
        s.Extra = s.XCopieerEind + 1 - s.XCopieerStart;
        takeWarpSnapshot();
    } else if (s.kliknr == 3 && (c < s.XCopieerStart || c > s.XCopieerEind)) {
        s.Xinvoeg = c;
        warpMarker(g, c, c, targetMarkerColour);
        takeWarpSnapshot();
        s.kliknr = 1;
        s.Xkopie = true;
        s.Ykopie = false;
    }
}

void BlockSelection::weftStep(int, int y) {
    const DraftGeometry g = designer_.geometry();
    SelectionState &s = designer_.selection();
    const int r = floorDiv(y - g.YminInslag, g.v);
    if (s.kliknr == 11 || s.kliknr < 10) {
        eraseMarkerTracks(g);
        s.YCopieerStart = s.YCopieerEind = r;
        weftMarker(g, r, r, blockMarkerColour);
        takeWeftSnapshot();
        s.Extra = 1;
        s.kliknr = 12;
        s.Xkopie = s.Ykopie = false;
    } else if (s.kliknr == 12) {
        s.YCopieerEind = r;
        if (s.YCopieerEind < s.YCopieerStart)
            std::swap(s.YCopieerStart, s.YCopieerEind);
        weftMarker(g, s.YCopieerStart, s.YCopieerEind, blockMarkerColour);
        s.kliknr = 13;
        s.Extra = s.YCopieerEind + 1 - s.YCopieerStart;
        takeWeftSnapshot();
    } else if (s.kliknr == 13 && (r < s.YCopieerStart || r > s.YCopieerEind)) {
        s.Yinvoeg = r;
        weftMarker(g, r, r, targetMarkerColour);
        s.kliknr = 11;
        takeWeftSnapshot();
        s.Xkopie = false;
        s.Ykopie = true;
    }
}

} // namespace zelk
