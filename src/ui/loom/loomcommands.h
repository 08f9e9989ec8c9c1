#pragma once

#include "core/files/loomplanpart.h"

class QWidget;

namespace zelk {

class Patroonvormer;

// What the draft's printout and PDF carry for the loom: the yarn window's values, and the
// sleying plan for the reed the weaver last typed in "Rietplan…" (none before one was typed).
LoomPlanInfo loomPlansFor(const Patroonvormer &designer);

// The commands of the menu "Weven", on the designer's draft as it is now; the windows they open
// belong to `owner`.

// "Weefhulp…": the weaving assistant at the pick the weaver last reached in this draft.
void openWeavingAssistant(QWidget &owner, Patroonvormer &designer);
// "Scheerbrief…" and "Rietplan…", with the values of the yarn window.
void openWarpingPlan(QWidget &owner, Patroonvormer &designer);
void openSleyingPlan(QWidget &owner, Patroonvormer &designer);
// "Trapkaart…": the treadling card as a PDF, with the tabby the weaving assistant weaves.
void makeTreadlingCard(Patroonvormer &designer);

} // namespace zelk
