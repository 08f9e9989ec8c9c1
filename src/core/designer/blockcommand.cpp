#include "core/blocks/blocksubstitution.h"
#include "core/blocks/profilepart.h"
#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"

#include <QCoreApplication>
#include <memory>

namespace zelk {

namespace {

// The draft in the grids with another draft's threading, tie-up, treadling and sizes; the
// threads, the pen and the label stay the grids'.
DraftState inGrids(const DraftState &grids, const DraftModel &model, const Settings &settings) {
    DraftState next = grids;
    next.model.draad = model.draad;
    next.model.inslag = model.inslag;
    next.model.trapper = model.trapper;
    next.settings = settings;
    next.settings.vakgr = grids.settings.vakgr;
    return next;
}

} // namespace

DraftState Patroonvormer::blockProfile() const {
    const DraftState &state = document_.state();
    if (state.blocks && !state.blocks->profileShown)
        return inGrids(state, state.blocks->aside, state.blocks->asideSettings);
    return state;
}

BlockChoices Patroonvormer::blockChoices(const BlockChoices &fallback) const {
    return profileKept() ? document_.state().blocks->choices : fallback;
}

LoomPlanInfo Patroonvormer::loomPlans() const {
    LoomPlanInfo info = loomPlans_ ? loomPlans_() : LoomPlanInfo{};
    if (profileKept()) {
        const DraftState profile = blockProfile();
        info.profile = std::make_shared<const ProfileSheet>(
            ProfileSheet{profilePart(profile.model, profile.settings, blockChoices({})),
                         profile.model, profile.settings});
    }
    return info;
}

bool Patroonvormer::replaceBlocks(const BlockChoices &choices) {
    const DraftState profile = blockProfile();
    const Outcome<BlockDraft> draft = substituteBlocks(profile.model, profile.settings, choices);
    if (!draft.ok()) {
        dialogs_.showError(draft.refusal());
        return false;
    }
    const DraftState &state = document_.state();
    // The full draft grows from the one there is, so that its loom never shrinks.
    DraftState next =
        profileShown() ? inGrids(state, state.blocks->aside, state.blocks->asideSettings) : state;
    applyBlockDraft(next, draft.value());
    next.settings = screenLimited(next.settings);
    next.blocks = std::make_shared<const BlockDesign>(
        BlockDesign{profile.model, profile.settings, choices, false});
    sliders_ = next.settings;
    const bool changed =
        document_.rewrite(substitutionStepName(choices.weave), [&](DraftState &s) { s = next; });
    // A new draft in the grids: the selection starts afresh, with no snapshot for "Herstel".
    selection_.kliknr = ClickStep::WarpFirst;
    selection_.Xkopie = selection_.Ykopie = false;
    selection_.actie = UndoMark::None;
    if (!changed)
        painter_.fullRedraw();
    return true;
}

void Patroonvormer::switchProfile() {
    const DraftState &state = document_.state();
    if (!state.blocks)
        return;
    DraftState next = inGrids(state, state.blocks->aside, state.blocks->asideSettings);
    next.settings = screenLimited(next.settings);
    BlockDesign kept = *state.blocks;
    kept.aside = state.model;
    kept.asideSettings = state.settings;
    kept.profileShown = !kept.profileShown;
    next.blocks = std::make_shared<const BlockDesign>(std::move(kept));
    sliders_ = next.settings;
    document_.rewrite(next.blocks->profileShown
                          ? QCoreApplication::translate("BlockCommand", "profiel tonen")
                          : QCoreApplication::translate("BlockCommand", "profiel verbergen"),
                      [&](DraftState &s) { s = next; });
    selection_.kliknr = ClickStep::WarpFirst;
    selection_.Xkopie = selection_.Ykopie = false;
    selection_.actie = UndoMark::None;
}

} // namespace zelk
