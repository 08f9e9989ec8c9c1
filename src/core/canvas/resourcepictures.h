#pragma once

#include <QIcon>
#include <QImage>

namespace zelk {

inline constexpr auto iconFileName = "zelk-icon.png";
inline constexpr auto logoFileName = "zelk-logo.png";

// The window icon and logo, read from the working directory; the copies built into the
// program stand in when a file is missing or unreadable there. The icon is read once and
// shared by every window until the application ends.
QIcon zelkWindowIcon();
QImage zelkLogo();

} // namespace zelk
