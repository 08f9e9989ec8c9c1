#include "core/designer/patroonvormer.h"
#include "core/help/helptexts.h"
#include "core/help/language.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/help/helpned.h"
#include "ui/help/overned.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <set>

namespace zelk {
namespace {

QStringList linesOf(const QString &text) {
    return text.split(QLatin1Char('\n'));
}

int indentOf(const QString &line) {
    int n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' '))
        ++n;
    return n;
}

bool isBlank(const QString &line) {
    return line.trimmed().isEmpty();
}

// Every text line of a page or of the about text: indentations, length, no tabs.
struct LineShape {
    std::set<int> indents;
    int longest = 0;
    bool tabs = false;
};

LineShape shapeOf(const QStringList &lines) {
    LineShape shape;
    for (const QString &line : lines) {
        shape.longest = std::max<int>(shape.longest, line.size());
        shape.tabs = shape.tabs || line.contains(QLatin1Char('\t'));
        if (!isBlank(line))
            shape.indents.insert(indentOf(line));
    }
    return shape;
}

// A page as the help window shows it: its first line, its first text, its sections whole and in
// order, and lines that fit the window without tabs.
void expectLaidOut(const QStringList &lines, const char *firstLine, const char *heading,
                   const std::vector<const char *> &sections) {
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QString::fromUtf8(firstLine));
    const auto firstText = std::find_if_not(lines.begin(), lines.end(), isBlank);
    ASSERT_NE(firstText, lines.end());
    EXPECT_EQ(*firstText, QString::fromUtf8(heading));
    qsizetype from = 0;
    for (const char *section : sections) {
        const qsizetype at = lines.indexOf(QString::fromUtf8(section), from);
        EXPECT_GE(at, 0) << "missing or out of order: " << section;
        from = at + 1;
    }
    const LineShape shape = shapeOf(lines);
    EXPECT_LE(shape.longest, helpLineLimit);
    EXPECT_FALSE(shape.tabs);
}

struct PageCase {
    HelpPage page;
    const char *menuLabel;
    const char *firstLine;
    // The first line that carries text, as shown: the heading, or the scroll hint of "Edit",
    // or the first entry of the index.
    const char *heading;
    // Lines that must appear whole, in this order, with their indentation.
    std::vector<const char *> sections;
    std::set<int> indents;
    bool longerThanArea;
};

const std::vector<PageCase> pageCases = {
    {HelpPage::draad,
     "Draad eigenschappen",
     "",
     "        Draadkeuze",
     {"        Kleur:", "        Dikte:", "        Afsluiten:"},
     {8, 12},
     false},
    {HelpPage::file,
     "File handling",
     "",
     "        Files",
     {"        Openen", "        Bewaar als", "        Bewaar", "        Print binding",
      "            RTF, \".rtf\":", "            TXT, \".txt\" of elke andere naam:",
      "        Exit"},
     {8, 12, 16},
     true},
    {HelpPage::patroon, "Maak patroon", "", "            Het patroon maken", {}, {12}, true},
    {HelpPage::edit,
     "Edit",
     " Scrol voor de onderste tekst met het muis wieltje",
     " Scrol voor de onderste tekst met het muis wieltje",
     {"        selectie:", "        Insert:", "        Insert en spiegel:", "        Vervang:",
      "        Vervang en spiegel:", "        Herstel:", "        WIS:",
      "        Draad vervangen:"},
     {1, 8, 12},
     true},
    {HelpPage::weergave,
     "Weergave",
     "",
     "        Weergave van het patroon",
     {"        Standaard", "        Zwart-Wit", "        Impressie", "        Achterzijde"},
     {8, 12},
     true},
    {HelpPage::kopieren,
     "Kopiëren en kleurvolgorde",
     "",
     "        Kopiëren en kleurvolgorde",
     {"        Kopiëren en plakken", "        Het klembord", "        Kleurvolgorde"},
     {8, 12, 16},
     false},
    {HelpPage::regels,
     "Vullen volgens een regel",
     "",
     "        Vullen volgens een regel",
     {"        Inrijging", "        Trappen zoals ingeregen", "        Herhalen tot het einde",
      "        Opbinding"},
     {8, 12},
     true},
    {HelpPage::tekenen,
     "Tekenen in het weefsel",
     "",
     "        Tekenen in het weefsel",
     {"        Opnieuw afleiden", "        Slepen", "        Te weinig schachten of trappers",
      "        Inrijging vast"},
     {8, 12},
     true},
    {HelpPage::blokken,
     "Blokken en profielen",
     "",
     "        Blokken en profielen",
     {"        Blokvolgorde", "        Blokken vervangen", "        Profiel",
      "        De eenheden"},
     {8, 12},
     true},
    {HelpPage::weven,
     "Aan het getouw",
     "",
     "        Aan het getouw",
     {"        Weefhulp", "        Scheerbrief", "        Rietplan", "        Trapkaart"},
     {8, 12},
     false},
    {HelpPage::index,
     "Hulpindex",
     "   ",
     "                1 Draadeigenschappen",
     {"                2 File handling", "                        Afbeeldingen",
      "                3 Patronen maken", "                4 Edit functies",
      "                    Kopiëren, Spiegelen", "                5 Weergave mogelijkheden",
      "                6 Kopiëren en kleurvolgorde", "                7 Vullen volgens een regel",
      "                8 Tekenen in het weefsel", "                9 Blokken en profielen",
      "                10 Aan het getouw", "                11 Hulponderwerpen",
      "        Kies links boven een onderwerp, in het menu \"helpitems\".",
      "        Lange pagina's zijn te scrollen met het muiswieltje."},
     {8, 16, 20, 24},
     true},
};

