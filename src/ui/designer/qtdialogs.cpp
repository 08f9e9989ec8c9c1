#include "qtdialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>

namespace zelk {

namespace {

QStringList filtersOf(const FileDialogRequest &request) {
    QStringList rows;
    for (const FileType &type : request.types)
        rows << QStringLiteral("%1 (*%2)").arg(type.label, type.extension);
    return rows;
}

// A progress dialog over the window that started the work; it keeps the window from taking
// clicks meanwhile, and lets the screen repaint as the work goes.
class ProgressDialogWork : public WorkProgress {
  public:
    ProgressDialogWork(QWidget *owner, const QString &title, const QString &label)
        : dialog_(label, QCoreApplication::translate("QtDialogs", "Annuleren"), 0, 0, owner) {
        dialog_.setWindowTitle(title);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(400);
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
    }

  protected:
    bool show(int done, int total) override {
        if (dialog_.maximum() != total)
            dialog_.setMaximum(total);
        // A modal dialog takes the events waiting, its "Annuleren" among them.
        dialog_.setValue(done);
        return !dialog_.wasCanceled();
    }

  private:
    QProgressDialog dialog_;
};

} // namespace

QString withTypeExtension(const QString &name, const QString &extension) {
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + extension;
}

bool QtDialogs::askOkCancel(const QString &title, const QString &question) {
    // The window that asks is the active one (the designer or the thread chooser): the box
    // belongs over it.
    QWidget *asker = QApplication::activeWindow() ? QApplication::activeWindow() : owner_.data();
    return QMessageBox::question(asker, title, question, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool QtDialogs::askYesNo(const QString &title, const QString &question) {
    QWidget *asker = QApplication::activeWindow() ? QApplication::activeWindow() : owner_.data();
    return QMessageBox::question(asker, title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

SaveChoice QtDialogs::askSaveChanges(const QString &question) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("+Zelk"), question, QMessageBox::NoButton,
                    owner_);
    QPushButton *save =
        box.addButton(QCoreApplication::translate("QtDialogs", "Bewaren"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QCoreApplication::translate("QtDialogs", "Niet bewaren"),
                                         QMessageBox::DestructiveRole);
    box.addButton(QCoreApplication::translate("QtDialogs", "Annuleren"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

ChangedFileChoice QtDialogs::askSaveChangedFile(const QString &question) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("+Zelk"), question, QMessageBox::NoButton,
                    owner_);
    QPushButton *save =
        box.addButton(QCoreApplication::translate("QtDialogs", "Bewaren"), QMessageBox::AcceptRole);
    QPushButton *saveAs = box.addButton(QCoreApplication::translate("QtDialogs", "Bewaar als…"),
                                        QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("QtDialogs", "Annuleren"),
                                        QMessageBox::RejectRole);
    // Overwriting someone else's change is never what a stray Enter should do.
    box.setDefaultButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return ChangedFileChoice::Save;
    if (box.clickedButton() == saveAs)
        return ChangedFileChoice::SaveAs;
    return ChangedFileChoice::Cancel;
}

QString QtDialogs::chooseFileToOpen(const FileDialogRequest &request) {
    return QFileDialog::getOpenFileName(owner_, request.title, request.initialPath,
                                        filtersOf(request).join(QStringLiteral(";;")));
}

QString QtDialogs::chooseFileToSave(const FileDialogRequest &request, FileType *chosenType) {
    // Built here rather than by getSaveFileName: the extension the dialog adds to a bare name
    // follows the type chosen, and the dialog's question about overwriting sees that name.
    QFileDialog dialog(owner_, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = filtersOf(request);
    dialog.setNameFilters(filters);
    const auto extensionOf = [&](const QString &filter) {
        const qsizetype index = filters.indexOf(filter);
        return index >= 0 ? request.types[index].extension : QString();
    };
    const auto followType = [&](const QString &filter) {
        dialog.setDefaultSuffix(extensionOf(filter).mid(1));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
    if (!filters.isEmpty())
        followType(filters.first());
    if (!request.initialPath.isEmpty()) {
        const QFileInfo start(request.initialPath);
        if (start.isDir()) {
            dialog.setDirectory(request.initialPath);
        } else {
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosenType && chosen >= 0)
        *chosenType = request.types[chosen];
    return withTypeExtension(dialog.selectedFiles().first(),
                             extensionOf(dialog.selectedNameFilter()));
}

void QtDialogs::showError(const QString &message) {
    QMessageBox::warning(owner_, QStringLiteral("+Zelk"), message);
}

std::optional<int> QtDialogs::askNumber(const QString &title, const QString &question, int value,
                                        int min, int max) {
    bool ok = false;
    const int number = QInputDialog::getInt(owner_, title, question, value, min, max, 1, &ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<QString> QtDialogs::askText(const QString &title, const QString &question,
                                          const QString &value) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner_, title, question, QLineEdit::Normal, value, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

void QtDialogs::showInformation(const QString &title, const QString &message) {
    QMessageBox::information(owner_, title, message);
}

PagesChoice QtDialogs::askPagesChoice(const QString &title, const QString &question,
                                      bool repeatOffered) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, owner_);
    QPushButton *repeat =
        repeatOffered ? box.addButton(QCoreApplication::translate("QtDialogs", "één herhaling"),
                                      QMessageBox::AcceptRole)
                      : nullptr;
    QPushButton *whole = box.addButton(QCoreApplication::translate("QtDialogs", "hele patroon"),
                                       QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("QtDialogs", "Annuleren"), QMessageBox::RejectRole);
    box.setDefaultButton(repeat ? repeat : whole);
    box.exec();
    if (repeat && box.clickedButton() == repeat)
        return PagesChoice::OneRepeat;
    return box.clickedButton() == whole ? PagesChoice::Whole : PagesChoice::Cancel;
}

std::unique_ptr<WorkProgress> QtDialogs::startWork(const QString &title, const QString &label) {
    return std::make_unique<ProgressDialogWork>(owner_.data(), title, label);
}

} // namespace zelk
