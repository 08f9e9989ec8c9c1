// The designer's WIF commands: import and export for other weaving programs and looms.
#include "designer/dialogs.h"
#include "designer/patroonvormer.h"
#include "files/wifreader.h"
#include "files/wifwriter.h"

#include <QFileInfo>

namespace zelk {

namespace {

const auto importTitle = QStringLiteral("+Zelk   WIF importeren");
const auto exportTitle = QStringLiteral("+Zelk   WIF exporteren");
const auto wifType = FileType{QStringLiteral("WIF bestand"), QStringLiteral(".wif")};

FileDialogRequest wifRequest(const QString &title, const QString &filename) {
    const bool chosen = !filename.isEmpty() && filename != QLatin1String("/");
    return {title, {wifType}, chosen ? QFileInfo(filename).path() : QString()};
}

} // namespace

void Patroonvormer::wifimporteren() {
    const QString fileres = filename_;
    const QString name = dialogs_.chooseFileToOpen(wifRequest(importTitle, filename_));
    if (name.isEmpty()) {
        filename_ = fileres;
        return;
    }
    const WifReadResult result = WifReader::readFile(name);
    if (!result.draft) {
        // Nothing changes, and "Bewaar" keeps writing where it did, not over this file.
        dialogs_.showError(result.refusal);
        return;
    }
    filename_ = name;

    // Loaded as a pattern file is: every part in place, the settings with the screen limit.
    const WifDraft &draft = *result.draft;
    Settings s = draft.settings;
    s.vakgr = settings_.vakgr;
    s.aantaldraden = screenLimitedEnds(s.aantaldraden, s.aantaltrappers, s.vakgr, screen_);
    settings_ = s;
    sliders_ = s;
    for (int t = 1; t < threadCount; ++t)
        model_.draadEigensch[t] = draft.threads[t];
    model_.draad = draft.draad;
    model_.inslag = draft.inslag;
    model_.trapper = draft.trapper;
    model_.projnaam = draft.projnaam;
    fullRedraw();
    if (!draft.notices.isEmpty())
        dialogs_.showError(
            QStringLiteral("Het WIF bestand %1 is ingelezen, met deze aanpassingen:").arg(name) +
            QLatin1Char('\n') + draft.notices.join(QLatin1Char('\n')));
}

void Patroonvormer::wifexporteren() {
    const QString fileres = filename_;
    const QString name = dialogs_.chooseFileToSave(wifRequest(exportTitle, filename_));
    if (name.isEmpty()) {
        filename_ = fileres;
        return;
    }
    filename_ = name;
    if (const QString error = WifWriter::write(name, model_, settings_); !error.isEmpty()) {
        filename_ = fileres; // a failed write leaves "Bewaar" where it was
        dialogs_.showError(error);
    }
}

} // namespace zelk