TEST(HelpPages, LayoutOfEveryPage) {
    ASSERT_EQ(pageCases.size(), helpPagesInMenuOrder.size());
    for (size_t i = 0; i < pageCases.size(); ++i) {
        const PageCase &c = pageCases[i];
        SCOPED_TRACE(c.menuLabel);
        EXPECT_EQ(helpPagesInMenuOrder[i], c.page);
        EXPECT_EQ(helpMenuLabel(c.page), QString::fromUtf8(c.menuLabel));

        const QStringList lines = linesOf(helpPageText(c.page));
        expectLaidOut(lines, c.firstLine, c.heading, c.sections);
        EXPECT_EQ(shapeOf(lines).indents, c.indents);
        EXPECT_EQ(lines.size() > helpAreaLines, c.longerThanArea) << lines.size() << " lines";
    }
}

// Until a language has a folder of its own, its weavers read the Dutch pages, not blank ones.
TEST(HelpPages, ALanguageWithoutItsOwnPagesShowsTheDutchOnes) {
    for (HelpPage page : helpPagesInMenuOrder) {
        SCOPED_TRACE(helpPageId(page).toStdString());
        EXPECT_FALSE(helpPageText(page).isEmpty());
        EXPECT_EQ(helpPageText(page, QStringLiteral("de")), helpPageText(page));
    }
}

// A page as one run of text, each run of blanks one space, so that a phrase is found however
// its lines wrap.
QString flowing(HelpPage page) {
    return helpPageText(page).simplified();
}

QString allPagesFlowing() {
    QStringList pages;
    for (HelpPage page : helpPagesInMenuOrder)
        pages << flowing(page);
    return pages.join(QLatin1Char(' '));
}

// The sections added to the pages after the first six, in the order the index lists them.
// Sections with headings are found by their heading line; the pattern page has no headings,
// so its paragraphs are found by a phrase.
struct IndexCase {
    HelpPage page;
    const char *heading;
    const char *phrase;
    const char *indexEntry;
};

const std::vector<IndexCase> indexCases = {
    {HelpPage::draad, nullptr, "Een kleur is ook te typen in het vak", "Kleur, Getypte kleur"},
    {HelpPage::file, "        Nieuw", nullptr, "Nieuw, Recent geopend"},
    {HelpPage::file, "        Recent geopend", nullptr, "Nieuw, Recent geopend"},
    {HelpPage::file, "        Niet bewaarde wijzigingen", nullptr,
     "Niet bewaarde wijzigingen, Reservekopie"},
    {HelpPage::file, "        Reservekopie", nullptr, "Niet bewaarde wijzigingen, Reservekopie"},
    {HelpPage::file, "        Afdrukken en PDF maken", nullptr, "Afdrukken en PDF maken"},
    {HelpPage::file, "        WIF importeren en WIF exporteren", nullptr,
     "WIF importeren en exporteren"},
    {HelpPage::file, "        Bestandsvensters", nullptr, "Bestandsvensters, Opdrachtregel"},
    {HelpPage::file, "        Opdrachtregel", nullptr, "Bestandsvensters, Opdrachtregel"},
    {HelpPage::patroon, nullptr, "Houd de LINKER knop ingedrukt en beweeg",
     "Slepen, Statusbalk, Zoomen"},
    {HelpPage::patroon, nullptr, "De statusbalk onder het patroonveld",
     "Slepen, Statusbalk, Zoomen"},
    {HelpPage::patroon, nullptr, "Ctrl met het muiswiel", "Slepen, Statusbalk, Zoomen"},
    {HelpPage::edit, "        Ongedaan maken en Opnieuw:", nullptr, "Ongedaan maken, Opnieuw"},
    {HelpPage::weergave, "        Flotteringen", nullptr,
     "Flotteringen, Garenberekening, Afgewerkte maat, Gewicht, Liftplan"},
    {HelpPage::weergave, "        Garenberekening", nullptr,
     "Flotteringen, Garenberekening, Afgewerkte maat, Gewicht, Liftplan"},
    {HelpPage::weergave, "        Liftplan", nullptr,
     "Flotteringen, Garenberekening, Afgewerkte maat, Gewicht, Liftplan"},
    {HelpPage::weergave, nullptr, "Kiest u bij \"Uitgaan van\" de afgewerkte maat",
     "Flotteringen, Garenberekening, Afgewerkte maat, Gewicht, Liftplan"},
    {HelpPage::weergave, nullptr, "Typ per draad het garennummer",
     "Flotteringen, Garenberekening, Afgewerkte maat, Gewicht, Liftplan"},
    {HelpPage::kopieren, "        Kopiëren en plakken", nullptr,
     "Kopiëren en plakken, Het klembord, Kleurvolgorde"},
    {HelpPage::kopieren, "        Het klembord", nullptr,
     "Kopiëren en plakken, Het klembord, Kleurvolgorde"},
    {HelpPage::kopieren, "        Kleurvolgorde", nullptr,
     "Kopiëren en plakken, Het klembord, Kleurvolgorde"},
    {HelpPage::regels, "        Inrijging", nullptr, "Inrijging, Trappen zoals ingeregen"},
    {HelpPage::regels, "        Trappen zoals ingeregen", nullptr,
     "Inrijging, Trappen zoals ingeregen"},
    {HelpPage::regels, "        Herhalen tot het einde", nullptr,
     "Herhalen tot het einde, Opbinding"},
    {HelpPage::regels, "        Opbinding", nullptr, "Herhalen tot het einde, Opbinding"},
    {HelpPage::tekenen, "        Slepen", nullptr, "Slepen"},
    {HelpPage::tekenen, "        Te weinig schachten of trappers", nullptr,
     "Te weinig schachten of trappers"},
    {HelpPage::tekenen, "        Inrijging vast", nullptr, "Inrijging vast"},
    {HelpPage::blokken, "        Blokvolgorde", nullptr,
     "Blokvolgorde, Blokken vervangen, Profiel, De eenheden"},
    {HelpPage::weven, "        Weefhulp", nullptr, "Weefhulp, Scheerbrief, Rietplan, Trapkaart"},
};

