#include "core/designer/draftpdfcommand.h"
#include "core/designer/patroonvormer.h"
#include "core/editing/liftplan.h"
#include "core/files/draftfile.h"
#include "core/files/draftpages.h"
#include "core/files/draftpdf.h"
#include "core/model/threadusage.h"
#include "filebytes.h"
#include "fulldisk.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "testsupport.h"
#include "ui/designer/draftprinting.h"
#include "ui/designer/patroonvormerwindow.h"
#include "workedexample.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sys/resource.h>

namespace zelk {
namespace {

constexpr QRgb paper = 0xffffffff;
constexpr QRgb ink = 0xff000000; // threading, tie-up and treadling marks on paper
const QDate printDate(2026, 12, 15);

// The worked example with a blue weft.
DraftModel blueWeftExample() {
    DraftModel m = workedExample();
    m.draadEigensch[2].colour = QStringLiteral("#1040A0");
    return m;
}

// The worked example woven with an off-white weft, which a coloured mark would hide on paper.
DraftModel nearWhiteWeft() {
    DraftModel m = blueWeftExample();
    m.draadEigensch[2].colour = QStringLiteral("#FAFAF5");
    return m;
}

// Every end and pick of the largest draft of the first looms (400 ends, 150 picks), twenty
// colours, an empty end every 37 and one empty pick, a pointed threading on 8 shafts and a twill
// tie-up on 10 treadles.
constexpr int fullPicks = 150;
DraftModel fullDraft() {
    DraftModel m = startupModel();
    m.projnaam = QStringLiteral("groot");
    for (int k = 1; k < threadCount; ++k) {
        m.draadEigensch[k].colour = QColor::fromHsv(k * 18 % 360, 90 + k * 8, 60 + k * 9).name();
        m.draadEigensch[k].thickness = k % 11;
    }
    for (int c = 0; c < 400; ++c) {
        const int point = c % 14;
        const int shaft = point < 8 ? point : 14 - point;
        m.draad[c] = {c % 37 == 36 ? 0 : 1 + c % 20, shaft};
    }
    for (int p = 1; p <= fullPicks; ++p)
        m.inslag[p] = {p == 77 ? 0 : 1 + p * 7 % 20, treadleBit(p % 10)};
    m.trapper = {};
    for (int s = 1; s <= 8; ++s)
        for (int t = 0; t < 10; ++t)
            m.trapper[s][t] = (s + t) % 4 < 2;
    return m;
}

// The largest loom with a skeleton tie-up (treadle t lifts shaft t alone) on a straight draw:
// every pick presses two neighbouring treadles, which weaves a twill, but pick 5 presses none
// and pick 9 three. Ends and picks as many as given.
DraftModel skeletonDraft(int ends, int picks) {
    DraftModel m = startupModel();
    m.projnaam = QStringLiteral("skelet");
    for (int k = 1; k < threadCount; ++k)
        m.draadEigensch[k].colour = QColor::fromHsv(k * 18 % 360, 200, 120 + k * 5).name();
    m.trapper = {};
    for (int t = 0; t < maxTreadles; ++t)
        m.trapper[t + 1][t] = true;
    for (int c = 0; c < ends; ++c)
        m.draad[c] = {1 + c % 3, c % maxShafts};
    for (int p = 1; p <= picks; ++p)
        m.inslag[p] = {4 + p % 5, treadleBit(p % maxTreadles) | treadleBit((p + 1) % maxTreadles)};
    m.inslag[5].treadles = 0;
    m.inslag[9].treadles |= treadleBit(20);
    return m;
}

// What the weaver sees at a drawdown cell: nothing for an empty end or pick, else the thread
// on top.
QRgb clothColour(const DraftModel &m, int end, int pick) {
    const WarpEnd &e = m.draad[end];
    const WeftPick &w = m.inslag[pick];
    if (e.thread == 0 || w.thread == 0)
        return paper;
    const int top = lifts(m.trapper, e.shaft + 1, w.treadles) ? e.thread : w.thread;
    return QColor(m.draadEigensch[top].colour).rgb();
}

QRgb threadRgb(const DraftModel &m, int thread) {
    return QColor(m.draadEigensch[thread].colour).rgb();
}

// --- thread usage and heddles ---

TEST(ThreadUsageTest, HeddlesPerShaftLeaveOutEmptyEnds) {
    struct Row {
        const char *name;
        std::vector<WarpEnd> ends;
        int endsInDraft, shafts;
        std::vector<int> heddles;
    };
    const Row rows[] = {
        {"straight draw", {{1, 0}, {2, 1}, {3, 2}, {4, 3}}, 4, 4, {1, 1, 1, 1}},
        {"worked example's empty end",
         {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 0}, {1, 1}, {0, 0}, {1, 3}},
         8,
         4,
         {2, 2, 1, 2}},
        {"empty ends on a shaft of their own",
         {{0, 2}, {5, 0}, {0, 2}, {0, 3}},
         4,
         4,
         {1, 0, 0, 0}},
        {"every end empty", {{0, 0}, {0, 1}, {0, 2}}, 3, 2, {0, 0}},
        {"ends past the draft's width", {{1, 0}, {1, 0}, {1, 1}, {1, 1}}, 2, 2, {2, 0}},
        {"an end on a shaft the loom lacks", {{1, 0}, {1, 5}, {1, 1}}, 3, 4, {1, 1, 0, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DraftModel m = startupModel();
        for (std::size_t c = 0; c < row.ends.size(); ++c)
            m.draad[c] = row.ends[c];
        EXPECT_EQ(heddlesPerShaft(m, row.endsInDraft, row.shafts), row.heddles);
    }
}

TEST(ThreadUsageTest, CountsEndsAndPicksPerThreadUpToTheLastPick) {
    const DraftModel worked = blueWeftExample();
    EXPECT_EQ(lastEnteredPick(worked), 7);
    const ThreadUsage usage = threadUsage(worked, 8, 7);
    EXPECT_EQ(usage.ends[0], 1);
    EXPECT_EQ(usage.ends[1], 7);
    EXPECT_EQ(usage.picks[1], 1);
    EXPECT_EQ(usage.picks[2], 6);
    EXPECT_EQ(usage.ends[2] + usage.picks[0] + usage.picks[3], 0);

    DraftModel gaps = startupModel();
    EXPECT_EQ(lastEnteredPick(gaps), 0);
    gaps.inslag[150] = {5, treadleBit(0)};
    gaps.inslag[0] = {6, treadleBit(0)}; // slot 0 is no pick
    EXPECT_EQ(lastEnteredPick(gaps), 150);
    const ThreadUsage sparse = threadUsage(gaps, 0, 150);
    EXPECT_EQ(sparse.picks[5], 1);
    EXPECT_EQ(sparse.picks[6], 0);
    EXPECT_EQ(sparse.picks[0], 149);
}

// The repeat is the shortest run of ends and of picks that, laid again and again, gives the
// draft: shafts, treadles and colours alike.
TEST(ThreadUsageTest, RepeatIsTheShortestRunThatGivesTheDraft) {
    struct Row {
        const char *name;
        std::vector<WarpEnd> ends;
        std::vector<WeftPick> picks;
        DraftRepeat repeat;
    };
    const WeftPick none{0, treadleBit(0)};
    const Row rows[] = {
        {"a straight draw, its last repeat cut short",
         {{1, 0}, {1, 1}, {1, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 0}},
         {{2, treadleBit(0)}, {2, treadleBit(1)}, {2, treadleBit(0)}, {2, treadleBit(1)}},
         {3, 2}},
        {"colours repeat later than shafts",
         {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}},
         {{2, treadleBit(0)}, {2, treadleBit(0)}, {2, treadleBit(0)}},
         {4, 1}},
        {"empty ends and picks are alike on any shaft or treadle",
         {{1, 3}, {0, 0}, {1, 3}, {0, 2}},
         {{2, treadleBit(0)}, none, {2, treadleBit(0)}, {0, treadleBit(4)}},
         {2, 2}},
        {"nothing shorter repeats",
         {{1, 0}, {1, 1}, {1, 2}, {1, 1}},
         {{2, treadleBit(0)}, {2, treadleBit(0) | treadleBit(1)}},
         {4, 2}},
        {"no ends, no picks", {}, {}, {0, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DraftModel m = startupModel();
        for (std::size_t c = 0; c < row.ends.size(); ++c)
            m.draad[c] = row.ends[c];
        for (std::size_t p = 0; p < row.picks.size(); ++p)
            m.inslag[p + 1] = row.picks[p];
        const DraftRepeat got = draftRepeat(m, int(row.ends.size()), int(row.picks.size()));
        EXPECT_EQ(got.ends, row.repeat.ends);
        EXPECT_EQ(got.picks, row.repeat.picks);
    }
}

// --- the pages, rendered ---

bool havePoppler() {
    for (const char *tool : {"pdftoppm", "pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

QByteArray run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

// A PDF on disk, read back through poppler's tools.
class RenderedPdf {
  public:
    explicit RenderedPdf(QString path) : path_(std::move(path)) {}

    QString info(const char *field) const {
        const QString text = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path_}));
        const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(field)),
                                      QRegularExpression::MultilineOption);
        return line.match(text).captured(1).trimmed();
    }

    // Page 0 is the first, as DraftPages counts.
    QStringList text(int page) const {
        const QString n = QString::number(page + 1);
        return QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), QStringLiteral("-f"), n,
                                      QStringLiteral("-l"), n, path_, QStringLiteral("-")}))
            .split(QLatin1Char('\n'));
    }

    const QImage &image(int page) {
        auto found = images_.find(page);
        if (found != images_.end())
            return found->second;
        const QString n = QString::number(page + 1);
        const QString prefix = path_ + QStringLiteral("-page") + n;
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"), n,
             QStringLiteral("-l"), n, QStringLiteral("-png"), QStringLiteral("-singlefile"), path_,
             prefix});
        return images_[page] = QImage(prefix + QStringLiteral(".png"));
    }

    // The colour at a place given from the top left of the printable area.
    QRgb colourAt(const DraftPages::Place &place, QMarginsF margins) {
        const QImage &page = image(place.page);
        const auto pixel = [](double mm) { return int(mm * dotsPerInch / 25.4); };
        return page.pixel(pixel(margins.left() + place.centre.x()),
                          pixel(margins.top() + place.centre.y())) |
               0xff000000;
    }

    static constexpr int dotsPerInch = 100;

  private:
    QString path_;
    std::map<int, QImage> images_;
};

