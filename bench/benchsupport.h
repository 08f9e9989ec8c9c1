#pragma once

#include "core/designer/dialogs.h"
#include "core/model/draftmodel.h"

namespace zelk {

// Benchmarks time the work, never a dialog: every question is cancelled.
class NoDialogs : public Dialogs {
  public:
    bool askOkCancel(const QString &, const QString &) override { return false; }
    bool askYesNo(const QString &, const QString &) override { return false; }
    SaveChoice askSaveChanges(const QString &) override { return SaveChoice::Cancel; }
    ChangedFileChoice askSaveChangedFile(const QString &) override {
        return ChangedFileChoice::Cancel;
    }
    QString chooseFileToOpen(const FileDialogRequest &) override { return {}; }
    QString chooseFileToSave(const FileDialogRequest &, FileType * = nullptr) override {
        return {};
    }
    void showError(const QString &) override {}
    std::optional<int> askNumber(const QString &, const QString &, int, int, int) override {
        return {};
    }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override {
        return {};
    }
    void showInformation(const QString &, const QString &) override {}
    // The whole draft, so that a long document is timed as it was before the question.
    PagesChoice askPagesChoice(const QString &, const QString &, bool) override {
        return PagesChoice::Whole;
    }
};

// Every end and pick entered in twenty distinct colours, shafts and treadles cycling, so that
// the straight tie-up varies the thread on top.
inline DraftModel filledDraft(int shafts, int treadles) {
    DraftModel model = startupModel();
    for (int c = 0; c < warpPositions; ++c)
        model.draad[c] = {1 + c % 20, c % shafts};
    for (int p = 1; p < weftSlots; ++p)
        model.inslag[p] = {1 + (p * 7) % 20, treadleBit(p % treadles)};
    for (int k = 1; k <= 20; ++k)
        model.draadEigensch[k].colour = QStringLiteral("#%1").arg(k * 12, 6, 16, QLatin1Char('0'));
    return model;
}

} // namespace zelk
