#include "resourcepictures.h"

#include <QCoreApplication>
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
    // One icon for every window: an icon of its own would give each window a new pixmap, and
    // the platform's request for the icon would keep a copy of each in the pixmap cache under
    // that pixmap's key, long after the window has gone.
    static QIcon *shared = nullptr;
    if (!shared) {
        shared = new QIcon(QPixmap::fromImage(readPicture(iconFileName)));
        qAddPostRoutine([] {
            delete shared;
            shared = nullptr;
        });
    }
    return *shared;
}

QImage zelkLogo() {
    return readPicture(logoFileName);
}

} // namespace zelk
