#pragma once

#include <QLatin1String>
#include <QString>

#include <array>

namespace zelk {

// The pages of the help window, in the order of its "helpitems" menu.
enum class HelpPage {
    draad,
    file,
    patroon,
    edit,
    weergave,
    kopieren,
    regels,
    tekenen,
    blokken,
    weven,
    index
};

inline constexpr std::array<HelpPage, 11> helpPagesInMenuOrder{
    HelpPage::draad,    HelpPage::file,     HelpPage::patroon, HelpPage::edit,
    HelpPage::weergave, HelpPage::kopieren, HelpPage::regels,  HelpPage::tekenen,
    HelpPage::blokken,  HelpPage::weven,    HelpPage::index};

// The help and about texts are shown in an area of this many characters and lines; no line
// of them is longer than helpLineLimit, so that none wraps.
inline constexpr int helpAreaColumns = 92;
inline constexpr int helpAreaLines = 40;
inline constexpr int helpLineLimit = 88;

QString helpWindowTitle();
QString aboutWindowTitle();
QString helpMenuTitle();

// The label of the page's entry in the "helpitems" menu.
QString helpMenuLabel(HelpPage page);
// The language of the help's own texts: the folder of the compiled-in help that holds every page.
inline constexpr QLatin1String helpSourceLanguage("nl");

// The name of the page's file in each language's folder of the help.
QString helpPageId(HelpPage page);
// The page's whole text, lines separated by '\n', without a final line end: from the folder of
// `language` where it has the page, else in the help's own language.
QString helpPageText(HelpPage page, const QString &language = helpSourceLanguage);
// The text of the about window, in English.
QString aboutText();
// The program's version, as the build sets it: "0.1".
QString programVersion();
// The line the about window shows below its text: "versie 0.1".
QString aboutVersionLine();

} // namespace zelk
