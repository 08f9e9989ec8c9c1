#pragma once

#include "core/editing/selectionstate.h"
#include "core/files/readresult.h"
#include "core/model/draftmodel.h"

#include <QString>

#include <vector>

namespace zelk {

// One group of a colour order: `count` ends or picks of thread `thread`.
struct ColourGroup {
    int count = 0;
    int thread = 0;
    bool operator==(const ColourGroup &) const = default;
};

// A colour order as the weaver typed it ("4×3 2×7"): its groups, at least one, or why the text is
// none. Groups are "count × thread", with "×", "x" or "X" between, separated by spaces or commas.
ReadResult<std::vector<ColourGroup>> readColourOrder(const QString &text);
// The groups as the program writes them: "4×3 2×7".
QString colourOrderText(const std::vector<ColourGroup> &groups);

// The groups laid over the ends or picks of the block, one after the other and repeated to the
// block's end. An end or pick holding no thread is no thread: it stays empty and takes no place
// in the order. Indices outside the array are left alone.
void layColourOrder(DraftModel &model, const ChosenBlock &block,
                    const std::vector<ColourGroup> &groups);

} // namespace zelk
