#pragma once

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace zelk {

class DraftDocument;
class Patroonvormer;

// Keeps a copy of a draft with unsaved changes in a folder of its own, so that a crash or a
// power cut loses at most the last few seconds. Each running program has its own copy, locked
// while it runs; a clean exit, a save or a draft without changes removes it.
class RecoveryCopy : public QObject {
    Q_OBJECT

  public:
    // The copy follows a burst of changes this long after its last one.
    static constexpr int defaultDelay = 2000; // ms
    // A stream of changes without a pause is still kept at least this often.
    static constexpr int longestWait = 10000; // ms

    // `id` tells the copies of programs running at once apart; by default the process id.
    RecoveryCopy(Patroonvormer &designer, const QString &folder, int delay = defaultDelay,
                 const QString &id = QString());
    ~RecoveryCopy() override;

    // The copy's file, whether or not it exists now.
    QString path() const;
    // Writes the copy now if the draft has changes since the last one; removes it when the
    // draft has nothing unsaved. The timer calls it. When the copy cannot be written, the weaver
    // is told once a run.
    void keep();

    // Offers the copies that programs left behind when they ended without cleaning up (never one
    // that a running program holds), newest first, each named by its draft's project, file and
    // time. "Yes" takes the draft back as a changed, unsaved draft, which this program's copy
    // then keeps until it is saved or set aside, and ends the offer; "no" deletes that copy and
    // goes on to the next. A copy that cannot be read stays for another try, and locks that
    // their programs left behind go. True when a draft was taken back.
    bool offerLeftBehind();
    // The folder the program keeps its copies in.
    static QString standardFolder();

  private:
    void remove();
    // A change: the copy follows once the changes pause, or after the longest wait.
    void schedule();
    // Removes locks whose programs are gone and that guard no copy.
    void removeAbandonedLocks() const;

    Patroonvormer &designer_;
    DraftDocument &document_;
    QString folder_;
    QString id_;
    int delay_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    QElapsedTimer waiting_; // since the first change the copy does not hold yet
    qint64 lastCost_ = 0;   // ms the last write took
    bool changed_ = true;   // a draft changed before the copy was set up is written too
    bool told_ = false;     // the weaver knows that no copy can be kept
};

} // namespace zelk
