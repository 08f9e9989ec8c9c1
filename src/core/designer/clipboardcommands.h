#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace zelk {

class Patroonvormer;

inline constexpr auto colourOrderTitle = QT_TRANSLATE_NOOP("ClipboardCommands", "Kleurvolgorde");

// Bewerken, "Kopiëren": the chosen ends or picks as the clipboard's text (draftclipboard.h). No
// step; empty after telling the weaver why not.
std::optional<QString> copyChosen(Patroonvormer &designer);
// "Knippen": copies, then the chosen ends or picks become empty where they stand, as one step.
std::optional<QString> cutChosen(Patroonvormer &designer);
// "Plakken": the clipboard's ends or picks overwrite the draft's from the chosen position on, as
// far as the draft goes, as one step; anything that does not fit the loom is refused whole.
void pasteText(Patroonvormer &designer, const QString &text);
// "Kleurvolgorde…": asks for a sequence such as "4×3 2×7", offering the last one typed, and lays
// it over the chosen ends or picks, or the whole warp, as one step.
void askColourOrder(Patroonvormer &designer);

} // namespace zelk
