/*
 * Checks that drafts and colour palettes come through saving, opening and rewriting intact, that a
 * bad file is refused without changing the draft, and that file dialogs start in the right folder
 * and return the right name. Most tests queue a file name in the scripted dialogs and then run a
 * menu command, which takes that name as the user's answer; others call the reader or writer
 * directly on bytes in memory. The expected line numbers and texts are worked out from one rich
 * model and its settings, so a change to either shifts expectations in many tests. Each fixture
 * test gets a fresh designer and a temporary folder of its own.
 */
#include "core/designer/draftpdfcommand.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfile.h"
#include "core/files/draftfilereader.h"
#include "core/files/draftfilewriter.h"
#include "core/files/wifwriter.h"
#include "core/model/colourstring.h"
#include "filebytes.h"
#include "menuentry.h"
#include "nowait.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "testsupport.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/designer/qtdialogs.h"
#include "ui/widgets/labeledslider.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sys/stat.h>

namespace zelk {
namespace {

// The number of picks and the liftplan flag are left out and keep their defaults. The first layout
// can only be chosen with 150 picks and no liftplan, so the line numbers used below depend on
// those defaults.
const Settings richSettings{
    .aantalschachten = 12, .aantaltrappers = 10, .aantaldraden = 100, .vakgr = 8};

// A draft with every kind of content the first layout must carry: colours in both letter
// cases, every thickness, position 400 and slot 0 filled, and tie-up rows the editor never
// reaches; nothing past what that layout stores.
DraftModel richModel() {
    DraftModel m = startupModel();
    m.draadEigensch[3].colour = QStringLiteral("#bbbb01");
    m.draadEigensch[3].thickness = 0;
    m.draadEigensch[5].colour = QStringLiteral("#0A141e");
    m.draadEigensch[5].thickness = 10;
    m.draadEigensch[20].thickness = 1;
    // The remainders stay within threads 0 to 20 and shafts 0 to 11, the full ranges the first
    // layout accepts. Position 221, for example, gets thread 11 and shaft 5.
    for (int p = 0; p < version1::warpPositions; ++p)
        m.draad[p] = {p % 21, p % 12};
    // Overwrites the loop's {1, 4} at the last position with the highest thread and shaft, so a
    // reader or writer that stops one position early is noticed.
    m.draad[400] = {20, 11};
    // Multiples of 7 modulo 21 give threads 0, 7 and 14 in turn, each with exactly one treadle. A
    // pick with none or two would push the draft into the second layout.
    for (int k = 0; k < version1::weftSlots; ++k)
        m.inslag[k] = {(k * 7) % 21, treadleBit(k % 10)};
    // Slots 0 and 150 are the first and last the first layout stores. Their values differ from
    // what the loop gave them, so both ends of the section can be told from their neighbours.
    m.inslag[0] = {13, treadleBit(9)};
    m.inslag[150] = {19, treadleBit(8)};
    m.trapper[0][0] = true;
    m.trapper[0][11] = true;
    // Rows 13 to 20 each get one cell on a diagonal: row 13 column 1, up to row 20 column 8. A
    // shift by a row or a column then shows.
    for (int r = 13; r < version1::tieUpRows; ++r)
        m.trapper[r][r % 12] = true;
    m.trapper[20][11] = true;
    // Neither the active thread nor the project name is stored in a file. Setting both to unusual
    // values lets tests see whether opening or saving touches them.
    m.actiefdr = 7;
    m.projnaam = QStringLiteral("mijn.");
    return m;
}

// The first difference between two drafts in words, empty when they are equal.
QString firstDifference(const DraftModel &a, const DraftModel &b) {
    // The arrays are walked over their full length, not just the part in use, so a stray change
    // beyond the visible draft is also reported. The checks stop at the first difference, which
    // keeps the message short for arrays of thousands of entries.
    for (int n = 0; n < threadCount; ++n)
        if (a.draadEigensch[n] != b.draadEigensch[n])
            return QStringLiteral("thread %1: %2 %3 %4 / %5 %6 %7")
                .arg(n)
                .arg(a.draadEigensch[n].colour)
                .arg(a.draadEigensch[n].thickness)
                .arg(a.draadEigensch[n].shade.value_or(QStringLiteral("-")))
                .arg(b.draadEigensch[n].colour)
                .arg(b.draadEigensch[n].thickness)
                .arg(b.draadEigensch[n].shade.value_or(QStringLiteral("-")));
    for (int p = 0; p < warpPositions; ++p)
        if (a.draad[p] != b.draad[p])
            return QStringLiteral("draad[%1]").arg(p);
    for (int k = 0; k < weftSlots; ++k)
        if (a.inslag[k] != b.inslag[k])
            return QStringLiteral("inslag[%1]").arg(k);
    for (int r = 0; r < tieUpRows; ++r)
        if (a.trapper[r] != b.trapper[r])
            return QStringLiteral("trapper[%1]").arg(r);
    if (a.actiefdr != b.actiefdr)
        return QStringLiteral("actiefdr");
    if (a.projnaam != b.projnaam)
        return QStringLiteral("projnaam %1 / %2").arg(a.projnaam, b.projnaam);
    // A null string means equal, which is why callers compare the result with QString(): a failing
    // test then prints the difference itself.
    return {};
}

// What opening a file must turn the threads into: colours as stored, shades by the rule.
ThreadTable withShadesByRule(ThreadTable threads) {
    // Works on its own copy, taken by value, so the caller's table stays as it was. Each colour
    // must be readable, since the optional result is dereferenced unchecked. The rule halves each
    // channel and drops the remainder: #BBBB01 becomes #5d5d00, because 187 / 2 is 93 and 1 / 2 is
    // 0.
    for (ThreadEntry &t : threads)
        t.shade = shadeColour(*readColourString(t.colour));
    return threads;
}

// The lines without their line feeds. Line n of a file is therefore at index n - 1, which explains
// the "- 1" in most lookups below.
QList<QByteArray> linesOf(const QByteArray &bytes) {
    // Splitting "a\nb\n" gives "a", "b" and an empty piece after the last line feed. Just that one
    // piece is dropped, so a real blank line at the end still counts, and empty input gives an
    // empty list.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The reverse of linesOf for text that ends in a line feed: the last line gets one too. Tests take
// a file apart, change a line and put it together again with these two.
QByteArray joined(const QList<QByteArray> &lines) {
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + '\n';
    return out;
}

// Everything a user can see or save, to show that a bad file changed none of it.
struct Snapshot {
    // The order of these fields matters, since of() fills them by position.
    DraftModel model;
    Settings settings, sliders;
    QString title, filename;
    QImage canvas, palette;

    static Snapshot of(Patroonvormer &d) {
        // copy() gives both pictures pixels of their own, so drawing done after the snapshot
        // cannot change it and hide a redraw.
        return {d.model(),
                d.settings(),
                d.sliders(),
                d.windowTitle(),
                d.filename(),
                d.resultaat1().image().copy(),
                d.kleurpal2().image().copy()};
    }
};

// Holds a designer whose dialogs are answered from a queue, and helpers to save, open and refuse
// files. A test pushes the answer first and then runs the command; a dialog that finds no answer
// queued counts as cancelled.
class FilesTest : public testing::Test {
  protected:
    // kiesaantallen takes the slider values over into the settings and lays out the draft, so each
    // test begins with a designer that is ready to draw and save.
    FilesTest() : designer(startupModel(), {1920, 1080}, dialogs) { designer.kiesaantallen(); }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString path(const char *name) const { return path(QString::fromLatin1(name)); }

    // The draft of the rich model shown with the rich settings, as a user would have it.
    void makeRich(Patroonvormer &d) {
        // The model is replaced behind the designer's back, so nothing is redrawn until
        // kiesaantallen runs. That call must come last: it also makes the new slider values the
        // settings in force.
        TestAccess::model(d) = richModel();
        d.sliders() = richSettings;
        d.kiesaantallen();
    }
    void saveAs(const QString &name) {
        // The name has to be queued before the command runs, because the command asks for it and
        // finishes within the same call.
        dialogs.fileNames.push_back(name);
        designer.savefile();
    }
    void open(const QString &name) {
        dialogs.fileNames.push_back(name);
        designer.openfile();
    }
    // The expected file is made straight from the constants, without the designer, so it can be
    // held against what the designer's own commands write.
    QByteArray richPatternText() const {
        return DraftFileWriter::text(DraftFileKind::Pattern, richSettings, richModel());
    }
    QByteArray richPaletteText() const {
        return DraftFileWriter::text(DraftFileKind::Palette, richSettings, richModel());
    }

    // Opening the bytes under the name changes nothing a user can see or save; one message
    // names the file and, where one line is at fault (badLine > 0), that line.
    void expectRefused(const QString &name, const QByteArray &bytes, int badLine) {
        // Errors left by an earlier call would spoil the count of exactly one message below, as
        // tests call this helper in a loop.
        dialogs.errors.clear();
        writeBytes(name, bytes);
        // Taken after the file is written and just before it is opened, so the two snapshots have
        // nothing but the open command between them.
        const Snapshot before = Snapshot::of(designer);
        open(name);
        const Snapshot after = Snapshot::of(designer);
        EXPECT_EQ(firstDifference(after.model, before.model), QString());
        EXPECT_EQ(after.settings, before.settings);
        EXPECT_EQ(after.sliders, before.sliders);
        EXPECT_EQ(after.title, before.title);
        EXPECT_EQ(after.filename, before.filename);
        EXPECT_TRUE(after.canvas == before.canvas);
        EXPECT_TRUE(after.palette == before.palette);
        // Must hold before first() is called, which needs a list that is not empty. A failure here
        // leaves this helper only; the calling test goes on with its next row.
        ASSERT_EQ(dialogs.errors.size(), 1);
        const QString message = dialogs.errors.first();
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("niet geopend"))) << message.toStdString();
        if (badLine > 0) {
            EXPECT_TRUE(message.contains(
                QRegularExpression(QStringLiteral("regel %1\\b(?!\\d)").arg(badLine))))
                << message.toStdString();
        }
        // Parses the same bytes without the designer, to show that the line number comes from the
        // reader itself. An oversized file is left out, since it is refused for its size on disk
        // and not for what a line holds.
        if (bytes.size() <= version2::largestFile) {
            const ReadResult<DraftFileContent> direct = DraftFileReader::parse(bytes, name);
            EXPECT_FALSE(direct.ok());
            EXPECT_EQ(direct.badLine(), badLine);
        }
    }