TEST(HelpPages, IndexListsEveryAddedSectionInPageOrder) {
    const QStringList index = linesOf(helpPageText(HelpPage::index));
    qsizetype from = 0;
    for (const IndexCase &c : indexCases) {
        SCOPED_TRACE(c.indexEntry);
        if (c.heading)
            EXPECT_TRUE(linesOf(helpPageText(c.page)).contains(QString::fromUtf8(c.heading)))
                << "no heading: " << c.heading;
        else
            EXPECT_TRUE(flowing(c.page).contains(QString::fromUtf8(c.phrase)))
                << "no paragraph: " << c.phrase;
        // A sub-entry of its page's entry, as the index's own sub-entries stand.
        const qsizetype at =
            index.indexOf(QString(20, QLatin1Char(' ')) + QString::fromUtf8(c.indexEntry), from);
        EXPECT_GE(at, 0) << "missing from the index, or out of order";
        from = std::max<qsizetype>(from, at);
    }
}

// Sentences that the program's later behaviour made untrue.
TEST(HelpPages, NoPageSaysWhatTheProgramNoLongerDoes) {
    const QString all = allPagesFlowing();
    const std::vector<const char *> untrue = {
        // Opening a file asks first whether to save the changes in hand; an opened palette
        // can be undone.
        "WORDT GEWIST",
        "Bewaar het dus eerst",
        "Bewaar ze dus eerst",
        // With changes, quitting asks only the save question.
        "keuze \"Exit\": het programma stopt na",
        // The cloth follows the tie-up at once, and a click stays in the view shown.
        "pas na \"Ok\" te zien",
        "het vakje van de standaardweergave in",
        "Na bijna elke handeling",
        // "Bewaar" asks about a file changed outside the program.
        "zonder vragen onder die naam",
        // Paper has black marks with colour strips; a picture holds the whole field.
        "zoals het scherm het toont",
        "dat op dat moment getoond wordt",
    };
    for (const char *phrase : untrue)
        EXPECT_FALSE(all.contains(QString::fromUtf8(phrase))) << phrase;
}

// The English pages: each page's own text, laid out as its Dutch page, with the English
// headings in the Dutch order.
struct EnglishPageCase {
    HelpPage page;
    const char *firstLine;
    const char *heading;
    std::vector<const char *> sections;
};

