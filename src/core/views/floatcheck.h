#pragma once

#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

namespace zelk {

struct DraftGeometry;
struct DraftModel;
class RasterCanvas;

inline constexpr QRgb warpFloatColour = 0xffff0000;
inline constexpr QRgb weftFloatColour = 0xff0000ff;

// One float: a thread lying on top of the cloth without interlacing. A warp float runs down
// end `thread` from pick `first` to pick `last`; a weft float runs along pick `thread` from
// end `first` to end `last`. Ends are warp positions from 0, picks slots from 1, as in the
// model. `length` counts the threads it passes over: empty ends or picks inside the span are
// not threads and do not count.
struct FloatRun {
    int thread = 0;
    int first = 0;
    int last = 0;
    int length = 0;
    bool operator==(const FloatRun &) const = default;
};

struct FloatReport {
    std::vector<FloatRun> warp;
    std::vector<FloatRun> weft;

    // The first of the longest, counting ends from the left and picks from the top.
    std::optional<FloatRun> longestWarp() const;
    std::optional<FloatRun> longestWeft() const;
};

// Every float of the cloth in ends 0 to ends - 1 and picks 1 to picks, without wrapping
// around: a float runs only as far as the draft is drawn. An empty end or pick holds no thread,
// so it neither interlaces nor floats; a float passes over it and goes on, as the thread does
// in the cloth (a missing end in plain weave gives a weft float over two ends).
FloatReport findFloats(const DraftModel &model, int ends, int picks);

// Marks, on a black-and-white view already painted with this geometry, every float longer than
// `limit`: a line down the middle of a warp float in warpFloatColour, along the middle of a
// weft float in weftFloatColour, a third of the cell wide so that black and white still show
// beside it. Returns the floats of the ends and picks shown.
FloatReport paintFloats(const DraftModel &model, const DraftGeometry &g, RasterCanvas &canvas,
                        int limit);
// The same marks for floats already found, in the order findFloats gives them: a picture
// painted part by part finds them once.
void markFloats(const FloatReport &report, const DraftGeometry &g, RasterCanvas &canvas, int limit);

// The longest warp and weft float with their places, ends and picks counted from 1 as the
// printout counts them, and how many floats are longer than `limit`.
QString floatSummary(const FloatReport &report, int limit);

} // namespace zelk
