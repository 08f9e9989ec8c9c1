#include "blocksubstitution.h"

#include "core/blocks/blockbuild.h"
#include "core/editing/draftstep.h"

#include <algorithm>

namespace zelk {

namespace {

const auto needsShafts =
    QStringLiteral("%1 met %2 blokken vraagt %3 schachten; het getouw heeft er ten hoogste %4.");
const auto needsTreadles = QStringLiteral(
    "%1 met %2 bloktrappers vraagt %3 trappers; het getouw heeft er ten hoogste %4.");
const auto needsEnds =
    QStringLiteral("%1 maakt van dit profiel %2 draden; een patroon telt er ten hoogste %3.");
const auto needsPicks =
    QStringLiteral("%1 maakt van dit profiel %2 inslagen; een patroon telt er ten hoogste %3.");

std::optional<QString> beyondLoom(const BlockDraft &draft, const BlockProfile &profile,
                                  const QString &name) {
    if (draft.shafts > maxShafts)
        return needsShafts.arg(name).arg(profile.blocks).arg(draft.shafts).arg(maxShafts);
    if (draft.treadles > maxTreadles)
        return needsTreadles.arg(name).arg(profile.treadles).arg(draft.treadles).arg(maxTreadles);
    if (int(draft.ends.size()) > maxEnds)
        return needsEnds.arg(name).arg(draft.ends.size()).arg(maxEnds);
    if (int(draft.picks.size()) > maxPicks)
        return needsPicks.arg(name).arg(draft.picks.size()).arg(maxPicks);
    return std::nullopt;
}

} // namespace

Outcome<BlockDraft> substituteBlocks(const BlockProfile &profile, const BlockChoices &choices) {
    Outcome<BlockDraft> draft = weavesInRuns(choices.weave) ? substituteRuns(profile, choices)
                                                            : substituteUnits(profile, choices);
    if (!draft.ok())
        return draft;
    if (const std::optional<QString> why =
            beyondLoom(draft.value(), profile, blockWeaveName(choices.weave)))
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
    QString line = QStringLiteral("%1, %2 %3: %4 schachten, %5 trappers, %6 draden, %7 inslagen")
                       .arg(blockWeaveName(choices.weave))
                       .arg(draft.blocks)
                       .arg(draft.blocks == 1 ? QStringLiteral("blok") : QStringLiteral("blokken"))
                       .arg(draft.shafts)
                       .arg(draft.treadles)
                       .arg(draft.ends.size())
                       .arg(draft.picks.size());
    QStringList growth;
    if (draft.shafts > loom.aantalschachten)
        growth << QStringLiteral("%1 schachten").arg(draft.shafts);
    if (draft.treadles > loom.aantaltrappers)
        growth << QStringLiteral("%1 trappers").arg(draft.treadles);
    if (!growth.isEmpty())
        line += QStringLiteral("; het getouw krijgt %1").arg(growth.join(QStringLiteral(" en ")));
    return line;
}

QString substitutionStepName(BlockWeave weave) {
    return QStringLiteral("blokken vervangen: %1").arg(blockWeaveName(weave).toLower());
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
