#pragma once

#include "core/editing/colourorder.h"
#include "core/model/draftmodel.h"
#include "core/model/yarncalculation.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zelk {

// Runs of ends of one thread (a colour order's groups, "4 × draad 3") wound `times` over in a
// row; a group wound once is a plain stretch of runs.
struct WarpGroup {
    int times = 1;
    std::vector<ColourGroup> runs;
    bool operator==(const WarpGroup &) const = default;
};

// One thread of the warp: its ends and the yarn they take.
struct WarpThread {
    int thread = 0;
    int ends = 0;
    double metres = 0;
};

// "Scheerbrief": what the weaver winds on the warping board, in the order of the warp. Empty
// ends are no ends and are left out.
struct WarpingPlan {
    std::vector<WarpGroup> order;
    std::vector<WarpThread> threads; // by number, those in use
    int totalEnds = 0;
    double totalMetres = 0;
    double metresPerEnd = 0;

    // "40 × (4 × draad 3, 2 × draad 7)"
    QString orderText() const;
    // The sheet: the order, then "draad 3: 160 draden, 640,0 m" per thread, then the total.
    QStringList lines() const;
};

// The warp of ends 0 to ends - 1, with the yarn per end as the yarn calculation has it.
WarpingPlan warpingPlan(const DraftModel &model, int ends, const YarnInputs &inputs);

// The runs grouped so that every stretch that repeats is wound as one group with its count,
// the longest stretch first.
std::vector<WarpGroup> groupRuns(const std::vector<ColourGroup> &runs);

} // namespace zelk
