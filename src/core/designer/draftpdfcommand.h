#pragma once

#include "model/draftmodel.h"
#include "model/settings.h"

#include <QDate>
#include <QString>

namespace zelk {

class Dialogs;

// "PDF maken…": asks for a name and writes the draft's PDF there, reporting a failure through
// the dialogs. The draft's own file name stays as it was; the PDF names it on its first page.
void makeDraftPdf(Dialogs &dialogs, const DraftModel &model, const Settings &settings,
                  const QString &filename, QDate date = QDate::currentDate());

} // namespace zelk
