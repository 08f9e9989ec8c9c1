#pragma once

#include "core/model/draftmodel.h"

#include <array>
#include <vector>

namespace zelk {

// How many of the draft's ends and picks each thread fills; thread 0 counts the empty ones.
struct ThreadUsage {
    std::array<int, threadCount> ends{};
    std::array<int, threadCount> picks{};
};

// The last pick that holds a thread, or 0 while the treadling is empty.
int lastEnteredPick(const DraftModel &model);

// Counts over ends 0 to ends - 1 and picks 1 to picks.
ThreadUsage threadUsage(const DraftModel &model, int ends, int picks);

// The draft's repeat: the fewest ends and picks that, laid again and again from end 0 and pick 1,
// give ends 0 to ends - 1 and picks 1 to picks, colours included; the whole draft where nothing
// shorter repeats. Empty ends and picks are alike whatever their shaft or treadles.
struct DraftRepeat {
    int ends = 0;
    int picks = 0;
    bool operator==(const DraftRepeat &) const = default;
};
DraftRepeat draftRepeat(const DraftModel &model, int ends, int picks);

// Heddles on shafts 1 to shafts (index 0 is shaft 1) for ends 0 to ends - 1. An empty end is
// no end and takes no heddle; neither does an end on a shaft the loom does not have.
std::vector<int> heddlesPerShaft(const DraftModel &model, int ends, int shafts);

} // namespace zelk
