// The designer window's commands come from one table: every entry the window shows is one of its
// rows, says what it does, names its keys, and is grey where the draft cannot take it.
#include "core/designer/patroonvormer.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/designer/commandtable.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace zelk {
namespace {

bool isTieUpRule(CommandId id) {
    return command(id).place == CommandPlace::TieUpMenu;
}

TEST(CommandTable, EveryCommandHasAUniqueIdATooltipAndItsKeysInIt) {
    std::set<CommandId> ids;
    for (const Command &c : commandTable()) {
        const std::string text = c.text;
        EXPECT_TRUE(ids.insert(c.id).second) << text << " is declared twice";
        EXPECT_EQ(&command(c.id), &c) << text;
        const QString tip = commandToolTip(c);
        EXPECT_FALSE(QString::fromUtf8(c.toolTip).trimmed().isEmpty()) << text;
        EXPECT_NE(tip.trimmed(), QString::fromUtf8(c.text).trimmed()) << text;
        for (const QKeySequence &key : commandKeys(c))
            EXPECT_TRUE(tip.endsWith(QLatin1Char(')')) &&
                        tip.contains(key.toString(QKeySequence::NativeText)))
                << text << ": " << tip.toStdString();
        EXPECT_EQ(c.how.run == nullptr, c.how.opens != CommandPlace::None)
            << text << " runs a handler or opens a submenu";
    }
    EXPECT_EQ(commandToolTip(command(CommandId::Save)),
              QStringLiteral("Bewaart het patroon onder zijn naam; zonder naam als \"Bewaar als\" "
                             "(Ctrl+S)"));
    EXPECT_EQ(commandToolTip(command(CommandId::Redo)),
              QStringLiteral("Doet de teruggenomen stap opnieuw (Ctrl+Shift+Z of Ctrl+Y)"));
}

class CommandWindowTest : public testing::Test {
  protected:
    CommandWindowTest() : designer(startupModel(), {1920, 1080}, dialogs), window(designer) {}

    // Every entry of the menu bar's menus and submenus, but the files the recent list names.
    QList<QAction *> shownEntries() const {
        QList<QAction *> entries;
        QList<QMenu *> menus;
        for (QAction *m : window.menuBar()->actions())
            menus << m->menu();
        while (!menus.isEmpty()) {
            QMenu *menu = menus.takeFirst();
            if (menu == window.commandAction(CommandId::RecentFiles)->menu())
                continue;
            for (QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                entries << a;
                if (a->menu())
                    menus << a->menu();
            }
        }
        return entries;
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
};

TEST_F(CommandWindowTest, EveryEntryAndButtonComesFromTheTable) {
    std::set<CommandId> shown;
    for (QAction *a : shownEntries()) {
        const std::string text = a->text().toStdString();
        ASSERT_TRUE(a->data().isValid()) << text << " is not in the table";
        const Command &c = command(CommandId(a->data().toInt()));
        EXPECT_TRUE(shown.insert(c.id).second) << text;
        EXPECT_EQ(a, window.commandAction(c.id)) << text;
        // The history's entries add the step they would take.
        EXPECT_TRUE(a->text().startsWith(QString::fromUtf8(c.text))) << text;
        EXPECT_EQ(a->toolTip(), commandToolTip(c)) << text;
        EXPECT_EQ(a->shortcuts(), commandKeys(c)) << text;
        EXPECT_EQ(a->isCheckable(), c.how.checked != nullptr) << text;
    }
    for (const Command &c : commandTable()) {
        const bool button =
            c.place == CommandPlace::EditButtons || c.place == CommandPlace::SettingsBar;
        EXPECT_EQ(shown.count(c.id) == 1, !button) << c.text;
        EXPECT_EQ(window.commandAction(c.id) == nullptr, button) << c.text;
    }
    QList<QPushButton *> buttons = window.editButtonField()->findChildren<QPushButton *>();
    buttons << window.okButton();
    for (QPushButton *button : buttons) {
        const auto row =
            std::find_if(commandTable().begin(), commandTable().end(), [&](const Command &c) {
                return QString::fromUtf8(c.text) == button->text();
            });
        ASSERT_NE(row, commandTable().end()) << button->text().toStdString();
        EXPECT_EQ(button->toolTip(), commandToolTip(*row));
    }
}

// The tie-up rules cannot rewrite a liftplan's direct tie-up: grey while the treadling is one,
// and back as soon as it is not, whichever way the draft got there.
TEST_F(CommandWindowTest, TieUpRulesAreGreyOnALiftplan) {
    const auto expectTieUpRules = [&](bool enabled, const char *when) {
        SCOPED_TRACE(when);
        for (const Command &c : commandTable()) {
            // "Profiel" follows a kept profile, not the liftplan (blockcommand_test).
            if (c.how.opens != CommandPlace::None || c.id == CommandId::Undo ||
                c.id == CommandId::Redo || c.id == CommandId::Profile)
                continue;
            const bool expected = !isTieUpRule(c.id) || enabled;
            EXPECT_EQ(commandEnabled(c, designer), expected) << c.text;
            if (QAction *a = window.commandAction(c.id)) {
                EXPECT_EQ(a->isEnabled(), expected) << c.text;
            }
        }
    };
    expectTieUpRules(true, "treadled");
    window.commandAction(CommandId::Liftplan)->trigger();
    ASSERT_TRUE(designer.settings().liftplan);
    EXPECT_TRUE(window.commandAction(CommandId::Liftplan)->isChecked());
    expectTieUpRules(false, "switched to a liftplan");
    window.commandAction(CommandId::Undo)->trigger();
    expectTieUpRules(true, "the switch undone");
    designer.document().redo();
    expectTieUpRules(false, "the switch done again outside the window");
    designer.document().markSaved();
    designer.nieuw();
    expectTieUpRules(true, "a new draft");
    EXPECT_FALSE(window.commandAction(CommandId::Liftplan)->isChecked());
    // A grey entry does nothing when its keys or a script reach it.
    window.commandAction(CommandId::Liftplan)->trigger();
    const DraftModel before = designer.model();
    window.commandAction(CommandId::Plain)->trigger();
    EXPECT_EQ(designer.model(), before);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

} // namespace
} // namespace zelk