const std::vector<EnglishPageCase> englishPageCases = {
    {HelpPage::draad,
     "",
     "        Choosing threads",
     {"        Colour:", "        Thickness:", "        Closing:"}},
    {HelpPage::file,
     "",
     "        Files",
     {"        New", "        Recently opened", "        Unsaved changes", "        Backup copy",
      "        Opening", "        Save as", "        Save", "        Print weave",
      "            RTF, \".rtf\":", "            TXT, \".txt\" or any other name:",
      "        Printing and making a PDF", "        Import WIF and Export WIF",
      "        File windows", "        Command line", "        Exit"}},
    {HelpPage::patroon, "", "            Making the draft", {}},
    {HelpPage::edit,
     " Scroll down with the mouse wheel for the text further down",
     " Scroll down with the mouse wheel for the text further down",
     {"        selection:", "        Insert:", "        Insert and mirror:", "        Replace:",
      "        Replace and mirror:", "        Restore:", "        Undo and Redo:",
      "        DELETE:", "        Replacing a thread:"}},
    {HelpPage::weergave,
     "",
     "        Viewing the draft",
     {"        Standard", "        Black and white", "        Impression", "        Back side",
      "        Floats", "        Yarn calculation", "        Language", "        Liftplan"}},
    {HelpPage::kopieren,
     "",
     "        Copying and colour order",
     {"        Copy and paste", "        The clipboard", "        Colour order"}},
    {HelpPage::regels,
     "",
     "        Filling by a rule",
     {"        Threading", "        Tromp as writ", "        Repeat to the end", "        Tie-up"}},
    {HelpPage::tekenen,
     "",
     "        Drawing in the cloth",
     {"        Derive again", "        Dragging", "        Too few shafts or treadles",
      "        Fixed threading"}},
    {HelpPage::blokken,
     "",
     "        Blocks and profiles",
     {"        Block order", "        Substitute blocks", "        Profile", "        The units"}},
    {HelpPage::weven,
     "",
     "        At the loom",
     {"        Weaving assistant", "        Warping plan", "        Sleying plan",
      "        Treadling card"}},
    {HelpPage::index,
     "   ",
     "                1 Thread properties",
     {"                2 File handling", "                    Unsaved changes, Backup copy",
      "                3 Making drafts", "                4 Edit functions",
      "                    Undo, Redo", "                5 Ways of viewing",
      "                6 Copying and colour order", "                7 Filling by a rule",
      "                    Threading, Tromp as writ",
      "                    Repeat to the end, Tie-up", "                8 Drawing in the cloth",
      "                    Fixed threading", "                9 Blocks and profiles",
      "                    Block order, Substitute blocks, Profile, The units",
      "                10 At the loom",
      "                    Weaving assistant, Warping plan, Sleying plan, Treadling card",
      "                11 Help topics",
      "        Choose a topic at the top left, in the menu \"help topics\"."}},
};

TEST(HelpPages, EveryPageHasItsOwnEnglishPage) {
    ASSERT_EQ(englishPageCases.size(), helpPagesInMenuOrder.size());
    for (const EnglishPageCase &c : englishPageCases) {
        SCOPED_TRACE(helpPageId(c.page).toStdString());
        const QString english = helpPageText(c.page, QStringLiteral("en"));
        EXPECT_NE(english, helpPageText(c.page));
        const QStringList lines = linesOf(english);
        expectLaidOut(lines, c.firstLine, c.heading, c.sections);
        EXPECT_EQ(shapeOf(lines).indents, shapeOf(linesOf(helpPageText(c.page))).indents);
    }
}

// The names the Dutch pages quote, with the names the English pages give them: the menus,
// commands, buttons, questions and other labels of the English interface, and the pages' own
// headings where one page points to another.
struct EnglishName {
    const char *dutch;
    const char *english;
};

