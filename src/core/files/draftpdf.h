#pragma once

#include "core/files/draftpages.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <QString>

namespace zelk {

class WorkProgress;

// A4 with 15 mm margins, upright or lying: the page every PDF of a draft is laid out on.
QPageLayout draftPdfPageLayout(QPageLayout::Orientation orientation = QPageLayout::Portrait);

// The draft's pages in a PDF: upright or lying and the cell size chosen as DraftPages::fitsBetter
// says, upright where both fit alike.
struct DraftPdfLayout {
    QPageLayout page;
    DraftPages pages;
};
DraftPdfLayout draftPdfLayout(const DraftModel &model, const Settings &settings,
                              const DraftPageInfo &info);

// The whole PDF document of the draft, or nothing when it could not be made or the progress,
// given, was stopped.
QByteArray draftPdf(const DraftModel &model, const Settings &settings, const DraftPageInfo &info,
                    WorkProgress *progress = nullptr);

// Writes the draft's PDF.
class DraftPdfWriter {
  public:
    // Writes through SaveFile, so a failure leaves any old file whole. Returns false and sets
    // errorString() on failure; stopped through the progress, it writes nothing and sets none.
    bool write(const QString &fileName, const DraftModel &model, const Settings &settings,
               const DraftPageInfo &info, WorkProgress *progress = nullptr);
    // A Dutch message naming the file, for the user.
    const QString &errorString() const { return error_; }

  private:
    QString error_;
};

} // namespace zelk
