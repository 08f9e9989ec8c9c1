// The interface's language: chosen in the menu, it changes at once in every window open and in
// the questions asked after, is remembered, and leaves the draft in hand as it was.
#include "core/designer/draftdocument.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfilereader.h"
#include "core/help/helptexts.h"
#include "core/help/language.h"
#include "core/loom/weavingassistant.h"
#include "draftcells.h"
#include "sampletwill.h"
#include "scripteddialogs.h"
#include "testsupport.h"
#include "ui/chooser/kleurkiezerwindow.h"
#include "ui/designer/commandtable.h"
#include "ui/designer/garenberekeningwindow.h"
#include "ui/designer/interfacelanguage.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/designer/startup.h"
#include "ui/loom/loomsheetwindow.h"
#include "ui/loom/weefhulpwindow.h"
#include "ui/widgets/labeledslider.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace zelk {
namespace {

class LanguageTest : public testing::Test {
  protected:
    LanguageTest() {
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        designer.document().adjustSettings(sampleSettings);
    }
    ~LanguageTest() override {
        installLanguage(QStringLiteral("nl"));
        QSettings().remove(QString::fromLatin1(languageSetting));
        qunsetenv("XDG_DATA_HOME");
    }

    // As the weaver does: Extra, Taal, and the language by its own name.
    void choose(const QString &language) {
        const CommandId id =
            language == QStringLiteral("en") ? CommandId::English : CommandId::Dutch;
        QAction *entry = window.commandAction(id);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->parent(), window.commandAction(CommandId::Language)->menu());
        entry->trigger();
    }

    QStringList menuTitles() const {
        QStringList titles;
        for (const QAction *menu : window.menuBar()->actions())
            titles << QString(menu->text()).remove(QLatin1Char('&'));
        return titles;
    }

    QTemporaryDir dataHome;
    ScriptedDialogs dialogs;
    Patroonvormer designer{
        sampleTwill(QStringLiteral("#ff0000"), QStringLiteral("#7f0000")), {1920, 1080}, dialogs};
    PatroonvormerWindow window{designer};
};

struct Interface {
    const char *language;
    std::array<const char *, 7> menus;
    const char *save, *saveTip, *undo, *languageEntry, *slider;
    const char *yarnTitle, *sheetTitle, *chooserButton, *assistantTitle, *goToQuestion,
        *commandLineFault, *qtCancel;
};

const Interface dutch{
    "nl",
    {"File", "Bewerken", "Weergave", "Kies draden", "Weven", "Extra", "Help"},
    "Bewaar",
    "Bewaart het patroon onder zijn naam; zonder naam als \"Bewaar als\" (Ctrl+S)",
    "Ongedaan maken",
    "Taal",
    "aantal schachten",
    "Garenberekening",
    "+Zelk   Scheerbrief",
    "     Sluit Draadkeuze     ",
    "+Zelk   Weefhulp",
    "Ga naar inslag…|Naar inslag:",
    "zelk: geef hoogstens één bestand om te openen.\nZie: zelk --help\n",
    "Annuleren"};
const Interface english{"en",
                        {"File", "Edit", "View", "Choose threads", "Weaving", "Tools", "Help"},
                        "Save",
                        "Saves the draft under its name; without a name as \"Save as\" (Ctrl+S)",
                        "Undo",
                        "Language",
                        "shafts",
                        "Yarn calculation",
                        "+Zelk   Warping plan",
                        "     Close thread chooser     ",
                        "+Zelk   Weaving assistant",
                        "Go to pick…|To pick:",
                        "zelk: give at most one file to open.\nSee: zelk --help\n",
                        "Cancel"};

// Back and forth: the windows opened in one language follow each switch.
TEST_F(LanguageTest, MenusWindowsAndQuestionsSpeakTheLanguageChosen) {
    window.openYarnCalculation();
    auto *yarn = window.findChild<GarenberekeningWindow *>();
    ASSERT_NE(yarn, nullptr);
    window.commandAction(CommandId::WarpingPlan)->trigger();
    auto *sheet = window.findChild<LoomSheetWindow *>(QStringLiteral("Scheerbrief"));
    ASSERT_NE(sheet, nullptr);
    window.kieskleur();
    ASSERT_NE(window.chooser(), nullptr);
    WeefhulpWindow assistant(std::make_unique<WeavingAssistant>(
                                 designer.model(), designer.settings(), designer.patternFile()),
                             dialogs);
    for (const Interface *row : {&english, &dutch, &english}) {
        SCOPED_TRACE(row->language);
        choose(QString::fromLatin1(row->language));
        EXPECT_EQ(currentLanguage(), QString::fromLatin1(row->language));
        EXPECT_EQ(QSettings().value(QString::fromLatin1(languageSetting)).toString(),
                  QString::fromLatin1(row->language));
        EXPECT_EQ(window.commandAction(CommandId::English)->isChecked(), row == &english);
        EXPECT_EQ(window.commandAction(CommandId::Dutch)->isChecked(), row == &dutch);

        QStringList menus;
        for (const char *title : row->menus)
            menus << QString::fromUtf8(title);
        EXPECT_EQ(menuTitles(), menus);
        QAction *save = window.commandAction(CommandId::Save);
        EXPECT_EQ(save->text(), QString::fromUtf8(row->save));
        EXPECT_EQ(save->toolTip(), QString::fromUtf8(row->saveTip));
        EXPECT_EQ(window.commandAction(CommandId::Undo)->text(), QString::fromUtf8(row->undo));
        EXPECT_EQ(window.commandAction(CommandId::Language)->text().remove(QLatin1Char('&')),
                  QString::fromUtf8(row->languageEntry));
        EXPECT_EQ(window.sliders()[1]->findChild<QLabel *>()->text(),
                  QString::fromUtf8(row->slider));

        EXPECT_EQ(yarn->windowTitle(), QString::fromUtf8(row->yarnTitle));
        EXPECT_EQ(sheet->windowTitle(), QString::fromUtf8(row->sheetTitle));
        QStringList buttons;
        for (const QPushButton *button : window.chooser()->findChildren<QPushButton *>())
            buttons << button->text();
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(row->chooserButton)))
            << buttons.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(assistant.windowTitle(), QString::fromUtf8(row->assistantTitle));
        dialogs.numberQuestions.clear();
        assistant.askPick();
        ASSERT_EQ(dialogs.numberQuestions.size(), 1);
        EXPECT_EQ(dialogs.numberQuestions.front().title + QLatin1Char('|') +
                      dialogs.numberQuestions.front().question,
                  QString::fromUtf8(row->goToQuestion));
        const CommandLine line = readCommandLine(
            {QStringLiteral("zelk"), QStringLiteral("een.kzpp"), QStringLiteral("twee.kzpp")});
        EXPECT_EQ(line.answer, QString::fromUtf8(row->commandLineFault));
        // Qt's own dialogs match.
        QMessageBox box;
        EXPECT_EQ(box.addButton(QMessageBox::Cancel)->text(), QString::fromUtf8(row->qtCancel));
    }
}

