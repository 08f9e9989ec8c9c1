#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace zelk {

// How long a paste waits for the program that put something on the clipboard.
constexpr std::chrono::milliseconds clipboardPatience{2000};

// The clipboard's text, empty when it holds none; nothing when the program that owns it does not
// answer within `patience`.
std::optional<QString> clipboardText(std::chrono::milliseconds patience = clipboardPatience);

} // namespace zelk