// Lines of a page's text split at runs of spaces, for comparing table rows whole.
QList<QStringList> rowsOf(const QStringList &lines) {
    QList<QStringList> rows;
    for (const QString &line : lines)
        rows << line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return rows;
}

class DraftPdfTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!havePoppler())
            GTEST_SKIP() << "pdftoppm, pdfinfo or pdftotext is missing: install poppler-utils";
        ASSERT_TRUE(dir.isValid());
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
};

struct DraftCase {
    const char *name;
    DraftModel model;
    Settings settings;
    int pages;
};

// Upright A4 holds 60 ends and 90 picks of 2.5 mm beside 4 shafts and 4 treadles, lying A4 90
// ends; at 2 mm, 70 ends and 110 picks beside 8 shafts and 10 treadles upright, and 90 ends and
// 50 picks beside 32 shafts and 32 treadles lying. The first page names the draft, and holds a
// draft that fits below its tables.
std::vector<DraftCase> draftCases() {
    return {
        {"worked example, 8 ends",
         blueWeftExample(),
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 8, .vakgr = 10},
         1},
        {"worked example with a near-white weft",
         nearWhiteWeft(),
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 8, .vakgr = 10},
         1},
        {"worked example on 150 ends",
         blueWeftExample(),
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 10},
         1 + 2},
        {"400 ends, 150 picks",
         fullDraft(),
         {.aantalschachten = 8, .aantaltrappers = 10, .aantaldraden = 400, .vakgr = 4},
         1 + 6 * 2},
        {"32 shafts and 32 treadles, two feet",
         skeletonDraft(60, 100),
         {.aantalschachten = 32,
          .aantaltrappers = 32,
          .aantaldraden = 60,
          .vakgr = 4,
          .aantalinslagen = 100},
         1 + 1 * 2},
        {"the same as a liftplan, for a loom of 10 treadles",
         [] {
             DraftModel m = skeletonDraft(60, 100);
             makeLiftplan(m, 32);
             return m;
         }(),
         {.aantalschachten = 32,
          .aantaltrappers = 10,
          .aantaldraden = 60,
          .vakgr = 4,
          .aantalinslagen = 100,
          .liftplan = true},
         1 + 1 * 2},
    };
}

