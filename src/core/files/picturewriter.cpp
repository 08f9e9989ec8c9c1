#include "picturewriter.h"

#include "core/files/savefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QLocale>

#include <algorithm>
#include <new>

namespace zelk {

namespace {

const char *const noPictureName = QT_TRANSLATE_NOOP(
    "PictureWriter",
    "\"%1\" is geen naam voor een plaatje: de naam moet eindigen op \".jpg\" of \".png\".");

const char *const tooLarge = QT_TRANSLATE_NOOP(
    "PictureWriter",
    "Het plaatje \"%1\" is niet bewaard: %2, %3. Een kleinere vakgrootte voor het "
    "plaatje maakt het kleiner; een PDF (.pdf) bevat het hele patroon. Een bestaand "
    "bestand met die naam is niet veranderd.");
const char *const noMemory = QT_TRANSLATE_NOOP("PictureWriter", "meer dan er nu geheugen voor is");

} // namespace

QString pictureSizeText(QSize size) {
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    return QCoreApplication::translate("PictureWriter", "%1 × %2 beeldpunten")
        .arg(dutch.toString(size.width()), dutch.toString(size.height()));
}

QString PictureWriter::sizeProblem(const QString &fileName, QSize size) {
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    if (qstrcmp(pictureFormatFor(fileName), "JPEG") == 0 &&
        std::max(size.width(), size.height()) > mostJpegSide)
        return QCoreApplication::translate("PictureWriter",
                                           "breder of hoger dan de %1 beeldpunten van een JPEG")
            .arg(dutch.toString(mostJpegSide));
    if (qint64(size.width()) * size.height() > mostPicturePixels)
        return QCoreApplication::translate(
                   "PictureWriter", "meer dan de %1 beeldpunten die +Zelk in een plaatje zet")
            .arg(dutch.toString(mostPicturePixels));
    return {};
}

bool PictureWriter::fits(const QString &fileName, QSize size) {
    const QString problem = sizeProblem(fileName, size);
    return problem.isEmpty() || refuse(fileName, size, problem);
}

bool PictureWriter::noMemoryFor(const QString &fileName, QSize size) {
    return refuse(fileName, size, QCoreApplication::translate("PictureWriter", noMemory));
}

bool PictureWriter::refuse(const QString &fileName, QSize size, const QString &reason) {
    error_ = QCoreApplication::translate("PictureWriter", tooLarge)
                 .arg(fileName, pictureSizeText(size), reason);
    return false;
}

const char *pictureFormatFor(const QString &fileName) {
    if (fileName.endsWith(jpegExtension, Qt::CaseSensitive))
        return "JPEG";
    if (fileName.endsWith(pngExtension, Qt::CaseSensitive))
        return "PNG";
    return nullptr;
}

bool PictureWriter::write(const QString &fileName, const QImage &picture) {
    const char *format = pictureFormatFor(fileName);
    if (!format) {
        error_ = QCoreApplication::translate("PictureWriter", noPictureName).arg(fileName);
        return false;
    }
    // Encoded in memory first, then written like every other file. No quality or compression
    // set: the encoder's defaults apply.
    SaveFile file(QCoreApplication::translate("PictureWriter", "Het plaatje"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    bool encoded = false;
    try {
        encoded = writer.write(picture);
    } catch (const std::bad_alloc &) {
        // The encoded bytes grow in memory; a picture near the limit can find it short.
        return noMemoryFor(fileName, picture.size());
    }
    const bool saved =
        encoded ? file.write(fileName, bytes)
                : file.fail(fileName, QCoreApplication::translate(
                                          "PictureWriter", "het kon niet als %1 worden gemaakt")
                                          .arg(QLatin1String(format)));
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
