#include "systemerror.h"

#include <cerrno>
#include <cstring>

namespace zelk {

QString systemErrorReason(int error, const QString &systemText) {
    switch (error) {
    case 0:
        return systemText;
    case ENOSPC:
        return QStringLiteral("de schijf is vol");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("de schijfruimte die u mag gebruiken is op");
#endif
    case EFBIG:
        return QStringLiteral("het bestand wordt te groot");
    case EACCES:
    case EPERM:
        return QStringLiteral("geen toestemming");
    case ENOENT:
        return QStringLiteral("het bestand of de map bestaat niet");
    case ENOTDIR:
        return QStringLiteral("een deel van de weg naar het bestand is geen map");
    case EROFS:
        return QStringLiteral("de schijf mag alleen gelezen worden");
    case EISDIR:
        return QStringLiteral("het is een map");
    default:
        break;
    }
    return systemText.isEmpty() ? QString::fromLocal8Bit(std::strerror(error)) : systemText;
}

} // namespace zelk