// Marks in black whatever the thread's colour, so that a near-white thread shows; the threads'
// colours in the strips along the threading and the treadling, and in the drawdown.
TEST_F(DraftPdfTest, PagesShowBlackMarksAndEveryThreadsColourInTheStripsAndTheCloth) {
    for (const DraftCase &draft : draftCases()) {
        SCOPED_TRACE(draft.name);
        const QString file = path("patroon.pdf");
        const DraftPageInfo info{draft.model.projnaam, QStringLiteral("/"), printDate};
        DraftPdfWriter writer;
        ASSERT_TRUE(writer.write(file, draft.model, draft.settings, info))
            << writer.errorString().toStdString();
        const DraftPdfLayout layout = draftPdfLayout(draft.model, draft.settings, info);
        const DraftPages &pages = layout.pages;
        RenderedPdf pdf(file);
        EXPECT_EQ(pages.pageCount(), draft.pages);
        // The draft's pages, and the warping plan's page after them.
        EXPECT_EQ(pdf.info("Pages"), QString::number(draft.pages + 1));
        EXPECT_TRUE(pdf.info("Page size").endsWith(QStringLiteral("(A4)")))
            << pdf.info("Page size").toStdString();
        EXPECT_EQ(pages.ends(), draft.settings.aantaldraden);
        EXPECT_EQ(pages.picks(), lastEnteredPick(draft.model));

        const DraftModel &m = draft.model;
        const int S = draft.settings.aantalschachten;
        // A liftplan has a column per shaft, and no tie-up.
        const bool liftplan = draft.settings.liftplan;
        const int T = liftplan ? S : draft.settings.aantaltrappers;
        const int N = pages.ends();
        const int P = pages.picks();
        std::vector<std::pair<int, int>> cells = {{0, 1}, {N - 1, P}, {0, P}, {N - 1, 1}};
        for (int k = 0; k < 60; ++k)
            cells.push_back({k * 97 % N, 1 + k * 53 % P});
        for (int c : {6, 36, 49, 50, 59, 60})
            if (c < N)
                cells.push_back({c, std::min(77, P)});
        for (int p : {5, 9}) // no treadle and three treadles in the skeleton draft
            if (p <= P)
                cells.push_back({p, p});

        // Every page that repeats the cell shows it in the same colour.
        const auto expectCell = [&](DraftPages::Grid grid, int column, int row, QRgb want) {
            const QList<DraftPages::Place> places = pages.cellCentres(grid, column, row);
            EXPECT_FALSE(places.isEmpty())
                << "grid " << int(grid) << " cell " << column << "," << row;
            for (const DraftPages::Place &place : places)
                EXPECT_EQ(hex(pdf.colourAt(place, layout.page.margins())), hex(want))
                    << "grid " << int(grid) << " cell " << column << "," << row << " on page "
                    << place.page + 1;
        };
        for (const auto &[end, pick] : cells) {
            expectCell(DraftPages::Grid::Drawdown, end, pick, clothColour(m, end, pick));
            const WarpEnd &e = m.draad[end];
            for (int s = 0; s < S; ++s)
                expectCell(DraftPages::Grid::Threading, end, s,
                           e.thread != 0 && e.shaft == s ? ink : paper);
            expectCell(DraftPages::Grid::WarpColours, end, 0,
                       e.thread != 0 ? threadRgb(m, e.thread) : paper);
            const WeftPick &w = m.inslag[pick];
            for (int t = 0; t < T; ++t)
                expectCell(DraftPages::Grid::Treadling, t, pick,
                           w.thread != 0 && presses(w.treadles, t) ? ink : paper);
            expectCell(DraftPages::Grid::WeftColours, 0, pick,
                       w.thread != 0 ? threadRgb(m, w.thread) : paper);
        }
        for (int s = 0; s < S; ++s)
            for (int t = 0; t < T; ++t)
                expectCell(DraftPages::Grid::TieUp, t, s,
                           m.trapper[s + 1][t] && !liftplan ? ink : paper);
        EXPECT_EQ(
            pdf.text(0).join(QLatin1Char('\n')).contains(QStringLiteral("schachten, liftplan,")),
            liftplan);

        for (int page = 0; page < draft.pages; ++page) {
            const QString footer = QStringLiteral("blad %1 van %2").arg(page + 1).arg(draft.pages);
            EXPECT_TRUE(pdf.text(page).join(QLatin1Char('\n')).contains(footer)) << page + 1;
        }
        QFile::remove(file);
    }
}

