#pragma once

#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QDate>
#include <QString>

namespace zelk {

class Dialogs;

// "PDF maken…": asks for a name and writes the draft's PDF there, reporting a failure through
// the dialogs. The dialog offers the pattern file's name with ".pdf", else starts beside the
// current file; the PDF names the pattern file on its first page. The designer's names stay as
// they were.
void makeDraftPdf(Dialogs &dialogs, const DraftModel &model, const Settings &settings,
                  const QString &patternFile, const QString &currentFile,
                  QDate date = QDate::currentDate());

} // namespace zelk
