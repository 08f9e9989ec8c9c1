#pragma once

#include "core/files/draftpages.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <QString>

namespace zelk {

// A4 upright with 15 mm margins: the page every PDF of a draft is laid out on.
QPageLayout draftPdfPageLayout();

// The whole PDF document of the draft, or nothing when it could not be made.
QByteArray draftPdf(const DraftModel &model, const Settings &settings, const DraftPageInfo &info);

// Writes the draft's PDF through a save file: on failure an existing file of that name stays
// whole and *error holds a Dutch message.
bool writeDraftPdf(const QString &fileName, const DraftModel &model, const Settings &settings,
                   const DraftPageInfo &info, QString *error);

} // namespace zelk
