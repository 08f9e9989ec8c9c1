#include "qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace zelk {

namespace {

QString filterRow(const FileType &type) {
    return QStringLiteral("%1 (*%2)").arg(type.label, type.extension);
}

QString filterOf(const FileDialogRequest &request) {
    QStringList rows;
    for (const FileType &type : request.types)
        rows << filterRow(type);
    return rows.join(QStringLiteral(";;"));
}

} // namespace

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
    QPushButton *save = box.addButton(QStringLiteral("Bewaren"), QMessageBox::AcceptRole);
    QPushButton *discard =
        box.addButton(QStringLiteral("Niet bewaren"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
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
    QPushButton *save = box.addButton(QStringLiteral("Bewaren"), QMessageBox::AcceptRole);
    QPushButton *saveAs = box.addButton(QStringLiteral("Bewaar als…"), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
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
                                        filterOf(request));
}

QString QtDialogs::chooseFileToSave(const FileDialogRequest &request, FileType *chosenType) {
    QString chosenRow;
    const QString name = QFileDialog::getSaveFileName(owner_, request.title, request.initialPath,
                                                      filterOf(request), &chosenRow);
    if (chosenType)
        for (const FileType &type : request.types)
            if (filterRow(type) == chosenRow)
                *chosenType = type;
    return name;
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

void QtDialogs::showInformation(const QString &title, const QString &message) {
    QMessageBox::information(owner_, title, message);
}

} // namespace zelk