    // Removed with all its files when the test ends, so names such as test.kzpp can be used again
    // in other tests.
    QTemporaryDir dir;
    // Declared before the designer, which is constructed with a reference to it. Members are built
    // in this order and destroyed in reverse, so the dialogs outlive the designer.
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

// Saves with one designer and opens with a second one fresh from start-up, so nothing can match
// merely because it was still in memory.
TEST_F(FilesTest, SavedDraftOpensAgainExactlyWithShadesByTheRule) {
    makeRich(designer);
    saveAs(path("test.kzpp"));
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();

    ScriptedDialogs otherDialogs;
    Patroonvormer other(startupModel(), {1920, 1080}, otherDialogs);
    other.kiesaantallen();
    otherDialogs.fileNames.push_back(path("test.kzpp"));
    other.openfile();

    ASSERT_TRUE(otherDialogs.errors.isEmpty());
    // The expectation is the saved model with the parts a file does not carry put right: shades
    // worked out again, the active thread of the opening designer, and the project name taken from
    // the file name.
    DraftModel expected = richModel();
    expected.draadEigensch = withShadesByRule(expected.draadEigensch);
    expected.actiefdr = 1; // opening leaves the active thread alone
    expected.projnaam = QStringLiteral("test.");
    EXPECT_EQ(firstDifference(other.model(), expected), QString());
    EXPECT_EQ(other.settings(), richSettings);
    EXPECT_EQ(other.sliders(), richSettings);
    EXPECT_EQ(other.windowTitle(), designer.windowTitle());
    EXPECT_TRUE(other.windowTitle().endsWith(QStringLiteral("                    test")));
    // Start-up colours in either case and thread 0 all get their shade by the rule.
    EXPECT_EQ(other.model().draadEigensch[1].colour, QStringLiteral("#BBBB01"));
    // Threads 1 and 3 hold the same colour in capitals and in small letters. Their stored colours
    // keep their case, while both shades come out the same in small letters.
    EXPECT_EQ(other.model().draadEigensch[1].shade, QStringLiteral("#5d5d00"));
    EXPECT_EQ(other.model().draadEigensch[3].colour, QStringLiteral("#bbbb01"));
    EXPECT_EQ(other.model().draadEigensch[3].shade, QStringLiteral("#5d5d00"));
    EXPECT_EQ(other.model().draadEigensch[0].shade, QStringLiteral("#787874"));
    // The full redraw shows what was read: end 1 on shaft 1 in thread 1's colour.
    EXPECT_EQ(other.resultaat1().pixel(10 + 8 + 4, 20 + 8 + 4), 0xffbbbb01);
}

// Pins the first layout line by line where its sections begin and end. Files already saved depend
// on these places, so a failure here means old files would be read wrongly.
TEST_F(FilesTest, PatternFileLayoutAtItsBoundaries) {
    makeRich(designer);
    saveAs(path("test.kzpp"));
    const QByteArray bytes = contentsOf(path("test.kzpp"));
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.endsWith('\n'));
    // Allows line feeds and printable ASCII. A byte of 0x80 or more fails whether char is signed
    // or not: as a negative value it misses the lower bound, as a positive one the upper.
    for (char c : bytes)
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
    const QList<QByteArray> lines = linesOf(bytes);
    // 57 lines up to the last thread, 401 positions of two lines, 151 slots of two lines and 21
    // rows of 12 cells: 57 + 802 + 302 + 252 = 1413.
    ASSERT_EQ(lines.size(), 1413);

