#pragma once

#include <QCoreApplication>

namespace zelk {

class Patroonvormer;

inline constexpr auto blockOrderTitle = QT_TRANSLATE_NOOP("BlockOrderCommand", "Blokvolgorde");

// "Blokvolgorde…": asks for a block order such as "A4 B2 C D C B2 A4", offering the last one
// typed, and lays it as one step: over the chosen ends (shafts) or picks (block treadles),
// repeated to the block's end, or once from the first end when none are chosen. Empty ends and
// picks take the active thread.
void askBlockOrder(Patroonvormer &designer);

} // namespace zelk
