#include "draftpdfcommand.h"

#include "designer/dialogs.h"
#include "files/draftpdf.h"

#include <QDir>
#include <QFileInfo>

namespace zelk {

namespace {

const auto dialogTitle = QStringLiteral("+Zelk   PDF maken");
const auto pdfTypeLabel = QStringLiteral("patroon als PDF");
const auto pdfExtension = QStringLiteral(".pdf");

bool hasFile(const QString &filename) {
    return !filename.isEmpty() && filename != QLatin1String("/");
}

} // namespace

void makeDraftPdf(Dialogs &dialogs, const DraftModel &model, const Settings &settings,
                  const QString &filename, QDate date) {
    QString suggested;
    if (hasFile(filename)) {
        const QFileInfo draftFile(filename);
        suggested = draftFile.dir().filePath(draftFile.completeBaseName() + pdfExtension);
    }
    const QString chosen =
        dialogs.chooseFileToSave({dialogTitle, {{pdfTypeLabel, pdfExtension}}, suggested});
    if (chosen.isEmpty())
        return;
    QString error;
    if (!writeDraftPdf(chosen, model, settings, {model.projnaam, filename, date}, &error))
        dialogs.showError(error);
}

} // namespace zelk
