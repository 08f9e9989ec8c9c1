#include "draftdocument.h"

namespace zelk {

DraftDocument::DraftDocument(DraftModel model, Settings settings)
    : state_{std::move(model), settings} {
    history_.setUndoLimit(historyLimit);
}

DraftDocument::~DraftDocument() {
    // The steps refer to this document: they go before it does.
    history_.clear();
}

bool DraftDocument::record(const QString &name, EditExtent extent,
                           const std::function<void(DraftState &)> &edit, int mergeKey) {
    DraftState after = state_;
    edit(after);
    DraftDiff diff = DraftDiff::between(state_, after);
    if (diff.isEmpty())
        return false;
    history_.push(new DraftStep(*this, std::move(diff), extent, name, mergeKey));
    return true;
}

void DraftDocument::keepBlocks(std::shared_ptr<const BlockDesign> blocks) {
    state_.blocks = std::move(blocks);
    DraftChange change;
    change.settings = change.replay = true;
    emit changed(change);
}

void DraftDocument::replace(DraftModel model, Settings settings,
                            std::shared_ptr<const BlockDesign> blocks) {
    history_.clear();
    // A draft taken back after a crash is unsaved without a step, which clearing an empty
    // history leaves so: the draft that takes its place is saved as it is.
    history_.setClean();
    state_ = {std::move(model), settings, std::move(blocks)};
    DraftChange change;
    change.threads = change.settings = change.whole = change.replaced = change.replay = true;
    emit changed(change);
}

void DraftDocument::applyStep(const DraftDiff &diff, bool forward, EditExtent extent, bool replay) {
    diff.apply(state_, forward);
    emit changed(diff.change(extent, replay));
}

void DraftDocument::setProjectName(const QString &name) {
    if (name == state_.model.projnaam)
        return;
    state_.model.projnaam = name;
    emit projectNameChanged();
}

} // namespace zelk
