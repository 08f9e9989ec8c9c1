#pragma once
#include <QString>
namespace zelk {
// "nl" or "en": the language the weaver reads the interface in.
QString currentLanguage();
void setCurrentLanguage(const QString &language);
} // namespace zelk