TEST_F(DraftPdfTest, PagesLieSideBySideWithEveryEndAndPickOnceInTheDrawdown) {
    const DraftModel model = fullDraft();
    const Settings settings{
        .aantalschachten = 8, .aantaltrappers = 10, .aantaldraden = 400, .vakgr = 4};
    const DraftPages pages(model, settings, {model.projnaam, QString(), printDate},
                           draftPdfPageLayout().paintRect(QPageLayout::Millimeter).size());
    for (int end = 0; end < 400; ++end) {
        for (int pick = 1; pick <= fullPicks; ++pick) {
            const auto here = pages.cellCentres(DraftPages::Grid::Drawdown, end, pick);
            ASSERT_EQ(here.size(), 1) << end << "," << pick;
            // The next end lies one cell to the right on the same page, or at a page's left
            // edge where this page ends; the same for the next pick downwards.
            if (end + 1 < 400) {
                const auto next = pages.cellCentres(DraftPages::Grid::Drawdown, end + 1, pick);
                if (next.first().page == here.first().page)
                    EXPECT_DOUBLE_EQ(next.first().centre.x() - here.first().centre.x(), 2.5);
                else
                    EXPECT_EQ((end + 1) % 50, 0) << end;
            }
            if (pick < fullPicks) {
                const auto next = pages.cellCentres(DraftPages::Grid::Drawdown, end, pick + 1);
                if (next.first().page == here.first().page)
                    EXPECT_DOUBLE_EQ(next.first().centre.y() - here.first().centre.y(), 2.5);
                else
                    EXPECT_EQ(pick % 90, 0) << pick;
            }
        }
        // Each page repeats the threading of its ends: one copy per band of picks.
        EXPECT_EQ(pages.cellCentres(DraftPages::Grid::Threading, end, 0).size(), 2);
    }
    EXPECT_EQ(pages.cellCentres(DraftPages::Grid::Treadling, 0, 1).size(), 8);
    EXPECT_EQ(pages.cellCentres(DraftPages::Grid::TieUp, 0, 0).size(), 16);
    EXPECT_TRUE(pages.cellCentres(DraftPages::Grid::Drawdown, 400, 1).isEmpty());
    EXPECT_TRUE(pages.cellCentres(DraftPages::Grid::Drawdown, 0, 0).isEmpty());
    EXPECT_TRUE(pages.cellCentres(DraftPages::Grid::Threading, 0, 8).isEmpty());
}

// A straight draw over `shafts` shafts, treadled as drawn on as many treadles with a twill
// tie-up, warp and weft in two colours each that change every `stripe` ends and picks.
DraftModel straightDraw(int ends, int picks, int shafts, int stripe) {
    DraftModel m = startupModel();
    m.projnaam = QStringLiteral("recht");
    m.trapper = {};
    for (int s = 1; s <= shafts; ++s)
        for (int t = 0; t < shafts; ++t)
            m.trapper[s][t] = (s - 1 + t) % shafts < shafts / 2;
    for (int c = 0; c < ends; ++c)
        m.draad[c] = {1 + c / stripe % 2, c % shafts};
    for (int p = 1; p <= picks; ++p)
        m.inslag[p] = {3 + (p - 1) / stripe % 2, treadleBit((p - 1) % shafts)};
    return m;
}

