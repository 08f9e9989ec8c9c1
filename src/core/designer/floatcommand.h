#pragma once

#include <QString>

#include <optional>

namespace zelk {

class Patroonvormer;

inline constexpr auto floatTitle = "Flotteringen";

// Weergave, "Flotteringen": asks for the limit, offering the last one given (at first 5),
// draws the black-and-white view with every float longer than it marked, and returns the
// longest floats to show. Empty when the question was cancelled: then nothing is drawn.
std::optional<QString> markFloats(Patroonvormer &designer);

} // namespace zelk
