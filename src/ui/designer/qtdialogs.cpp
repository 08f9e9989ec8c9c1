#include "qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace zelk {

namespace {

QString filterOf(const FileDialogRequest &request) {
    QStringList rows;
    for (const FileType &type : request.types)
        rows << QStringLiteral("%1 (*%2)").arg(type.label, type.extension);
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

QString QtDialogs::chooseFileToOpen(const FileDialogRequest &request) {
    return QFileDialog::getOpenFileName(owner_, request.title, request.initialPath,
                                        filterOf(request));
}

QString QtDialogs::chooseFileToSave(const FileDialogRequest &request) {
    return QFileDialog::getSaveFileName(owner_, request.title, request.initialPath,
                                        filterOf(request));
}

void QtDialogs::showError(const QString &message) {
    QMessageBox::warning(owner_, QStringLiteral("+Zelk"), message);
}

} // namespace zelk