// The PDF lies or stands and takes cells from 2.5 mm down to 2 mm so that a repeat fits a page,
// then so that the draft takes the fewest pages; each page says which ends and picks it holds.
TEST_F(DraftPdfTest, PageAndCellAreChosenToKeepARepeatOnAPage) {
    struct Row {
        const char *name;
        DraftModel model;
        Settings settings;
        QPageLayout::Orientation orientation;
        int cellTenths, pages;
        QStringList footers; // page by page, from the first page with a part of the draft
    };
    const Row rows[] = {
        {"60 ends: one page, not 50 + 10",
         straightDraw(60, 48, 8, 4),
         {.aantalschachten = 8, .aantaltrappers = 10, .aantaldraden = 60, .vakgr = 10},
         QPageLayout::Portrait,
         23,
         1,
         {QStringLiteral("kettingdraden 1–60 van 60, inslagen 1–48 van 48")}},
        {"a repeat of 80 ends lies at 2.2 mm, 100 ends a page",
         straightDraw(400, 40, 8, 40),
         {.aantalschachten = 8, .aantaltrappers = 10, .aantaldraden = 400, .vakgr = 4},
         QPageLayout::Landscape,
         22,
         1 + 4,
         {QStringLiteral("kettingdraden 1–100 van 400, inslagen 1–40 van 40"),
          QStringLiteral("kettingdraden 101–200 van 400, inslagen 1–40 van 40"),
          QStringLiteral("kettingdraden 201–300 van 400, inslagen 1–40 van 40"),
          QStringLiteral("kettingdraden 301–400 van 400, inslagen 1–40 van 40")}},
        {"the worked example stands at 2.5 mm",
         blueWeftExample(),
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 8, .vakgr = 10},
         QPageLayout::Portrait,
         25,
         1,
         {QStringLiteral("kettingdraden 1–8 van 8, inslagen 1–7 van 7")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const DraftPageInfo info{row.model.projnaam, QStringLiteral("/"), printDate};
        const DraftPdfLayout layout = draftPdfLayout(row.model, row.settings, info);
        EXPECT_EQ(layout.page.orientation(), row.orientation);
        EXPECT_EQ(layout.pages.cellTenths(), row.cellTenths);
        EXPECT_TRUE(layout.pages.holdsRepeat());
        const QString file = path("keuze.pdf");
        ASSERT_TRUE(DraftPdfWriter().write(file, row.model, row.settings, info));
        RenderedPdf pdf(file);
        ASSERT_EQ(pdf.info("Pages"), QString::number(row.pages + 1)); // and the warping plan
        const int first = row.pages - int(row.footers.size());
        for (int page = first; page < row.pages; ++page)
            EXPECT_TRUE(pdf.text(page).join(QLatin1Char('\n')).contains(row.footers[page - first]))
                << pdf.text(page).join(QLatin1Char('\n')).toStdString();
    }
}

// A 16,000 × 16,000 draft asks before it makes thousands of pages: one repeat takes a page, and
// the whole draft shows its work going on, where "Annuleren" leaves the old file as it was.
TEST_F(DraftPdfTest, ManyPagesAskFirstAndTheWorkCanBeStopped) {
    const DraftModel model = straightDraw(maxEnds, maxPicks, maxShafts, 4);
    const Settings settings{.aantalschachten = maxShafts,
                            .aantaltrappers = maxTreadles,
                            .aantaldraden = maxEnds,
                            .vakgr = 4,
                            .aantalinslagen = maxPicks};
    const int wholePages =
        draftPdfLayout(model, settings, {shownProjectName(model.projnaam), {}, printDate})
            .pages.pageCount();
    ASSERT_GT(wholePages, 1000);
    const QString file = path("groot.pdf");
    const QByteArray old("oude pdf\n");
    writeBytes(file, old);
    ScriptedDialogs dialogs;
    const auto make = [&] { makeDraftPdf(dialogs, model, settings, QString(), file, printDate); };

    make(); // "Annuleren": no file dialog, no work
    EXPECT_EQ(dialogs.questions,
              QStringList{QStringLiteral("+Zelk   PDF maken|Het patroon beslaat %1 bladzijden. Eén "
                                         "herhaling van inrijging en trapping (32 kettingdraden, "
                                         "32 inslagen) past op één bladzijde.")
                              .arg(wholePages)});
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_TRUE(dialogs.works.isEmpty());

    dialogs.pagesChoices = {PagesChoice::OneRepeat};
    dialogs.fileNames = {file};
    make();
    RenderedPdf repeat(file);
    EXPECT_EQ(repeat.info("Pages"), QStringLiteral("2")); // and the warping plan
    const QString text = repeat.text(0).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Eén herhaling: kettingdraden 1–32, inslagen 1–32")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("kettingdraden 1–32 van 16000, inslagen 1–32 van 16000")))
        << text.toStdString();
    EXPECT_EQ(dialogs.works, QStringList{QStringLiteral(
                                 "+Zelk   PDF maken|De PDF van één bladzijde wordt gemaakt…")});

    writeBytes(file, old);
    dialogs.works.clear();
    dialogs.workSteps.clear();
    dialogs.pagesChoices = {PagesChoice::Whole};
    dialogs.fileNames = {file};
    dialogs.stopWorkAfter = 3;
    make();
    EXPECT_EQ(dialogs.works, QStringList{QStringLiteral("+Zelk   PDF maken|De PDF van %1 "
                                                        "bladzijden wordt gemaakt…")
                                             .arg(wholePages)});
    const QString total = QString::number(wholePages);
    EXPECT_EQ(dialogs.workSteps,
              (QStringList{QStringLiteral("0/") + total, QStringLiteral("1/") + total,
                           QStringLiteral("2/") + total}));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contentsOf(file), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("groot.pdf")});
}

// The largest draft on the largest loom: 30 ends and 60 picks a page beside 32 shafts and 32
// treadles, the pages side by side up to the last end and pick.
TEST(DraftPagesTest, FourThousandEndsAndPicksOnThirtyTwoShaftsTileThePages) {
    const DraftModel model = skeletonDraft(maxEnds, maxPicks);
    const Settings settings{.aantalschachten = maxShafts,
                            .aantaltrappers = maxTreadles,
                            .aantaldraden = maxEnds,
                            .vakgr = 4,
                            .aantalinslagen = maxPicks};
    const DraftPages pages(model, settings, {model.projnaam, QString(), printDate},
                           draftPdfPageLayout().paintRect(QPageLayout::Millimeter).size());
    const int endBands = (maxEnds + 29) / 30, pickBands = (maxPicks + 59) / 60;
    EXPECT_EQ(pages.ends(), maxEnds);
    EXPECT_EQ(pages.picks(), maxPicks);
    ASSERT_EQ(pages.pageCount(), 1 + endBands * pickBands);

    const auto only = [&](DraftPages::Grid grid, int column, int row) {
        const auto places = pages.cellCentres(grid, column, row);
        EXPECT_EQ(places.size(), 1) << column << "," << row;
        return places.isEmpty() ? DraftPages::Place{-1, {}} : places.first();
    };
    EXPECT_EQ(only(DraftPages::Grid::Drawdown, 0, 1).page, 1);
    EXPECT_EQ(only(DraftPages::Grid::Drawdown, maxEnds - 1, maxPicks).page, pages.pageCount() - 1);
    // Along the last pick and down the last end, each cell lies a cell from the one before on
    // its page, or opens the next page at a page's edge.
    for (int end = maxEnds - 95; end < maxEnds - 1; ++end) {
        const DraftPages::Place here = only(DraftPages::Grid::Drawdown, end, maxPicks);
        const DraftPages::Place next = only(DraftPages::Grid::Drawdown, end + 1, maxPicks);
        if (next.page == here.page)
            EXPECT_DOUBLE_EQ(next.centre.x() - here.centre.x(), 2.5) << end;
        else
            EXPECT_TRUE((end + 1) % 30 == 0 && next.page == here.page + 1) << end;
    }
    for (int pick = maxPicks - 130; pick < maxPicks; ++pick) {
        const DraftPages::Place here = only(DraftPages::Grid::Drawdown, maxEnds - 1, pick);
        const DraftPages::Place next = only(DraftPages::Grid::Drawdown, maxEnds - 1, pick + 1);
        if (next.page == here.page)
            EXPECT_DOUBLE_EQ(next.centre.y() - here.centre.y(), 2.5) << pick;
        else
            EXPECT_TRUE(pick % 60 == 0 && next.page == here.page + endBands) << pick;
    }
    // Every page repeats its threading, tie-up and treadling, to the 32nd shaft and treadle.
    EXPECT_EQ(pages.cellCentres(DraftPages::Grid::Threading, maxEnds - 1, maxShafts - 1).size(),
              pickBands);
    EXPECT_EQ(pages.cellCentres(DraftPages::Grid::Treadling, maxTreadles - 1, maxPicks).size(),
              endBands);
    EXPECT_EQ(pages.cellCentres(DraftPages::Grid::TieUp, maxTreadles - 1, maxShafts - 1).size(),
              endBands * pickBands);
    EXPECT_TRUE(pages.cellCentres(DraftPages::Grid::Drawdown, maxEnds, 1).isEmpty());
    EXPECT_TRUE(pages.cellCentres(DraftPages::Grid::Drawdown, 0, maxPicks + 1).isEmpty());
    EXPECT_TRUE(pages.cellCentres(DraftPages::Grid::Treadling, maxTreadles, 1).isEmpty());
}

