#pragma once

#include "core/model/loomlimits.h"

#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace zelk {

// Thread number 0 is the empty thread; 1 to maxThreads are the palette threads.
inline constexpr int threadCount = maxThreads + 1;
// Positions 0 to maxEnds: one past the last end, where only a block edit or a file puts a thread.
inline constexpr int warpPositions = maxEnds + 1;
// Slot 0 is never entered; picks are 1 to maxPicks.
inline constexpr int weftSlots = maxPicks + 1;
inline constexpr int lastPick = maxPicks;
// Row shaft + 1 and the 0-based treadle. Row 0 is never reached, nor were rows 13 to 20 of the
// first pattern files, which still keep and store them.
inline constexpr int tieUpRows = maxShafts + 1;
inline constexpr int tieUpColumns = maxTreadles;
static_assert(tieUpRows > 20, "the first pattern files store 21 tie-up rows");

// The treadles pressed together for one pick: bit k is treadle k, counted from 0.
using Treadles = std::uint32_t;
static_assert(maxTreadles <= 32, "a pick's treadles are the bits of one 32-bit word");
constexpr Treadles treadleBit(int treadle) {
    return treadle >= 0 && treadle < maxTreadles ? Treadles(1) << treadle : 0;
}
constexpr bool presses(Treadles treadles, int treadle) {
    return (treadles & treadleBit(treadle)) != 0;
}
template <typename Visit>
void forEachTreadle(Treadles treadles, Visit visit) {
    for (; treadles != 0; treadles &= treadles - 1)
        visit(std::countr_zero(treadles));
}
// The treadle of a pick that presses exactly one, or -1.
constexpr int soleTreadle(Treadles treadles) {
    return std::has_single_bit(treadles) ? std::countr_zero(treadles) : -1;
}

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
    // Column 0 is the leftmost of the treadling grid. A pick presses one treadle unless the
    // weaver adds another, and presses treadle 0 until one is chosen.
    Treadles treadles = treadleBit(0);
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

// Whether the tie-up row is lifted by any of the treadles: the shed is the union of theirs.
inline bool lifts(const TieUp &tieUp, int row, Treadles treadles) {
    if (row < 0 || row >= tieUpRows)
        return false;
    for (; treadles != 0; treadles &= treadles - 1)
        if (tieUp[row][std::countr_zero(treadles)])
            return true;
    return false;
}

// Whether the end lies on top where it crosses the pick: when a treadle of the pick lifts the
// end's shaft. A shaft outside the tie-up lifts nothing.
inline bool endOnTop(const DraftModel &model, int end, int pick) {
    return lifts(model.trapper, model.draad[end].shaft + 1, model.inslag[pick].treadles);
}

inline constexpr auto emptyThreadColour = "#F0F0E9";
inline constexpr auto startThreadColour = "#BBBB01";
inline constexpr auto startShadeColour = "#444400";
inline constexpr int startThickness = 8;
inline constexpr auto startProjectName = "nieuw";

DraftModel startupModel();

} // namespace zelk
