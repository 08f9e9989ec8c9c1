#pragma once

#include "core/files/loomplanpart.h"
#include "core/model/draftmodel.h"
#include "core/model/treadlingmode.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

namespace zelk {

inline const auto rtfExtension = QStringLiteral(".rtf");

// The description of a draft that the weaver prints and takes to the loom: the threading in
// numbered blocks, the tie-up, the treadling and the shafts each pick lifts, laid out in fixed
// columns for a monospaced font. As RTF it also holds a legend of the threads in their colours.
class DraftPrintout {
  public:
    enum class Form { Rtf, PlainText };

    // RTF only for a name ending exactly in ".rtf"; every other name gets plain text.
    static Form formFor(const QString &fileName);

    // Where the mode shows no tie-up, the tie-up, the treadling and the lift list give way to
    // the liftplan: per pick the shafts that rise. After it all comes the warping plan of the
    // ends shown, and the sleying plan where `loom` has one; last the profile kept with the
    // draft, where `loom` has one.
    DraftPrintout(const DraftModel &model, int aantalschachten, int aantaltrappers,
                  TreadlingMode mode = {}, LoomPlanInfo loom = {});

    // The items of the document in order. Each is written followed by one line end; "\n"
    // inside an item is a line end of its own.
    QStringList tekstregel(Form form) const;

    // The file's bytes, with the platform's line end: RTF is pure ASCII (other characters of
    // the project name become Unicode escapes), plain text is UTF-8.
    QByteArray document(Form form) const;

    // The character tables. A thread is shown by its letter ("_" for the empty thread, no "J");
    // cijf2 and cijf3 give a number left-aligned in two and three characters. Numbers past the
    // tables (end 401) are written the same way.
    static QChar draadletter(int thread);
    static QString cijf2(int n);
    static QString cijf3(int n);

  private:
    const DraftModel &model_;
    int aantalschachten_;
    int aantaltrappers_;
    TreadlingMode mode_;
    LoomPlanInfo loom_;
};

// The line end of the system's own text files, which the printouts and sheets are.
#ifdef Q_OS_WIN
inline constexpr QLatin1String platformLineEnd("\r\n");
#else
inline constexpr QLatin1String platformLineEnd("\n");
#endif

// Text for an RTF document: its syntax characters escaped, and characters outside ASCII as
// Unicode escapes, so the document stays ASCII.
QString rtfEscaped(const QString &text);

// Writes the printout in the form the name asks for.
class DraftPrintoutWriter {
  public:
    // Writes through SaveFile, so a failure leaves any old file whole. Returns false and sets
    // errorString() on failure.
    bool write(const QString &fileName, const DraftModel &model, const Settings &settings,
               const LoomPlanInfo &loom = {});
    // A Dutch message naming the file, for the user.
    const QString &errorString() const { return error_; }

  private:
    QString error_;
};

} // namespace zelk
