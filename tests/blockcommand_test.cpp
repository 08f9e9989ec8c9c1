// "Blokken vervangen…": the dialog and the one step it makes.
#include "core/blocks/blocksubstitution.h"
#include "core/blocks/profilepart.h"
#include "core/canvas/letterpicture.h"
#include "core/designer/blockordercommand.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfilereader.h"
#include "core/files/draftfilewriter.h"
#include "core/files/draftpdf.h"
#include "core/files/draftprintout.h"
#include "core/views/draftgrid.h"
#include "scripteddialogs.h"
#include "testsupport.h"
#include "ui/designer/blocksdialog.h"
#include "ui/designer/commandtable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zelk {
namespace {

// A symmetrical four-block runner as a profile: A B C D D C B A, two profile ends each, woven
// as writ with block treadle t weaving pattern on block t.
DraftState runnerProfile() {
    DraftState state{startupModel(), Settings{}};
    state.model.trapper = {};
    int end = 0, pick = 1;
    for (int b : {0, 1, 2, 3, 3, 2, 1, 0})
        for (int i = 0; i < 2; ++i) {
            state.model.draad[end++] = {1, b};
            state.model.inslag[pick++] = {1, treadleBit(b)};
        }
    for (int b = 0; b < 4; ++b)
        state.model.trapper[b + 1][b] = true;
    state.settings.aantaldraden = 16;
    state.settings.aantalinslagen = 16;
    return state;
}

class BlockCommand : public ::testing::Test {
  protected:
    BlockCommand() : designer(startupModel(), {1920, 1080}, dialogs) {
        const DraftState profile = runnerProfile();
        designer.document().replace(profile.model, profile.settings);
    }
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

// Ok writes the whole draft as one step, growing the loom; undo gives the profile back exactly
// and redo the substituted draft.
TEST_F(BlockCommand, ReplacesAsOneUndoableStep) {
    const DraftState profile = designer.document().state();
    BlockChoices choices;
    const BlockDraft expected = substituteBlocks(profile.model, profile.settings, choices).value();
    ASSERT_TRUE(designer.replaceBlocks(choices));
    EXPECT_EQ(designer.document().history().count(), 1);
    EXPECT_EQ(designer.document().history().undoText(),
              QStringLiteral("blokken vervangen: zomer en winter"));
    const Settings &s = designer.settings();
    EXPECT_EQ(s.aantalschachten, 6);
    EXPECT_EQ(s.aantaltrappers, 10);
    EXPECT_EQ(s.aantaldraden, 64);
    EXPECT_EQ(s.aantalinslagen, 128);
    for (int e = 0; e < 64; ++e)
        ASSERT_EQ(designer.model().draad[e], expected.ends[e]) << "end " << e;
    for (int p = 1; p <= 128; ++p)
        ASSERT_EQ(designer.model().inslag[p], expected.picks[p - 1]) << "pick " << p;
    const DraftState after = designer.document().state();
    designer.document().undo();
    EXPECT_EQ(designer.model(), profile.model);
    EXPECT_EQ(designer.settings(), profile.settings);
    designer.document().redo();
    EXPECT_EQ(designer.model(), after.model);
    EXPECT_EQ(designer.settings(), after.settings);
}

TEST_F(BlockCommand, RefusalChangesNothing) {
    const DraftState profile = designer.document().state();
    BlockChoices choices;
    choices.weave = BlockWeave::Overshot;
    choices.runs = {4, 4, 0, 4};
    EXPECT_FALSE(designer.replaceBlocks(choices));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(
        dialogs.errors[0],
        QStringLiteral("De loop van blok C is 0; een loop telt 1 tot 64 draden of eenheden."));
    EXPECT_EQ(designer.document().history().count(), 0);
    EXPECT_EQ(designer.model(), profile.model);
    EXPECT_EQ(designer.settings(), profile.settings);
}

// The profile stays with the draft: "Profiel" shows it in the grids and hides it again, each a
// step that undo takes back; substituting again starts from the kept profile and its choices,
// whether the profile or the full draft is shown.
TEST_F(BlockCommand, ProfileKeptThroughProfielUndoAndASecondSubstitution) {
    const DraftState profile = designer.document().state();
    EXPECT_FALSE(designer.profileKept());
    BlockChoices choices;
    ASSERT_TRUE(designer.replaceBlocks(choices));
    const DraftState full = designer.document().state();
    ASSERT_TRUE(designer.profileKept());
    EXPECT_FALSE(designer.profileShown());
    EXPECT_EQ(designer.blockProfile().model, profile.model);
    EXPECT_EQ(designer.blockChoices({}), choices);

    designer.switchProfile();
    EXPECT_TRUE(designer.profileShown());
    EXPECT_EQ(designer.document().history().undoText(), QStringLiteral("profiel tonen"));
    EXPECT_EQ(designer.model(), profile.model);
    EXPECT_EQ(designer.settings().aantaldraden, 16);
    designer.switchProfile();
    EXPECT_EQ(designer.model(), full.model);
    EXPECT_EQ(designer.settings(), full.settings);
    designer.document().undo();
    designer.document().undo();
    EXPECT_EQ(designer.model(), full.model);
    EXPECT_FALSE(designer.profileShown());

    // Huck instead: two actions, from the full draft in the grids.
    BlockChoices huck;
    huck.weave = BlockWeave::Huck;
    ASSERT_TRUE(designer.replaceBlocks(huck));
    EXPECT_EQ(designer.model().draad[5], (WarpEnd{1, 1}));
    EXPECT_EQ(designer.blockProfile().model, profile.model);
    EXPECT_EQ(designer.blockChoices({}).weave, BlockWeave::Huck);
    designer.document().undo();
    EXPECT_EQ(designer.model(), full.model);
    EXPECT_EQ(designer.blockChoices({}).weave, BlockWeave::ZomerEnWinter);
    designer.document().undo();
    EXPECT_EQ(designer.model(), profile.model);
    EXPECT_FALSE(designer.profileKept());
}

TEST_F(BlockCommand, ProfielIsGreyUntilAProfileIsKeptAndTickedWhileShown) {
    const Command &profiel = command(CommandId::Profile);
    EXPECT_FALSE(commandEnabled(profiel, designer));
    ASSERT_TRUE(designer.replaceBlocks(BlockChoices{}));
    EXPECT_TRUE(commandEnabled(profiel, designer));
    EXPECT_FALSE(profiel.how.checked(designer));
    designer.switchProfile();
    EXPECT_TRUE(profiel.how.checked(designer));
}

// Whether the canvas shows the block's letter, pixel for pixel, where the layout puts it.
bool showsLetter(Patroonvormer &designer, const LetterPlace &place) {
    const QImage &letter = letterPicture(blockLetter(place.block), 0xff404040);
    for (int y = 0; y < letter.height(); ++y)
        for (int x = 0; x < letter.width(); ++x)
            if (qAlpha(letter.pixel(x, y)) != 0 &&
                designer.resultaat1().pixel(place.at.x() + x, place.at.y() + y) !=
                    letter.pixel(x, y))
                return false;
    return true;
}

// With "Profiel" the blocks are named A to D beside the threading, in every view that shows the
// grids and at every cell size; the full draft shows no letters.
TEST_F(BlockCommand, ProfielNamesTheBlocksBesideTheThreading) {
    ASSERT_TRUE(designer.replaceBlocks(BlockChoices{}));
    designer.kiesaantallen();
    const auto lettersShown = [&] {
        const std::vector<LetterPlace> places = blockLetterPlaces(designer.geometry());
        int shown = 0;
        for (const LetterPlace &place : places)
            shown += showsLetter(designer, place);
        return shown;
    };
    EXPECT_EQ(lettersShown(), 0);
    designer.switchProfile();
    ASSERT_EQ(designer.settings().aantalschachten, 4);
    EXPECT_EQ(lettersShown(), 4);
    for (int cell : {smallestCellSize, 7, largestCellSize}) {
        designer.sliders().vakgr = cell;
        designer.kiesaantallen();
        EXPECT_EQ(lettersShown(), 4) << "cell " << cell;
    }
    designer.TekenZwW();
    EXPECT_EQ(lettersShown(), 4);
    designer.switchProfile();
    EXPECT_EQ(lettersShown(), 0);
}

// The runner's part, in plain text.
const QStringList runnerPart{
    QStringLiteral("Profiel:"),
    QStringLiteral("structuur: Zomer en winter"),
    QStringLiteral("eenheid trappen: x y y x"),
    QStringLiteral("tabby na elke patrooninslag"),
    QStringLiteral("patrooninslag: draad 1, tabby-inslag: draad 2"),
    QStringLiteral("16 draden en 16 inslagen in het profiel"),
    QStringLiteral("blokvolgorde van de inrijging: A2 B2 C2 D4 C2 B2 A2"),
    QStringLiteral("opbinding (x: het blok weeft patroon, .: achtergrond):"),
    QStringLiteral("bloktrapper  1  2  3  4 "),
    QStringLiteral("blok A       x  .  .  . "),
    QStringLiteral("blok B       .  x  .  . "),
    QStringLiteral("blok C       .  .  x  . "),
    QStringLiteral("blok D       .  .  .  x "),
    QStringLiteral("trapvolgorde (A is bloktrapper 1): A2 B2 C2 D4 C2 B2 A2"),
};

QStringList printout(const Patroonvormer &designer, DraftPrintout::Form form) {
    return DraftPrintout(designer.model(), designer.settings().aantalschachten,
                         designer.settings().aantaltrappers, TreadlingMode::of(designer.settings()),
                         designer.loomPlans())
        .tekstregel(form);
}

// The printout closes with the profile kept with the draft, on a part of its own, whichever of
// the two the grids show; a draft without a profile has no such part.
TEST_F(BlockCommand, PrintoutClosesWithTheProfileKept) {
    EXPECT_FALSE(designer.loomPlans().profile);
    const QStringList before = printout(designer, DraftPrintout::Form::PlainText);
    EXPECT_FALSE(before.contains(QStringLiteral("Profiel:")));
    EXPECT_EQ(before.last(), QStringLiteral("totaal: 16 draden"));

    ASSERT_TRUE(designer.replaceBlocks(BlockChoices{}));
    const QStringList text = printout(designer, DraftPrintout::Form::PlainText);
    const qsizetype at = text.indexOf(QStringLiteral("Profiel:"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(text[at - 1], QStringLiteral("\n"));
    EXPECT_EQ(text.mid(at), runnerPart);
    designer.switchProfile();
    const QStringList shown = printout(designer, DraftPrintout::Form::PlainText);
    EXPECT_EQ(shown.mid(shown.size() - runnerPart.size()), runnerPart);

    const QStringList rtf = printout(designer, DraftPrintout::Form::Rtf);
    const qsizetype rtfAt = rtf.indexOf(QStringLiteral("\\line Profiel:"));
    ASSERT_GT(rtfAt, 0);
    EXPECT_EQ(rtf[rtfAt - 1], QStringLiteral("\\page"));
    EXPECT_EQ(rtf[rtfAt + 6],
              QStringLiteral("\\line blokvolgorde van de inrijging: A2 B2 C2 D4 C2 B2 A2"));
    EXPECT_EQ(rtf[rtfAt + 13],
              QStringLiteral("\\line trapvolgorde (A is bloktrapper 1): A2 B2 C2 D4 C2 B2 A2"));
    EXPECT_EQ(rtf.last(), QStringLiteral("  } "));

    // "print binding" writes it, as the command line's export does.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("loper.txt"));
    dialogs.fileNames = {file};
    designer.printbinding();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().endsWith(runnerPart.join(QLatin1Char('\n')).toUtf8() + '\n'));
}

// Each structure names the choices it asks and no others; a long order goes on over lines of
// at most 72 characters, and a pick on two block treadles or none says so.
TEST(ProfilePart, NamesTheChoicesAndWrapsLongOrders) {
    struct Case {
        const char *name;
        BlockChoices choices;
        QStringList structure;
    };
    BlockChoices plain;
    plain.order = UnitOrder::Alternating;
    plain.tabby = false;
    BlockChoices huck;
    huck.weave = BlockWeave::Huck;
    huck.patternThread = 5;
    BlockChoices crackle;
    crackle.weave = BlockWeave::Crackle;
    crackle.runs = {1, 2, 3, 4};
    const Case cases[] = {
        {"summer and winter",
         plain,
         {QStringLiteral("structuur: Zomer en winter"), QStringLiteral("eenheid trappen: x y x y"),
          QStringLiteral("geen tabby"),
          QStringLiteral("patrooninslag: draad 1, tabby-inslag: draad 2")}},
        {"huck",
         huck,
         {QStringLiteral("structuur: Huck"),
          QStringLiteral("patrooninslag: draad 5, tabby-inslag: draad 2")}},
        {"crackle",
         crackle,
         {QStringLiteral("structuur: Crackle"), QStringLiteral("tabby na elke patrooninslag"),
          QStringLiteral("patrooninslag: draad 1, tabby-inslag: draad 2"),
          QStringLiteral("eenheden per profieldraad: A 1, B 2, C 3, D 4")}},
    };
    const DraftState runner = runnerProfile();
    for (const Case &c : cases) {
        const QStringList part = profilePart(runner.model, runner.settings, c.choices);
        EXPECT_EQ(part.mid(1, c.structure.size()), c.structure) << c.name;
    }

    DraftState zigzag = runner;
    zigzag.settings.aantaldraden = 60;
    for (int end = 0; end < 60; ++end)
        zigzag.model.draad[end] = {1, end % 2};
    zigzag.model.inslag[2].treadles = treadleBit(0) | treadleBit(2);
    zigzag.model.inslag[3].treadles = 0;
    const QStringList part = profilePart(zigzag.model, zigzag.settings, BlockChoices{});
    const qsizetype order = part.indexOf(QRegularExpression(QStringLiteral("^blokvolgorde.*")));
    ASSERT_GT(order, 0);
    QString joined = part[order].mid(part[order].indexOf(QLatin1Char(':')) + 1);
    for (qsizetype line = order + 1; part[line].startsWith(QLatin1Char(' ')); ++line)
        joined += part[line];
    EXPECT_EQ(joined.simplified(), QStringList(30, QStringLiteral("A B")).join(QLatin1Char(' ')));
    for (const QString &line : part)
        EXPECT_LE(line.size(), 72) << qPrintable(line);
    EXPECT_TRUE(part.last().endsWith(QStringLiteral(": A A+C - B C2 D4 C2 B2 A2")))
        << qPrintable(part.last());
}

// The PDF of a profile draft has one page more, the profile's; without one it is as before.
TEST_F(BlockCommand, PdfHasAPageMoreForTheProfile) {
    const auto pageCount = [&] {
        DraftPageInfo info{QStringLiteral("loper"), QString(), QDate(2026, 1, 1)};
        info.loom = designer.loomPlans();
        const QByteArray pdf = draftPdf(designer.model(), designer.settings(), info);
        return QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type /Page\\b")));
    };
    ASSERT_TRUE(designer.replaceBlocks(BlockChoices{}));
    const int withProfile = pageCount();
    // The same full draft without a profile kept.
    const DraftState full = designer.document().state();
    designer.document().replace(full.model, full.settings);
    ASSERT_FALSE(designer.profileKept());
    EXPECT_EQ(withProfile, pageCount() + 1);
}

// The pattern file keeps the profile and its choices after the full draft, whichever of the two
// the grids show, and reads them back equal; "Bewaar" and "Open" carry them.
TEST_F(BlockCommand, PatternFileKeepsTheProfileAndItsChoices) {
    const DraftState profile = designer.document().state();
    BlockChoices choices;
    choices.weave = BlockWeave::Crackle;
    choices.order = UnitOrder::Alternating;
    choices.tabby = false;
    choices.patternThread = 7;
    choices.tabbyThread = 3;
    choices.runs = {1, 2, 3, 4};
    ASSERT_TRUE(designer.replaceBlocks(choices));
    const DraftState full = designer.document().state();
    const QByteArray bytes =
        DraftFileWriter::text(DraftFileKind::Pattern, full.settings, full.model, full.blocks.get());
    designer.switchProfile();
    const DraftState shown = designer.document().state();
    EXPECT_EQ(DraftFileWriter::text(DraftFileKind::Pattern, shown.settings, shown.model,
                                    shown.blocks.get()),
              bytes);

    const auto read = DraftFileReader::parse(bytes, QStringLiteral("loper.kzpp"));
    ASSERT_TRUE(read.ok()) << read.errorString().toStdString();
    EXPECT_EQ(read.value().draad, full.model.draad);
    EXPECT_EQ(read.value().settings, full.settings);
    ASSERT_TRUE(read.value().profile);
    const ProfileContent &kept = *read.value().profile;
    EXPECT_EQ(kept.choices, choices);
    EXPECT_EQ(kept.draad, profile.model.draad);
    EXPECT_EQ(kept.inslag, profile.model.inslag);
    EXPECT_EQ(kept.trapper, profile.model.trapper);
    EXPECT_EQ(kept.settings, profile.settings);
    QByteArray unknown = bytes;
    unknown.replace("profiel Crackle", "profiel Kant");
    const auto refused = DraftFileReader::parse(unknown, QStringLiteral("loper.kzpp"));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.errorString().contains(QStringLiteral("(\"profiel Kant\") noemt geen "
                                                              "structuur")))
        << refused.errorString().toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("loper.kzpp"));
    dialogs.fileNames = {file};
    designer.savefile();
    ScriptedDialogs otherDialogs;
    Patroonvormer other(startupModel(), {1920, 1080}, otherDialogs);
    ASSERT_TRUE(other.openDraftFile(file))
        << otherDialogs.errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(other.model().draad, full.model.draad);
    ASSERT_TRUE(other.profileKept());
    EXPECT_EQ(other.blockChoices({}), choices);
    EXPECT_EQ(other.blockProfile().model.draad, profile.model.draad);
    other.switchProfile();
    EXPECT_EQ(other.model().inslag, profile.model.inslag);
}

// A copy taken back after a crash brings the profile back with the draft, unsaved.
TEST_F(BlockCommand, RecoveredCopyKeepsTheProfile) {
    const DraftState profile = designer.document().state();
    ASSERT_TRUE(designer.replaceBlocks(BlockChoices{}));
    const DraftState full = designer.document().state();
    const auto copy = DraftFileReader::parse(
        DraftFileWriter::text(DraftFileKind::Pattern, full.settings, full.model, full.blocks.get()),
        QStringLiteral("kopie.kzpp"));
    ASSERT_TRUE(copy.ok());
    ScriptedDialogs otherDialogs;
    Patroonvormer other(startupModel(), {1920, 1080}, otherDialogs);
    other.recoverDraft(copy.value(), QString(), QStringLiteral("loper"), {});
    EXPECT_TRUE(other.document().isModified());
    ASSERT_TRUE(other.profileKept());
    EXPECT_EQ(other.blockProfile().model.draad, profile.model.draad);
}

// A draft without a profile is written as before (files_test holds the layouts byte for byte):
// the first layout where it fits, and no profile section in the second.
TEST(BlockFile, DraftWithoutProfileKeepsItsLayout) {
    DraftState profile = runnerProfile();
    profile.settings.aantalinslagen = 150;
    const QByteArray bytes =
        DraftFileWriter::text(DraftFileKind::Pattern, profile.settings, profile.model);
    EXPECT_TRUE(bytes.startsWith("Datafile bij Kovs zelkprogramma patroonfile\nversie 1.0\n"));
    Settings big = profile.settings;
    big.aantalschachten = 20;
    const QByteArray second = DraftFileWriter::text(DraftFileKind::Pattern, big, profile.model);
    EXPECT_TRUE(second.contains("versie 2.0"));
    EXPECT_FALSE(second.contains("profiel"));
    const auto read = DraftFileReader::parse(second, QStringLiteral("loper.kzpp"));
    ASSERT_TRUE(read.ok());
    EXPECT_FALSE(read.value().profile);
}

// From an empty draft: the block order typed threads the ends from the first, as one step.
TEST(BlockOrderCommand, ThreadsAnEmptyDraftFromTheFirstEnd) {
    QSettings().remove(QStringLiteral("blokvolgorde/laatste"));
    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    dialogs.texts = {QStringLiteral("A2 B C2"), QStringLiteral("A5 E")};
    askBlockOrder(designer);
    EXPECT_EQ(designer.document().history().undoText(), QStringLiteral("blokvolgorde A2 B C2"));
    std::string shafts;
    for (int e = 0; e < 6; ++e)
        shafts += char('1' + designer.model().draad[e].shaft);
    EXPECT_EQ(shafts, "112331");
    EXPECT_EQ(designer.model().draad[4].thread, 1);
    EXPECT_EQ(designer.model().draad[5].thread, 0);
    askBlockOrder(designer);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(designer.document().history().count(), 1);
}

// The structure list has the keyboard: first letters choose, Enter applies. The line says what
// the choice makes, and a refused choice greys Ok.
TEST(BlocksDialogTest, KeyboardChoosesAndTheLineFollows) {
    const DraftState profile = runnerProfile();
    BlocksDialog dialog(profile.model, profile.settings, BlockChoices{});
    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), dialog.structures());
    EXPECT_EQ(dialog.summary()->text(),
              QStringLiteral("Zomer en winter, 4 blokken: 6 schachten, 10 trappers, 64 draden, "
                             "128 inslagen; het getouw krijgt 6 schachten en 10 trappers"));
    QTest::keyClicks(dialog.structures(), QStringLiteral("hu"));
    EXPECT_EQ(dialog.choices().weave, BlockWeave::Huck);
    EXPECT_FALSE(dialog.tabby()->isEnabled());
    EXPECT_TRUE(dialog.summary()->text().startsWith(QStringLiteral("Huck, 4 blokken: 6 schachten")))
        << dialog.summary()->text().toStdString();
    QTest::keyClicks(dialog.structures(), QStringLiteral("o"), Qt::NoModifier, 1000);
    EXPECT_EQ(dialog.choices().weave, BlockWeave::Overshot);
    EXPECT_TRUE(dialog.runs()[0]->isEnabled());
    dialog.runs()[2]->setValue(8);
    EXPECT_EQ(dialog.choices().runs, (std::array{4, 4, 8, 4}));
    EXPECT_TRUE(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QTest::keyClick(dialog.structures(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.choices().weave, BlockWeave::Overshot);
}

TEST(BlocksDialogTest, RefusedProfileGreysOk) {
    DraftState profile = runnerProfile();
    profile.model.draad = {};
    BlocksDialog dialog(profile.model, profile.settings, BlockChoices{});
    EXPECT_FALSE(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(dialog.summary()->text().contains(QStringLiteral("geen ingeregen draden")));
}

} // namespace
} // namespace zelk