const std::vector<EnglishName> englishNames = {
    // Menus
    {"File", "File"},
    {"Bewerken", "Edit"},
    {"Weergave", "View"},
    {"Kies draden", "Choose threads"},
    {"Weven", "Weaving"},
    {"Extra", "Tools"},
    {"Help", "Help"},
    {"Taal", "Language"},
    {"Nederlands", "Nederlands"},
    {"English", "English"},
    // File
    {"Nieuw", "New"},
    {"Open", "Open"},
    {"Recent geopend", "Recently opened"},
    {"Bewaar", "Save"},
    {"Bewaar als", "Save as"},
    {"print binding", "print weave"},
    {"Liftplan als tekst…", "Liftplan as text…"},
    {"Afdrukken…", "Print…"},
    {"PDF maken…", "Make PDF…"},
    {"WIF importeren", "Import WIF"},
    {"WIF exporteren", "Export WIF"},
    {"Exit", "Exit"},
    // Edit
    {"Ongedaan maken", "Undo"},
    {"Opnieuw", "Redo"},
    {"Knippen", "Cut"},
    {"Kopiëren", "Copy"},
    {"Plakken", "Paste"},
    {"Keuze opheffen", "Clear selection"},
    {"Rechte inrijging", "Straight draw"},
    {"Puntinrijging", "Point draw"},
    {"Voortschrijdende inrijging", "Advancing draw"},
    {"Gebroken inrijging", "Broken draw"},
    {"Rozenpad", "Rosepath"},
    {"Trappen zoals ingeregen", "Tromp as writ"},
    {"Herhalen tot het einde", "Repeat to the end"},
    {"Kleurvolgorde…", "Colour order…"},
    {"Blokvolgorde…", "Block order…"},
    {"Opbinding", "Tie-up"},
    {"Blokken vervangen…", "Substitute blocks…"},
    {"Linnen", "Tabby"},
    {"Keper 2/2", "Twill 2/2"},
    {"Keper 1/3", "Twill 1/3"},
    {"Keper 3/1", "Twill 3/1"},
    {"Satijn", "Satin"},
    {"Keper…", "Twill…"},
    {"Spiegelen", "Mirror"},
    {"Omkeren", "Invert"},
    {"Verschuiven", "Shift"},
    {"Wis opbinding", "Clear tie-up"},
    {"Inrijging vast", "Fixed threading"},
    {"Opnieuw afleiden", "Derive again"},
    // View
    {"Standaard", "Standard"},
    {"Zwart-Wit", "Black and white"},
    {"Impressie", "Impression"},
    {"Achterzijde", "Back side"},
    {"Passend", "Fit"},
    {"Inzoomen", "Zoom in"},
    {"Uitzoomen", "Zoom out"},
    {"Zwarte tekens", "Black marks"},
    {"Flotteringen", "Floats"},
    {"Liftplan", "Liftplan"},
    {"Profiel", "Profile"},
    // Tools, Weaving
    {"Garenberekening…", "Yarn calculation…"},
    {"Weefhulp…", "Weaving assistant…"},
    {"Scheerbrief…", "Warping plan…"},
    {"Rietplan…", "Sleying plan…"},
    {"Trapkaart…", "Treadling card…"},
    // Buttons of the design window
    {"Insert", "Insert"},
    {"Ins, Spiegel", "Ins, Mirror"},
    {"Vervang", "Replace"},
    {"Verv, Spiegel", "Repl, Mirror"},
    {"Herstel", "Restore"},
    {"WIS", "DELETE"},
    {"Ok", "Ok"},
    // Settings, the thread choice, the windows of the menus
    {"aantal schachten", "number of shafts"},
    {"aantal trappers", "number of treadles"},
    {"aantal draden", "number of ends"},
    {"aantal inslagen", "number of picks"},
    {"vakgrootte", "cell size"},
    {"Kleur:", "Colour:"},
    {"Bevestig Helderheid", "Confirm brightness"},
    {"Sluit Draadkeuze", "Close thread chooser"},
    {"patroonfiles", "pattern files"},
    {"Uitgaan van", "Start from"},
    {"Kopieer", "Copy"},
    {"Aantal draden op … zetten", "Set the number of ends to …"},
    {"onvolledig", "incomplete"},
    {"inslag N van M", "pick N of M"},
    {"Ga naar inslag…", "Go to pick…"},
    {"Zomer en winter, 4 blokken: 6 schachten, 10 trappers, 64 draden, 128 inslagen",
     "Summer and winter, 4 blocks: 6 shafts, 10 treadles, 64 ends, 128 picks"},
    // Questions and their answers
    {"Wijzigingen in ... bewaren?", "Save changes to ...?"},
    {"Het bestand ... is intussen buiten +Zelk veranderd. Toch bewaren?",
     "The file ... has been changed outside +Zelk. Save anyway?"},
    {"... wordt een kleurpalet, zonder inrijging, trapping en opbinding. Doorgaan?",
     "... becomes a colour palette, without threading, treadling and tie-up. Continue?"},
    {"... Terughalen?", "... Bring it back?"},
    {"programma sluiten?", "quit the program?"},
    {"draadkeuze sluiten?", "close thread choice?"},
    {"Bewaren", "Save"},
    {"Niet bewaren", "Don't save"},
    {"Annuleren", "Cancel"},
    {"Bewaar als…", "Save as…"},
    {"Ja", "Yes"},
    {"Nee", "No"},
    {"OK", "OK"},
    // The help's own names, where a page points to another page or section
    {"helpitems", "help topics"},
    {"Draad eigenschappen", "Thread properties"},
    {"Edit functies", "Edit functions"},
    {"Niet bewaarde wijzigingen", "Unsaved changes"},
    {"Reservekopie", "Backup copy"},
};

// Whether the page names the label: in quotes, or as a line of its own.
bool names(const QString &page, const QString &label) {
    if (page.simplified().contains(QLatin1Char('"') + label + QLatin1Char('"')))
        return true;
    const QStringList lines = linesOf(page);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.trimmed() == label; });
}

// Each English page names in English what its Dutch page names, and no Dutch name is left.
TEST(HelpPages, EnglishPagesNameTheEnglishInterface) {
    for (HelpPage page : helpPagesInMenuOrder) {
        SCOPED_TRACE(helpPageId(page).toStdString());
        const QString dutch = helpPageText(page);
        const QString english = helpPageText(page, QStringLiteral("en"));
        for (const EnglishName &name : englishNames) {
            const QString nl = QString::fromUtf8(name.dutch);
            const QString en = QString::fromUtf8(name.english);
            if (names(dutch, nl)) {
                EXPECT_TRUE(names(english, en)) << name.english;
            }
            if (nl != en) {
                EXPECT_FALSE(
                    english.simplified().contains(QLatin1Char('"') + nl + QLatin1Char('"')))
                    << name.dutch;
            }
        }
    }
}

