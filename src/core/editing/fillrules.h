#pragma once

#include "core/editing/outcome.h"
#include "core/editing/selectionstate.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace zelk {

// The commands of the Bewerken menu that fill part of the draft from a rule, and those that
// rework the tie-up.
enum class FillRule {
    StraightThreading,  // "Rechte inrijging"
    PointThreading,     // "Puntinrijging"
    TreadleAsThreaded,  // "Trappen zoals ingeregen"
    RepeatToEnd,        // "Herhalen tot het einde"
    Plain,              // "Linnen"
    Twill22,            // "Keper 2/2"
    Twill13,            // "Keper 1/3"
    Twill31,            // "Keper 3/1"
    Satin,              // "Satijn"
    MirrorTieUp,        // "Spiegelen"
    InvertTieUp,        // "Omkeren"
    ShiftTieUp,         // "Verschuiven"
    AdvancingThreading, // "Voortschrijdende inrijging"
    BrokenThreading,    // "Gebroken inrijging"
    Rosepath,           // "Rozenpad"
    TwillTieUp,         // "Keper…"
    ClearTieUp,         // "Wis opbinding"
};

// What the rules that ask first were told: an advancing threading's run of shafts and its step
// to the next run, and a twill as the weaver typed it ("2/1", "3/3 S", "2/2/1/3").
struct RuleOptions {
    int run = 4;
    int step = 2;
    QString twill;
};

// A twill read from its text: the shafts up and down, in turn, over one repeat, and whether each
// treadle starts a shaft further (Z) or a shaft back (S).
struct TwillSpec {
    std::vector<int> counts;
    bool zTwill = true;
    int repeat() const;
};
std::optional<TwillSpec> parseTwill(const QString &text);

// The draft a rule makes, or why the rule does not apply to this draft.
using RuleResult = Outcome<DraftModel>;

// Applies the rule to the ends or picks of `block`, or to the whole draft when nothing is
// chosen. The draft given is never changed.
RuleResult applyFillRule(FillRule rule, const DraftModel &model, const Settings &settings,
                         const std::optional<ChosenBlock> &block, const RuleOptions &options = {});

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
