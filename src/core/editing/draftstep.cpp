#include "draftstep.h"

#include <algorithm>
#include <utility>

namespace zelk {

namespace {

template <typename T, typename Entry, std::size_t Size>
void collect(std::vector<Entry> &into, const std::array<T, Size> &before,
             const std::array<T, Size> &after) {
    for (int i = 0; i < int(Size); ++i)
        if (before[i] != after[i])
            into.push_back({i, before[i], after[i]});
}

template <typename T, std::size_t Size, typename Entry>
void write(std::array<T, Size> &array, const std::vector<Entry> &entries, bool forward) {
    for (const Entry &e : entries)
        if (forward)
            array[e.index] = e.after;
        else
            array[e.index] = e.before;
}

} // namespace

DraftDiff DraftDiff::between(const DraftState &before, const DraftState &after) {
    DraftDiff diff;
    collect(diff.ends_, before.model.draad, after.model.draad);
    collect(diff.picks_, before.model.inslag, after.model.inslag);
    collect(diff.threads_, before.model.draadEigensch, after.model.draadEigensch);
    for (int r = 0; r < tieUpRows; ++r)
        for (int t = 0; t < tieUpColumns; ++t)
            if (before.model.trapper[r][t] != after.model.trapper[r][t])
                diff.tieUp_.push_back(
                    {r * tieUpColumns + t, before.model.trapper[r][t], after.model.trapper[r][t]});
    if (before.settings != after.settings) {
        diff.settingsChanged_ = true;
        diff.settingsBefore_ = before.settings;
        diff.settingsAfter_ = after.settings;
    }
    if (!sameBlocks(before, after)) {
        diff.blocksChanged_ = true;
        diff.blocksBefore_ = before.blocks;
        diff.blocksAfter_ = after.blocks;
    }
    return diff;
}

bool DraftDiff::isEmpty() const {
    return ends_.empty() && picks_.empty() && tieUp_.empty() && threads_.empty() &&
           !settingsChanged_ && !blocksChanged_;
}

void DraftDiff::apply(DraftState &state, bool forward) const {
    write(state.model.draad, ends_, forward);
    write(state.model.inslag, picks_, forward);
    write(state.model.draadEigensch, threads_, forward);
    for (const Entry<bool> &e : tieUp_)
        state.model.trapper[e.index / tieUpColumns][e.index % tieUpColumns] =
            forward ? e.after : e.before;
    if (settingsChanged_)
        state.settings = forward ? settingsAfter_ : settingsBefore_;
    if (blocksChanged_)
        state.blocks = forward ? blocksAfter_ : blocksBefore_;
}

DraftChange DraftDiff::change(EditExtent extent, bool replay) const {
    DraftChange change;
    change.whole = extent == EditExtent::Whole;
    change.replay = replay;
    for (const auto &e : ends_)
        change.ends.push_back(e.index);
    for (const auto &e : picks_)
        change.picks.push_back(e.index);
    for (const auto &e : tieUp_)
        change.tieUpCells.emplace_back(e.index / tieUpColumns, e.index % tieUpColumns);
    change.threads = !threads_.empty();
    change.settings = settingsChanged_ || blocksChanged_;
    return change;
}

template <typename T>
void DraftDiff::appendEntries(std::vector<Entry<T>> &into, const std::vector<Entry<T>> &later) {
    for (const Entry<T> &e : later) {
        const auto same = std::find_if(into.begin(), into.end(),
                                       [&](const Entry<T> &k) { return k.index == e.index; });
        if (same == into.end())
            into.push_back(e);
        else
            same->after = e.after; // the first value before the drag stays what undo restores
    }
    // An entry the drag brought back to where it was is no change.
    std::erase_if(into, [](const Entry<T> &k) { return k.before == k.after; });
}

void DraftDiff::append(const DraftDiff &later) {
    appendEntries(ends_, later.ends_);
    appendEntries(picks_, later.picks_);
    appendEntries(tieUp_, later.tieUp_);
    appendEntries(threads_, later.threads_);
    if (later.settingsChanged_) {
        if (!settingsChanged_)
            settingsBefore_ = later.settingsBefore_;
        settingsChanged_ = true;
        settingsAfter_ = later.settingsAfter_;
        settingsChanged_ = settingsBefore_ != settingsAfter_;
    }
    if (later.blocksChanged_) {
        if (!blocksChanged_)
            blocksBefore_ = later.blocksBefore_;
        blocksAfter_ = later.blocksAfter_;
        blocksChanged_ = !(blocksBefore_ == blocksAfter_ ||
                           (blocksBefore_ && blocksAfter_ && *blocksBefore_ == *blocksAfter_));
    }
}

std::size_t DraftDiff::byteSize() const {
    return sizeof(*this) + ends_.capacity() * sizeof(Entry<WarpEnd>) +
           picks_.capacity() * sizeof(Entry<WeftPick>) + tieUp_.capacity() * sizeof(Entry<bool>) +
           threads_.capacity() * sizeof(Entry<ThreadEntry>) +
           (blocksChanged_ ? sizeof(BlockDesign) : 0);
}

DraftStep::DraftStep(DraftTarget &target, DraftDiff diff, EditExtent extent, const QString &name,
                     int mergeKey)
    : target_(target), diff_(std::move(diff)), extent_(extent), mergeKey_(mergeKey) {
    setText(name);
}

void DraftStep::redo() {
    target_.applyStep(diff_, true, extent_, std::exchange(done_, true));
}

void DraftStep::undo() {
    target_.applyStep(diff_, false, extent_, true);
}

bool DraftStep::mergeWith(const QUndoCommand *other) {
    const auto *later = static_cast<const DraftStep *>(other);
    if (later->mergeKey_ != mergeKey_ || mergeKey_ < 0)
        return false;
    diff_.append(later->diff_);
    // A drag back to where it began leaves nothing to undo: the history drops the step.
    setObsolete(diff_.isEmpty());
    return true;
}

} // namespace zelk
