#pragma once

#include <QRgb>
#include <QString>

namespace zelk {

// The few named colours the drawing uses. "grey" is 190, 190, 190: not Qt's own grey.
inline constexpr QRgb namedRed = 0xffff0000;
inline constexpr QRgb namedWhite = 0xffffffff;
inline constexpr QRgb namedBlack = 0xff000000;
inline constexpr QRgb namedGrey = 0xffbebebe;

// A colour string or one of the names above as an opaque pixel value. A text that is neither
// paints black, so a damaged colour can never stop a drawing.
QRgb canvasColour(const QString &colour);

} // namespace zelk
