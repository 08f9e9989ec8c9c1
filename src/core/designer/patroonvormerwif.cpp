// The designer's WIF commands: import and export for other weaving programs and looms.
#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"
#include "core/files/wifreader.h"
#include "core/files/wifwriter.h"

namespace zelk {

namespace {

const auto importTitle = QStringLiteral("+Zelk   WIF importeren");
const auto exportTitle = QStringLiteral("+Zelk   WIF exporteren");
const auto wifType = FileType{QStringLiteral("WIF bestand"), QStringLiteral(".wif")};
const auto draftUnchanged = QStringLiteral(" Het ontwerp is niet veranderd.");

// The dialog starts beside the current file.
FileDialogRequest wifRequest(const QString &title) {
    return {title, {wifType}, QString()};
}

} // namespace

void Patroonvormer::wifimporteren() {
    if (!maySetAside())
        return;
    const QString name = chooseFileToOpen(wifRequest(importTitle));
    if (!name.isEmpty())
        importWif(name);
}

bool Patroonvormer::importWif(const QString &name) {
    const WifReadResult result = WifReader::readFile(name);
    if (!result.draft) {
        // Nothing changes, and "Bewaar" keeps writing where it did, not over this file.
        dialogs_.showError(result.refusal + draftUnchanged);
        return false;
    }

    // Loaded as a pattern file is: every part in place, the cell size kept.
    const WifDraft &draft = *result.draft;
    Settings next = draft.settings;
    next.vakgr = settings().vakgr;
    DraftModel loaded = model();
    for (int t = 1; t < threadCount; ++t)
        loaded.draadEigensch[t] = draft.threads[t];
    loaded.draad = draft.draad;
    loaded.inslag = draft.inslag;
    loaded.trapper = draft.trapper;
    loaded.projnaam = draft.projnaam;
    filename_ = name;
    // The draft now comes from the WIF file: no pattern file holds it.
    patternFile_.clear();
    recent_.add(name);
    applyLoadedDraft(std::move(loaded), next);
    if (!draft.notices.isEmpty())
        dialogs_.showError(
            QStringLiteral("Het WIF bestand %1 is ingelezen, met deze aanpassingen:").arg(name) +
            QLatin1Char('\n') + draft.notices.join(QLatin1Char('\n')));
    return true;
}

void Patroonvormer::wifexporteren() {
    const QString name = chooseFileToSave(wifRequest(exportTitle));
    if (name.isEmpty())
        return;
    if (const QString error = WifWriter::write(name, model(), settings()); !error.isEmpty()) {
        dialogs_.showError(error);
        return;
    }
    filename_ = name;
    recent_.add(name);
}

} // namespace zelk
