#include "blockedits.h"

#include <algorithm>
#include <array>

namespace zelk {

namespace {

using Buffer = std::array<BufferEntry, bufferEntries>;

// A block or a target as indices into one array: ends for the warp, picks for the weft.
struct Range {
    int first = 0;
    int last = 0;
    int target = 0;
    int length = 0;
};

Range warpRange(const SelectionState &s) {
    return {s.XCopieerStart, s.XCopieerEind, s.Xinvoeg, s.Extra};
}

Range weftRange(const SelectionState &s) {
    return {s.YCopieerStart + 1, s.YCopieerEind + 1, s.Yinvoeg + 1, s.Extra};
}

// The lowest index an edit writes: the weft's slot 0 holds no pick.
constexpr int lowestIndex(const Threading &) {
    return 0;
}
constexpr int lowestIndex(const Treadling &) {
    return 1;
}

// The buffer keeps an end's shaft and a pick's treadles in the same field.
WarpEnd fromBuffer(const Threading &, const BufferEntry &entry) {
    return {entry.thread, int(entry.place)};
}
WeftPick fromBuffer(const Treadling &, const BufferEntry &entry) {
    return {entry.thread, entry.place};
}

// Entry `at` takes snapshot entry `from`. Indices outside the array are skipped, so a copy that
// runs past the end writes what fits and reads nothing beyond the array's own snapshot.
template <typename Array>
void put(Array &array, int at, const Buffer &buffer, int from) {
    const int size = int(array.size());
    if (at < lowestIndex(array) || at >= size || from < 0 || from >= size)
        return;
    array[at] = fromBuffer(array, buffer[from]);
}

template <typename Array>
void copyBlock(Array &array, const Buffer &buffer, const Range &r, bool mirrored, bool insert) {
    const int size = int(array.size());
    for (int i = 0; i < r.length && r.target + i < size; ++i)
        put(array, r.target + i, buffer, mirrored ? r.last - i : r.first + i);
    // The move stops one short of the array's last entry, which keeps its value.
    if (insert)
        for (int at = r.target + r.length; at <= size - 2; ++at)
            put(array, at, buffer, at - r.length);
}

template <typename Array>
void deleteBlock(Array &array, const Buffer &buffer, const Range &r) {
    const int size = int(array.size());
    for (int at = r.first; at <= size - 1 - r.length; ++at)
        put(array, at, buffer, at + r.length);
    for (int at = std::max(size - r.length, lowestIndex(array)); at < size; ++at)
        array[at] = {};
}

template <typename Array>
void replaceThread(Array &array, const Range &r, int from, int to) {
    const int last = std::min(r.last, int(array.size()) - 1);
    for (int at = std::max(r.first, lowestIndex(array)); at <= last; ++at)
        if (array[at].thread == from)
            array[at].thread = to;
}

template <typename Array>
void restore(Array &array, const Buffer &buffer) {
    for (int at = 0; at < int(array.size()); ++at)
        array[at] = fromBuffer(array, buffer[at]);
}

} // namespace

void BlockEdits::copyEdit(Copy how) {
    SelectionState &s = selection_;
    DraftModel &model = model_;
    const bool mirrored = how == Copy::InsertMirrored || how == Copy::ReplaceMirrored;
    const bool insert = how == Copy::Insert || how == Copy::InsertMirrored;
    if (s.Xkopie) {
        copyBlock(model.draad, s.bufferdraden, warpRange(s), mirrored, insert);
        s.Xkopie = false;
        s.actie = UndoMark::Warp;
    } else if (s.Ykopie) {
        copyBlock(model.inslag, s.bufferdraden, weftRange(s), mirrored, insert);
        s.Ykopie = false;
        s.actie = UndoMark::Weft;
    }
}

void BlockEdits::editIX() {
    copyEdit(Copy::Insert);
}

void BlockEdits::editIS() {
    copyEdit(Copy::InsertMirrored);
}

void BlockEdits::editVX() {
    copyEdit(Copy::Replace);
}

void BlockEdits::editVS() {
    copyEdit(Copy::ReplaceMirrored);
}

void BlockEdits::editDEL() {
    SelectionState &s = selection_;
    DraftModel &model = model_;
    // An unfinished selection counts: after one click the block is that one end or pick.
    if (s.Xkopie || s.kliknr == ClickStep::WarpSecond || s.kliknr == ClickStep::WarpTarget) {
        deleteBlock(model.draad, s.bufferdraden, warpRange(s));
        s.Xkopie = false;
        s.actie = UndoMark::Warp;
        s.kliknr = ClickStep::WarpFirst;
    } else if (s.Ykopie || s.kliknr == ClickStep::WeftSecond || s.kliknr == ClickStep::WeftTarget) {
        deleteBlock(model.inslag, s.bufferdraden, weftRange(s));
        s.Ykopie = false;
        s.actie = UndoMark::Weft;
        s.kliknr = ClickStep::WeftFirst;
    }
}

void BlockEdits::replaceInBlock(int thread) {
    SelectionState &s = selection_;
    DraftModel &model = model_;
    if (s.Xkopie || s.kliknr == ClickStep::WarpTarget) {
        replaceThread(model.draad, warpRange(s), thread, model.actiefdr);
        s.Xkopie = false;
        s.actie = UndoMark::Warp;
        s.kliknr = ClickStep::WarpFirst;
    } else if (s.Ykopie || s.kliknr == ClickStep::WeftTarget) {
        replaceThread(model.inslag, weftRange(s), thread, model.actiefdr);
        s.Ykopie = false;
        s.actie = UndoMark::Weft;
        s.kliknr = ClickStep::WeftFirst;
    }
}

void BlockEdits::editH() {
    SelectionState &s = selection_;
    DraftModel &model = model_;
    if (s.actie == UndoMark::Warp) {
        restore(model.draad, s.bufferdraden);
        s.Xkopie = false;
        s.actie = UndoMark::None;
    }
    if (s.actie == UndoMark::Weft) {
        restore(model.inslag, s.bufferdraden);
        s.Ykopie = false;
        s.actie = UndoMark::None;
    }
}

} // namespace zelk