// A page's "see "…"" points to a heading of an English page or to an entry of the English index.
TEST(HelpPages, EnglishCrossReferencesLeadSomewhere) {
    QStringList targets;
    for (HelpPage page : helpPagesInMenuOrder)
        for (const QString &line : linesOf(helpPageText(page, QStringLiteral("en"))))
            targets << line.trimmed().remove(QRegularExpression(QStringLiteral("^\\d+ ")));
    const QRegularExpression see(QStringLiteral("see \"([^\"]+)\""));
    qsizetype found = 0;
    for (HelpPage page : helpPagesInMenuOrder) {
        const QString text = helpPageText(page, QStringLiteral("en")).simplified();
        for (const QRegularExpressionMatch &m : see.globalMatch(text)) {
            ++found;
            EXPECT_TRUE(targets.contains(m.captured(1))) << m.captured(1).toStdString();
        }
    }
    EXPECT_GT(found, 0);
}

TEST(HelpPages, AboutTextParagraphsInOrder) {
    const QStringList lines = linesOf(aboutText());
    EXPECT_EQ(lines.first(), QString());
    const LineShape shape = shapeOf(lines);
    EXPECT_EQ(shape.indents, std::set<int>{4});
    EXPECT_LE(shape.longest, helpLineLimit);
    EXPECT_LE(lines.size(), helpAreaLines);

    QList<QStringList> paragraphs{QStringList()};
    for (const QString &line : lines.mid(1)) {
        if (isBlank(line))
            paragraphs.append(QStringList());
        else
            paragraphs.last().append(line.trimmed());
    }
    ASSERT_GE(paragraphs.size(), 4);
    const QString warranty = paragraphs[0].join(QLatin1Char(' '));
    EXPECT_EQ(paragraphs[0].size(), 3);
    EXPECT_TRUE(warranty.contains(QStringLiteral("WITHOUT ANY WARRANTY")))
        << warranty.toStdString();
    EXPECT_TRUE(warranty.contains(QStringLiteral("MERCHANTABILITY or FITNESS FOR A PARTICULAR")));
    EXPECT_EQ(paragraphs[1].size(), 2);
    EXPECT_TRUE(paragraphs[1][0].contains(QStringLiteral("+Zelk developers")));
    EXPECT_TRUE(paragraphs[1][1].startsWith(QStringLiteral("Contact:")));
    const QString terms = paragraphs[2].join(QLatin1Char(' '));
    EXPECT_TRUE(terms.contains(QStringLiteral("GNU General Public License")));
    EXPECT_TRUE(
        terms.contains(QStringLiteral("version 3 of the License, or (at your option) any later")));
    EXPECT_TRUE(terms.contains(QStringLiteral("LICENSE")));
    EXPECT_EQ(paragraphs.last(), QStringList{QStringLiteral("Made with C++, Qt 6 and CMake.")});

    // The licence text the about window points to ships with the sources.
    QFile licence(qEnvironmentVariable("ZELK_TEST_DATA") + QStringLiteral("/../../LICENSE"));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    const QByteArray head = licence.read(200);
    EXPECT_TRUE(head.contains("GNU GENERAL PUBLIC LICENSE")) << head.constData();
    EXPECT_TRUE(head.contains("Version 3, 29 June 2007"));
}

class HelpWindowTest : public testing::Test {
  protected:
    HelpWindowTest() : designer(startupModel(), {1920, 1080}, dialogs), window(designer) {
        window.show();
    }

    ~HelpWindowTest() override {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<HelpNed *>(w) || qobject_cast<OverNed *>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename Window>
    QList<Window *> openWindows() {
        QList<Window *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
                found << window;
        return found;
    }

    // Opens a help window through the designer's menu and returns it.
    HelpNed *openHelp() {
        const QList<HelpNed *> before = openWindows<HelpNed>();
        menuEntry(window.menuBar(), QStringLiteral("Help"), QStringLiteral("help"))->trigger();
        for (HelpNed *help : openWindows<HelpNed>())
            if (!before.contains(help))
                return help;
        return nullptr;
    }

    void choose(HelpNed *help, HelpPage page) {
        QAction *entry = menuEntry(help->menuBar(), helpMenuTitle(), helpMenuLabel(page));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
    }

    static void scrollDown(QPlainTextEdit *area) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -360),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
};

