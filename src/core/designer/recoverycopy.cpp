#include "recoverycopy.h"

#include "core/designer/dialogs.h"
#include "core/designer/draftdocument.h"
#include "core/designer/filefailure.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfile.h"
#include "core/files/draftfilereader.h"
#include "core/files/draftfilewriter.h"
#include "core/files/regularfile.h"
#include "core/files/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>

namespace zelk {

namespace {

const auto copyPrefix = QStringLiteral("herstel-");
const char *const offerTitle = QT_TRANSLATE_NOOP("RecoveryCopy", "+Zelk   herstel");
const char *const offerQuestion = QT_TRANSLATE_NOOP(
    "RecoveryCopy", "Er is een niet-bewaard ontwerp van %1 gevonden. Terughalen?");
const char *const cannotKeep = QT_TRANSLATE_NOOP(
    "RecoveryCopy", "Er kan geen herstelkopie bewaard worden in %1 (%2); bewaar zelf geregeld.");

// Beside each copy: the file name and the project name the draft had, and the fingerprint of
// what that file held, one a line.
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

struct CopyNames {
    QString fileName;
    QString projectName;
    QByteArray fileDigest;
};

CopyNames namesOf(const QString &copy) {
    // Read as any file the program did not write this run: a pipe in its place never waits.
    const ReadResult<QByteArray> file = RegularFile().read(namesPath(copy), 64 * 1024);
    if (!file.ok())
        return {};
    const QStringList lines = QString::fromUtf8(file.value()).split(QLatin1Char('\n'));
    return {lines.value(0), lines.value(1), QByteArray::fromHex(lines.value(2).toLatin1())};
}

// "sjaal (sjaal.kzpp), 16 december 2026, 11:06": what the weaver knows the draft by.
QString describe(const CopyNames &names, const QDateTime &when) {
    const QString time =
        //: The language the date is written in, as a locale name.
        QLocale(QCoreApplication::translate("RecoveryCopy", "nl_NL"))
            .toString(when, QStringLiteral("d MMMM yyyy, HH:mm"));
    if (names.projectName.isEmpty())
        return time;
    // The project name keeps the dot before the extension; the weaver's own name has none.
    QString project = names.projectName;
    if (project.endsWith(QLatin1Char('.')))
        project.chop(1);
    const bool saved = !names.fileName.isEmpty() && names.fileName != QLatin1String("/");
    const QString file = saved ? QFileInfo(names.fileName).fileName()
                               : QCoreApplication::translate("RecoveryCopy", "nog niet bewaard");
    return QStringLiteral("%1 (%2), %3").arg(project, file, time);
}

} // namespace

RecoveryCopy::RecoveryCopy(Patroonvormer &designer, const QString &folder, int delay,
                           const QString &id)
    : designer_(designer), document_(designer.document()), folder_(folder),
      id_(id.isEmpty() ? QString::number(QCoreApplication::applicationPid()) : id), delay_(delay) {
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(lockPath(path()));
    lock_->tryLock(0);
    timer_.setSingleShot(true);
    connect(&document_.history(), &QUndoStack::indexChanged, this, [this] {
        changed_ = true;
        schedule();
    });
    connect(&document_.history(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean) {
            remove();
            return;
        }
        changed_ = true;
        schedule();
    });
    connect(&timer_, &QTimer::timeout, this, &RecoveryCopy::keep);
    if (document_.isModified())
        schedule();
}

RecoveryCopy::~RecoveryCopy() {
    remove();
}

QString RecoveryCopy::path() const {
    return QDir(folder_).filePath(copyPrefix + id_ + patternExtension);
}

void RecoveryCopy::schedule() {
    if (!waiting_.isValid())
        waiting_.start();
    // A long stream of changes would push the copy off for ever: after the longest wait the
    // timer runs out instead of starting again.
    if (timer_.isActive() && waiting_.elapsed() >= longestWait)
        return;
    // Never more often than writing costs, on a slow disk.
    timer_.start(int(std::max<qint64>(delay_, lastCost_)));
}

void RecoveryCopy::keep() {
    timer_.stop();
    waiting_.invalidate();
    if (!document_.isModified()) {
        remove();
        return;
    }
    if (!changed_)
        return;
    QElapsedTimer cost;
    cost.start();
    // Through the one save path: a copy cut short by a full disk never replaces a good one.
    const QByteArray names =
        (designer_.filename() + QLatin1Char('\n') + document_.model().projnaam + QLatin1Char('\n') +
         QString::fromLatin1(designer_.fileDigest().toHex()) + QLatin1Char('\n'))
            .toUtf8();
    SaveFile file;
    const bool kept =
        file.write(path(),
                   DraftFileWriter::text(DraftFileKind::Pattern, document_.settings(),
                                         document_.model(), document_.state().blocks.get())) &&
        file.write(namesPath(path()), names);
    lastCost_ = cost.elapsed();
    if (kept) {
        changed_ = false;
        return;
    }
    // Said once: the weaver goes on working, and saves by hand.
    if (!told_) {
        told_ = true;
        showFileFailure(
            designer_.dialogs(), FileAction::Write,
            QCoreApplication::translate("RecoveryCopy", cannotKeep).arg(folder_, file.reason()));
    }
}

void RecoveryCopy::remove() {
    removeCopyFiles(path());
    changed_ = true;
}

QString RecoveryCopy::standardFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("herstel"));
}

void RecoveryCopy::removeAbandonedLocks() const {
    const QFileInfoList locks = QDir(folder_).entryInfoList(
        {copyPrefix + QLatin1Char('*') + QStringLiteral(".lock")}, QDir::Files);
    for (const QFileInfo &info : locks) {
        const QString copy = info.filePath().chopped(5) + patternExtension;
        if (copy == path() || QFile::exists(copy))
            continue;
        // Taken only when its program is gone; letting go of it deletes it.
        QLockFile lock(info.filePath());
        lock.tryLock(0);
    }
}

bool RecoveryCopy::offerLeftBehind() {
    removeAbandonedLocks();
    const QFileInfoList copies = QDir(folder_).entryInfoList(
        {copyPrefix + QLatin1Char('*') + patternExtension}, QDir::Files, QDir::Time);
    for (const QFileInfo &copy : copies) {
        if (copy.filePath() == path())
            continue;
        // A copy whose lock can be had belongs to no running program. Letting go of the lock
        // deletes it, whatever becomes of the copy.
        QLockFile lock(lockPath(copy.filePath()));
        if (!lock.tryLock(0))
            continue;
        // A copy that cannot be read is kept for another try, never thrown away unasked, and
        // hides no other.
        const ReadResult<DraftFileContent> read = DraftFileReader::read(copy.filePath());
        if (!read.ok() || read.value().kind != DraftFileKind::Pattern)
            continue;
        const DraftFileContent &content = read.value();
        const CopyNames names = namesOf(copy.filePath());
        if (!designer_.dialogs().askYesNo(QCoreApplication::translate("RecoveryCopy", offerTitle),
                                          QCoreApplication::translate("RecoveryCopy", offerQuestion)
                                              .arg(describe(names, copy.lastModified())))) {
            removeCopyFiles(copy.filePath());
            continue;
        }
        designer_.recoverDraft(content, names.fileName, names.projectName, names.fileDigest);
        // From now on this program's own copy holds the draft: it goes when the draft is saved,
        // discarded or replaced, and stays while the draft is unsaved.
        removeCopyFiles(path());
        if (QFile::rename(copy.filePath(), path()))
            QFile::rename(namesPath(copy.filePath()), namesPath(path()));
        return true;
    }
    return false;
}

} // namespace zelk
