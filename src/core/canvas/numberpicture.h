#pragma once

#include <QImage>
#include <QRgb>

namespace zelk {

// The height of a number's picture.
inline constexpr int numberHeight = 10;

// A number as a small picture on a clear ground, right-aligned and unsmoothed as the canvases'
// own lines: made once for each number and colour, as a large draft shows hundreds of them.
const QImage &numberPicture(int number, QRgb colour);

} // namespace zelk
