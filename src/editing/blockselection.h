#pragma once

#include <QRgb>

namespace zelk {

class Patroonvormer;
struct DraftGeometry;

inline constexpr QRgb blockMarkerColour = 0xff44aa44;
inline constexpr QRgb targetMarkerColour = 0xffff0000;

// The clicks in the two selection strips: each advances the click state, marks the block or
// the target on the draft canvas and snapshots the array it selects from into the edit buffer.
class BlockSelection {
  public:
    explicit BlockSelection(Patroonvormer &designer) : designer_(designer) {}

    // (x, y) lies in the warp strip; the column it names is the end.
    void warpStep(int x, int y);
    // (x, y) lies in the weft strip; the row it names is the pick minus one.
    void weftStep(int x, int y);

  private:
    void takeWarpSnapshot();
    void takeWeftSnapshot();
    void eraseMarkerTracks(const DraftGeometry &g);
    void warpMarker(const DraftGeometry &g, int first, int last, QRgb colour);
    void weftMarker(const DraftGeometry &g, int first, int last, QRgb colour);

    Patroonvormer &designer_;
};

} // namespace zelk
