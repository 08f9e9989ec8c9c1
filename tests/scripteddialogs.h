#pragma once

#include "core/designer/dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace zelk {

// Answers the program's questions and file dialogs from a script, and records what was asked.
class ScriptedDialogs : public Dialogs {
  public:
    std::deque<bool> answers;      // OK is true; an empty script answers Cancel
    std::deque<QString> fileNames; // an empty script cancels
    QStringList questions;         // "title|question"
    QList<FileDialogRequest> requests;
    QStringList errors;
    struct NumberQuestion {
        QString title, question;
        int value, min, max;
    };
    std::deque<std::optional<int>> numbers; // an empty script cancels
    QList<NumberQuestion> numberQuestions;
    struct TextQuestion {
        QString title, question, value;
    };
    std::deque<std::optional<QString>> texts; // an empty script cancels
    QList<TextQuestion> textQuestions;
    QStringList messages;                             // "title|message"
    std::deque<SaveChoice> saveChoices;               // an empty script answers "Annuleren"
    std::deque<ChangedFileChoice> changedFileChoices; // an empty script answers "Annuleren"
    // Labels of the type rows chosen in save dialogs; an empty script tells no type.
    std::deque<QString> chosenTypes;
    std::deque<PagesChoice> pagesChoices; // an empty script answers "Annuleren"
    // Long work shown: "title|label", and each step as "done/total".
    QStringList works;
    QStringList workSteps;
    // The weaver presses "Annuleren" when this many steps have been shown; never when empty.
    std::optional<int> stopWorkAfter;
    // Runs as each question or message comes, before it is answered.
    std::function<void()> whenAsked;

    bool askOkCancel(const QString &title, const QString &question) override {
        asked();
        questions << title + QLatin1Char('|') + question;
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool askYesNo(const QString &title, const QString &question) override {
        return askOkCancel(title, question);
    }
    SaveChoice askSaveChanges(const QString &question) override {
        asked();
        questions << QStringLiteral("+Zelk|") + question;
        if (saveChoices.empty())
            return SaveChoice::Cancel;
        const SaveChoice choice = saveChoices.front();
        saveChoices.pop_front();
        return choice;
    }
    ChangedFileChoice askSaveChangedFile(const QString &question) override {
        asked();
        questions << QStringLiteral("+Zelk|") + question;
        if (changedFileChoices.empty())
            return ChangedFileChoice::Cancel;
        const ChangedFileChoice choice = changedFileChoices.front();
        changedFileChoices.pop_front();
        return choice;
    }
    QString chooseFileToOpen(const FileDialogRequest &request) override { return next(request); }
    QString chooseFileToSave(const FileDialogRequest &request,
                             FileType *chosenType = nullptr) override {
        if (chosenType && !chosenTypes.empty()) {
            for (const FileType &type : request.types)
                if (type.label == chosenTypes.front())
                    *chosenType = type;
            chosenTypes.pop_front();
        }
        return next(request);
    }
    void showError(const QString &message) override {
        asked();
        errors << message;
    }
    std::optional<int> askNumber(const QString &title, const QString &question, int value, int min,
                                 int max) override {
        numberQuestions << NumberQuestion{title, question, value, min, max};
        if (numbers.empty())
            return std::nullopt;
        const std::optional<int> answer = numbers.front();
        numbers.pop_front();
        return answer;
    }
    std::optional<QString> askText(const QString &title, const QString &question,
                                   const QString &value) override {
        textQuestions << TextQuestion{title, question, value};
        if (texts.empty())
            return std::nullopt;
        // Moved out as a plain text: GCC takes a copied optional text for uninitialised.
        const bool cancelled = !texts.front().has_value();
        QString answer = cancelled ? QString() : std::move(*texts.front());
        texts.pop_front();
        return cancelled ? std::nullopt : std::optional<QString>(std::move(answer));
    }
    void showInformation(const QString &title, const QString &message) override {
        asked();
        messages << title + QLatin1Char('|') + message;
    }

    PagesChoice askPagesChoice(const QString &title, const QString &question,
                               bool repeatOffered) override {
        asked();
        questions << title + QLatin1Char('|') + question;
        if (pagesChoices.empty())
            return PagesChoice::Cancel;
        PagesChoice choice = pagesChoices.front();
        pagesChoices.pop_front();
        return choice == PagesChoice::OneRepeat && !repeatOffered ? PagesChoice::Cancel : choice;
    }
    std::unique_ptr<WorkProgress> startWork(const QString &title, const QString &label) override {
        works << title + QLatin1Char('|') + label;
        return std::make_unique<Work>(*this);
    }

  private:
    class Work : public WorkProgress {
      public:
        explicit Work(ScriptedDialogs &dialogs) : dialogs_(dialogs) {}

      protected:
        bool show(int done, int total) override {
            dialogs_.workSteps << QStringLiteral("%1/%2").arg(done).arg(total);
            return !dialogs_.stopWorkAfter || dialogs_.workSteps.size() < *dialogs_.stopWorkAfter;
        }

      private:
        ScriptedDialogs &dialogs_;
    };

    void asked() const {
        if (whenAsked)
            whenAsked();
    }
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
