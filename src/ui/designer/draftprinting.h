#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/files/draftpages.h"
#include "core/model/draftmodel.h"

class QPrinter;
class QWidget;

namespace zelk {

class Dialogs;
class WorkProgress;

// "Afdrukken…": the draft's pages in a print preview, on the printer's own page size turned as
// the draft fits best, printed from there; a draft of many pages asks first whether one repeat
// will do, the work shows with "Annuleren", and a printer that fails is reported through the
// dialogs.
void printDraft(QWidget *parent, Dialogs &dialogs, const DraftModel &model,
                const Settings &settings, const QString &patternFile);

// Lays the pages out for the printer's page and paints the range its print dialog chose.
// Long work shows on the progress, when one is given, and stops with it.
bool paintDraftOnPrinter(QPrinter &printer, const DraftModel &model, const Settings &settings,
                         const DraftPageInfo &info, WorkProgress *progress = nullptr);

} // namespace zelk
