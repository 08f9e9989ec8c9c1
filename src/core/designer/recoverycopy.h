#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace zelk {

class DraftDocument;
class Patroonvormer;

// Keeps a copy of a draft with unsaved changes in a folder of its own, so that a crash or a
// power cut loses at most the last half minute. Each running program has its own copy, locked
// while it runs; a clean exit, a save or a draft without changes removes it.
class RecoveryCopy : public QObject {
    Q_OBJECT

  public:
    static constexpr int defaultInterval = 30000; // ms

    // `id` tells the copies of programs running at once apart; by default the process id.
    RecoveryCopy(Patroonvormer &designer, const QString &folder, int interval = defaultInterval,
                 const QString &id = QString());
    ~RecoveryCopy() override;

    // The copy's file, whether or not it exists now.
    QString path() const;
    // Writes the copy now if the draft has changes since the last one; removes it when the
    // draft has nothing unsaved. The timer calls it.
    void keep();

    // Offers a copy that a program left behind when it ended without cleaning up (never one
    // that a running program holds): "yes" opens it as a changed, unsaved draft, "no" deletes
    // it. True when a copy was taken back.
    static bool offerLeftBehind(Patroonvormer &designer, const QString &folder);
    // The folder the program keeps its copies in.
    static QString standardFolder();

  private:
    void remove();

    Patroonvormer &designer_;
    DraftDocument &document_;
    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    bool changed_ = true; // a draft changed before the copy was set up is written too
};

} // namespace zelk
