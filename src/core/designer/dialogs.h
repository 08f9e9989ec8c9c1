#pragma once

#include "core/files/filetype.h"
#include "core/files/workprogress.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace zelk {

struct FileDialogRequest {
    QString title;
    QList<FileType> types;
    QString initialPath; // a folder or a file; empty for the dialog's own choice
};

// The answers to "Wijzigingen in ... bewaren?".
enum class SaveChoice { Save, Discard, Cancel };

// The answers to "Het bestand ... is intussen buiten +Zelk veranderd. Toch bewaren?".
enum class ChangedFileChoice { Save, SaveAs, Cancel };

// The answers to "Het patroon beslaat ... bladzijden": one repeat of threading and treadling,
// the whole draft, or nothing.
enum class PagesChoice { OneRepeat, Whole, Cancel };

// Every question and file dialog goes through here: the windows answer with message boxes and
// file dialogs, tests with scripted answers. The core never opens a dialog itself.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual bool askOkCancel(const QString &title, const QString &question) = 0;
    virtual bool askYesNo(const QString &title, const QString &question) = 0;
    // "Bewaren", "Niet bewaren" or "Annuleren".
    virtual SaveChoice askSaveChanges(const QString &question) = 0;
    // "Bewaren", "Bewaar als…" or "Annuleren".
    virtual ChangedFileChoice askSaveChangedFile(const QString &question) = 0;
    // The chosen full path with "/" between folders, or the empty text when cancelled.
    virtual QString chooseFileToOpen(const FileDialogRequest &request) = 0;
    // The same; `chosenType`, when given, gets the type row the user chose, if the dialog tells.
    virtual QString chooseFileToSave(const FileDialogRequest &request,
                                     FileType *chosenType = nullptr) = 0;
    virtual void showError(const QString &message) = 0;
    // A whole number from min to max, offered as `value` first; empty when cancelled.
    virtual std::optional<int> askNumber(const QString &title, const QString &question, int value,
                                         int min, int max) = 0;
    // A line of text, offered as `value` first; empty when cancelled.
    virtual std::optional<QString> askText(const QString &title, const QString &question,
                                           const QString &value) = 0;
    // A result to read, not a fault.
    virtual void showInformation(const QString &title, const QString &message) = 0;
    // "één herhaling" (when `repeatOffered`), "hele patroon" or "Annuleren".
    virtual PagesChoice askPagesChoice(const QString &title, const QString &question,
                                       bool repeatOffered) = 0;
    // Shows long work going on, with "Annuleren", until the progress is destroyed; null where
    // nobody watches.
    virtual std::unique_ptr<WorkProgress> startWork(const QString &title, const QString &label) {
        Q_UNUSED(title);
        Q_UNUSED(label);
        return nullptr;
    }
};

} // namespace zelk
