/*
 * Checks the colour order prompt, the clipboard text format, and copy, cut and paste against exact
 * messages, thread rows and undo steps. Loom supplies a designer with a known draft and scripted
 * dialogs: clicks in its strips choose a block or a target, a command runs, and the test reads
 * back model, errors and history. The format tests need no designer; they turn CopiedStrands into
 * text and back. A refused command is expected to leave the model as it was and to add no undo
 * step. The last test goes through the menus of two windows and the system clipboard.
 */
#include "core/designer/clipboardcommands.h"
#include "core/designer/patroonvormer.h"
#include "core/editing/colourorder.h"
#include "core/editing/draftclipboard.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

namespace zelk {
namespace {

// A small draft: 12 ends and 8 picks offered, each of thread 1 with shafts and treadles cycling,
// end 4 and pick 3 empty; end 12 and pick 9, past the draft, hold thread 1 too.
class Loom {
  public:
    Loom() : designer(startupModel(), {1920, 1080}, dialogs) {
        designer.sliders() = Settings{.aantalschachten = 4,
                                      .aantaltrappers = 4,
                                      .aantaldraden = 12,
                                      .vakgr = 10,
                                      .aantalinslagen = 8,
                                      .liftplan = false};
        // The counts are applied before the strands are written, so the values below stand
        // whatever this call leaves in the model.
        designer.kiesaantallen();
        // Ends count from 0 and picks from 1, so the last ones in the draft are end 11 and pick 8.
        // Both loops run one further: a command that reaches too far then changes end 12 or pick
        // 9, and the thread rows show it. Shafts and treadles count from 0 as well, so end 5 is on
        // shaft 5 % 4 = 1.
        for (int c = 0; c <= 12; ++c)
            model().draad[c] = {1, c % 4};
        model().draad[4] = {};
        for (int p = 1; p <= 9; ++p)
            model().inslag[p] = {1, treadleBit(p % 4)};
        model().inslag[3] = {};
        // QSettings outlives a Loom. Without this, a sequence typed in an earlier test or case
        // would be offered as the first value, where the prompt is expected to start empty.
        QSettings().remove(QStringLiteral("kleurvolgorde/laatste"));
    }

    // Gives the live model, so a test can write strands straight into it. Such writes bypass the
    // history, and steps() therefore counts what the commands under test record and not the
    // preparation.
    DraftModel &model() { return TestAccess::model(designer); }
    SelectionState &selection() { return TestAccess::selection(designer); }
    int v() const { return designer.settings().vakgr; }
    int steps() { return designer.document().history().count(); }
    QString lastStep() { return designer.document().history().undoText(); }

    // Clicks in the strips: above the threading (end c), right of the treadling (pick p).
    void warpClick(int c) { designer.maakpatroon(10 + c * v() + v() / 2, 10); }
    // Both clicks aim at the middle of a cell. With cells of 10, end 2 is clicked at x = 10 + 20 +
    // 5 = 35. Picks count from 1, hence p - 1: pick 2 is clicked 10 + 5 = 15 below YminInslag.
    void weftClick(int p) {
        const DraftGeometry g = designer.geometry();
        designer.maakpatroon(g.XmaxInslag + 10, g.YminInslag + (p - 1) * v() + v() / 2);
    }

    // The threads of ends 0 to 12, or of picks 1 to 9.
    QString endThreads() {
        QStringList words;
        for (int c = 0; c <= 12; ++c)
            words << QString::number(model().draad[c].thread);
        return words.join(QLatin1Char(' '));
    }
    QString pickThreads() {
        QStringList words;
        // Starts at 1, so the first word is pick 1, whereas the first word of endThreads() is end
        // 0. Keep this in mind when counting positions in an expected row.
        for (int p = 1; p <= 9; ++p)
            words << QString::number(model().inslag[p].thread);
        return words.join(QLatin1Char(' '));
    }

