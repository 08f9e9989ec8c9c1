#include "language.h"

namespace zelk {

namespace {

// The program starts in Dutch; the language menu and the start-up choice set it.
QString &language() {
    static QString current = QStringLiteral("nl");
    return current;
}

} // namespace

QString currentLanguage() {
    return language();
}

void setCurrentLanguage(const QString &lang) {
    language() = lang;
}

} // namespace zelk
