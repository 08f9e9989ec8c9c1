#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

namespace zelk {

// The size of a capital letter's picture, and the column between letters side by side.
inline constexpr int letterWidth = 5;
inline constexpr int letterHeight = 7;

// The width of a word of n capitals.
constexpr int lettersWidth(int n) {
    return n > 0 ? n * (letterWidth + 1) - 1 : 0;
}

// Capitals A to Z as a small picture on a clear ground, drawn pixel by pixel from a fixed 5 × 7
// font: sharp as the canvases' own lines, and as wide on every system, so that block letters fit
// beside the grid's smallest cells. Any other character stays clear. Made once for each word and
// colour.
const QImage &letterPicture(const QString &letters, QRgb colour);

} // namespace zelk
