#pragma once

#include "core/designer/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace zelk {

// The name typed in a save dialog, with the chosen type's extension (".kzpp") added when the
// name has none; a name with an extension of its own stays as typed, for the command to judge.
QString withTypeExtension(const QString &name, const QString &extension);

// Message boxes and file dialogs for the real windows.
class QtDialogs : public Dialogs {
  public:
    void setOwner(QWidget *owner) { owner_ = owner; }

    bool askOkCancel(const QString &title, const QString &question) override;
    bool askYesNo(const QString &title, const QString &question) override;
    SaveChoice askSaveChanges(const QString &question) override;
    ChangedFileChoice askSaveChangedFile(const QString &question) override;
    QString chooseFileToOpen(const FileDialogRequest &request) override;
    QString chooseFileToSave(const FileDialogRequest &request,
                             FileType *chosenType = nullptr) override;
    void showError(const QString &message) override;
    std::optional<int> askNumber(const QString &title, const QString &question, int value, int min,
                                 int max) override;
    std::optional<QString> askText(const QString &title, const QString &question,
                                   const QString &value) override;
    void showInformation(const QString &title, const QString &message) override;
    PagesChoice askPagesChoice(const QString &title, const QString &question,
                               bool repeatOffered) override;
    std::unique_ptr<WorkProgress> startWork(const QString &title, const QString &label) override;

  private:
    QPointer<QWidget> owner_;
};

} // namespace zelk
