#pragma once

#include <QString>

namespace zelk {

// Where a file dialog starts: at `suggested` when the command names a file in a folder that is
// still there, else in the folder of the current file, else in the folder last chosen in any
// file dialog, else in the user's documents. Never in the root folder "/", which a user cannot
// write to.
QString dialogStartPath(const QString &suggested, const QString &currentFile);

// The name a save dialog offers for what is made of the draft: the pattern file's, with the
// extension given, in its folder; empty while no pattern file holds the draft.
QString besidePatternFile(const QString &patternFile, const QString &extension);

// Remembers the folder of a chosen file, between runs, for the next dialog without a current
// file. A cancelled dialog (the empty text) changes nothing.
void rememberDialogFolder(const QString &chosenFile);

} // namespace zelk
