#pragma once

#include "core/files/draftpages.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QDate>
#include <QString>

#include <functional>

namespace zelk {

class Dialogs;

// A draft of more pages than this asks first whether one repeat will do.
inline constexpr int pagesWithoutAsking = 50;

// For pages of more than pagesWithoutAsking, asks whether to make one repeat of threading and
// treadling, the whole draft or nothing, and sets `info.oneRepeat` for one repeat; false when
// the weaver cancels. `pagesFor` lays the pages out for the info given.
bool choosePagesToMake(Dialogs &dialogs, const QString &title, DraftPageInfo &info,
                       const std::function<DraftPages(const DraftPageInfo &)> &pagesFor);

// "PDF maken…": asks for a name and writes the draft's PDF there, showing the work going on and
// reporting a failure through the dialogs; a draft of many pages asks first (see
// choosePagesToMake). The dialog offers the pattern file's name with ".pdf", else starts beside
// the current file; the PDF names the pattern file on its first page. The designer's names stay
// as they were.
void makeDraftPdf(Dialogs &dialogs, const DraftModel &model, const Settings &settings,
                  const QString &patternFile, const QString &currentFile,
                  QDate date = QDate::currentDate(), const LoomPlanInfo &loom = {});

} // namespace zelk