TEST_F(HelpWindowTest, HelpWindowShowsTheIndexUnderItsMenu) {
    HelpNed *help = openHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("+Zelk          hulp bij het programma"));
    // No icon file lies in the tests' working directory: the compiled-in copy stands in.
    EXPECT_FALSE(help->windowIcon().isNull());
    ASSERT_EQ(help->menuBar()->actions().size(), 1);
    QAction *items = help->menuBar()->actions().first();
    EXPECT_EQ(items->text(), QStringLiteral("helpitems"));
    EXPECT_FALSE(items->menu()->isTearOffEnabled());
    QStringList labels;
    for (QAction *a : items->menu()->actions())
        labels << a->text();
    EXPECT_EQ(
        labels.join(QLatin1Char(',')),
        QStringLiteral("Draad eigenschappen,File handling,Maak patroon,Edit,Weergave,"
                       "Kopiëren en kleurvolgorde,Vullen volgens een regel,Tekenen in het weefsel,"
                       "Blokken en profielen,Aan het getouw,Hulpindex"));

    QPlainTextEdit *area = help->helptext();
    EXPECT_EQ(area->toPlainText(), helpPageText(HelpPage::index));
    EXPECT_TRUE(area->isReadOnly());
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    OverNed::open();
    const QList<OverNed *> abouts = openWindows<OverNed>();
    ASSERT_EQ(abouts.size(), 1);
    EXPECT_EQ(abouts[0]->windowTitle(), QStringLiteral("+Zelk                over dit programma"));
    EXPECT_FALSE(abouts[0]->windowIcon().isNull());
    EXPECT_EQ(abouts[0]->text()->toPlainText(), aboutText());
    EXPECT_TRUE(abouts[0]->text()->isReadOnly());
    EXPECT_EQ(abouts[0]->text()->size(), area->size());
    // The version the build gives, on a line of its own below the unchanged text.
    EXPECT_EQ(abouts[0]->version()->text(), QStringLiteral("versie " ZELK_PROJECT_VERSION));
    EXPECT_GT(abouts[0]->version()->geometry().top(), abouts[0]->text()->geometry().bottom());
    EXPECT_TRUE(abouts[0]->version()->isVisible());
}

// The area holds 92 characters by 40 lines: exactly the pages longer than 40 lines scroll,
// with the mouse wheel, and every line fits across.
TEST_F(HelpWindowTest, OnlyLongPagesScrollAndAPageOpensAtItsTop) {
    HelpNed *help = openHelp();
    ASSERT_NE(help, nullptr);
    QPlainTextEdit *area = help->helptext();
    const QFontMetricsF metrics(area->font());
    EXPECT_GE(area->viewport()->width(),
              helpAreaColumns * metrics.horizontalAdvance(QLatin1Char('0')));
    EXPECT_GE(area->viewport()->height(), helpAreaLines * metrics.lineSpacing());
    EXPECT_LT(area->viewport()->height(), (helpAreaLines + 1) * metrics.lineSpacing());
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')),
              metrics.horizontalAdvance(QLatin1Char('W')));

    for (const PageCase &c : pageCases) {
        SCOPED_TRACE(c.menuLabel);
        choose(help, c.page);
        EXPECT_EQ(area->toPlainText(), helpPageText(c.page));
        QScrollBar *bar = area->verticalScrollBar();
        EXPECT_EQ(bar->maximum() > 0, c.longerThanArea) << bar->maximum();
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        scrollDown(area);
        EXPECT_EQ(bar->value() > 0, c.longerThanArea);
        // The same page again: shown afresh from its first line.
        choose(help, c.page);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(area->toPlainText(), helpPageText(c.page));
        EXPECT_EQ(area->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    }
}

TEST_F(HelpWindowTest, TwoHelpWindowsAreIndependent) {
    HelpNed *first = openHelp();
    HelpNed *second = openHelp();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(second->helptext()->toPlainText(), helpPageText(HelpPage::index));

    choose(first, HelpPage::edit);
    scrollDown(first->helptext());
    EXPECT_EQ(first->helptext()->toPlainText(), helpPageText(HelpPage::edit));
    EXPECT_EQ(second->helptext()->toPlainText(), helpPageText(HelpPage::index));
    EXPECT_EQ(second->helptext()->verticalScrollBar()->value(), 0);

    // A page chosen earlier does not carry over to a new window.
    HelpNed *third = openHelp();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->helptext()->toPlainText(), helpPageText(HelpPage::index));

    QPointer<HelpNed> closed = first;
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(second->helptext()->toPlainText(), helpPageText(HelpPage::index));
}

TEST_F(HelpWindowTest, ClosingHelpLeavesTheDesignerAndTheDraft) {
    QTest::mouseClick(window.paletteCanvas(), Qt::LeftButton, {}, QPoint(150, 60));
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(35, 35));
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(1545, 95));
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(15, 10));
    const DraftModel model = designer.model();
    const QImage canvas = designer.resultaat1().image();
    const QImage palette = designer.kleurpal2().image();
    const QString title = window.windowTitle();
    const ClickStep kliknr = designer.selection().kliknr;

    HelpNed *help = openHelp();
    ASSERT_NE(help, nullptr);
    choose(help, HelpPage::file);
    OverNed *about = OverNed::open();
    help->close();
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(designer.model() == model);
    EXPECT_TRUE(designer.resultaat1().image() == canvas);
    EXPECT_TRUE(designer.kleurpal2().image() == palette);
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(designer.selection().kliknr, kliknr);
}

