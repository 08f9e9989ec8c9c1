#pragma once

#include "core/model/loomlimits.h"

#include <QString>

#include <array>
#include <optional>

namespace zelk {

// Thread number 0 is the empty thread; 1 to maxThreads are the palette threads.
inline constexpr int threadCount = maxThreads + 1;
// Positions 0 to maxEnds: one past the last end, where only a block edit or a file puts a thread.
inline constexpr int warpPositions = maxEnds + 1;
// Slot 0 is never entered; picks are 1 to maxPicks.
inline constexpr int weftSlots = maxPicks + 1;
inline constexpr int lastPick = maxPicks;
// Row shaft + 1 and the 0-based treadle. Wider than the loom: the rows and columns it never
// reaches are still kept and stored.
inline constexpr int tieUpRows = 21;
inline constexpr int tieUpColumns = 12;
static_assert(tieUpRows > maxShafts && tieUpColumns >= maxTreadles,
              "every shaft and treadle of the loom needs its tie-up cell");

struct ThreadEntry {
    QString colour;
    int thickness = 0;
    std::optional<QString> shade; // thread 0 has none
    bool operator==(const ThreadEntry &) const = default;
};

struct WarpEnd {
    int thread = 0;
    int shaft = 0; // 0 is the top row of the threading grid
    bool operator==(const WarpEnd &) const = default;
};

struct WeftPick {
    int thread = 0;
    int treadle = 0; // 0 is the leftmost column of the treadling grid
    bool operator==(const WeftPick &) const = default;
};

using ThreadTable = std::array<ThreadEntry, threadCount>;
using Threading = std::array<WarpEnd, warpPositions>;
using Treadling = std::array<WeftPick, weftSlots>;
using TieUp = std::array<std::array<bool, tieUpColumns>, tieUpRows>;

// The one draft of a run, kept by the document. Views, edits and printouts hold a reference to
// it, and the thread chooser reads it through the document each time, so a new draft is copied
// into it, never put in its place.
struct DraftModel {
    ThreadTable draadEigensch;
    TieUp trapper{};
    Threading draad{};
    Treadling inslag{};
    int actiefdr = 1;
    QString projnaam;
    bool operator==(const DraftModel &) const = default;
};

// Whether the end lies on top where it crosses the pick: when the pick's treadle lifts the end's
// shaft. A shaft or treadle outside the tie-up lifts nothing.
inline bool endOnTop(const DraftModel &model, int end, int pick) {
    const int row = model.draad[end].shaft + 1;
    const int treadle = model.inslag[pick].treadle;
    if (row < 0 || row >= tieUpRows || treadle < 0 || treadle >= tieUpColumns)
        return false;
    return model.trapper[row][treadle];
}

inline constexpr auto emptyThreadColour = "#F0F0E9";
inline constexpr auto startThreadColour = "#BBBB01";
inline constexpr auto startShadeColour = "#444400";
inline constexpr int startThickness = 8;
inline constexpr auto startProjectName = "nieuw";

DraftModel startupModel();

} // namespace zelk