// The legend and heddle rows as the first page prints them, counted here from the draft.
QList<QStringList> expectedTables(const DraftModel &m, const Settings &settings, int picks) {
    QList<QStringList> rows;
    rows << QStringList{QStringLiteral("Draad"), QStringLiteral("Kleur"), QStringLiteral("Dikte"),
                        QStringLiteral("Kettingdraden"), QStringLiteral("Inslagen")};
    for (int k = 1; k < threadCount; ++k) {
        int ends = 0, pickCount = 0;
        for (int c = 0; c < settings.aantaldraden; ++c)
            ends += m.draad[c].thread == k;
        for (int p = 1; p <= picks; ++p)
            pickCount += m.inslag[p].thread == k;
        if (ends + pickCount > 0)
            rows << QStringList{QString::number(k), hex(threadRgb(m, k)).toUpper(),
                                QString::number(m.draadEigensch[k].thickness),
                                QString::number(ends), QString::number(pickCount)};
    }
    // A4 holds 16 shafts a row: more go in two rows of equal length, the total after the last.
    const int S = settings.aantalschachten;
    const int perRow = S <= 16 ? S : (S + 1) / 2;
    int total = 0;
    for (int first = 0; first < S; first += perRow) {
        QStringList shafts{QStringLiteral("Schacht")}, heddles{QStringLiteral("Hevels")};
        for (int s = first; s < std::min(first + perRow, S); ++s) {
            int count = 0;
            for (int c = 0; c < settings.aantaldraden; ++c)
                count += m.draad[c].thread != 0 && m.draad[c].shaft == s;
            shafts << QString::number(s + 1);
            heddles << QString::number(count);
            total += count;
        }
        if (first + perRow >= S)
            rows << (shafts << QStringLiteral("Totaal")) << (heddles << QString::number(total));
        else
            rows << shafts << heddles;
    }
    return rows;
}

// Rows of the heddle table among expectedTables' rows.
int heddleRows(const Settings &settings) {
    return settings.aantalschachten <= 16 ? 2 : 4;
}

TEST_F(DraftPdfTest, FirstPageNamesTheDraftWithItsLegendAndHeddles) {
    for (const DraftCase &draft : draftCases()) {
        SCOPED_TRACE(draft.name);
        const QString file = path("eerste.pdf");
        const QString draftFile = QStringLiteral("/home/wever/patronen/%1.kzpp")
                                      .arg(QString::fromLatin1(draft.name).left(5));
        ASSERT_TRUE(DraftPdfWriter().write(file, draft.model, draft.settings,
                                           {draft.model.projnaam, draftFile, printDate}));
        const QStringList lines = RenderedPdf(file).text(0);
        const QString text = lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(draft.model.projnaam));
        // The file by its name alone.
        const QString shown =
            QStringLiteral("Bestand: %1.kzpp").arg(QString::fromLatin1(draft.name).left(5));
        EXPECT_TRUE(text.contains(shown)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("patronen"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Datum: 15 december 2026")));
        EXPECT_TRUE(text.contains(QStringLiteral("Hevels per schacht")));

        const QList<QStringList> got = rowsOf(lines);
        const qsizetype legend = got.indexOf(expectedTables(draft.model, draft.settings, 0)[0]);
        ASSERT_GE(legend, 0) << text.toStdString();
        const QList<QStringList> want =
            expectedTables(draft.model, draft.settings, lastEnteredPick(draft.model));
        const qsizetype tableRows = heddleRows(draft.settings);
        const qsizetype heddles = got.indexOf(want[want.size() - tableRows]);
        ASSERT_GE(heddles, 0) << text.toStdString();
        // Between the legend and the heddles sits the heddles' heading.
        EXPECT_EQ(got.mid(legend, want.size() - tableRows), want.mid(0, want.size() - tableRows));
        QList<QStringList> heddleTable = got.mid(heddles, tableRows + 1);
        heddleTable.removeAll(QStringList()); // pairs of rows stand a little apart
        EXPECT_EQ(heddleTable.mid(0, tableRows), want.mid(want.size() - tableRows));
        QFile::remove(file);
    }
}

TEST_F(DraftPdfTest, TheWarpingPlanClosesThePdfWithTheEndsOfEachThread) {
    // 40 × (4 × draad 3, 2 × draad 7) over 240 ends; the sleying plan as it is given.
    DraftModel model = startupModel();
    for (int end = 0; end < 240; ++end)
        model.draad[std::size_t(end)] = {end % 6 < 4 ? 3 : 7, end % 4};
    const Settings settings{
        .aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 240, .vakgr = 10};
    DraftPageInfo info{model.projnaam, QStringLiteral("/"), printDate};
    info.loom.sleying = {QStringLiteral("Rietplan"), QStringLiteral("Per tand: 2")};
    const QString file = path("scheerbrief.pdf");
    ASSERT_TRUE(DraftPdfWriter().write(file, model, settings, info));
    RenderedPdf pdf(file);
    const int last = pdf.info("Pages").toInt() - 1;
    ASSERT_EQ(last, draftPdfLayout(model, settings, info).pages.pageCount());
    QStringList lines;
    for (const QString &line : pdf.text(last))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("Scheerbrief:"), QStringLiteral("draad 3: 160 draden"),
                         QStringLiteral("draad 7: 80 draden"), QStringLiteral("totaal: 240 draden"),
                         QStringLiteral("Rietplan"), QStringLiteral("Per tand: 2")}));
}

