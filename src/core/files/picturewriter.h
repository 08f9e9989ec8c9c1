#pragma once

#include <QImage>
#include <QString>

namespace zelk {

// The image format a picture name asks for: "JPEG" for a name ending exactly in ".jpg", "PNG"
// for ".png", nullptr for every other name (an upper-case ".JPG" is no picture name).
const char *pictureFormatFor(const QString &fileName);

// Writes a picture of the draft canvas, at its pixel size and with the encoder's defaults, as the
// picture its name asks for.
class PictureWriter {
  public:
    // Encodes in memory and writes through SaveFile, so a failure leaves any old file whole.
    // Returns false and sets errorString() on failure.
    bool write(const QString &fileName, const QImage &picture);
    // A Dutch message naming the file, for the user.
    const QString &errorString() const { return error_; }

  private:
    QString error_;
};

} // namespace zelk
