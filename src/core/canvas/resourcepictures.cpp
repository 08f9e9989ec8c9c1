#include "resourcepictures.h"

#include <QString>

// The compiled-in copies live in a static library, where the linker drops their registration
// unless something calls it. The macro must stand outside any namespace.
static void registerCompiledPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace zelk {

namespace {

QImage readPicture(const char *fileName) {
    static const bool registered = (registerCompiledPictures(), true);
    Q_UNUSED(registered);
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
