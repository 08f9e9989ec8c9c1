#include "dialogfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zelk {

namespace {

const auto lastFolderKey = QStringLiteral("bestanden/laatstemap");

bool isFolder(const QString &path) {
    return !path.isEmpty() && path != QLatin1String("/") && QFileInfo(path).isDir();
}

bool namesFile(const QString &path) {
    return !path.isEmpty() && path != QLatin1String("/");
}

} // namespace

QString dialogStartPath(const QString &suggested, const QString &currentFile) {
    // A folder that has gone since is no place to start.
    if (namesFile(suggested) &&
        (isFolder(suggested) || isFolder(QFileInfo(suggested).absolutePath())))
        return suggested;
    if (namesFile(currentFile)) {
        const QString folder = QFileInfo(currentFile).absolutePath();
        if (isFolder(folder))
            return folder;
    }
    const QString last = QSettings().value(lastFolderKey).toString();
    if (isFolder(last))
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isFolder(documents) ? documents : QDir::homePath();
}

QString besidePatternFile(const QString &patternFile, const QString &extension) {
    if (!namesFile(patternFile))
        return {};
    const QFileInfo draftFile(patternFile);
    return draftFile.dir().filePath(draftFile.completeBaseName() + extension);
}

void rememberDialogFolder(const QString &chosenFile) {
    if (chosenFile.isEmpty())
        return;
    QSettings().setValue(lastFolderKey, QFileInfo(chosenFile).absolutePath());
}

} // namespace zelk
