#pragma once

#include <QString>

#include <array>
#include <optional>

namespace zelk {

// Thread number 0 is the empty thread; 1 to 20 are the palette threads.
inline constexpr int threadCount = 21;
inline constexpr int warpPositions = 401; // 0 to 400
inline constexpr int weftSlots = 151;     // slot 0 is never entered; picks are 1 to 150
inline constexpr int lastPick = 150;
inline constexpr int tieUpRows = 21;    // shaft + 1
inline constexpr int tieUpColumns = 12; // 0-based treadle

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

inline constexpr auto emptyThreadColour = "#F0F0E9";
inline constexpr auto startThreadColour = "#BBBB01";
inline constexpr auto startShadeColour = "#444400";
inline constexpr int startThickness = 8;
inline constexpr auto startProjectName = "nieuw";

DraftModel startupModel();

} // namespace zelk
