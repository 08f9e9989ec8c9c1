#include "core/blocks/blocksubstitution.h"
#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"

namespace zelk {

bool Patroonvormer::replaceBlocks(const BlockChoices &choices) {
    const Outcome<BlockDraft> draft = substituteBlocks(model(), settings(), choices);
    if (!draft.ok()) {
        dialogs_.showError(draft.refusal());
        return false;
    }
    DraftState next = document_.state();
    applyBlockDraft(next, draft.value());
    next.settings = screenLimited(next.settings);
    sliders_ = next.settings;
    const bool changed = document_.rewrite(substitutionStepName(choices.weave),
                                           [&](DraftState &state) { state = next; });
    // A new draft in the grids: the selection starts afresh, with no snapshot for "Herstel".
    selection_.kliknr = ClickStep::WarpFirst;
    selection_.Xkopie = selection_.Ykopie = false;
    selection_.actie = UndoMark::None;
    if (!changed)
        painter_.fullRedraw();
    return true;
}

} // namespace zelk
