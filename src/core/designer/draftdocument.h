#pragma once

#include "core/editing/draftstep.h"

#include <QObject>
#include <QUndoStack>

#include <functional>

namespace zelk {

// The one door into the draft: it owns the draft, its settings and the history of steps for the
// whole run. Every change is a step that can be undone and redone; whoever shows the draft
// follows `changed`.
class DraftDocument : public QObject, private DraftTarget {
    Q_OBJECT

  public:
    // The history keeps at least this many steps; the oldest go first.
    static constexpr int historyLimit = 10000;

    explicit DraftDocument(DraftModel model, Settings settings = {});
    ~DraftDocument() override;

    const DraftModel &model() const { return state_.model; }
    const Settings &settings() const { return state_.settings; }
    const DraftState &state() const { return state_; }
    QUndoStack &history() { return history_; }

    // Runs `edit` on a copy of the draft and keeps what it changed as one step named `name`.
    // Returns false, leaving the history as it was, when nothing changed.
    bool change(const QString &name, const std::function<void(DraftState &)> &edit,
                int mergeKey = -1) {
        return record(name, EditExtent::Entries, edit, mergeKey);
    }
    // The same for an edit that rewrites the draft as a whole.
    bool rewrite(const QString &name, const std::function<void(DraftState &)> &edit,
                 int mergeKey = -1) {
        return record(name, EditExtent::Whole, edit, mergeKey);
    }
    // A key for steps that fold into one, such as the cells of one drag.
    int newMergeKey() { return ++lastMergeKey_; }

    void undo() { history_.undo(); }
    void redo() { history_.redo(); }

    // A draft opened, imported or new: a fresh history, and nothing to save.
    void replace(DraftModel model, Settings settings,
                 std::shared_ptr<const BlockDesign> blocks = nullptr);
    // The profile a file keeps with the draft just opened: part of the draft as it came, not a
    // step.
    void keepBlocks(std::shared_ptr<const BlockDesign> blocks);
    // Settings that a redraw finds no room for on the screen: the draft is shown as it can be,
    // without a step, as at start-up.
    void adjustSettings(const Settings &settings) { state_.settings = settings; }

    // The weaver's pen and the draft's label: neither is a step.
    void setActiveThread(int thread) { state_.model.actiefdr = thread; }
    void setProjectName(const QString &name);

    // Whether the draft differs from what was last opened or saved.
    bool isModified() const { return !history_.isClean(); }
    void markSaved() { history_.setClean(); }
    // A draft taken back after a crash: what it holds was never saved.
    void markUnsaved() { history_.resetClean(); }

  signals:
    void changed(const DraftChange &change);
    // The project name, which the title shows, is another.
    void projectNameChanged();

  private:
    friend struct TestAccess;
    bool record(const QString &name, EditExtent extent,
                const std::function<void(DraftState &)> &edit, int mergeKey);
    void applyStep(const DraftDiff &diff, bool forward, EditExtent extent, bool replay) override;

    DraftState state_;
    QUndoStack history_;
    int lastMergeKey_ = 0;
};

} // namespace zelk
