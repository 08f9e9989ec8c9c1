#pragma once

#include <QString>

namespace zelk {

class RasterCanvas;

// The image format a picture name asks for: "JPEG" for a name ending exactly in ".jpg", "PNG"
// for ".png", nullptr for every other name (an upper-case ".JPG" is no picture name).
const char *pictureFormatFor(const QString &fileName);

// Writes the canvas's own image, at its pixel size and with the encoder's defaults, as the
// picture its name asks for. It is encoded in memory and written through SaveFile: on failure
// an existing file of that name stays whole and *error holds a Dutch message naming the file.
bool exportPicture(const RasterCanvas &canvas, const QString &fileName, QString *error);

} // namespace zelk
