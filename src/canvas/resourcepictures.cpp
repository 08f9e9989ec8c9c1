#include "resourcepictures.h"

#include <QString>

namespace zelk {

namespace {

QImage readPicture(const char *fileName) {
    QImage picture(QString::fromLatin1(fileName));
    if (picture.isNull())
        picture.load(QStringLiteral(":/") + QString::fromLatin1(fileName));
    return picture;
}

} // namespace

QIcon zelkWindowIcon() {
    return QIcon(QPixmap::fromImage(readPicture(iconFileName)));
}

QImage zelkLogo() {
    return readPicture(logoFileName);
}

} // namespace zelk
