#pragma once

#include "designer/dialogs.h"

namespace zelk {

// Benchmarks time the work, never a dialog: every question is cancelled.
class NoDialogs : public Dialogs {
  public:
    bool askOkCancel(const QString &, const QString &) override { return false; }
    QString chooseFileToOpen(const FileDialogRequest &) override { return {}; }
    QString chooseFileToSave(const FileDialogRequest &) override { return {}; }
    void showError(const QString &) override {}
};

} // namespace zelk
