#pragma once

#include "core/model/blockdesign.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QUndoCommand>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zelk {

// The part of the document that a step of the history writes: the draft and its settings.
struct DraftState {
    DraftModel model;
    Settings settings;
    // The profile kept with the draft, if any; shared, since a step rarely changes it.
    std::shared_ptr<const BlockDesign> blocks = nullptr;
};

inline bool sameBlocks(const DraftState &a, const DraftState &b) {
    return a.blocks == b.blocks || (a.blocks && b.blocks && *a.blocks == *b.blocks);
}

// How an edit reached the draft: entry by entry (a cell clicked, a drag, a thread's colour), or
// rewritten as a whole (a block edit, a rule, the clipboard, a stroke in the cloth, a palette).
enum class EditExtent { Entries, Whole };

// What a step changed, for whoever shows the draft; how to show it is theirs to decide.
struct DraftChange {
    std::vector<int> ends;                       // threading positions
    std::vector<int> picks;                      // weft slots
    std::vector<std::pair<int, int>> tieUpCells; // tie-up row (shaft + 1) and treadle
    bool threads = false;
    bool settings = false;
    // Rewritten as a whole rather than entry by entry: the selection starts afresh with it.
    bool whole = false;
    // Another draft in place of the one in hand (opened, imported, new), with a fresh history.
    bool replaced = false;
    // An undo, a redo or a whole new draft, rather than the edit that made the step: the screen
    // must show the draft as it now is, not as the edit left it.
    bool replay = false;
};

// The entries in which two states differ, each with its value before and after: a step costs
// memory in proportion to what it changed. The active thread and the project name are the
// weaver's pen and label, not the draft, and are left out.
class DraftDiff {
  public:
    static DraftDiff between(const DraftState &before, const DraftState &after);

    bool isEmpty() const;
    // Writes the values after the step (forward) or before it.
    void apply(DraftState &state, bool forward) const;
    DraftChange change(EditExtent extent, bool replay) const;
    // Folds a later diff of the same entries into this one, as one step: a drag.
    void append(const DraftDiff &later);
    std::size_t byteSize() const;

  private:
    template <typename T>
    struct Entry {
        int index = 0;
        T before{};
        T after{};
    };
    template <typename T>
    static void appendEntries(std::vector<Entry<T>> &into, const std::vector<Entry<T>> &later);

    std::vector<Entry<WarpEnd>> ends_;
    std::vector<Entry<WeftPick>> picks_;
    std::vector<Entry<bool>> tieUp_; // index: row * tieUpColumns + treadle
    std::vector<Entry<ThreadEntry>> threads_;
    // Kept apart rather than as an Entry: clang 14 cannot compile member access on that.
    bool settingsChanged_ = false;
    Settings settingsBefore_;
    Settings settingsAfter_;
    bool blocksChanged_ = false;
    std::shared_ptr<const BlockDesign> blocksBefore_;
    std::shared_ptr<const BlockDesign> blocksAfter_;
};

// The door every step writes through; the document implements it.
class DraftTarget {
  public:
    virtual void applyStep(const DraftDiff &diff, bool forward, EditExtent extent, bool replay) = 0;

  protected:
    ~DraftTarget() = default;
};

// One step of the history: the diff and how the edit reached the draft, named for the Bewerken
// menu.
class DraftStep : public QUndoCommand {
  public:
    // Steps that share a positive merge key fold into one while the history is open for it.
    DraftStep(DraftTarget &target, DraftDiff diff, EditExtent extent, const QString &name,
              int mergeKey = -1);

    void redo() override;
    void undo() override;
    int id() const override { return mergeKey_; }
    bool mergeWith(const QUndoCommand *other) override;

    const DraftDiff &diff() const { return diff_; }

  private:
    DraftTarget &target_;
    DraftDiff diff_;
    EditExtent extent_;
    int mergeKey_;
    bool done_ = false;
};

} // namespace zelk