// The pages quote the designer's questions as it asks them, with "..." for the project name.
TEST_F(HelpWindowTest, PagesQuoteTheDesignersQuestions) {
    EXPECT_FALSE(designer.on_totclosing());
    QTest::mouseClick(window.paletteCanvas(), Qt::LeftButton, {}, QPoint(150, 60));
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(35, 35));
    ASSERT_TRUE(designer.document().isModified());
    designer.nieuw(); // "Annuleren": the draft stays
    EXPECT_FALSE(designer.on_totclosing());
    ASSERT_EQ(dialogs.questions.size(), 3);

    const QString all = allPagesFlowing();
    const QString project = designer.model().projnaam;
    ASSERT_FALSE(project.isEmpty());
    for (const QString &asked : dialogs.questions) {
        QString question = asked.section(QLatin1Char('|'), 1);
        question.replace(project, QStringLiteral("..."));
        EXPECT_TRUE(all.contains(QLatin1Char('"') + question + QLatin1Char('"')))
            << question.toStdString();
    }
}

// The pages name the designer's menu entries and buttons by the labels the window shows.
TEST_F(HelpWindowTest, PagesUseTheWindowsLabels) {
    QString all;
    for (HelpPage page : helpPagesInMenuOrder)
        all += helpPageText(page) + QLatin1Char('\n');
    const QStringList lines = linesOf(all);
    const auto named = [&](const QString &label) {
        return all.contains(QLatin1Char('"') + label + QLatin1Char('"')) ||
               std::any_of(lines.begin(), lines.end(),
                           [&](const QString &line) { return line.trimmed() == label; });
    };
    QStringList labels;
    for (QAction *menu : window.menuBar()->actions())
        if (menu->text() != QStringLiteral("Help"))
            for (QAction *a : menu->menu()->actions())
                if (!a->isSeparator())
                    labels << a->text();
    for (QPushButton *button : window.editButtonField()->findChildren<QPushButton *>())
        labels << button->text();
    labels << window.okButton()->text().trimmed();
    EXPECT_GE(labels.size(), 17);
    for (const QString &label : labels)
        EXPECT_TRUE(named(label)) << label.toStdString();
}

// Every label of the window has its English name in the table the English pages are held to.
TEST_F(HelpWindowTest, EveryWindowLabelHasAnEnglishName) {
    QStringList labels;
    for (QAction *menu : window.menuBar()->actions()) {
        labels << menu->text();
        for (QAction *a : menu->menu()->actions()) {
            if (!a->isSeparator() && menu->text() != QStringLiteral("Help"))
                labels << a->text();
            // The recent files are the weaver's own names.
            if (a->menu() && a->text() != QStringLiteral("Recent geopend"))
                for (QAction *item : a->menu()->actions())
                    if (!item->isSeparator() && !item->text().isEmpty())
                        labels << item->text();
        }
    }
    for (QPushButton *button : window.editButtonField()->findChildren<QPushButton *>())
        labels << button->text();
    labels << window.okButton()->text().trimmed();
    for (const QString &label : labels)
        EXPECT_TRUE(
            std::any_of(englishNames.begin(), englishNames.end(),
                        [&](const EnglishName &n) { return label == QString::fromUtf8(n.dutch); }))
            << label.toStdString();
}

// Puts the language back to Dutch whatever a test leaves behind.
struct LanguageGuard {
    ~LanguageGuard() { setCurrentLanguage(QStringLiteral("nl")); }
};

void switchLanguage(QWidget *window, const QString &language) {
    setCurrentLanguage(language);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(window, &change);
}

// A switch of language shows the page in hand again in the new language, from its top; a
// window opened after the switch starts on the index in that language.
TEST_F(HelpWindowTest, ASwitchOfLanguageShowsThePageInTheNewLanguage) {
    LanguageGuard guard;
    HelpNed *help = openHelp();
    ASSERT_NE(help, nullptr);
    QPlainTextEdit *area = help->helptext();
    for (HelpPage page : helpPagesInMenuOrder) {
        SCOPED_TRACE(helpPageId(page).toStdString());
        choose(help, page);
        scrollDown(area);
        switchLanguage(help, QStringLiteral("en"));
        EXPECT_EQ(area->toPlainText(), helpPageText(page, QStringLiteral("en")));
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        choose(help, page);
        EXPECT_EQ(area->toPlainText(), helpPageText(page, QStringLiteral("en")));
        switchLanguage(help, QStringLiteral("nl"));
        EXPECT_EQ(area->toPlainText(), helpPageText(page));
    }

    setCurrentLanguage(QStringLiteral("en"));
    HelpNed *english = openHelp();
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->helptext()->toPlainText(),
              helpPageText(HelpPage::index, QStringLiteral("en")));
    // The window's own names stay those of the translation in force: none is loaded here.
    EXPECT_EQ(english->menuBar()->actions().first()->text(), helpMenuTitle());
}

} // namespace
} // namespace zelk
