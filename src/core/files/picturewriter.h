#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace zelk {

inline const auto jpegExtension = QStringLiteral(".jpg");
inline const auto pngExtension = QStringLiteral(".png");

// The image format a picture name asks for: "JPEG" for a name ending exactly in ".jpg", "PNG"
// for ".png", nullptr for every other name (an upper-case ".JPG" is no picture name).
const char *pictureFormatFor(const QString &fileName);

// The most pixels a picture gets: a gigabyte of them, which a weaver's machine can hold and
// encode beside the program, and which leaves every draft of the loom a picture at the smallest
// cell size.
inline constexpr qint64 mostPicturePixels = qint64(1) << 28;
// libjpeg's limit on either side.
inline constexpr int mostJpegSide = 65500;

// "40.388 × 40.415 beeldpunten".
QString pictureSizeText(QSize size);

// Writes a picture of the draft canvas, at its pixel size and with the encoder's defaults, as the
// picture its name asks for.
class PictureWriter {
  public:
    // Encodes in memory and writes through SaveFile, so a failure leaves any old file whole.
    // Returns false and sets errorString() on failure.
    bool write(const QString &fileName, const QImage &picture);
    // Whether a picture of `size` can be made for fileName: within its format's limits and the
    // program's. Asked before the picture is painted, so that none is painted in vain. Else false,
    // with errorString() naming the size and what will do.
    bool fits(const QString &fileName, QSize size);
    // The same question with the reason alone ("meer dan ..."), empty when it fits.
    static QString sizeProblem(const QString &fileName, QSize size);
    // Sets errorString() for a picture of `size` that there was no memory for; always false.
    bool noMemoryFor(const QString &fileName, QSize size);

    // A Dutch message naming the file, for the user.
    const QString &errorString() const { return error_; }

  private:
    bool refuse(const QString &fileName, QSize size, const QString &reason);

    QString error_;
};

} // namespace zelk
