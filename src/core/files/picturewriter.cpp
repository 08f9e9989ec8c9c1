#include "picturewriter.h"

#include "core/files/savefile.h"

#include <QBuffer>
#include <QImageWriter>

namespace zelk {

namespace {

const auto noPictureName = QStringLiteral(
    "\"%1\" is geen naam voor een plaatje: de naam moet eindigen op \".jpg\" of \".png\".");

} // namespace

const char *pictureFormatFor(const QString &fileName) {
    if (fileName.endsWith(QLatin1String(".jpg"), Qt::CaseSensitive))
        return "JPEG";
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseSensitive))
        return "PNG";
    return nullptr;
}

bool PictureWriter::write(const QString &fileName, const QImage &picture) {
    const char *format = pictureFormatFor(fileName);
    if (!format) {
        error_ = noPictureName.arg(fileName);
        return false;
    }
    // Encoded in memory first, then written like every other file. No quality or compression
    // set: the encoder's defaults apply.
    SaveFile file(QStringLiteral("Het plaatje"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    const bool saved =
        writer.write(picture)
            ? file.write(fileName, bytes)
            : file.fail(
                  fileName,
                  QStringLiteral("het kon niet als %1 worden gemaakt").arg(QLatin1String(format)));
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
