#include "recoverycopy.h"

#include "designer/dialogs.h"
#include "designer/draftdocument.h"
#include "designer/patroonvormer.h"
#include "files/draftfile.h"
#include "files/draftfilereader.h"
#include "files/draftfilewriter.h"
#include "files/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace zelk {

namespace {

const auto copyPrefix = QStringLiteral("herstel-");
const auto offerTitle = QStringLiteral("+Zelk   herstel");
const auto offerQuestion =
    QStringLiteral("Er is een niet-bewaard ontwerp van %1 gevonden. Terughalen?");

// Beside each copy: the file name and the project name the draft had, one a line.
QString namesPath(const QString &copy) {
    return copy.chopped(patternExtension.size()) + QStringLiteral(".namen");
}
QString lockPath(const QString &copy) {
    return copy.chopped(patternExtension.size()) + QStringLiteral(".lock");
}

void removeCopyFiles(const QString &copy) {
    QFile::remove(copy);
    QFile::remove(namesPath(copy));
}

} // namespace

RecoveryCopy::RecoveryCopy(Patroonvormer &designer, const QString &folder, int interval,
                           const QString &id)
    : designer_(designer), document_(designer.document()), folder_(folder),
      id_(id.isEmpty() ? QString::number(QCoreApplication::applicationPid()) : id) {
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(lockPath(path()));
    lock_->tryLock(0);
    connect(&document_.history(), &QUndoStack::indexChanged, this, [this] { changed_ = true; });
    connect(&document_.history(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean)
            remove();
        else
            changed_ = true;
    });
    connect(&timer_, &QTimer::timeout, this, &RecoveryCopy::keep);
    timer_.start(interval);
}

RecoveryCopy::~RecoveryCopy() {
    remove();
}

QString RecoveryCopy::path() const {
    return QDir(folder_).filePath(copyPrefix + id_ + patternExtension);
}

void RecoveryCopy::keep() {
    if (!document_.isModified()) {
        remove();
        return;
    }
    if (!changed_)
        return;
    // Through the one save path: a copy cut short by a full disk never replaces a good one.
    const QByteArray names =
        (designer_.filename() + QLatin1Char('\n') + document_.model().projnaam + QLatin1Char('\n'))
            .toUtf8();
    SaveFile file;
    if (file.write(path(), DraftFileWriter::text(DraftFileKind::Pattern, document_.settings(),
                                                 document_.model())) &&
        file.write(namesPath(path()), names))
        changed_ = false;
}

void RecoveryCopy::remove() {
    removeCopyFiles(path());
    changed_ = true;
}

QString RecoveryCopy::standardFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("herstel"));
}

bool RecoveryCopy::offerLeftBehind(Patroonvormer &designer, const QString &folder) {
    const QFileInfoList copies = QDir(folder).entryInfoList(
        {copyPrefix + QLatin1Char('*') + patternExtension}, QDir::Files, QDir::Time);
    for (const QFileInfo &copy : copies) {
        // A copy whose lock can be had belongs to no running program.
        QLockFile lock(lockPath(copy.filePath()));
        if (!lock.tryLock(0))
            continue;
        const QString when =
            QLocale(QLocale::Dutch)
                .toString(copy.lastModified(), QStringLiteral("d MMMM yyyy, HH:mm"));
        const bool wanted = designer.dialogs().askYesNo(offerTitle, offerQuestion.arg(when));
        bool taken = false;
        if (wanted) {
            QFile namesFile(namesPath(copy.filePath()));
            QStringList names;
            if (namesFile.open(QIODevice::ReadOnly))
                names = QString::fromUtf8(namesFile.readAll()).split(QLatin1Char('\n'));
            taken = designer.recoverDraft(copy.filePath(), names.value(0), names.value(1));
            // A copy that cannot be read is kept for another try, never thrown away unasked.
            if (!taken)
                return false;
        }
        removeCopyFiles(copy.filePath());
        lock.unlock();
        QFile::remove(lockPath(copy.filePath()));
        return taken;
    }
    return false;
}

} // namespace zelk
