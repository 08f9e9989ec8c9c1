#include "threadusage.h"

#include <algorithm>
#include <vector>

namespace zelk {

namespace {

// The shortest period of the first `count` items, by the failure function of string matching:
// one pass, however long the draft.
template <typename Same>
int shortestPeriod(int count, Same same) {
    if (count <= 1)
        return count;
    std::vector<int> border(std::size_t(count), 0);
    for (int i = 1; i < count; ++i) {
        int k = border[std::size_t(i - 1)];
        while (k > 0 && !same(i, k))
            k = border[std::size_t(k - 1)];
        border[std::size_t(i)] = same(i, k) ? k + 1 : 0;
    }
    return count - border[std::size_t(count - 1)];
}

} // namespace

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

DraftRepeat draftRepeat(const DraftModel &model, int ends, int picks) {
    ends = std::clamp(ends, 0, warpPositions);
    picks = std::clamp(picks, 0, lastPick);
    const auto sameEnd = [&](int a, int b) {
        const WarpEnd &x = model.draad[std::size_t(a)], &y = model.draad[std::size_t(b)];
        return x.thread == y.thread && (x.thread == 0 || x.shaft == y.shaft);
    };
    const auto samePick = [&](int a, int b) {
        const WeftPick &x = model.inslag[std::size_t(a + 1)], &y = model.inslag[std::size_t(b + 1)];
        return x.thread == y.thread && (x.thread == 0 || x.treadles == y.treadles);
    };
    return {shortestPeriod(ends, sameEnd), shortestPeriod(picks, samePick)};
}

} // namespace zelk
