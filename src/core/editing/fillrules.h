#pragma once

#include "core/editing/outcome.h"
#include "core/editing/selectionstate.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QString>

#include <optional>

namespace zelk {

// The commands of the Bewerken menu that fill part of the draft from a rule, and those that
// rework the tie-up.
enum class FillRule {
    StraightThreading, // "Rechte inrijging"
    PointThreading,    // "Puntinrijging"
    TreadleAsThreaded, // "Trappen zoals ingeregen"
    RepeatToEnd,       // "Herhalen tot het einde"
    Plain,             // "Linnen"
    Twill22,           // "Keper 2/2"
    Twill13,           // "Keper 1/3"
    Twill31,           // "Keper 3/1"
    Satin,             // "Satijn"
    MirrorTieUp,       // "Spiegelen"
    InvertTieUp,       // "Omkeren"
    ShiftTieUp,        // "Verschuiven"
};

// The draft a rule makes, or why the rule does not apply to this draft.
using RuleResult = Outcome<DraftModel>;

// Applies the rule to the ends or picks of `block`, or to the whole draft when nothing is
// chosen. The draft given is never changed.
RuleResult applyFillRule(FillRule rule, const DraftModel &model, const Settings &settings,
                         const std::optional<ChosenBlock> &block);

// The name of the rule's step in the history, as "Ongedaan maken" shows it.
QString fillRuleStepName(FillRule rule);
// The rule's name as its menu entry shows it, for the title of a question about it.
QString fillRuleTitle(FillRule rule);
// Whether the rule fills the chosen ends or picks one by one, rather than repeating them or
// reworking the tie-up.
bool fillsStrands(FillRule rule);

// The treadles the tie-up transforms work on: 1 up to the last of the loom's treadles that is
// tied to one of its shafts or pressed by a pick that is woven; 0 when none is.
int usedTreadles(const DraftModel &model, const Settings &settings);

// The counter of a satin on this many shafts: the smallest k with 1 < k < shafts - 1 that
// shares no factor with it; 0 when there is none (fewer than 5 shafts, or 6).
int satinCounter(int shafts);

} // namespace zelk
