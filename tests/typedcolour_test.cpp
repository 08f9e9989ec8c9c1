#include "core/chooser/kleurkiezer.h"
#include "core/designer/draftdocument.h"
#include "core/designer/patroonvormer.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "testsupport.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/chooser/kleurkiezerwindow.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zelk {
namespace {

// The bar of thread 3, and the kept swatch, on the chooser's palette.
const QPoint bar3(215, 90);
const QPoint keptSwatch(55, 30);

TEST(TypedColour, TakenExactlyOrRefusedWithNothingChanged) {
    struct Case {
        const char *name;
        const char *typed;
        const char *colour; // what thread 3 then holds; null when refused
        const char *shade;
    };
    const Case cases[] = {
        {"upper case", "#1A2B3C", "#1a2b3c", "#0d151e"},
        {"lower case", "#abcdef", "#abcdef", "#556677"},
        {"spaces around", " #00FF80 ", "#00ff80", "#007f40"},
        {"white", "#FFFFFF", "#ffffff", "#7f7f7f"},
        {"five digits", "#12345", nullptr, nullptr},
        {"a word", "rood", nullptr, nullptr},
        {"no hex digits", "#GGGGGG", nullptr, nullptr},
        {"no hash", "123456", nullptr, nullptr},
        {"seven digits", "#1234567", nullptr, nullptr},
        {"a space inside", "#12 345", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        DraftDocument document(startupModel());
        ScriptedDialogs dialogs;
        Kleurkiezer chooser(document, dialogs);
        chooser.kleurmotion(200, 100);
        chooser.klikvoorkleur();
        chooser.kleurbinden(bar3.x(), bar3.y()); // thread 3 is chosen, and #6464a0
        chooser.keepChanges();                   // "Ok": what follows is a step of its own
        ASSERT_EQ(chooser.chosenThread(), 3) << c.name;
        ASSERT_EQ(chooser.shownColour(), QStringLiteral("#6464A0")) << c.name;
        const ThreadTable before = document.model().draadEigensch;
        const Rgb keptBefore = chooser.kept();
        const int steps = document.history().count();

        const bool taken = chooser.typeColour(QLatin1String(c.typed));
        const ThreadTable &after = document.model().draadEigensch;
        if (!c.colour) {
            EXPECT_FALSE(taken) << c.name;
            EXPECT_EQ(dialogs.errors,
                      QStringList{QStringLiteral("„%1” is geen kleur. Typ # en zes tekens 0 tot 9 "
                                                 "of A tot F, zoals #1A2B3C.")
                                      .arg(QString::fromLatin1(c.typed).trimmed())})
                << c.name;
            for (int t = 0; t < threadCount; ++t)
                EXPECT_EQ(after[t], before[t]) << c.name << ", thread " << t;
            EXPECT_EQ(chooser.kept(), keptBefore) << c.name;
            EXPECT_EQ(document.history().count(), steps) << c.name;
            EXPECT_EQ(chooser.shownColour(), QStringLiteral("#6464A0")) << c.name;
            continue;
        }
        EXPECT_TRUE(taken) << c.name;
        EXPECT_TRUE(dialogs.errors.isEmpty()) << c.name;
        ThreadTable expected = before;
        expected[3].colour = QLatin1String(c.colour);
        expected[3].shade = QLatin1String(c.shade);
        for (int t = 0; t < threadCount; ++t)
            EXPECT_EQ(after[t], expected[t]) << c.name << ", thread " << t;
        EXPECT_EQ(chooser.shownColour(), QLatin1String(c.colour).toString().toUpper()) << c.name;
        EXPECT_EQ(hex(chooser.kleurpal().pixel(bar3.x(), bar3.y())), QLatin1String(c.colour))
            << c.name;
        EXPECT_EQ(hex(chooser.kleurpal().pixel(keptSwatch.x(), keptSwatch.y())),
                  QLatin1String(c.colour))
            << c.name;
        EXPECT_EQ(document.history().count(), steps + 1) << c.name;
        EXPECT_EQ(document.history().undoText(), QStringLiteral("kleur draad 3")) << c.name;
        document.history().undo();
        for (int t = 0; t < threadCount; ++t)
            EXPECT_EQ(after[t], before[t]) << c.name << ", undone, thread " << t;
        EXPECT_EQ(chooser.shownColour(), QStringLiteral("#6464A0")) << c.name;
    }
}

TEST(TypedColour, BeforeAThreadIsChosenItIsOnlyKept) {
    DraftDocument document(startupModel());
    ScriptedDialogs dialogs;
    Kleurkiezer chooser(document, dialogs);
    EXPECT_EQ(chooser.shownColour(), QString());
    const ThreadTable before = document.model().draadEigensch;

    EXPECT_TRUE(chooser.typeColour(QStringLiteral("#a0b0c0")));
    EXPECT_EQ(document.model().draadEigensch, before);
    EXPECT_EQ(document.history().count(), 0);
    EXPECT_EQ(chooser.kept(), (Rgb{0xa0, 0xb0, 0xc0}));
    EXPECT_EQ(hex(chooser.kleurpal().pixel(keptSwatch.x(), keptSwatch.y())),
              QStringLiteral("#a0b0c0"));
    EXPECT_EQ(chooser.shownColour(), QStringLiteral("#A0B0C0"));

    // The bar clicked next gets it, as after a click in the colour field.
    chooser.kleurbinden(bar3.x(), bar3.y());
    EXPECT_EQ(document.model().draadEigensch[3].colour, QStringLiteral("#a0b0c0"));
    EXPECT_EQ(document.model().draadEigensch[3].shade, QStringLiteral("#505860"));

    // Enter on an empty field asks nothing and changes nothing.
    EXPECT_FALSE(chooser.typeColour(QStringLiteral("  ")));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(document.history().count(), 1);
}

TEST(TypedColour, TheChooserWindowTakesItWithEnter) {
    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    PatroonvormerWindow window(designer);
    window.show();
    menuEntry(window.menuBar(), QStringLiteral("Kies draden"), QStringLiteral("Kies draden"))
        ->trigger();
    KleurkiezerWindow *c = window.chooser();
    ASSERT_NE(c, nullptr);
    QLineEdit *field = c->colourText();
    EXPECT_EQ(field->placeholderText(), QStringLiteral("#RRGGBB"));
    const auto type = [&](const QString &text) {
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };

    type(QStringLiteral("#a0b0c0"));
    EXPECT_EQ(field->text(), QStringLiteral("#A0B0C0"));
    QTest::mouseClick(c->kleurpal(), Qt::LeftButton, {}, bar3);
    EXPECT_EQ(designer.model().draadEigensch[3].colour, QStringLiteral("#a0b0c0"));
    EXPECT_EQ(field->text(), QStringLiteral("#A0B0C0"));
    EXPECT_EQ(c->colourLabel()->text(), QStringLiteral("kleur voor draad 3"));
    QTest::mouseClick(c->okButton(), Qt::LeftButton);

    type(QStringLiteral("#102030"));
    EXPECT_EQ(designer.model().draadEigensch[3].colour, QStringLiteral("#102030"));
    EXPECT_EQ(field->text(), QStringLiteral("#102030"));
    EXPECT_EQ(hex(c->chooser().kleurpal().pixel(bar3.x(), bar3.y())), QStringLiteral("#102030"));

    // Undone, the field shows what the thread holds again.
    designer.document().history().undo();
    EXPECT_EQ(designer.model().draadEigensch[3].colour, QStringLiteral("#a0b0c0"));
    EXPECT_EQ(field->text(), QStringLiteral("#A0B0C0"));

    // A refused text stays to be put right.
    type(QStringLiteral("rood"));
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("rood"));
    EXPECT_EQ(designer.model().draadEigensch[3].colour, QStringLiteral("#a0b0c0"));
    c->sluitvenster();
}

} // namespace
} // namespace zelk
