#pragma once

#include "core/loom/shedsequence.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zelk {

// The weaver's place in a draft at the loom: which pick is in hand, asked for the shed of the
// pick and moved on by the weaver's keys or pedal. A dobby driver would ask the same object. The
// place and the options are written at once after every move, to a small file per draft file
// (never into the draft file itself), so that after a quit, a crash or days the weaver goes on
// at the same pick. The file keeps a fingerprint of the draft, to tell a draft changed since.
class WeavingAssistant {
  public:
    // What was found for this draft file when the assistant was made.
    enum class Start { New, Kept, DraftChanged };

    // draftFile names the draft; empty for a draft that was never saved, whose place is kept
    // under one name for all such drafts.
    WeavingAssistant(const DraftModel &model, const Settings &settings, const QString &draftFile,
                     const QString &folder = standardFolder());

    Start start() const { return start_; }
    // After a changed draft: go on at the kept pick, or start at the first.
    void continueChanged();
    void startAgain();

    const WeavingOptions &options() const { return options_; }
    // Other options keep the weaver at the same pattern pick where it still exists.
    void setOptions(const WeavingOptions &options);

    const ShedSequence &sequence() const { return sequence_; }
    // The draft as it was when the assistant was made: its threads give the weft's colour.
    const DraftModel &model() const { return model_; }
    const Settings &settings() const { return settings_; }
    // The step in hand, from 0; 0 also while the sequence is empty.
    int step() const { return step_; }
    bool isEmpty() const { return sequence_.isEmpty(); }
    Shed shed() const { return sequence_.at(step_); }
    // Whether the weft thread changes at the next pick of the same kind.
    bool threadChangesNext() const;
    // The steps after the one in hand, up to count.
    std::vector<int> upcoming(int count) const;

    // Each returns whether the place moved; a move is written at once.
    bool next();
    bool back();
    bool first();
    bool goTo(int step);
    // To pattern pick `number` (counted from 1 as "inslag N van M").
    bool goToPick(int number);

    // Empty while the place is written; otherwise why it could not be.
    const QString &errorString() const { return error_; }
    // The file that keeps the place of this draft.
    QString placeFile() const { return placeFile_; }
    // The draft's fingerprint: what the weaver weaves from it.
    static QByteArray fingerprint(const DraftModel &model, const Settings &settings);
    static QString standardFolder();

  private:
    void load();
    bool save();
    bool moveTo(int step);

    DraftModel model_;
    Settings settings_;
    QString draftFile_;
    QString placeFile_;
    QByteArray fingerprint_;
    WeavingOptions options_;
    ShedSequence sequence_;
    int step_ = 0;
    int keptStep_ = 0;
    Start start_ = Start::New;
    QString error_;
};

} // namespace zelk
