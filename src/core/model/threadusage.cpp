#include "threadusage.h"

#include <algorithm>

namespace zelk {

int lastEnteredPick(const DraftModel &model) {
    for (int p = lastPick; p >= 1; --p)
        if (model.inslag[p].thread != 0)
            return p;
    return 0;
}

ThreadUsage threadUsage(const DraftModel &model, int ends, int picks) {
    ThreadUsage usage;
    for (int c = 0; c < std::clamp(ends, 0, warpPositions); ++c)
        ++usage.ends[model.draad[c].thread];
    for (int p = 1; p <= std::clamp(picks, 0, lastPick); ++p)
        ++usage.picks[model.inslag[p].thread];
    return usage;
}

std::vector<int> heddlesPerShaft(const DraftModel &model, int ends, int shafts) {
    std::vector<int> heddles(std::size_t(std::max(shafts, 0)), 0);
    for (int c = 0; c < std::clamp(ends, 0, warpPositions); ++c) {
        const WarpEnd &end = model.draad[c];
        if (end.thread != 0 && end.shaft >= 0 && end.shaft < shafts)
            ++heddles[std::size_t(end.shaft)];
    }
    return heddles;
}

} // namespace zelk