    // Must stay declared before designer, which is constructed with it: members are built in this
    // order and destroyed in reverse, so the dialogs exist for as long as the designer does.
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

// The rows as the constructor leaves them, with a 0 for the empty end 4 and the empty pick 3. They
// have to change along with the constructor.
const QString untouchedEnds = QStringLiteral("1 1 1 1 0 1 1 1 1 1 1 1 1");
const QString untouchedPicks = QStringLiteral("1 1 0 1 1 1 1 1 1");

// What is clicked before the prompt opens. With None nothing is chosen and the order goes over the
// whole warp; the other two click the first and the last strand of a block.
enum class Choice { None, Ends2To7, Pick2To6 };

// The order repeats until the block is full and may stop halfway a group. In the whole warp 4×3
// 2×7 starts again at end 7: thread 3 on 7 to 10, then a single 7 on end 11, the last of the
// draft. On picks 2 to 6, 1×8 2×9 gives 8 to pick 2, skips pick 3, gives 9 to 4 and 5, and begins
// again with 8 on pick 6.
TEST(ColourOrder, LaidOverTheChosenEndsOrPicksOrRefused) {
    struct Case {
        const char *name;
        const char *typed;
        Choice choice;
        const char *ends;  // expected; empty for untouched
        const char *picks; // expected; empty for untouched
        const char *step;  // the step's name; empty when refused
        const char *error;
    };
    const Case cases[] = {
        // The empty end 4 takes no place: 3 3 3 3 on ends 0 to 3, then 7 7 on 5 and 6.
        {"whole warp", "4×3 2×7", Choice::None, "3 3 3 3 0 7 7 3 3 3 3 7 1", "",
         "kleurvolgorde 4×3 2×7", ""},
        {"letters, commas and spaces", " 2x5,1X6 ", Choice::Ends2To7, "1 1 5 5 0 6 5 5 1 1 1 1 1",
         "", "kleurvolgorde 2×5 1×6", ""},
        {"spaces around the sign", "3 × 2", Choice::None, "2 2 2 2 0 2 2 2 2 2 2 2 1", "",
         "kleurvolgorde 3×2", ""},
        {"picks, the empty one skipped", "1×8 2×9", Choice::Pick2To6, "", "1 8 0 9 9 8 1 1 1",
         "kleurvolgorde 1×8 2×9", ""},
        {"thread past 20", "4×99", Choice::None, "", "", "",
         "In \"4×99\" staat draad 99; de draden zijn genummerd van 1 tot 20."},
        {"thread 0", "2×0", Choice::None, "", "", "",
         "In \"2×0\" staat draad 0; de draden zijn genummerd van 1 tot 20."},
        {"no count", "x3", Choice::None, "", "", "", "In \"x3\" ontbreekt het aantal vóór ×."},
        {"count 0", "0×3", Choice::None, "", "", "",
         "In \"0×3\" is het aantal 0; een groep telt minstens één draad."},
        {"count past the widest warp", "16001×3", Choice::None, "", "", "",
         "In \"16001×3\" is het aantal groter dan 16000."},
        {"empty", "  ", Choice::None, "", "", "",
         "Er is geen kleurvolgorde getypt. Schrijf groepen als 4×3 2×7: vier draden van draad 3, "
         "dan twee van draad 7."},
        {"last group without thread", "4×3 2×", Choice::None, "", "", "",
         "In \"2×\" ontbreekt het draadnummer na ×."},
        {"count without sign", "4×3 2 7", Choice::None, "", "", "",
         "Na het aantal in \"2\" horen × en een draadnummer, zoals in 4×3."},
        {"words", "rood", Choice::None, "", "", "",
         "\"rood\" is geen groep van een kleurvolgorde: schrijf aantal × draad, zoals 4×3."},
        {"trailing letters", "4×3a", Choice::None, "", "", "",
         "\"4×3a\" is geen groep van een kleurvolgorde: schrijf aantal × draad, zoals 4×3."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Loom for each case, so that neither the model, the selection nor the history
        // carries over from the one before.
        Loom loom;
        if (c.choice == Choice::Ends2To7) {
            loom.warpClick(2);
            loom.warpClick(7);
        } else if (c.choice == Choice::Pick2To6) {
            loom.weftClick(2);
            loom.weftClick(6);
        }
        // The answer has to be queued before askColourOrder() runs, since the prompt takes it from
        // there. The × in the table is more than one byte, hence fromUtf8 here and in the
        // comparisons.
        loom.dialogs.texts.push_back(QString::fromUtf8(c.typed));
        askColourOrder(loom.designer);
        const QString ends = QString::fromUtf8(c.ends);
        const QString picks = QString::fromUtf8(c.picks);
        EXPECT_EQ(loom.endThreads(), ends.isEmpty() ? untouchedEnds : ends);
        EXPECT_EQ(loom.pickThreads(), picks.isEmpty() ? untouchedPicks : picks);
        // Joining the errors checks their number as well as their text: a second message would add
        // a | and fail the comparison, and no message gives the empty string of an accepted case.
        EXPECT_EQ(loom.dialogs.errors.join(QLatin1Char('|')), QString::fromUtf8(c.error));
        // An accepted order is one undo step however many strands it recolours; a refused one
        // leaves the history empty, and then the name of the last step is empty too.
        EXPECT_EQ(loom.steps(), *c.step ? 1 : 0);
        EXPECT_EQ(loom.lastStep(), QString::fromUtf8(c.step));
        // Shafts and treadles stay as they were.
        EXPECT_EQ(loom.model().draad[5].shaft, 1);
        EXPECT_EQ(loom.model().inslag[5].treadles, treadleBit(1));
    }
}

TEST(ColourOrder, OffersTheLastSequenceTypedAndCancelChangesNothing) {
    Loom loom;
    // The first answer is refused because its last group lacks a thread; the second, nullopt, is
    // the weaver cancelling. Neither may touch the draft, but the first must come back as the
    // value of the second prompt.
    loom.dialogs.texts = {QStringLiteral("4×3 2×"), std::nullopt};
    askColourOrder(loom.designer);
    askColourOrder(loom.designer);
    // An ASSERT and not an EXPECT, because the lines below index both questions and would read
    // past the list if one were not asked.
    ASSERT_EQ(loom.dialogs.textQuestions.size(), 2);
    EXPECT_EQ(loom.dialogs.textQuestions[0].title, QStringLiteral("Kleurvolgorde"));
    EXPECT_EQ(loom.dialogs.textQuestions[0].question,
              QStringLiteral("Kleurvolgorde voor alle draden, als aantal × draad (bijvoorbeeld "
                             "4×3 2×7):"));
    EXPECT_EQ(loom.dialogs.textQuestions[0].value, QString());
    // A refused sequence is offered again, for the weaver to put right.
    EXPECT_EQ(loom.dialogs.textQuestions[1].value, QStringLiteral("4×3 2×"));
    EXPECT_EQ(loom.endThreads(), untouchedEnds);
    EXPECT_EQ(loom.steps(), 0);
}

// Shafts count from 0 here and from 1 in the text, so {3, 1} is written as "draad 3 schacht 2" and
// {20, 31} as "draad 20 schacht 32", the highest of both. The empty end becomes "-", while {1, 0}
// is a real end on the first shaft.
CopiedStrands sampleEnds() {
    return {Strand::Warp, false, {{3, 1}, {}, {20, 31}, {1, 0}}, {}};
}
// The same bits serve both kinds of draft: bits 1 and 4 are written as "trappers 2+5", or as
// "schachten 2+5" when liftplan is set. {7, 0} has a thread but presses nothing and is written
// "geen", which must stay distinct from the "-" of an empty pick.
CopiedStrands samplePicks(bool liftplan) {
    // Two feet, none pressed, an empty pick, and the highest treadle or shaft.
    return {Strand::Weft,
            liftplan,
            {},
            {{4, treadleBit(1) | treadleBit(4)}, {7, 0}, {}, {20, treadleBit(31)}}};
}

// Checks the exact text first, then that reading it gives equal strands. A fault shared by writer
// and reader would pass a round trip alone, but not the comparison with the literal text.
TEST(ClipboardText, WrittenAsDocumentedAndReadBackEqual) {
    struct Case {
        const char *name;
        CopiedStrands strands;
        const char *text;
    };
    const Case cases[] = {
        {"ends", sampleEnds(),
         "+Zelk draden\ndraad 3 schacht 2\n-\ndraad 20 schacht 32\ndraad 1 schacht 1\n"},
        {"picks", samplePicks(false),
         "+Zelk inslagen\ndraad 4 trappers 2+5\ndraad 7 trappers geen\n-\n"
         "draad 20 trappers 32\n"},
        {"liftplan picks", samplePicks(true),
         "+Zelk inslagen liftplan\ndraad 4 schachten 2+5\ndraad 7 schachten geen\n-\n"
         "draad 20 schachten 32\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = clipboardText(c.strands);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        const ReadResult<CopiedStrands> read = readClipboardText(text);
        EXPECT_EQ(read.errorString(), QString());
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(clipboardText(read.value()), text);
        EXPECT_TRUE(read.value() == c.strands);
        // As another program may hand it back: Windows line ends and a blank line after.
        QString crlf = text;
        // Every \n becomes \r\n, and the one appended makes a blank last line. That is accepted at
        // the end only; a blank line between strands is refused in DamagedTextsAreRefusedWhole.
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).append(QStringLiteral("\r\n"));
        const ReadResult<CopiedStrands> again = readClipboardText(crlf);
        ASSERT_TRUE(again.ok());
        EXPECT_TRUE(again.value() == c.strands);
    }
}

const QString notOurs = QStringLiteral("Op het klembord staan geen draden of inslagen van +Zelk.");

TEST(ClipboardText, DamagedTextsAreRefusedWhole) {
    struct Case {
        const char *name;
        const char *text;
        const char *error; // empty: the text is not ours at all
    };
    const Case cases[] = {
        {"plain text", "draad 3 schacht 2", ""},
        {"empty", "", ""},
        {"heading alone", "+Zelk draden\n", ""},
        {"unknown heading", "+Zelk draad\ndraad 3 schacht 2\n", ""},
        {"not a number", "+Zelk draden\ndraad drie schacht 2\n",
         "Regel 2 op het klembord is geen draad van +Zelk: \"draad drie schacht 2\". Er is niets "
         "geplakt."},
        {"thread 21", "+Zelk draden\n-\ndraad 21 schacht 2\n",
         "Regel 3 op het klembord noemt draad 21; de draden zijn genummerd van 1 tot 20. Er is "
         "niets geplakt."},
        {"thread 0", "+Zelk inslagen\ndraad 0 trappers 1\n",
         "Regel 2 op het klembord noemt draad 0; de draden zijn genummerd van 1 tot 20. Er is "
         "niets geplakt."},
        {"shaft 0", "+Zelk draden\ndraad 2 schacht 0\n",
         "Regel 2 op het klembord noemt schacht 0; een getouw heeft er hoogstens 32. Er is niets "
         "geplakt."},
        {"treadle 33", "+Zelk inslagen\ndraad 2 trappers 1+33\n",
         "Regel 2 op het klembord noemt trapper 33; een getouw heeft er hoogstens 32. Er is niets "
         "geplakt."},
        {"an end on two shafts", "+Zelk draden\ndraad 2 schacht 1+2\n",
         "Regel 2 op het klembord is geen draad van +Zelk: \"draad 2 schacht 1+2\". Er is niets "
         "geplakt."},
        {"an end on no shaft", "+Zelk draden\ndraad 2 schacht geen\n",
         "Regel 2 op het klembord is geen draad van +Zelk: \"draad 2 schacht geen\". Er is niets "
         "geplakt."},
        {"a list cut short", "+Zelk inslagen\ndraad 2 trappers 1+\n",
         "Regel 2 op het klembord is geen inslag van +Zelk: \"draad 2 trappers 1+\". Er is niets "
         "geplakt."},
        {"treadles in a liftplan", "+Zelk inslagen liftplan\ndraad 2 trappers 1\n",
         "Regel 2 op het klembord is geen inslag van +Zelk: \"draad 2 trappers 1\". Er is niets "
         "geplakt."},
        {"a blank line between", "+Zelk draden\ndraad 2 schacht 1\n\ndraad 2 schacht 1\n",
         "Regel 3 op het klembord is geen draad van +Zelk: \"\". Er is niets geplakt."},
        {"a word too many", "+Zelk draden\ndraad 2 schacht 1 rood\n",
         "Regel 2 op het klembord is geen draad van +Zelk: \"draad 2 schacht 1 rood\". Er is "
         "niets geplakt."},
        {"a signed number", "+Zelk draden\ndraad +2 schacht 1\n",
         "Regel 2 op het klembord is geen draad van +Zelk: \"draad +2 schacht 1\". Er is niets "
         "geplakt."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult<CopiedStrands> read = readClipboardText(QString::fromUtf8(c.text));
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.errorString(), *c.error ? QString::fromUtf8(c.error) : notOurs);
    }
}

// Another program's text may hold a line of megabytes: the refusal names the first damaged line
// and quotes only its start, so that the message stays readable and is shown at once.
TEST(ClipboardText, AHugeLineIsRefusedByItsStart) {
    const qsizetype huge = 10 * 1000 * 1000;
    // Fifty x's and ten digits make exactly 60 characters, the longest quote. The digits at the
    // end show at a glance whether a cut falls one character early or late.
    const QString start60 = QString(50, QLatin1Char('x')) + QStringLiteral("0123456789");
    struct Case {
        const char *name;
        QString text;
        int badLine;
        const char *kind;
        QString quote;
    };
    // Each shortened quote is 60 characters and then an ellipsis: "draad 1 trappers 1" is 18 and
    // 21 times "+1" adds 42; "draad 1" is 7 and 53 spaces follow. The last case sits on the
    // boundary, where no ellipsis may appear.
    const Case cases[] = {
        {"a second line of 10 MB", QStringLiteral("+Zelk draden\n") + start60 + QString(huge, u'x'),
         2, "draad", start60 + QChar(0x2026)},
        {"a treadle list of 10 MB",
         QStringLiteral("+Zelk inslagen\n-\ndraad 1 trappers 1") +
             QStringLiteral("+1").repeated(huge / 2) + QStringLiteral("\n-\n"),
         3, "inslag",
         QStringLiteral("draad 1 trappers 1") + QStringLiteral("+1").repeated(21) + QChar(0x2026)},
        {"10 MB of spaces between the words",
         QStringLiteral("+Zelk draden\ndraad 1") + QString(huge, u' ') +
             QStringLiteral("schacht 1"),
         2, "draad", QStringLiteral("draad 1") + QString(53, u' ') + QChar(0x2026)},
        {"exactly 60 characters are quoted whole", QStringLiteral("+Zelk draden\n") + start60, 2,
         "draad", start60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult<CopiedStrands> read = readClipboardText(c.text);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.badLine(), c.badLine);
        EXPECT_EQ(read.errorString(),
                  QStringLiteral("Regel %1 op het klembord is geen %2 van +Zelk: \"%3\". Er is "
                                 "niets geplakt.")
                      .arg(c.badLine)
                      .arg(QLatin1String(c.kind), c.quote));
    }
}

// A paste begins at the clicked strand and overwrites what stands there, including empty strands
// in both directions. Copying ends 5 to 7 and pasting at 3 fills the empty end 4; copying picks 2
// to 4 and pasting at 7 empties pick 8, and the third copied pick falls past the draft, so pick 9
// keeps thread 1.
TEST(CopyAndPaste, EndsAndPicksGoWhereChosenAsFarAsTheDraftGoes) {
    struct Case {
        const char *name;
        std::vector<int> copyClicks; // in the strip of the strand
        std::vector<int> pasteClicks;
        Strand strand;
        const char *threads; // of ends 0 to 12, or picks 1 to 9, after the paste
    };
    const Case cases[] = {
        // Ends 5 to 7 get thread 2 first, so that the paste shows where it lands.
        // After the copy the next click outside the block sets the target.
        {"ends before the block", {5, 7}, {0}, Strand::Warp, "2 2 2 1 0 2 2 2 1 1 1 1 1"},
        {"ends overlapping the block", {5, 7}, {3}, Strand::Warp, "1 1 1 2 2 2 2 2 1 1 1 1 1"},
        // End 11 is the draft's last: end 12 stays as it was.
        {"ends past the last", {5, 7}, {10}, Strand::Warp, "1 1 1 1 0 2 2 2 1 1 2 2 1"},
        {"picks with the empty one", {2, 4}, {7}, Strand::Weft, "1 2 0 2 1 1 2 0 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Loom loom;
        const bool warp = c.strand == Strand::Warp;
        for (int i = 5; i <= 7; ++i)
            loom.model().draad[i].thread = 2;
        for (int p = 2; p <= 4; ++p)
            loom.model().inslag[p].thread = p == 3 ? 0 : 2;
        for (int i : c.copyClicks)
            warp ? loom.warpClick(i) : loom.weftClick(i);
        const std::optional<QString> text = copyChosen(loom.designer);
        ASSERT_TRUE(text);
        for (int i : c.pasteClicks)
            warp ? loom.warpClick(i) : loom.weftClick(i);
        // Taken after the preparation and just before the paste, so the undo below has to restore
        // precisely what this one step changed.
        const DraftModel before = loom.model();
        pasteText(loom.designer, *text);
        EXPECT_EQ(warp ? loom.endThreads() : loom.pickThreads(), QString::fromUtf8(c.threads));
        EXPECT_EQ(loom.dialogs.errors, QStringList());
        EXPECT_EQ(loom.lastStep(), QStringLiteral("plakken"));
        // The selection starts afresh, as after a block edit.
        EXPECT_FALSE(chosenBlock(loom.selection()));
        loom.designer.document().undo();
        EXPECT_TRUE(loom.model() == before);
    }
}

// The copied text starts at end 2, on shaft 2 % 4 = 2 and so written as "schacht 3". The empty end
// 4 goes along as "-", which is what lets the paste at the end restore the draft exactly.
TEST(CopyAndPaste, CutEmptiesTheChosenEndsWhereTheyStand) {
    Loom loom;
    const DraftModel before = loom.model();
    loom.warpClick(2);
    loom.warpClick(5);
    const std::optional<QString> text = cutChosen(loom.designer);
    EXPECT_EQ(text.value_or(QString()),
              QStringLiteral("+Zelk draden\ndraad 1 schacht 3\ndraad 1 schacht 4\n-\n"
                             "draad 1 schacht 2\n"));
    EXPECT_EQ(loom.endThreads(), QStringLiteral("1 1 0 0 0 0 1 1 1 1 1 1 1"));
    // Compares the whole end: a cut must clear the shaft too, not just the thread that
    // endThreads() shows.
    EXPECT_EQ(loom.model().draad[3], WarpEnd{});
    EXPECT_EQ(loom.lastStep(), QStringLiteral("knippen"));
    EXPECT_FALSE(chosenBlock(loom.selection()));
    // Pasted back where it came from, the draft is as before.
    loom.warpClick(2);
    pasteText(loom.designer, *text);
    EXPECT_TRUE(loom.model() == before);
}

TEST(CopyAndPaste, RefusedWithAMessageAndNothingChanged) {
    const QString liftplanPicks = clipboardText(samplePicks(true));
    // Treadles 0 and 2 both exist on the loom of four, so the cases that use this pick are refused
    // for their target or for the kind of draft, not for a treadle out of reach.
    const QString treadledPick =
        clipboardText({Strand::Weft, false, {}, {{2, treadleBit(0) | treadleBit(2)}}});
    struct Case {
        const char *name;
        std::function<void(Loom &)> prepare;
        QString clipboard; // empty: copy or cut instead of paste
        const char *error;
    };
    // The cases about the size of the loom and the kind of draft click a suitable strand first,
    // since without a target another message would come. The highest number counts, from 1: shaft
    // 31 in sampleEnds() needs 32 shafts and treadleBit(5) needs 6 treadles.
    const Case cases[] = {
        {"copy with nothing chosen",
         [](Loom &) {},
         {},
         "Kies eerst draden in de strook boven de inrijging, of inslagen in de strook rechts "
         "van de trapping."},
        {"paste of ends without a position", [](Loom &) {}, clipboardText(sampleEnds()),
         "Op het klembord staan draden. Kies eerst in de strook boven de inrijging de draad waar "
         "het plakken begint."},
        {"paste of picks at an end", [](Loom &l) { l.warpClick(3); }, treadledPick,
         "Op het klembord staan inslagen. Kies eerst in de strook rechts van de trapping de "
         "inslag waar het plakken begint."},
        {"plain text", [](Loom &l) { l.warpClick(3); }, QStringLiteral("4×3 2×7"),
         "Op het klembord staan geen draden of inslagen van +Zelk."},
        {"a shaft beyond the loom", [](Loom &l) { l.warpClick(3); }, clipboardText(sampleEnds()),
         "De draden op het klembord hebben 32 schachten nodig; het getouw heeft er 4. Er is "
         "niets geplakt."},
        {"a treadle beyond the loom", [](Loom &l) { l.weftClick(2); },
         clipboardText({Strand::Weft, false, {}, {{2, treadleBit(5)}}}),
         "De inslagen op het klembord hebben 6 trappers nodig; het getouw heeft er 4. Er is "
         "niets geplakt."},
        {"liftplan picks into treadles", [](Loom &l) { l.weftClick(2); }, liftplanPicks,
         "Op het klembord staan inslagen van een liftplan, die schachten heffen; dit patroon "
         "trapt met trappers. Er is niets geplakt."},
        {"treadled picks into a liftplan",
         [](Loom &l) {
             l.designer.switchLiftplan();
             // Clears whatever the switch recorded, as the check below expects an empty history
             // after the refused paste.
             l.designer.document().history().clear();
             l.weftClick(2);
         },
         treadledPick,
         "Op het klembord staan inslagen met trappers; dit patroon is een liftplan, dat "
         "schachten heft. Er is niets geplakt."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A case without clipboard text runs twice, once for copy and once for cut, and both must
        // give the same message. A paste case runs once, in the first round.
        for (bool cut : {false, true}) {
            if (cut && !c.clipboard.isEmpty())
                continue;
            Loom loom;
            c.prepare(loom);
            const DraftModel before = loom.model();
            // A refusal keeps the selection as well as the model, unlike a successful cut or
            // paste, which clears it.
            const SelectionState selection = loom.selection();
            if (c.clipboard.isEmpty())
                EXPECT_FALSE(cut ? cutChosen(loom.designer) : copyChosen(loom.designer));
            else
                pasteText(loom.designer, c.clipboard);
            EXPECT_EQ(loom.dialogs.errors, QStringList{QString::fromUtf8(c.error)});
            EXPECT_TRUE(loom.model() == before);
            EXPECT_TRUE(loom.selection() == selection);
            EXPECT_EQ(loom.steps(), 0);
        }
    }
}

// Two windows of one run share the system clipboard, as two runs do.
TEST(CopyAndPaste, FromOneWindowToAnother) {
    Loom from;
    Loom to;
    PatroonvormerWindow fromWindow(from.designer);
    PatroonvormerWindow toWindow(to.designer);
    fromWindow.show();
    toWindow.show();
    // The shafts run 0 3 2 1, against the 0 1 2 3 of a fresh Loom. Pasted three ends further on,
    // each differs from the shaft already there, so the comparison below fails if the paste
    // carries over the threads alone.
    for (int c = 0; c < 8; ++c)
        from.model().draad[c] = {3 + c % 2, (c * 3) % 4};
    from.warpClick(0);
    from.warpClick(7);
    menuEntry(fromWindow.menuBar(), QStringLiteral("Bewerken"), QStringLiteral("Kopiëren"))
        ->trigger();
    // The target is chosen in the second window's own designer. Eight ends from end 3 reach end
    // 10, so ends 11 and 12 keep thread 1.
    to.warpClick(3);
    menuEntry(toWindow.menuBar(), QStringLiteral("Bewerken"), QStringLiteral("Plakken"))->trigger();
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(to.model().draad[c + 3], from.model().draad[c]) << "end " << c + 3;
    EXPECT_EQ(to.endThreads(), QStringLiteral("1 1 1 3 4 3 4 3 4 3 4 1 1"));
    EXPECT_EQ(to.dialogs.errors, QStringList());

    // Whatever else lands on the clipboard is refused, and changes nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("een boodschappenlijst"));
    const DraftModel before = to.model();
    // A target is chosen first, so that the refusal can come only from the text on the clipboard
    // and not from a missing position.
    to.warpClick(0);
    menuEntry(toWindow.menuBar(), QStringLiteral("Bewerken"), QStringLiteral("Plakken"))->trigger();
    EXPECT_EQ(to.dialogs.errors, QStringList{notOurs});
    EXPECT_TRUE(to.model() == before);
}

} // namespace
} // namespace zelk
