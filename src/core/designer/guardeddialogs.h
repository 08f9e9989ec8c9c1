#pragma once

#include "core/designer/dialogs.h"

namespace zelk {

// The designer's dialogs, which know when one of them is open: a click that reaches the draft
// while a box waits for an answer, or that was queued behind it, is not taken.
class GuardedDialogs : public Dialogs {
  public:
    explicit GuardedDialogs(Dialogs &dialogs) : dialogs_(dialogs) {}

    bool open() const { return open_ > 0; }

    bool askOkCancel(const QString &title, const QString &question) override {
        const Open box(*this);
        return dialogs_.askOkCancel(title, question);
    }
    bool askYesNo(const QString &title, const QString &question) override {
        const Open box(*this);
        return dialogs_.askYesNo(title, question);
    }
    SaveChoice askSaveChanges(const QString &question) override {
        const Open box(*this);
        return dialogs_.askSaveChanges(question);
    }
    ChangedFileChoice askSaveChangedFile(const QString &question) override {
        const Open box(*this);
        return dialogs_.askSaveChangedFile(question);
    }
    QString chooseFileToOpen(const FileDialogRequest &request) override {
        const Open box(*this);
        return dialogs_.chooseFileToOpen(request);
    }
    QString chooseFileToSave(const FileDialogRequest &request,
                             FileType *chosenType = nullptr) override {
        const Open box(*this);
        return dialogs_.chooseFileToSave(request, chosenType);
    }
    void showError(const QString &message) override {
        const Open box(*this);
        dialogs_.showError(message);
    }
    std::optional<int> askNumber(const QString &title, const QString &question, int value, int min,
                                 int max) override {
        const Open box(*this);
        return dialogs_.askNumber(title, question, value, min, max);
    }
    std::optional<QString> askText(const QString &title, const QString &question,
                                   const QString &value) override {
        const Open box(*this);
        return dialogs_.askText(title, question, value);
    }
    void showInformation(const QString &title, const QString &message) override {
        const Open box(*this);
        dialogs_.showInformation(title, message);
    }
    PagesChoice askPagesChoice(const QString &title, const QString &question,
                               bool repeatOffered) override {
        const Open box(*this);
        return dialogs_.askPagesChoice(title, question, repeatOffered);
    }
    std::unique_ptr<WorkProgress> startWork(const QString &title, const QString &label) override {
        return dialogs_.startWork(title, label);
    }

  private:
    class Open {
      public:
        explicit Open(GuardedDialogs &d) : d_(d) { ++d_.open_; }
        ~Open() { --d_.open_; }
        Open(const Open &) = delete;
        Open &operator=(const Open &) = delete;

      private:
        GuardedDialogs &d_;
    };

    Dialogs &dialogs_;
    int open_ = 0;
};

} // namespace zelk