TEST_F(DraftPdfTest, DraftWithoutThreadsOrFileStillPrints) {
    DraftModel empty = startupModel();
    const QString file = path("leeg.pdf");
    ASSERT_TRUE(DraftPdfWriter().write(
        file, empty, {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 20, .vakgr = 10},
        {empty.projnaam, QStringLiteral("/"), printDate}));
    RenderedPdf pdf(file);
    EXPECT_EQ(pdf.info("Pages"), QStringLiteral("2")); // and the warping plan, of no ends
    const QString text = pdf.text(0).join(QLatin1Char('\n'));
    EXPECT_FALSE(text.contains(QStringLiteral("Bestand"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nog geen draden ingevoerd.")));
    EXPECT_TRUE(text.contains(QStringLiteral("nog geen inslagen")));
}

TEST_F(DraftPdfTest, FailedWriteKeepsTheOldFileAndNamesIt) {
    const DraftModel model = blueWeftExample();
    const QByteArray old("oude pdf\n");
    struct Row {
        const char *name;
        const char *fileName;
        bool fullDisk;
    };
    const Row rows[] = {
        {"folder that does not exist", "ontbreekt/patroon.pdf", false},
        {"a folder by that name", "map.pdf", false},
        {"full disk", "patroon.pdf", true},
    };
    QDir(dir.path()).mkdir(QStringLiteral("map.pdf"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = path(row.fileName);
        if (row.fullDisk) {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        ScriptedDialogs dialogs;
        dialogs.fileNames.push_back(name);
        {
            std::optional<FullDisk> full;
            if (row.fullDisk)
                full.emplace();
            makeDraftPdf(
                dialogs, model,
                {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 8, .vakgr = 10},
                QString(), QStringLiteral("/"), printDate);
        }
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.first().contains(QLatin1Char('"') + name + QLatin1Char('"')))
            << dialogs.errors.first().toStdString();
        EXPECT_TRUE(dialogs.errors.first().contains(QStringLiteral("niet bewaard")));
        EXPECT_EQ(contentsOf(name), row.fullDisk ? old : QByteArray());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  row.fullDisk ? QStringList{QStringLiteral("patroon.pdf")} : QStringList());
    }
}

TEST_F(DraftPdfTest, MakingAPdfAsksForANameBesideTheDraftAndKeepsTheDraftsFileName) {
    const DraftModel model = blueWeftExample();
    ScriptedDialogs dialogs;
    const QString draftFile = path("test.kzpp");
    makeDraftPdf(dialogs, model,
                 {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 8, .vakgr = 10},
                 draftFile, draftFile, printDate);
    ASSERT_EQ(dialogs.requests.size(), 1);
    const FileDialogRequest &request = dialogs.requests.first();
    EXPECT_EQ(request.title, QStringLiteral("+Zelk   PDF maken"));
    ASSERT_EQ(request.types.size(), 1);
    EXPECT_EQ(request.types.first().extension, QStringLiteral(".pdf"));
    EXPECT_EQ(request.initialPath, path("test.pdf"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "a cancelled dialog writes nothing";

    // Without a pattern file the dialog starts beside the current file.
    QDir(dir.path()).mkdir(QStringLiteral("plaatjes"));
    dialogs.fileNames.push_back(path("uit.pdf"));
    makeDraftPdf(dialogs, model,
                 {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 8, .vakgr = 10},
                 QString(), path("plaatjes/rok.png"), printDate);
    EXPECT_EQ(dialogs.requests.last().initialPath, path("plaatjes"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_TRUE(contentsOf(path("uit.pdf")).startsWith("%PDF-"));
}

// --- the window: menu entries, the print preview, and printing ---

class PrintWindowTest : public DraftPdfTest {
  protected:
    PrintWindowTest() : designer(blueWeftExample(), {1920, 1080}, dialogs), window(designer) {
        window.show();
    }

    QAction *fileEntry(const QString &entry) {
        return menuEntry(window.menuBar(), QStringLiteral("File"), entry);
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
};

TEST_F(PrintWindowTest, CtrlPPrintsAndPrintBindingKeepsNoKey) {
    QAction *print = fileEntry(QStringLiteral("Afdrukken…"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_TRUE(fileEntry(QStringLiteral("print binding"))->shortcut().isEmpty());
    EXPECT_TRUE(fileEntry(QStringLiteral("PDF maken…"))->shortcut().isEmpty());
}

// The first page names the pattern file the draft was last opened from or saved to, whatever
// was exported since; no file, or a draft from a WIF file, names none.
TEST_F(PrintWindowTest, PdfEntryNamesThePatternFileOfTheDraft) {
    struct Row {
        const char *name;
        std::function<void()> before;
        const char *fileLine; // nullptr: no "Bestand:" line
        const char *title;    // the name heading the page, without the stored name's dot
    };
    const auto save = [this](const char *name) {
        dialogs.fileNames.push_back(path(name));
        designer.savefile();
    };
    const Row rows[] = {
        {"never saved", [] {}, nullptr, "test"},
        {"saved as a pattern file", [&] { save("werk.kzpp"); }, "Bestand: werk.kzpp", "werk"},
        {"a picture, a palette and a printout exported since",
         [&] {
             save("plaatje.png");
             save("kleuren.kzpk");
             dialogs.fileNames.push_back(path("binding.txt"));
             designer.printbinding();
         },
         "Bestand: werk.kzpp", "werk"},
        {"a WIF exported since",
         [&] {
             dialogs.fileNames.push_back(path("werk.wif"));
             designer.wifexporteren();
         },
         "Bestand: werk.kzpp", "werk"},
        {"opened again from another pattern file",
         [&] {
             QFile::copy(path("werk.kzpp"), path("ander.kzpp"));
             designer.openNamedFile(path("ander.kzpp"));
         },
         "Bestand: ander.kzpp", "ander"},
        {"imported from a WIF file", [&] { designer.openNamedFile(path("werk.wif")); }, nullptr,
         "werk"},
        {"saved again", [&] { save("werk.kzpp"); }, "Bestand: werk.kzpp", "werk"},
        {"Nieuw", [&] { designer.nieuw(); }, nullptr, "nieuw"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        row.before();
        ASSERT_TRUE(dialogs.errors.isEmpty())
            << dialogs.errors.join(QLatin1Char('\n')).toStdString();
        const QString before = designer.filename();
        dialogs.fileNames.push_back(path("werk.pdf"));
        fileEntry(QStringLiteral("PDF maken…"))->trigger();
        EXPECT_TRUE(dialogs.errors.isEmpty());
        EXPECT_EQ(designer.filename(), before);
        const QStringList lines = RenderedPdf(path("werk.pdf")).text(0);
        const QString text = lines.join(QLatin1Char('\n'));
        EXPECT_EQ(lines.first().trimmed(), QLatin1String(row.title));
        EXPECT_TRUE(lines.filter(QStringLiteral("blad 1 van"))
                        .first()
                        .trimmed()
                        .startsWith(QLatin1String(row.title) + QLatin1Char(' ')));
        if (row.fileLine)
            EXPECT_TRUE(text.contains(QLatin1String(row.fileLine))) << text.toStdString();
        else
            EXPECT_FALSE(text.contains(QStringLiteral("Bestand"))) << text.toStdString();
    }
}

TEST_F(PrintWindowTest, PrintEntryShowsThePagesInAPreview) {
    int previewPages = -1, expectedPages = -2;
    QTimer::singleShot(0, &window, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        const DraftPages pages = DraftPages::fitted(
            designer.model(), designer.settings(), {},
            preview->printer()->pageLayout().paintRect(QPageLayout::Millimeter).size());
        expectedPages = pages.pageCount();
        previewPages = preview->findChild<QPrintPreviewWidget *>()->pageCount();
        preview->reject();
    });
    fileEntry(QStringLiteral("Afdrukken…"))->trigger();
    EXPECT_EQ(previewPages, expectedPages);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// Printing a draft of thousands of pages asks first, as the PDF does; "Annuleren" opens no
// preview.
TEST_F(PrintWindowTest, ManyPagesAskBeforeThePreview) {
    TestAccess::model(designer) = straightDraw(maxEnds, maxPicks, 16, 4);
    designer.sliders() = {.aantalschachten = 16,
                          .aantaltrappers = 16,
                          .aantaldraden = maxEnds,
                          .vakgr = 4,
                          .aantalinslagen = maxPicks};
    designer.kiesaantallen();
    bool previewed = false;
    QTimer::singleShot(0, &window, [&] {
        if (auto *preview =
                qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
            previewed = true;
            preview->reject();
        }
    });
    fileEntry(QStringLiteral("Afdrukken…"))->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions.first().startsWith(
        QStringLiteral("+Zelk   afdrukvoorbeeld|Het patroon beslaat ")))
        << dialogs.questions.first().toStdString();
    EXPECT_TRUE(
        dialogs.questions.first().contains(QStringLiteral("(16 kettingdraden, 16 inslagen)")));
    EXPECT_FALSE(previewed);
}

TEST_F(PrintWindowTest, PrinterGetsItsOwnPageSizeAndTheChosenPages) {
    const DraftModel model = fullDraft();
    const Settings settings{
        .aantalschachten = 8, .aantaltrappers = 10, .aantaldraden = 400, .vakgr = 4};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("printer.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 4);
    const DraftPageInfo info{model.projnaam, QString(), printDate};
    ASSERT_TRUE(paintDraftOnPrinter(printer, model, settings, info));

    RenderedPdf pdf(path("printer.pdf"));
    EXPECT_EQ(pdf.info("Pages"), QStringLiteral("3"));
    EXPECT_TRUE(pdf.info("Page size").startsWith(QStringLiteral("792 x 612")))
        << pdf.info("Page size").toStdString();
    const DraftPages pages = DraftPages::fitted(
        model, settings, info, printer.pageLayout().paintRect(QPageLayout::Millimeter).size());
    const QString footer = QStringLiteral("blad 3 van %1").arg(pages.pageCount());
    EXPECT_TRUE(pdf.text(1).join(QLatin1Char('\n')).contains(footer));
    // Landscape Letter lays out more ends per page than upright A4.
    EXPECT_LT(pages.pageCount(), 17);
}

TEST_F(PrintWindowTest, PrinterPageWithoutRoomForTheGridsPrintsNothing) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("klein.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A6));
    printer.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Millimeter);
    const Settings settings{
        .aantalschachten = 12, .aantaltrappers = 10, .aantaldraden = 400, .vakgr = 4};
    EXPECT_FALSE(paintDraftOnPrinter(printer, fullDraft(), settings, {}));
    EXPECT_FALSE(QFile::exists(path("klein.pdf")));
}

} // namespace
} // namespace zelk
