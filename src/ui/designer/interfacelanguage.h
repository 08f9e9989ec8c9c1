#pragma once

#include <QString>
#include <QStringList>

namespace zelk {

// Where the language the weaver chose in the menu is remembered: "nl" or "en".
inline constexpr auto languageSetting = "taal";

// "en" when the first of the languages the weaver reads ("en-GB", "nl-NL", "C", …) is English,
// "nl" for every other language, for the C locale and for none.
QString interfaceLanguageFor(const QStringList &uiLanguages);
// The system's: from LANGUAGE, LC_ALL, LC_MESSAGES, LANG as Qt reads them.
QString systemLanguage();
// The language last chosen in the menu, or else the system's.
QString chosenLanguage();

// Puts the interface in the language ("nl" or "en"): our texts, Qt's own dialogs and the help
// follow; every window open retranslates before this returns. Dutch is the sources' own
// language and loads no texts of ours.
void installLanguage(const QString &language);
// As installLanguage, and remembered for the next run.
void chooseLanguage(const QString &language);

} // namespace zelk
