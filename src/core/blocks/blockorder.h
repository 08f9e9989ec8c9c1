#pragma once

#include "core/editing/selectionstate.h"
#include "core/files/readresult.h"
#include "core/model/draftmodel.h"

#include <QString>

#include <vector>

namespace zelk {

// One group of a block order: `count` ends or picks of block `block` (A = 0).
struct BlockGroup {
    int block = 0;
    int count = 1;
    bool operator==(const BlockGroup &) const = default;
};

// A block order as the weaver typed it ("A4 B2 C D C B2 A4"): its groups, at least one, or why
// the text is none. A group is a block's letter and how many, 1 when left out; spaces or commas
// between.
ReadResult<std::vector<BlockGroup>> readBlockOrder(const QString &text, int blocks);
// The groups as the program writes them: "A4 B2 C".
QString blockOrderText(const std::vector<BlockGroup> &groups);
// How many ends or picks the groups make.
int blockOrderLength(const std::vector<BlockGroup> &groups);

// The groups laid over the ends (each on its block's shaft) or picks (each on its block
// treadle) of the block, one after the other, repeated to the block's end when `repeat`, else
// once from its first. An end or pick holding no thread takes `thread`.
void layBlockOrder(DraftModel &model, const ChosenBlock &block,
                   const std::vector<BlockGroup> &groups, bool repeat, int thread);

} // namespace zelk
