#pragma once

#include "core/model/draftmodel.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zelk {

// One entry of the edit buffer: a thread number, then a shaft (warp) or the treadles (weft).
struct BufferEntry {
    int thread = 0;
    std::uint32_t place = 0;
    bool operator==(const BufferEntry &) const = default;
};

inline constexpr int bufferEntries = 2 * maxEnds + 1;
static_assert(bufferEntries >= warpPositions && bufferEntries >= weftSlots,
              "the edit buffer holds a snapshot of the warp or the weft");

// Which click of a block selection comes next (`kliknr`). The numbers are the program's own:
// 1 to 3 in the warp strip, 11 to 13 in the weft strip. After a target click the step goes back
// to the first click of the strip just used, so 1 and 11 both mean "the next click starts a block".
enum class ClickStep {
    WarpFirst = 1,  // the next click starts a block
    WarpSecond = 2, // one end chosen; the next warp click sets the block's other end
    WarpTarget = 3, // block chosen; the next warp click outside it sets the target
    WeftFirst = 11,
    WeftSecond = 12,
    WeftTarget = 13,
};

// What "Herstel" would undo (`actie`): the program's own letters.
enum class UndoMark : char {
    None = 'G',
    Warp = 'X', // the last block edit changed `draad`
    Weft = 'Y', // the last block edit changed `inslag`
};

// Selection and undo state of the designer, with the values it has when the window is built.
struct SelectionState {
    ClickStep kliknr = ClickStep::WarpFirst;
    int XCopieerStart = 1;
    int XCopieerEind = 2;
    int Xinvoeg = -2; // outside every grid until a target is chosen
    int YCopieerStart = 1;
    int YCopieerEind = 2;
    int Yinvoeg = -2;
    int Extra = 0; // never read before the first selection click sets it
    bool Xkopie = false;
    bool Ykopie = false;
    UndoMark actie = UndoMark::None;
    std::array<BufferEntry, bufferEntries> bufferdraden{};
    bool operator==(const SelectionState &) const = default;
};

// The ends or the picks that a command of the Bewerken menu works on.
enum class Strand { Warp, Weft };
struct ChosenBlock {
    Strand strand = Strand::Warp;
    int first = 0; // an index into `draad` for the warp, a slot of `inslag` (from 1) for the weft
    int last = 0;  // inclusive
    bool operator==(const ChosenBlock &) const = default;
};

// The block chosen in the warp or the weft strip: one end or pick after the first click, the
// whole block after the second, and still after its target is set, until an edit uses it.
inline std::optional<ChosenBlock> chosenBlock(const SelectionState &s) {
    switch (s.kliknr) {
    case ClickStep::WarpSecond:
        return ChosenBlock{Strand::Warp, s.XCopieerStart, s.XCopieerStart};
    case ClickStep::WarpTarget:
        return ChosenBlock{Strand::Warp, s.XCopieerStart, s.XCopieerEind};
    case ClickStep::WeftSecond:
        return ChosenBlock{Strand::Weft, s.YCopieerStart + 1, s.YCopieerStart + 1};
    case ClickStep::WeftTarget:
        return ChosenBlock{Strand::Weft, s.YCopieerStart + 1, s.YCopieerEind + 1};
    case ClickStep::WarpFirst:
    case ClickStep::WeftFirst:
        break;
    }
    if (s.Xkopie)
        return ChosenBlock{Strand::Warp, s.XCopieerStart, s.XCopieerEind};
    if (s.Ykopie)
        return ChosenBlock{Strand::Weft, s.YCopieerStart + 1, s.YCopieerEind + 1};
    return std::nullopt;
}

} // namespace zelk
