#pragma once

namespace zelk {

// What the loom and the draft can hold. Every reader, writer, slider and painter takes its
// bounds from here, so a bigger loom is a change of these lines alone.
inline constexpr int minShafts = 2;
inline constexpr int maxShafts = 32;
inline constexpr int minTreadles = 2;
inline constexpr int maxTreadles = 32;
inline constexpr int minEnds = 2;
inline constexpr int maxEnds = 16000;
inline constexpr int minPicks = 2;
inline constexpr int maxPicks = 16000;

// Palette threads 1 to 20; thread 0 is the empty thread and comes on top of these.
inline constexpr int maxThreads = 20;
// A thread's thickness runs from 0 (no mark) to this.
inline constexpr int thickestThread = 10;

// The cell size's range, as its slider offers it.
inline constexpr int smallestCellSize = 4;
inline constexpr int largestCellSize = 14;

} // namespace zelk
