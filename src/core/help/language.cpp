#include "language.h"

namespace zelk {

namespace {

QString &language() {
    static QString current = QStringLiteral("nl");
    return current;
}

} // namespace

QString currentLanguage() {
    return language();
}

void setCurrentLanguage(const QString &value) {
    language() = value;
}

} // namespace zelk