    struct Row {
        int line;
        const char *text;
    };
    const Row rows[] = {
        {1, "Datafile bij Kovs zelkprogramma patroonfile"},
        {2, "versie 1.0"},
        {3, "KZPP"},
        {4, "1413"},
        {5, "XXXXXX"},
        {11, "XXXXXX"},
        {12, "12"},
        {13, "10"},
        {14, "100"},
        {15, "8"},
        {16, "#F0F0E9"},
        {17, "0"},
        {18, "#BBBB01"},
        {19, "8"},
        {22, "#bbbb01"},
        {23, "0"},
        {26, "#0A141e"},
        {27, "10"},
        {56, "#BBBB01"},
        {57, "1"},
        {58, "0"},
        {59, "0"},
        {60, "1"},
        {61, "1"},
        {858, "20"},
        {859, "11"},
        {860, "13"},
        {861, "9"},
        {862, "7"},
        {863, "1"},
        {1160, "19"},
        {1161, "8"},
        {1162, "True"},
        {1163, "False"},
        {1173, "True"},
        {1174, "True"},
        {1175, "False"},
        {1412, "False"},
        {1413, "True"},
    };
    // The table counts lines from 1, as the error messages do, and the list counts from 0.
    for (const Row &row : rows)
        EXPECT_EQ(QString::fromLatin1(lines[row.line - 1]), QString::fromLatin1(row.text))
            << "line " << row.line;
}

// The expected palette is cut from the pattern text rather than written out, so the two layouts
// cannot drift apart unnoticed in the threads or settings.
TEST_F(FilesTest, PaletteFileIsTheFirstLinesOfThePatternLayout) {
    makeRich(designer);
    saveAs(path("kleuren.kzpk"));
    QList<QByteArray> expected = linesOf(richPatternText()).mid(0, 57);
    expected[2] = "KZPK";
    expected[3] = "XXXXXX";
    EXPECT_EQ(contentsOf(path("kleuren.kzpk")), joined(expected));
    // Saving a palette leaves the project name alone; only a pattern file gives the draft its
    // name.
    EXPECT_EQ(designer.model().projnaam, QStringLiteral("mijn."));
}

// The ending is compared as a whole and by case: x.KZPP and x.kzpp.txt are written as palettes.
// Whatever is not a known pattern or picture ending becomes a palette of 57 lines.
TEST_F(FilesTest, KindWrittenFollowsTheExactNameEnding) {
    struct Row {
        const char *name;
        int lines; // 0: a picture of the draft canvas
        const char *projnaam;
    };
    const Row rows[] = {
        {"test.kzpp", 1413, "test."}, {"x.kzpk", 57, "nieuw"}, {"x.txt", 57, "nieuw"},
        {"x.KZPP", 57, "nieuw"},      {"x", 57, "nieuw"},      {"x.kzpp.txt", 57, "nieuw"},
        {"x.PNG", 57, "nieuw"},       {"x.png", 0, "nieuw"},   {"x.jpg", 0, "nieuw"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, because the first row saves a pattern and so changes the name to
        // "test.".
        designer.document().setProjectName(QStringLiteral("nieuw"));
        const QString name = path(row.name);
        saveAs(name);
        // The name becomes the current file just as it was typed, for pictures and unknown endings
        // too.
        EXPECT_EQ(designer.filename(), name);
        EXPECT_EQ(designer.model().projnaam, QString::fromLatin1(row.projnaam));
        // The title shows the name without the dot the name rule leaves.
        EXPECT_TRUE(designer.windowTitle().endsWith(
            QLatin1Char(' ') + QString::fromLatin1(row.projnaam).remove(QLatin1Char('.'))));
        if (row.lines == 0) {
            // Loading the file again shows that it is a real picture; its size must be that of the
            // whole draft canvas.
            EXPECT_EQ(QImage(name).size(), designer.resultaat1().image().size());
            continue;
        }
        const QList<QByteArray> lines = linesOf(contentsOf(name));
        ASSERT_EQ(lines.size(), row.lines);
        EXPECT_EQ(lines[2], row.lines == 1413 ? QByteArray("KZPP") : QByteArray("KZPK"));
        EXPECT_EQ(lines[3], row.lines == 1413 ? QByteArray("1413") : QByteArray("XXXXXX"));
    }
    // Nothing else appeared: no extension was added to any name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 9);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// The rule drops everything up to the last slash and the ending after the last dot, but keeps that
// dot. So a.b.kzpp gives "a.b.", and the title removes the dot when it shows the name.
TEST_F(FilesTest, ProjectNameRule) {
    const std::pair<const char *, const char *> rows[] = {
        {"C:/ontwerpen/test.kzpp", "test."},
        {"C:/ontwerpen/a.b.kzpp", "a.b."},
        {"/home/wever/x.kzpk", "x."},
        {"test.kzpp", "test."}, // no "/" at all: the whole name
    };
    for (const auto &[name, expected] : rows)
        EXPECT_EQ(projectNameOf(QString::fromLatin1(name)), QString::fromLatin1(expected)) << name;
}

// The file name decides whether a file is read at all; the tag inside decides how much of it is
// loaded. Here the two disagree in both directions.
TEST_F(FilesTest, TagOnLineThreeDecidesWhatIsLoaded) {
    writeBytes(path("x.kzpk"), richPatternText());
    open(path("x.kzpk"));
    EXPECT_EQ(designer.model().draad, richModel().draad);
    EXPECT_EQ(designer.model().trapper, richModel().trapper);
    // A full pattern was loaded, so the project name follows the file even though the name ends in
    // .kzpk.
    EXPECT_EQ(designer.model().projnaam, QStringLiteral("x."));

    // A palette under a pattern name: settings and threads only.
    Patroonvormer fresh(startupModel(), {1920, 1080}, dialogs);
    // A second designer at start-up values is needed, as the first has just loaded the rich draft
    // and could not show that a palette leaves the threading alone.
    fresh.kiesaantallen();
    writeBytes(path("y.kzpp"), richPaletteText());
    dialogs.fileNames.push_back(path("y.kzpp"));
    fresh.openfile();
    DraftModel expected = startupModel();
    expected.draadEigensch = withShadesByRule(richModel().draadEigensch);
    EXPECT_EQ(firstDifference(fresh.model(), expected), QString());
    EXPECT_EQ(fresh.settings(), richSettings);
    EXPECT_EQ(fresh.sliders(), richSettings);
    // The title is compared with that of a designer just made: a palette must not rename the
    // draft, even under a pattern's name.
    EXPECT_EQ(fresh.windowTitle(), Patroonvormer(startupModel(), {}, dialogs).windowTitle());
    EXPECT_EQ(fresh.filename(), path("y.kzpp"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// Parses the same text with other line ends and compares every part of the result with that of the
// line feed version.
TEST_F(FilesTest, EveryLineEndReadsTheSame) {
    const QByteArray lf = richPatternText();
    const ReadResult<DraftFileContent> reference =
        DraftFileReader::parse(lf, QStringLiteral("lf.kzpp"));
    ASSERT_TRUE(reference.ok()) << reference.errorString().toStdString();
    QByteArray mixed = lf;
    // n counts the line feeds met, so the line ends go round as CR, LF, CR LF. The size is read
    // anew on each turn because a replacement makes the text longer, and the extra ++i steps over
    // the line feed just put in, which would otherwise be counted again.
    for (qsizetype i = 0, n = 0; i < mixed.size(); ++i)
        if (mixed[i] == '\n' && ++n % 3 == 0)
            mixed.replace(i, 1, "\r\n"), ++i;
        else if (mixed[i] == '\n' && n % 3 == 1)
            mixed[i] = '\r';
    const std::pair<const char *, QByteArray> rows[] = {
        {"CR LF", QByteArray(lf).replace("\n", "\r\n")},
        {"CR", QByteArray(lf).replace('\n', '\r')},
        {"mixed", mixed},
        {"no line end after the last line", lf.chopped(1)},
    };
    for (const auto &[name, bytes] : rows) {
        const ReadResult<DraftFileContent> result =
            DraftFileReader::parse(bytes, QStringLiteral("x.kzpp"));
        ASSERT_TRUE(result.ok()) << name << ": " << result.errorString().toStdString();
        const DraftFileContent &a = result.value();
        const DraftFileContent &b = reference.value();
        EXPECT_EQ(a.kind, b.kind) << name;
        EXPECT_EQ(a.settings, b.settings) << name;
        EXPECT_EQ(a.draadEigensch, b.draadEigensch) << name;
        EXPECT_EQ(a.draad, b.draad) << name;
        EXPECT_EQ(a.inslag, b.inslag) << name;
        EXPECT_EQ(a.trapper, b.trapper) << name;
    }
}

// A cell that is not exactly "True" counts as empty and is no reason to refuse the file, unlike a
// bad number or colour.
TEST_F(FilesTest, OnlyExactTrueSetsATieUpCell) {
    QList<QByteArray> lines = linesOf(richPatternText());
    lines[1162 - 1] = "true";
    lines[1173 - 1] = "True ";
    lines[1174 - 1] = "TRUE";
    lines[1175 - 1] = "True";
    const ReadResult<DraftFileContent> result =
        DraftFileReader::parse(joined(lines), QStringLiteral("t"));
    ASSERT_TRUE(result.ok());
    const TieUp &t = result.value().trapper;
    EXPECT_FALSE(t[0][0]);
    EXPECT_FALSE(t[0][11]);
    EXPECT_FALSE(t[1][0]);
    EXPECT_TRUE(t[1][1]);
}

// Saves a draft of 400 ends from a wide screen and opens it on a narrow one. The settings shrink
// to what fits, while the threading beyond the visible part stays in the model and is saved again.
TEST_F(FilesTest, NarrowerScreenLimitsTheEndsButKeepsEveryPosition) {
    ScriptedDialogs wideDialogs;
    Patroonvormer wide(richModel(), {3840, 2160}, wideDialogs);
    wide.sliders() = {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 400, .vakgr = 4};
    wide.kiesaantallen();
    // The rest means something only if the wide screen really takes 400 ends, so the test stops
    // here if it does not.
    ASSERT_EQ(wide.settings().aantaldraden, 400);
    wideDialogs.fileNames.push_back(path("breed.kzpp"));
    wide.savefile();

    Patroonvormer narrow(startupModel(), {1024, 768}, dialogs);
    narrow.kiesaantallen();
    dialogs.fileNames.push_back(path("breed.kzpp"));
    narrow.openfile();
    // Whole-number division: 1024 - 314 - 16 is 694, and 694 / 4 gives 173 ends, the half left
    // over being dropped.
    const int fits = (1024 - 314 - 4 * 4) / 4;
    EXPECT_EQ(
        narrow.settings(),
        (Settings{.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = fits, .vakgr = 4}));
    // The sliders must follow the limited value too. If they kept 400, the next kiesaantallen
    // would start from a number that is not in force.
    EXPECT_EQ(
        narrow.sliders(),
        (Settings{.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = fits, .vakgr = 4}));
    EXPECT_EQ(narrow.model().draad, richModel().draad);
    EXPECT_EQ(narrow.geometry().XminTrap, (fits + 1) * 4 + 20);
    // Written again whole, position 400 included.
    dialogs.fileNames.push_back(path("weer.kzpp"));
    narrow.savefile();
    const QList<QByteArray> lines = linesOf(contentsOf(path("weer.kzpp")));
    ASSERT_EQ(lines.size(), 1413);
    EXPECT_EQ(lines[858 - 1], "20");
    EXPECT_EQ(lines[14 - 1], QByteArray::number(fits));
}

TEST_F(FilesTest, BadFileLoadsNothingAndNamesTheFirstBadLine) {
    const QByteArray pattern = richPatternText();
    const auto withLine = [&](int n, const char *text) {
        QList<QByteArray> lines = linesOf(pattern);
        lines[n - 1] = text;
        return joined(lines);
    };
    const auto cut = [](const QByteArray &bytes, int lineCount) {
        return joined(linesOf(bytes).mid(0, lineCount));
    };
    QList<QByteArray> twoFaults = linesOf(pattern);
    twoFaults[20 - 1] = "#12345";
    twoFaults[12 - 1] = "x";
    const char pngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x06\0\0\0";
    const QByteArray picture(pngStart, sizeof pngStart - 1);
    // Cut inside line 500: what is left of it still reads as a number.
    const QByteArray insideLine = cut(pattern, 499) + linesOf(pattern)[499].left(1);

    struct Row {
        const char *name;
        const char *fileName;
        QByteArray bytes;
        int badLine; // 0: a fault of the whole file
    };
    // The limits tested are those of the first layout: 2 to 12 shafts, treadles from 2, up to 400
    // ends, cells from 4. Shafts and treadles in the threading and treadling count from 0, so
    // shaft 12 and treadle 10 are already one too many.
    const Row rows[] = {
        {"empty file", "a.kzpp", QByteArray(), 0},
        {"two lines", "a.kzpp", cut(pattern, 2), 3},
        {"palette cut short", "a.kzpk", cut(richPaletteText(), 40), 41},
        {"pattern cut after the threads", "a.kzpp", cut(pattern, 57), 58},
        {"pattern cut at 1000 lines", "a.kzpp", cut(pattern, 1000), 1001},
        {"pattern one line short", "a.kzpp", cut(pattern, 1412), 1413},
        {"pattern cut inside a line", "a.kzpp", insideLine, 501},
        {"picture file", "a.kzpp", picture, 3},
        {"tag in lower case", "a.kzpp", withLine(3, "kzpp"), 3},
        {"tag with a space", "a.kzpk", withLine(3, "KZPK "), 3},
        {"letter in a setting", "a.kzpp", withLine(12, "1x"), 12},
        {"letter in the threading", "a.kzpp", withLine(500, "a"), 500},
        {"empty number line", "a.kzpp", withLine(13, ""), 13},
        {"negative treadle", "a.kzpp", withLine(861, "-1"), 861},
        {"short colour", "a.kzpp", withLine(20, "#12345"), 20},
        {"colour without #", "a.kzpp", withLine(16, "F0F0E9a"), 16},
        {"colour not hex", "a.kzpp", withLine(18, "#BBBG01"), 18},
        {"too many shafts", "a.kzpp", withLine(12, "13"), 12},
        {"too few treadles", "a.kzpp", withLine(13, "1"), 13},
        {"too many ends", "a.kzpp", withLine(14, "401"), 14},
        {"cell too small", "a.kzpp", withLine(15, "3"), 15},
        {"thickness above 10", "a.kzpp", withLine(17, "11"), 17},
        {"thread above 20", "a.kzpp", withLine(58, "21"), 58},
        {"shaft above 11", "a.kzpp", withLine(859, "12"), 859},
        {"treadle above 9", "a.kzpp", withLine(1161, "10"), 1161},
        {"huge number", "a.kzpp", withLine(1000, "99999999999999999999"), 1000},
        {"first of two faults", "a.kzpp", joined(twoFaults), 12},
    };

    makeRich(designer);
    saveAs(path("mijn.kzpp"));
    // A red square that belongs to no draft. Any redraw of the canvas would wipe it out, so the
    // snapshots also catch a refusal that redraws.
    designer.resultaat1().rect(0, 0, 5, 5, 0xffff0000, 0xffff0000);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        expectRefused(path(row.fileName), row.bytes, row.badLine);
    }
    // "Bewaar" still writes where it did before the bad file.
    designer.savefileas();
    EXPECT_EQ(contentsOf(path("mijn.kzpp")), pattern);
}

// The seed files of the file fuzzer: pattern files and a palette as saved before the loom grew,
// and a 16-shaft draft of the second layout. Each reads and is written again byte for byte.
TEST_F(FilesTest, StoredFilesAreWrittenAgainByteForByte) {
    const QDir seeds(qEnvironmentVariable("ZELK_TEST_DATA") +
                     QStringLiteral("/../fuzz/corpus/draftfile_fuzz"));
    const QStringList names = seeds.entryList({QStringLiteral("*.kzp?")}, QDir::Files);
    // Without this check a wrong folder would give an empty list and the test would pass on the
    // two texts added below alone.
    ASSERT_FALSE(names.isEmpty()) << seeds.path().toStdString();
    std::vector<std::pair<QString, QByteArray>> files;
    for (const QString &name : names)
        files.emplace_back(name, contentsOf(seeds.filePath(name)));
    files.emplace_back(QStringLiteral("rich.kzpp"), richPatternText());
    files.emplace_back(QStringLiteral("rich.kzpk"), richPaletteText());
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        const ReadResult<DraftFileContent> read = DraftFileReader::parse(bytes, name);
        ASSERT_TRUE(read.ok()) << read.errorString().toStdString();
        DraftModel model = startupModel();
        applyDraftFile(read.value(), model);
        EXPECT_EQ(DraftFileWriter::text(read.value().kind, read.value().settings, model), bytes);
        // The first layout has no line for the number of picks, so the reader has to fill in the
        // 150 that such files stand for.
        if (linesOf(bytes)[1] == "versie 1.0") {
            EXPECT_EQ(read.value().settings.aantalinslagen, 150);
        }
    }
}

// Drafts just inside and just past each limit of the loom the first layout was made for:
// inside, the first layout; past, the second. Either way the draft reads back whole.
TEST_F(FilesTest, DraftPastTheOldLoomIsWrittenAsTheSecondLayoutAndReadsBackWhole) {
    struct Row {
        const char *name;
        Settings settings;
        std::function<void(DraftModel &)> change;
        const char *version;
    };
    // For rows where the settings alone should decide the layout.
    const auto none = [](DraftModel &) {};
    // The largest sizes the first layout can hold, with exactly 150 picks. Each row below goes one
    // step from here, or changes one thing in the rich model, so a wrong layout points to a single
    // condition.
    const Settings widest{.aantalschachten = 12,
                          .aantaltrappers = 10,
                          .aantaldraden = 400,
                          .vakgr = 14,
                          .aantalinslagen = 150};
    // The pick count has to be exactly 150 for the first layout: 149 also needs the second, since
    // a first layout file would read back as 150. A change outside the part in use, such as shaft
    // 31 at the last position, counts as well, because the first layout would lose it.
    const Row rows[] = {
        {"the old loom in full", widest, none, "versie 1.0"},
        {"13 shafts",
         {.aantalschachten = 13,
          .aantaltrappers = 10,
          .aantaldraden = 400,
          .vakgr = 14,
          .aantalinslagen = 150},
         none,
         "versie 2.0"},
        {"an end on shaft 13", widest, [](DraftModel &m) { m.draad[7].shaft = 12; }, "versie 2.0"},
        {"11 treadles",
         {.aantalschachten = 12,
          .aantaltrappers = 11,
          .aantaldraden = 400,
          .vakgr = 14,
          .aantalinslagen = 150},
         none,
         "versie 2.0"},
        {"a pick on treadle 11", widest,
         [](DraftModel &m) { m.inslag[9].treadles = treadleBit(10); }, "versie 2.0"},
        {"401 ends",
         {.aantalschachten = 12,
          .aantaltrappers = 10,
          .aantaldraden = 401,
          .vakgr = 14,
          .aantalinslagen = 150},
         none,
         "versie 2.0"},
        {"151 picks",
         {.aantalschachten = 12,
          .aantaltrappers = 10,
          .aantaldraden = 400,
          .vakgr = 14,
          .aantalinslagen = 151},
         none,
         "versie 2.0"},
        {"149 picks",
         {.aantalschachten = 12,
          .aantaltrappers = 10,
          .aantaldraden = 400,
          .vakgr = 14,
          .aantalinslagen = 149},
         none,
         "versie 2.0"},
        {"a pick with two treadles", widest,
         [](DraftModel &m) { m.inslag[5].treadles = treadleBit(2) | treadleBit(5); }, "versie 2.0"},
        {"a pick with no treadle", widest, [](DraftModel &m) { m.inslag[150].treadles = 0; },
         "versie 2.0"},
        {"slot 0 with two treadles", widest,
         [](DraftModel &m) { m.inslag[0].treadles = treadleBit(0) | treadleBit(9); }, "versie 2.0"},
        {"a thread at position 401", widest, [](DraftModel &m) { m.draad[401].thread = 3; },
         "versie 2.0"},
        {"a shaft at the last position", widest, [](DraftModel &m) { m.draad[maxEnds].shaft = 31; },
         "versie 2.0"},
        {"a pick in slot 151", widest, [](DraftModel &m) { m.inslag[151].thread = 4; },
         "versie 2.0"},
        {"no treadle in the last slot", widest,
         [](DraftModel &m) { m.inslag[maxPicks].treadles = 0; }, "versie 2.0"},
        {"tie-up row 21", widest, [](DraftModel &m) { m.trapper[21][0] = true; }, "versie 2.0"},
        {"tie-up column 12", widest, [](DraftModel &m) { m.trapper[1][12] = true; }, "versie 2.0"},
        {"the least of everything",
         {.aantalschachten = 2,
          .aantaltrappers = 2,
          .aantaldraden = 2,
          .vakgr = 4,
          .aantalinslagen = 2},
         none,
         "versie 2.0"},
        {"a liftplan",
         {.aantalschachten = 12,
          .aantaltrappers = 10,
          .aantaldraden = 400,
          .vakgr = 14,
          .aantalinslagen = 150,
          .liftplan = true},
         none,
         "versie 2.0"},
        {"the biggest draft, every pick on every treadle",
         {.aantalschachten = maxShafts,
          .aantaltrappers = maxTreadles,
          .aantaldraden = maxEnds,
          .vakgr = largestCellSize,
          .aantalinslagen = maxPicks},
         [](DraftModel &m) {
             // Threads go round 20, 19, 18 and shafts run down from 31 to 0, so neighbouring
             // positions differ and a shifted entry is seen.
             for (int p = 0; p < warpPositions; ++p)
                 m.draad[p] = {maxThreads - p % 3, maxShafts - 1 - p % maxShafts};
             // ~Treadles(0) sets every bit, which makes each entry of the treadling as long as it
             // can be.
             for (int k = 0; k < weftSlots; ++k)
                 m.inslag[k] = {maxThreads, ~Treadles(0)};
             for (auto &row : m.trapper)
                 row.fill(true);
         },
         "versie 2.0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, so that one row's change cannot force the second layout on the
        // next.
        DraftModel model = richModel();
        row.change(model);
        const QString name = path("grens.kzpp");
        ASSERT_TRUE(DraftFileWriter().write(name, DraftFileKind::Pattern, row.settings, model));
        const QByteArray bytes = contentsOf(name);
        const QList<QByteArray> lines = linesOf(bytes);
        EXPECT_EQ(lines[1], QByteArray(row.version));
        EXPECT_EQ(lines[2], "KZPP");
        if (lines[1] == "versie 1.0")
            EXPECT_EQ(lines.size(), 1413);
        else
            EXPECT_EQ(lines[3], QByteArray::number(lines.size()));

        const ReadResult<DraftFileContent> read = DraftFileReader::read(name);
        ASSERT_TRUE(read.ok()) << read.errorString().toStdString();
        EXPECT_EQ(read.value().kind, DraftFileKind::Pattern);
        EXPECT_EQ(read.value().settings, row.settings);
        DraftModel reread = startupModel();
        applyDraftFile(read.value(), reread);
        DraftModel expected = model;
        expected.draadEigensch = withShadesByRule(model.draadEigensch);
        // A file holds neither the active thread nor the project name, so both are taken from the
        // model read back and cannot count as a difference.
        expected.actiefdr = reread.actiefdr;
        expected.projnaam = reread.projnaam;
        EXPECT_EQ(firstDifference(reread, expected), QString());
        // Writing what was read must choose the same layout and give the same bytes, otherwise a
        // draft would change each time it is opened and saved.
        EXPECT_EQ(DraftFileWriter::text(DraftFileKind::Pattern, read.value().settings, reread),
                  bytes);
    }
}

// A palette stays in the first layout whatever the draft: the settings as they are, so a
// palette of a big loom brings its size along; the number of picks stays the draft's own.
TEST_F(FilesTest, PaletteOfABigLoomKeepsTheFirstLayout) {
    const Settings big{.aantalschachten = maxShafts,
                       .aantaltrappers = 20,
                       .aantaldraden = maxEnds,
                       .vakgr = 6,
                       .aantalinslagen = 3000};
    DraftModel model = richModel();
    // In a pattern this pick with two treadles would call for the second layout. A palette holds
    // no treadling, so it must make no difference.
    model.inslag[4].treadles = treadleBit(3) | treadleBit(30);
    const QByteArray palette = DraftFileWriter::text(DraftFileKind::Palette, big, model);
    QList<QByteArray> expected = linesOf(richPaletteText());
    expected[12 - 1] = "32";
    expected[13 - 1] = "20";
    expected[14 - 1] = "16000";
    expected[15 - 1] = "6";
    EXPECT_EQ(palette, joined(expected));

    // Picks are set to something other than 150, so the test can tell keeping the draft's own
    // number from falling back to the first layout's.
    designer.sliders().aantalinslagen = 300;
    designer.kiesaantallen();
    ASSERT_EQ(designer.settings().aantalinslagen, 300);
    saveAs(path("mijn.kzpp"));
    writeBytes(path("groot.kzpk"), palette);
    open(path("groot.kzpk"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(designer.settings().aantalschachten, maxShafts);
    EXPECT_EQ(designer.settings().aantaltrappers, 20);
    EXPECT_EQ(designer.settings().aantalinslagen, 300);
    // A pattern file of the first layout holds no more than the old loom.
    QList<QByteArray> pattern = linesOf(richPatternText());
    // 13 shafts are too many in a pattern of this layout, while the palette above may say 32: the
    // limit depends on the tag.
    pattern[12 - 1] = "13";
    const ReadResult<DraftFileContent> read =
        DraftFileReader::parse(joined(pattern), QStringLiteral("x.kzpp"));
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.badLine(), 12);
}

TEST_F(FilesTest, DamagedSecondLayoutFileLoadsNothingAndNamesTheFirstBadLine) {
    // 16 shafts and two feet on some picks, so the second layout is written.
    const Settings settings{.aantalschachten = 16,
                            .aantaltrappers = 16,
                            .aantaldraden = 420,
                            .vakgr = 8,
                            .aantalinslagen = 300};
    DraftModel model = richModel();
    // Position 0 is stored too, so 420 ends make 421 entries, and 300 picks make 301.
    for (int p = 0; p <= 420; ++p)
        model.draad[p] = {1 + p % 20, p % 16};
    // k and k + 3 never have the same remainder modulo 16, so each of these picks has two
    // different treadles.
    for (int k = 0; k <= 300; ++k)
        model.inslag[k] = {1 + k % 20, treadleBit(k % 16) | treadleBit((k + 3) % 16)};
    // Row 22 becomes the last row in use. Rows count from 0, which gives the 23 rows in the
    // tie-up's heading.
    model.trapper[22][15] = true;
    const QByteArray good = DraftFileWriter::text(DraftFileKind::Pattern, settings, model);
    const QList<QByteArray> lines = linesOf(good);
    ASSERT_EQ(lines[1], "versie 2.0");
    // Line numbers of the sections, from 1.
    const int threading = 52, treadling = threading + 421 + 1, tieUp = treadling + 301 + 1,
              last = tieUp + 23 + 1;
    // These checks tie the computed places to the real text. If the layout moves, the test stops
    // here instead of damaging the wrong lines below.
    ASSERT_EQ(lines[threading - 1], "inrijging 421");
    ASSERT_EQ(lines[treadling - 1], "trapvolgorde 301");
    ASSERT_EQ(lines[tieUp - 1], "opbinding 23");
    ASSERT_EQ(lines.size(), last);

    const auto withLine = [&](int n, const char *text) {
        QList<QByteArray> changed = lines;
        changed[n - 1] = text;
        return joined(changed);
    };
    const auto without = [&](int n) {
        QList<QByteArray> changed = lines;
        changed.removeAt(n - 1);
        changed[4 - 1] = QByteArray::number(changed.size());
        return joined(changed);
    };
    const auto cut = [&](int lineCount) { return joined(lines.mid(0, lineCount)); };
    // Lines before the end line, with the count on line 4 to match.
    const auto beforeEnd = [&](std::initializer_list<const char *> added) {
        QList<QByteArray> changed = lines;
        for (const char *text : added)
            changed.insert(changed.size() - 1, text);
        changed[4 - 1] = QByteArray::number(changed.size());
        return joined(changed);
    };
    struct Row {
        const char *name;
        QByteArray bytes;
        int badLine;
    };
    const Row rows[] = {
        {"an unknown version", withLine(2, "versie 3.0"), 2},
        {"a version with a blank after it", withLine(2, "versie 2.0 "), 2},
        {"a palette in the second layout", withLine(3, "KZPK"), 2},
        {"line count beyond any draft", withLine(4, "999999"), 4},
        {"line count one more than the sections hold",
         withLine(4, QByteArray::number(last + 1).constData()), 4},
        {"line count not a number", withLine(4, "veel"), 4},
        {"a size under another name", withLine(5, "schacht 16"), 5},
        {"a size without its number", withLine(6, "trappers"), 6},
        {"33 shafts", withLine(5, "schachten 33"), 5},
        {"33 treadles", withLine(6, "trappers 33"), 6},
        {"16001 ends", withLine(7, "draden 16001"), 7},
        {"one pick", withLine(8, "inslagen 1"), 8},
        {"16001 picks", withLine(8, "inslagen 16001"), 8},
        {"cell size 15", withLine(9, "vakgrootte 15"), 9},
        {"a colour that is none", withLine(12, "#12345G"), 12},
        {"threading count past the last position", withLine(threading, "inrijging 16002"),
         threading},
        {"treadling count past the last slot", withLine(treadling, "trapvolgorde 16002"),
         treadling},
        {"tie-up count past the last row", withLine(tieUp, "opbinding 34"), tieUp},
        {"threading count without its name", withLine(threading, "421"), threading},
        {"thread 21 in the threading", withLine(threading + 5, "21 4"), threading + 5},
        {"shaft 32", withLine(threading + 6, "5 32"), threading + 6},
        {"a position without its shaft", withLine(threading + 7, "5"), threading + 7},
        {"a negative shaft", withLine(threading + 8, "5 -1"), threading + 8},
        {"treadle 32", withLine(treadling + 3, "2 1+32"), treadling + 3},
        {"treadles with an empty part", withLine(treadling + 4, "2 1++5"), treadling + 4},
        {"treadles ending in a plus", withLine(treadling + 5, "2 1+"), treadling + 5},
        {"a pick without its treadles", withLine(treadling + 6, "2"), treadling + 6},
        {"a pick with a comma", withLine(treadling + 7, "2 1,5"), treadling + 7},
        {"a tie-up row of a letter", withLine(tieUp + 2, "x"), tieUp + 2},
        {"a tie-up row of two fields", withLine(tieUp + 3, "1 2"), tieUp + 3},
        {"a tie-up row on treadle 32", withLine(tieUp + 4, "0+32"), tieUp + 4},
        // A line gone: the next section's name is met where an entry should be.
        {"a threading line missing", without(threading + 10), treadling - 1},
        {"a tie-up line missing", without(tieUp + 1), last - 1},
        {"more threading lines than counted", withLine(threading, "inrijging 420"), treadling - 1},
        {"the end line under another name", withLine(last, "eind"), last},
        {"cut after the threads", cut(threading - 1), threading},
        {"cut inside the treadling", cut(treadling + 100), treadling + 101},
        {"one line short", cut(last - 1), last},
        {"cut inside the last line", good.chopped(3), last},
        {"text after the last line", good + "rommel\n", last + 1},
        {"the liftplan line twice", beforeEnd({"liftplan", "liftplan"}), last + 1},
        {"the liftplan line misspelt", beforeEnd({"lift plan"}), last},
    };
    makeRich(designer);
    // Gives the designer a current pattern file, which the end of the test uses to check that no
    // refused file took its place.
    saveAs(path("mijn.kzpp"));
    const QByteArray saved = contentsOf(path("mijn.kzpp"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        expectRefused(path("kapot.kzpp"), row.bytes, row.badLine);
    }
    // Blank lines after the last are left alone; the good file opens.
    const ReadResult<DraftFileContent> blanks =
        DraftFileReader::parse(good + "\n  \n", QStringLiteral("x.kzpp"));
    EXPECT_TRUE(blanks.ok()) << blanks.errorString().toStdString();
    // A file larger than any draft is refused before it is read.
    QByteArray huge = good;
    // Line feeds are used as padding because blank lines after the end are accepted, so the size
    // is the one thing wrong with this file.
    while (huge.size() <= version2::largestFile)
        huge += QByteArray(64 * 1024, '\n');
    SCOPED_TRACE("too large");
    expectRefused(path("groot.kzpp"), huge, 0);
    EXPECT_TRUE(dialogs.errors.first().contains(QStringLiteral("te groot")));
    // "Bewaar" still writes where it did before the bad files.
    designer.savefileas();
    EXPECT_EQ(contentsOf(path("mijn.kzpp")), saved);
}

// A missing file, a folder and a file one byte over the limit each give one message with the full
// path, and leave the start-up state as it was.
TEST_F(FilesTest, FileThatCannotBeReadIsReported) {
    QDir(dir.path()).mkdir(QStringLiteral("map.kzpp"));
    writeBytes(path("groot.kzpp"), QByteArray(version2::largestFile + 1, '1'));
    for (const char *name : {"ontbreekt.kzpp", "map.kzpp", "groot.kzpp"}) {
        SCOPED_TRACE(name);
        dialogs.errors.clear();
        open(path(name));
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.first().contains(path(name)));
        // "/" is the value the current file has before any file is chosen.
        EXPECT_EQ(designer.filename(), QStringLiteral("/"));
        EXPECT_EQ(firstDifference(designer.model(), startupModel()), QString());
    }
}

// Opening these must end at once with a plain reason. The test does the same through the designer
// and, for two devices, straight through the reader.
TEST_F(FilesTest, SomethingThatIsNoFileIsRefusedAtOnce) {
    // A named pipe without a writer would keep an opening reader waiting for ever.
    const QString fifo = path("pijp.kzpp");
    // Mode 0600 lets the owner read and write the pipe, so the refusal has to come from what it is
    // and not from its permissions.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // On Unix QFile::link makes a symbolic link, so the reader has to judge what the name leads
    // to. /dev/zero never ends and /dev/null is empty at once, two ways in which a plain read
    // would go wrong.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("nullen.kzpp")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path("niets.kzpp")));
    QDir(dir.path()).mkdir(QStringLiteral("map.kzpp"));
    const QString notAFile =
        QStringLiteral("het is geen gewoon bestand maar bijvoorbeeld een pijp (FIFO) of een "
                       "apparaat.");
    const struct {
        const char *fileName;
        QString reason;
    } rows[] = {
        {"pijp.kzpp", notAFile},
        {"nullen.kzpp", notAFile},
        {"niets.kzpp", notAFile},
        {"map.kzpp", QStringLiteral("het is een map, geen bestand.")},
    };
    makeRich(designer);
    saveAs(path("mijn.kzpp"));
    const QByteArray saved = contentsOf(path("mijn.kzpp"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.fileName);
        dialogs.errors.clear();
        const QString name = path(row.fileName);
        const Snapshot before = Snapshot::of(designer);
        // open() runs inside this check so that a reader waiting on the pipe makes the test fail
        // instead of hanging the whole run.
        EXPECT_TRUE(endsWithoutAWriter(fifo, [&] { open(name); }));
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_EQ(dialogs.errors.first(),
                  QStringLiteral("Het bestand \"%1\" is niet geopend: %2 Het ontwerp is niet "
                                 "veranderd.")
                      .arg(name, row.reason));
        const Snapshot after = Snapshot::of(designer);
        EXPECT_EQ(firstDifference(after.model, before.model), QString());
        EXPECT_EQ(after.settings, before.settings);
        EXPECT_EQ(after.title, before.title);
        EXPECT_EQ(after.filename, path("mijn.kzpp"));
        EXPECT_TRUE(after.canvas == before.canvas);
    }
    // The devices under their own names, straight to the reader.
    for (const char *device : {"/dev/null", "/dev/zero"}) {
        SCOPED_TRACE(device);
        const ReadResult<DraftFileContent> result =
            DraftFileReader::read(QString::fromLatin1(device));
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.errorString().contains(notAFile)) << result.errorString().toStdString();
    }
    // "Bewaar" still writes to the pattern, without asking.
    dialogs.requests.clear();
    TestAccess::model(designer).draad[5] = {9, 3};
    designer.savefileas();
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_NE(contentsOf(path("mijn.kzpp")), saved);
    EXPECT_EQ(linesOf(contentsOf(path("mijn.kzpp")))[58 + 10 - 1], "9");
}

// Every other command that reads or writes by kind: its dialog's title and type rows, and where a
// name of no listed kind goes.
TEST_F(FilesTest, EachFileCommandListsItsKinds) {
    struct Row {
        const char *name;
        std::function<void(Patroonvormer &, Dialogs &)> command;
        const char *title, *types;
    };
    const Row rows[] = {
        {"print binding", [](Patroonvormer &d, Dialogs &) { d.printbinding(); },
         "+Zelk   print binding naar rtf file",
         "patroon binding bewaren als tekst file|.rtf,onopgemaakte tekst|.txt"},
        {"liftplan as text", [](Patroonvormer &d, Dialogs &) { d.saveLiftplanText(); },
         "+Zelk   liftplan als tekst", "liftplan als tekst|.txt"},
        {"WIF import", [](Patroonvormer &d, Dialogs &) { d.wifimporteren(); },
         "+Zelk   WIF importeren",
         "WIF bestand|.wif,Fiberworks bestand|.dtx,WeavePoint bestand|.wpo"},
        {"WIF export", [](Patroonvormer &d, Dialogs &) { d.wifexporteren(); },
         "+Zelk   WIF exporteren", "WIF bestand|.wif"},
        {"PDF",
         [](Patroonvormer &d, Dialogs &dl) {
             // This command is a free function that needs the dialogs passed in, which is why each
             // row's function takes them as a second argument.
             makeDraftPdf(dl, d.model(), d.settings(), d.patternFile(), d.filename());
         },
         "+Zelk   PDF maken", "patroon als PDF|.pdf"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.requests.clear();
        row.command(designer, dialogs);
        ASSERT_EQ(dialogs.requests.size(), 1);
        const FileDialogRequest request = dialogs.requests.takeFirst();
        EXPECT_EQ(request.title, QString::fromUtf8(row.title));
        QStringList types;
        for (const FileType &t : request.types)
            types << t.label + QLatin1Char('|') + t.extension;
        EXPECT_EQ(types.join(QLatin1Char(',')), QString::fromUtf8(row.types));
    }
    // A name of none of its kinds is still written as the command's kind.
    dialogs.fileNames.push_back(path("binding.doc"));
    // The strange ending neither stops the export nor gets replaced: the file binding.doc holds
    // plain WIF text.
    designer.wifexporteren();
    EXPECT_EQ(contentsOf(path("binding.doc")),
              WifWriter::text(designer.model(), designer.settings()).toUtf8());
}

// One long session in which each step relies on the current file left by the step before, so the
// order cannot be changed. Requests are taken or cleared between steps to keep each count at one.
TEST_F(FilesTest, DialogsAndTheCurrentFileName) {
    // Right after start-up "Bewaar" asks for a name; cancelling keeps "/".
    designer.savefileas();
    ASSERT_EQ(dialogs.requests.size(), 1);
    const FileDialogRequest save = dialogs.requests.takeFirst();
    EXPECT_EQ(save.title, QStringLiteral("+Zelk   kies file"));
    QStringList types;
    for (const FileType &t : save.types)
        types << t.label + QLatin1Char('|') + t.extension;
    EXPECT_EQ(types.join(QLatin1Char(',')),
              QStringLiteral("patroonfiles|.kzpp,kleurpalet bewaren|.kzpk,"
                             "patroon plaatje bewaren als jpeg file|.jpg,"
                             "patroon plaatje bewaren als png file|.png"));
    EXPECT_EQ(designer.filename(), QStringLiteral("/"));

    // "Open" with no file chosen yet starts in a folder of the user's; cancelling redraws nothing.
    designer.resultaat1().rect(0, 0, 5, 5, 0xffff0000, 0xffff0000);
    designer.openfile();
    ASSERT_EQ(dialogs.requests.size(), 1);
    const FileDialogRequest first = dialogs.requests.takeFirst();
    EXPECT_EQ(first.title, QStringLiteral("+Zelk   filekeuze"));
    EXPECT_NE(first.initialPath, QStringLiteral("/"));
    types.clear();
    for (const FileType &t : first.types)
        types << t.label + QLatin1Char('|') + t.extension;
    EXPECT_EQ(types.join(QLatin1Char(',')),
              QStringLiteral("patroon file|.kzpp,draden keuze|.kzpk"));
    EXPECT_EQ(designer.filename(), QStringLiteral("/"));
    EXPECT_EQ(designer.resultaat1().pixel(2, 2), 0xffff0000u);

    // After "Bewaar als" to a pattern file, "Bewaar" writes there without asking.
    saveAs(path("test.kzpp"));
    dialogs.requests.clear();
    TestAccess::model(designer).draad[5] = {9, 3};
    designer.savefileas();
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_EQ(linesOf(contentsOf(path("test.kzpp")))[58 + 10 - 1], "9");
    EXPECT_EQ(designer.model().projnaam, QStringLiteral("test."));

    // "Open" now starts at the current file, and cancelling keeps it.
    designer.openfile();
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(dialogs.requests.first().title, QStringLiteral("+Zelk kies file"));
    EXPECT_EQ(dialogs.requests.first().initialPath, path("test.kzpp"));
    EXPECT_EQ(designer.filename(), path("test.kzpp"));
    dialogs.requests.clear();

    // A cancelled "Bewaar als" keeps it too.
    designer.savefile();
    EXPECT_EQ(designer.filename(), path("test.kzpp"));

    // After a picture name "Bewaar" asks again.
    saveAs(path("plaatje.png"));
    dialogs.requests.clear();
    designer.savefileas();
    // A picture cannot be opened as a draft again, so it does not count as a place to save to
    // without asking, though it stays the current file name.
    EXPECT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(designer.filename(), path("plaatje.png"));
}

// Every file dialog starts where the weaver's files are: beside the current file, else in the
// folder chosen last in any dialog, else in the documents folder; never at the root folder.
TEST_F(FilesTest, FileDialogsStartWhereTheWeaversFilesAre) {
    // The last folder used is kept in the application's settings and outlives a test, so it is
    // cleared to make the first state really "nothing chosen yet".
    QSettings().remove(QStringLiteral("bestanden"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location is just a path and need not exist; the home folder takes its place
    // when it does not.
    const QString userFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    ASSERT_NE(userFolder, QStringLiteral("/"));
    QDir(dir.path()).mkpath(QStringLiteral("oud"));
    QDir(dir.path()).mkpath(QStringLiteral("nu"));
    struct Command {
        const char *name;
        std::function<void()> run;
    };
    // Every command runs with no name queued and is cancelled, so it leaves the current file and
    // the last folder as the state set them.
    const Command commands[] = {
        {"Open", [&] { designer.openfile(); }},
        {"Bewaar als", [&] { designer.savefile(); }},
        {"print binding", [&] { designer.printbinding(); }},
        {"WIF importeren", [&] { designer.wifimporteren(); }},
        {"WIF exporteren", [&] { designer.wifexporteren(); }},
        {"PDF maken",
         [&] {
             makeDraftPdf(dialogs, designer.model(), designer.settings(), designer.patternFile(),
                          designer.filename());
         }},
    };
    struct State {
        const char *name;
        std::function<void()> setUp;
        QString folder;
    };
    // The states build on each other and must run in this order. The third leaves nu as the
    // current file's folder and oud as the last one used, the fourth removes nu so that oud comes
    // next, and the fifth removes oud as well.
    const State states[] = {
        {"nothing chosen yet", [] {}, userFolder},
        {"a file chosen in an earlier dialog, then Nieuw",
         [&] {
             dialogs.fileNames.push_back(path("oud/x.wif"));
             designer.wifexporteren();
             // Nieuw clears the current file, which leaves the remembered folder to decide where
             // dialogs start.
             designer.nieuw();
         },
         path("oud")},
        {"a current file, and a PDF made elsewhere since",
         [&] {
             saveAs(path("nu/werk.kzpp"));
             dialogs.fileNames.push_back(path("oud/werk.pdf"));
             makeDraftPdf(dialogs, designer.model(), designer.settings(), designer.patternFile(),
                          designer.filename());
         },
         path("nu")},
        {"the current file's folder gone", [&] { QDir(path("nu")).removeRecursively(); },
         path("oud")},
        {"the last folder gone too", [&] { QDir(path("oud")).removeRecursively(); }, userFolder},
    };
    for (const State &state : states) {
        state.setUp();
        ASSERT_TRUE(dialogs.errors.isEmpty()) << state.name;
        for (const Command &command : commands) {
            dialogs.requests.clear();
            command.run();
            ASSERT_EQ(dialogs.requests.size(), 1) << state.name << ": " << command.name;
            // A file named to start with lies in the folder the dialog shows.
            const QString start = dialogs.requests.first().initialPath;
            const QFileInfo startInfo(start);
            // A dialog may start with a folder or with a suggested file in it; both are brought
            // down to the folder before comparing.
            const QString folder = startInfo.isDir() ? start : startInfo.absolutePath();
            EXPECT_EQ(folder, state.folder) << state.name << ": " << command.name;
        }
    }
}

// The extension is added only when the last part of the path has none. Another known ending, or
// the same one in capitals, is kept, and an empty name stays empty instead of turning into a bare
// ".kzpp".
TEST(SaveDialogName, ABareNameGetsTheChosenTypesExtension) {
    struct Row {
        const char *extension, *typed, *returned;
    };
    const Row rows[] = {
        {".kzpp", "/map/rosepath", "/map/rosepath.kzpp"},
        {".kzpk", "/map/rosepath", "/map/rosepath.kzpk"},
        {".png", "/map/rosepath", "/map/rosepath.png"},
        {".wif", "/map/rosepath", "/map/rosepath.wif"},
        {".pdf", "/map/rosepath", "/map/rosepath.pdf"},
        {".rtf", "/map/binding", "/map/binding.rtf"},
        {".txt", "/map/binding", "/map/binding.txt"},
        // A dot in a folder's name is no extension of the file.
        {".kzpp", "/map.2026/rosepath", "/map.2026/rosepath.kzpp"},
        // A name with its own extension is left for the command to judge.
        {".kzpp", "/map/rosepath.kzpp", "/map/rosepath.kzpp"},
        {".kzpp", "/map/rosepath.png", "/map/rosepath.png"},
        {".wif", "/map/ROSEPATH.WIF", "/map/ROSEPATH.WIF"},
        {".kzpp", "", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(withTypeExtension(QString::fromUtf8(row.typed), QString::fromUtf8(row.extension)),
                  QString::fromUtf8(row.returned))
            << row.typed << " as " << row.extension;
}

// The real save dialog: a bare name typed with a type chosen comes back with that type's
// extension, and the command writes the kind it names.
TEST(SaveDialog, AddsTheChosenTypesExtensionToABareName) {
    QtDialogs real;
    Patroonvormer designer(startupModel(), {1920, 1080}, real);
    designer.kiesaantallen();
    struct Row {
        const char *name;
        std::function<void()> command;
        int type; // the row chosen in the type list
        const char *written;
    };
    // The type numbers are places in the dialog's own list, counted from 0. For "Bewaar als" the
    // list is pattern, palette, jpeg and png, so png is 3; a change in that order breaks these
    // rows.
    const Row rows[] = {
        {"Bewaar als, pattern file", [&] { designer.savefile(); }, 0, "rosepath.kzpp"},
        {"Bewaar als, palette", [&] { designer.savefile(); }, 1, "rosepath.kzpk"},
        {"Bewaar als, png", [&] { designer.savefile(); }, 3, "rosepath.png"},
        {"WIF exporteren", [&] { designer.wifexporteren(); }, 0, "rosepath.wif"},
        {"print binding, rtf", [&] { designer.printbinding(); }, 0, "rosepath.rtf"},
        {"print binding, plain text", [&] { designer.printbinding(); }, 1, "rosepath.txt"},
        {"PDF maken",
         [&] {
             makeDraftPdf(real, designer.model(), designer.settings(), designer.patternFile(),
                          designer.filename());
         },
         0, "rosepath.pdf"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, so the one file expected at the end cannot be left over from
        // an earlier command.
        QTemporaryDir folder;
        // The dialog starts here: the draft has no file of its own.
        QSettings().setValue(QStringLiteral("bestanden/laatstemap"), folder.path());
        // After the previous row the current file lies in a folder that is already removed.
        // Setting it back to "/" makes the dialog use the folder stored just above.
        TestAccess::filename(designer) = QStringLiteral("/");
        bool typed = false;
        // Must be set before the command, which does not return until its dialog closes. The timer
        // fires inside the dialog's own event loop, and the variables it uses by reference stay
        // alive because the command is still running.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *types =
                dialog ? dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")) : nullptr;
            auto *name =
                dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!types || !name) {
                // Closing the dialog lets the command return. The flag typed then stays false and
                // the test fails instead of hanging.
                if (dialog)
                    dialog->reject();
                return;
            }
            // As a user chooses a type: the key moves the list and tells the dialog.
            for (int k = 0; k < row.type; ++k)
                QTest::keyClick(types, Qt::Key_Down);
            name->clear();
            QTest::keyClicks(name, QStringLiteral("rosepath"));
            typed = true;
            QTest::keyClick(name, Qt::Key_Return);
        });
        // A message box that should not come is closed rather than left waiting.
        QTimer::singleShot(3000, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        row.command();
        EXPECT_TRUE(typed);
        // The exact list also shows that no second file under the bare name rosepath was made.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                  QStringList{QString::fromLatin1(row.written)});
    }
}

// The file holds a perfectly good pattern, which shows that the ending .txt alone keeps it from
// being read. The name still becomes the current file, and no error is shown.
TEST_F(FilesTest, OpeningANameOfAnotherKindReadsNothingButRedraws) {
    writeBytes(path("x.txt"), richPatternText());
    // This time the mark must be gone afterwards, unlike after a cancelled or refused open.
    designer.resultaat1().rect(0, 0, 5, 5, 0xffff0000, 0xffff0000);
    const DraftModel before = designer.model();
    open(path("x.txt"));
    EXPECT_EQ(firstDifference(designer.model(), before), QString());
    EXPECT_EQ(designer.filename(), path("x.txt"));
    EXPECT_NE(designer.resultaat1().pixel(2, 2), 0xffff0000u);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(FilesTest, OpeningAPaletteKeepsTheDraft) {
    makeRich(designer);
    saveAs(path("mijn.kzpp"));
    QList<QByteArray> lines = linesOf(richPaletteText());
    lines[12 - 1] = "6";
    lines[18 - 1] = "#00ff00";
    writeBytes(path("groen.kzpk"), joined(lines));
    const DraftModel before = designer.model();
    open(path("groen.kzpk"));
    EXPECT_EQ(
        designer.settings(),
        (Settings{.aantalschachten = 6, .aantaltrappers = 10, .aantaldraden = 100, .vakgr = 8}));
    EXPECT_EQ(
        designer.sliders(),
        (Settings{.aantalschachten = 6, .aantaltrappers = 10, .aantaldraden = 100, .vakgr = 8}));
    EXPECT_EQ(designer.model().draadEigensch[1].colour, QStringLiteral("#00ff00"));
    // Full green halves to 127, which is 7f.
    EXPECT_EQ(designer.model().draadEigensch[1].shade, QStringLiteral("#007f00"));
    EXPECT_EQ(designer.model().draad, before.draad);
    EXPECT_EQ(designer.model().inslag, before.inslag);
    EXPECT_EQ(designer.model().trapper, before.trapper);
    // The name still comes from the pattern saved before, although the current file is now the
    // palette.
    EXPECT_EQ(designer.model().projnaam, QStringLiteral("mijn."));
    // "Bewaar" now asks, since the current file is a palette.
    dialogs.requests.clear();
    designer.savefileas();
    EXPECT_EQ(dialogs.requests.size(), 1);
}

// The whole path through real widgets: a slider, the OK button, a click on the canvas and the menu
// entries, saved in one window and opened in another.
TEST_F(FilesTest, DraftDrawnInTheWindowSurvivesSaveAndOpen) {
    const QString name = path("venster.kzpp");
    {
        // The inner block destroys the window before the second half begins, while the designer
        // and its draft stay for the comparison.
        PatroonvormerWindow window(designer);
        window.show();
        // Moving the slider does not yet change the draft; the click on OK takes the value over,
        // so it must come before the click on the canvas.
        window.sliders()[1]->slider()->setValue(6);
        QTest::mouseClick(window.okButton(), Qt::LeftButton);
        QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(15, 75));
        dialogs.fileNames.push_back(name);
        menuEntry(window.menuBar(), QStringLiteral("File"), QStringLiteral("Bewaar als"))
            ->trigger();
        EXPECT_TRUE(shownTitle(window).endsWith(QStringLiteral(" venster")));
    }
    // The click has to put thread 1, the active one at start-up, at position 0 on shaft 5. Without
    // this check the two drafts could agree simply because nothing was drawn.
    ASSERT_EQ(designer.model().draad[0], (WarpEnd{1, 5}));

    ScriptedDialogs otherDialogs;
    Patroonvormer other(startupModel(), {1920, 1080}, otherDialogs);
    PatroonvormerWindow window(other);
    window.show();
    otherDialogs.fileNames.push_back(name);
    menuEntry(window.menuBar(), QStringLiteral("File"), QStringLiteral("Open"))->trigger();
    EXPECT_EQ(other.model().draad, designer.model().draad);
    // The second window must show the number from the file on its own slider, not just hold it in
    // the settings.
    EXPECT_EQ(window.sliders()[1]->value(), 6);
    EXPECT_EQ(shownTitle(window), designer.windowTitle());
}

} // namespace
} // namespace zelk