// A file's fault and a help page come in the language chosen; the file is read the same.
TEST_F(LanguageTest, FileFaultsAndHelpPagesSpeakTheLanguageChosen) {
    const struct {
        const char *language, *fault, *pageStart;
    } rows[] = {
        {"en", "The file \"kapot.kzpp\" has not been opened: ", "        Blocks and profiles"},
        {"nl", "Het bestand \"kapot.kzpp\" is niet geopend: ", "        Blokken en profielen"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        choose(QString::fromLatin1(row.language));
        const auto read = DraftFileReader::parse("geen patroon\n", QStringLiteral("kapot.kzpp"));
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(read.errorString().startsWith(QString::fromUtf8(row.fault)))
            << read.errorString().toStdString();
        const QString page = helpPageText(HelpPage::blokken, currentLanguage());
        EXPECT_TRUE(page.contains(QString::fromUtf8(row.pageStart))) << page.left(80).toStdString();
    }
}

TEST_F(LanguageTest, TheDraftItsHistoryAndItsUnsavedMarkSurviveASwitch) {
    clickThreading(designer, 1, 4);
    const QString firstStep = designer.document().history().undoText();
    clickThreading(designer, 2, 5);
    const DraftModel changed = designer.model();
    const QUndoStack &history = designer.document().history();
    const int steps = history.count(), index = history.index();
    ASSERT_TRUE(designer.document().isModified());
    ASSERT_TRUE(window.isWindowModified());

    choose(QStringLiteral("en"));
    EXPECT_EQ(designer.model(), changed);
    EXPECT_EQ(history.count(), steps);
    EXPECT_EQ(history.index(), index);
    EXPECT_TRUE(designer.document().isModified());
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("[*]")));
    EXPECT_TRUE(window.commandAction(CommandId::Undo)->isEnabled());
    EXPECT_TRUE(window.commandAction(CommandId::Undo)->text().startsWith(QStringLiteral("Undo: ")));

    // The steps taken before the switch are taken back after it.
    window.commandAction(CommandId::Undo)->trigger();
    window.commandAction(CommandId::Undo)->trigger();
    EXPECT_EQ(designer.model(), sampleTwill(QStringLiteral("#ff0000"), QStringLiteral("#7f0000")));
    EXPECT_FALSE(designer.document().isModified());
    window.commandAction(CommandId::Redo)->trigger();
    EXPECT_EQ(window.commandAction(CommandId::Undo)->text(), QStringLiteral("Undo: ") + firstStep);
    choose(QStringLiteral("nl"));
    EXPECT_EQ(window.commandAction(CommandId::Undo)->text(),
              QStringLiteral("Ongedaan maken: ") + firstStep);
}

// The system's language decides until the weaver chooses: English for English, Dutch for any
// other and for the C locale.
TEST(InterfaceLanguage, EnglishOnlyWhenTheSystemReadsEnglishFirst) {
    const struct {
        QStringList system;
        const char *language;
    } rows[] = {
        {{QStringLiteral("en-US"), QStringLiteral("en")}, "en"},
        {{QStringLiteral("en-GB"), QStringLiteral("nl-NL")}, "en"},
        {{QStringLiteral("nl-NL"), QStringLiteral("nl")}, "nl"},
        {{QStringLiteral("nl-BE"), QStringLiteral("en-US")}, "nl"},
        {{QStringLiteral("de-DE")}, "nl"},
        {{QStringLiteral("C")}, "nl"},
        {{}, "nl"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(interfaceLanguageFor(row.system), QString::fromLatin1(row.language))
            << row.system.join(QLatin1Char(',')).toStdString();

    QSettings().setValue(QString::fromLatin1(languageSetting), QStringLiteral("en"));
    EXPECT_EQ(chosenLanguage(), QStringLiteral("en"));
    QSettings().setValue(QString::fromLatin1(languageSetting), QStringLiteral("fr"));
    EXPECT_EQ(chosenLanguage(), systemLanguage());
    QSettings().remove(QString::fromLatin1(languageSetting));
    EXPECT_EQ(chosenLanguage(), systemLanguage());
}

} // namespace
} // namespace zelk
