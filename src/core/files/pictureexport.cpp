#include "pictureexport.h"

#include "canvas/rastercanvas.h"

#include <QImageWriter>
#include <QSaveFile>

namespace zelk {

namespace {

const auto noPictureName = QStringLiteral(
    "\"%1\" is geen naam voor een plaatje: de naam moet eindigen op \".jpg\" of \".png\".");
const auto writeFailed = QStringLiteral(
    "Het plaatje kon niet bewaard worden in \"%1\". Een bestaand bestand met die naam is niet "
    "veranderd.");

} // namespace

const char *pictureFormatFor(const QString &fileName) {
    if (fileName.endsWith(QLatin1String(".jpg"), Qt::CaseSensitive))
        return "JPEG";
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseSensitive))
        return "PNG";
    return nullptr;
}

bool exportPicture(const RasterCanvas &canvas, const QString &fileName, QString *error) {
    const char *format = pictureFormatFor(fileName);
    if (!format) {
        if (error)
            *error = noPictureName.arg(fileName);
        return false;
    }
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        // No quality or compression set: the encoder's defaults apply.
        QImageWriter writer(&file, format);
        if (writer.write(canvas.image()) && file.commit())
            return true;
    }
    file.cancelWriting();
    if (error)
        *error = writeFailed.arg(fileName);
    return false;
}

} // namespace zelk
