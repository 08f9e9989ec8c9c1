#include "loomcommands.h"

#include "core/designer/dialogfolders.h"
#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"
#include "core/loom/sleyingplan.h"
#include "core/loom/treadlingcard.h"
#include "core/loom/warpingplan.h"
#include "ui/designer/garenberekeningwindow.h"
#include "ui/loom/loomsheetwindow.h"
#include "ui/loom/weefhulpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelk {

namespace {

// Beside the pattern file, named after it: "keper-scheerbrief.pdf".
QString sheetFileFor(const Patroonvormer &designer, const QString &sheet) {
    if (designer.patternFile().isEmpty())
        return {};
    const QFileInfo draft(designer.patternFile());
    return draft.dir().filePath(draft.completeBaseName() + sheet + QStringLiteral(".pdf"));
}

// The sheet's heading names the draft it was made for: "Scheerbrief  keper".
QStringList withProject(QStringList lines, const QString &project) {
    if (!lines.isEmpty())
        lines.first() += QStringLiteral("  ") + project;
    return lines;
}

} // namespace

LoomPlanInfo loomPlansFor(const Patroonvormer &designer) {
    const YarnInputs yarn = GarenberekeningWindow::storedInputs();
    LoomPlanInfo info{yarn, {}};
    if (const int reed = LoomSheetWindow::storedReed(); reed > 0)
        if (const auto plan = sleyingPlan(yarn.kettingdichtheid, reed, designer.geometry().ends))
            info.sleying = plan->lines();
    return info;
}

void openWeavingAssistant(QWidget &owner, Patroonvormer &designer) {
    WeefhulpWindow::open(owner,
                         std::make_unique<WeavingAssistant>(designer.model(), designer.settings(),
                                                            designer.patternFile()),
                         designer.dialogs());
}

void openWarpingPlan(QWidget &owner, Patroonvormer &designer) {
    const DraftModel model = designer.model();
    const int ends = designer.geometry().ends;
    const YarnInputs inputs = GarenberekeningWindow::storedInputs();
    LoomSheetWindow::open(
        owner, QString::fromUtf8(QT_TRANSLATE_NOOP("LoomCommands", "Scheerbrief")),
        [model, ends, inputs](int) {
            return LoomSheet{model.projnaam,
                             withProject(warpingPlan(model, ends, inputs).lines(), model.projnaam)};
        },
        false, designer.dialogs(), sheetFileFor(designer, QStringLiteral("-scheerbrief")));
}

void openSleyingPlan(QWidget &owner, Patroonvormer &designer) {
    const QString project = designer.model().projnaam;
    const int ends = designer.geometry().ends;
    const double sett = GarenberekeningWindow::storedInputs().kettingdichtheid;
    LoomSheetWindow::open(
        owner, QString::fromUtf8(QT_TRANSLATE_NOOP("LoomCommands", "Rietplan")),
        [project, ends, sett](int reed) {
            const auto plan = sleyingPlan(sett, reed, ends);
            return LoomSheet{project, withProject(plan ? plan->lines() : QStringList(), project)};
        },
        true, designer.dialogs(), sheetFileFor(designer, QStringLiteral("-rietplan")));
}

void makeTreadlingCard(Patroonvormer &designer) {
    Dialogs &dialogs = designer.dialogs();
    const WeavingAssistant kept(designer.model(), designer.settings(), designer.patternFile());
    const LoomSheet card = treadlingCard(designer.model(), designer.settings(), kept.options());
    const QString chosen = dialogs.chooseFileToSave(
        {QCoreApplication::translate("LoomCommands", "+Zelk   Trapkaart"),
         {{QStringLiteral("PDF"), QStringLiteral(".pdf")}},
         dialogStartPath(sheetFileFor(designer, QStringLiteral("-trapkaart")),
                         designer.filename())});
    if (chosen.isEmpty())
        return;
    rememberDialogFolder(chosen);
    LoomSheetWriter writer;
    if (!writer.write(chosen, card))
        dialogs.showError(writer.errorString());
}

} // namespace zelk
