#pragma once

#include "designer/dialogs.h"

#include <QStringList>

#include <deque>

namespace zelk {

// Answers the program's questions and file dialogs from a script, and records what was asked.
class ScriptedDialogs : public Dialogs {
  public:
    std::deque<bool> answers;      // OK is true; an empty script answers Cancel
    std::deque<QString> fileNames; // an empty script cancels
    QStringList questions;         // "title|question"
    QList<FileDialogRequest> requests;
    QStringList errors;

    bool askOkCancel(const QString &title, const QString &question) override {
        questions << title + QLatin1Char('|') + question;
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString chooseFileToOpen(const FileDialogRequest &request) override { return next(request); }
    QString chooseFileToSave(const FileDialogRequest &request) override { return next(request); }
    void showError(const QString &message) override { errors << message; }

  private:
    QString next(const FileDialogRequest &request) {
        requests << request;
        if (fileNames.empty())
            return {};
        QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

} // namespace zelk
