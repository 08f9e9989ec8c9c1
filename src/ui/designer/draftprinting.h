#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/files/draftpages.h"
#include "core/model/draftmodel.h"

class QPrinter;
class QWidget;

namespace zelk {

class Dialogs;

// "Afdrukken…": the draft's pages in a print preview, on the printer's own page size, printed
// from there; a printer that fails is reported through the dialogs.
void printDraft(QWidget *parent, Dialogs &dialogs, const DraftModel &model,
                const Settings &settings, const QString &patternFile);

// Lays the pages out for the printer's page and paints the range its print dialog chose.
bool paintDraftOnPrinter(QPrinter &printer, const DraftModel &model, const Settings &settings,
                         const DraftPageInfo &info);

} // namespace zelk
