#include "systemerror.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace zelk {

QString systemErrorReason(int error, const QString &systemText) {
    switch (error) {
    case 0:
        return systemText;
    case ENOSPC:
        return QCoreApplication::translate("SystemError", "de schijf is vol");
#ifdef EDQUOT
    case EDQUOT:
        return QCoreApplication::translate("SystemError",
                                           "de schijfruimte die u mag gebruiken is op");
#endif
    case EFBIG:
        return QCoreApplication::translate("SystemError", "het bestand wordt te groot");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("SystemError", "geen toestemming");
    case ENOENT:
        return QCoreApplication::translate("SystemError", "het bestand of de map bestaat niet");
    case ENOTDIR:
        return QCoreApplication::translate("SystemError",
                                           "een deel van de weg naar het bestand is geen map");
    case EROFS:
        return QCoreApplication::translate("SystemError", "de schijf mag alleen gelezen worden");
    case EISDIR:
        return QCoreApplication::translate("SystemError", "het is een map");
    default:
        break;
    }
    return systemText.isEmpty() ? QString::fromLocal8Bit(std::strerror(error)) : systemText;
}

} // namespace zelk
