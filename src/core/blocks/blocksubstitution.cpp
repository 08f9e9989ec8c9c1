#include "blocksubstitution.h"

#include "core/blocks/blockbuild.h"
#include "core/editing/draftstep.h"

#include <QCoreApplication>
#include <algorithm>

namespace zelk {

namespace {

const char *const needsShafts =
    QT_TRANSLATE_NOOP("BlockSubstitution",
                      "%1 met %2 blokken vraagt %3 schachten; het getouw heeft er ten hoogste %4.");
const char *const needsTreadles = QT_TRANSLATE_NOOP(
    "BlockSubstitution",
    "%1 met %2 bloktrappers vraagt %3 trappers; het getouw heeft er ten hoogste %4.");
const char *const needsEnds = QT_TRANSLATE_NOOP(
    "BlockSubstitution", "%1 maakt van dit profiel %2 draden; een patroon telt er ten hoogste %3.");
const char *const needsPicks =
    QT_TRANSLATE_NOOP("BlockSubstitution",
                      "%1 maakt van dit profiel %2 inslagen; een patroon telt er ten hoogste %3.");

std::optional<QString> beyondLoom(const BlockDraft &draft, const BlockProfile &profile,
                                  const QString &name) {
    if (draft.shafts > maxShafts)
        return QCoreApplication::translate("BlockSubstitution", needsShafts)
            .arg(name)
            .arg(profile.blocks)
            .arg(draft.shafts)
            .arg(maxShafts);
    if (draft.treadles > maxTreadles)
        return QCoreApplication::translate("BlockSubstitution", needsTreadles)
            .arg(name)
            .arg(profile.treadles)
            .arg(draft.treadles)
            .arg(maxTreadles);
    if (int(draft.ends.size()) > maxEnds)
        return QCoreApplication::translate("BlockSubstitution", needsEnds)
            .arg(name)
            .arg(draft.ends.size())
            .arg(maxEnds);
    if (int(draft.picks.size()) > maxPicks)
        return QCoreApplication::translate("BlockSubstitution", needsPicks)
            .arg(name)
            .arg(draft.picks.size())
            .arg(maxPicks);
    return std::nullopt;
}

} // namespace

Outcome<BlockDraft> substituteBlocks(const BlockProfile &profile, const BlockChoices &choices) {
    Outcome<BlockDraft> draft = weavesInRuns(choices.weave) ? substituteRuns(profile, choices)
                                                            : substituteUnits(profile, choices);
    if (!draft.ok())
        return draft;
    if (const std::optional<QString> why =
            beyondLoom(draft.value(), profile, shownBlockWeaveName(choices.weave)))
        return Outcome<BlockDraft>::refused(*why);
    return draft;
}

Outcome<BlockDraft> substituteBlocks(const DraftModel &model, const Settings &settings,
                                     const BlockChoices &choices) {
    const Outcome<BlockProfile> profile = readBlockProfile(model, settings);
    if (!profile.ok())
        return Outcome<BlockDraft>::refused(profile.refusal());
    return substituteBlocks(profile.value(), choices);
}

QString blockDraftSummary(const BlockChoices &choices, const BlockDraft &draft,
                          const Settings &loom) {
    QString line =
        QCoreApplication::translate("BlockSubstitution",
                                    "%1, %2 %3: %4 schachten, %5 trappers, %6 draden, %7 inslagen")
            .arg(shownBlockWeaveName(choices.weave))
            .arg(draft.blocks)
            .arg(draft.blocks == 1 ? QCoreApplication::translate("BlockSubstitution", "blok")
                                   : QCoreApplication::translate("BlockSubstitution", "blokken"))
            .arg(draft.shafts)
            .arg(draft.treadles)
            .arg(draft.ends.size())
            .arg(draft.picks.size());
    QStringList growth;
    if (draft.shafts > loom.aantalschachten)
        growth
            << QCoreApplication::translate("BlockSubstitution", "%1 schachten").arg(draft.shafts);
    if (draft.treadles > loom.aantaltrappers)
        growth
            << QCoreApplication::translate("BlockSubstitution", "%1 trappers").arg(draft.treadles);
    if (!growth.isEmpty())
        line += QCoreApplication::translate("BlockSubstitution", "; het getouw krijgt %1")
                    .arg(growth.join(QCoreApplication::translate("BlockSubstitution", " en ")));
    return line;
}

QString substitutionStepName(BlockWeave weave) {
    return QCoreApplication::translate("BlockSubstitution", "blokken vervangen: %1")
        .arg(shownBlockWeaveName(weave).toLower());
}

void applyBlockDraft(DraftState &state, const BlockDraft &draft) {
    DraftModel &model = state.model;
    Settings &settings = state.settings;
    settings.aantalschachten = std::max(settings.aantalschachten, draft.shafts);
    settings.aantaltrappers = std::max(settings.aantaltrappers, draft.treadles);
    settings.aantaldraden = std::max(minEnds, int(draft.ends.size()));
    settings.aantalinslagen = std::max(minPicks, int(draft.picks.size()));
    settings.liftplan = false;
    model.trapper = {};
    for (int treadle = 0; treadle < int(draft.tieUp.size()); ++treadle)
        for (int shaft = 0; shaft < draft.shafts; ++shaft)
            model.trapper[shaft + 1][treadle] = (draft.tieUp[treadle] >> shaft) & 1U;
    model.draad = {};
    std::copy(draft.ends.begin(), draft.ends.end(), model.draad.begin());
    model.inslag = {};
    std::copy(draft.picks.begin(), draft.picks.end(), model.inslag.begin() + 1);
}

} // namespace zelk
