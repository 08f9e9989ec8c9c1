#include "qtdialogs.h"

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
    return QMessageBox::question(owner_, title, question, QMessageBox::Ok | QMessageBox::Cancel) ==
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
