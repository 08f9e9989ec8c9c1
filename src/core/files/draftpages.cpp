#include "draftpages.h"

#include "core/canvas/canvascolour.h"
#include "core/files/workprogress.h"
#include "core/model/blockweave.h"
#include "core/model/threadusage.h"
#include "core/model/treadlingmode.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <tuple>

namespace zelk {

namespace {

// Lengths are in tenths of a millimetre: whole numbers that the painter scales to the device.
// A cell's side: 2.5 mm where the page has room, down to 2 mm to fit a repeat or the whole
// draft on fewer pages.
constexpr int largestCell = 25;
constexpr int smallestCell = 20;
constexpr int shaftLabelWidth = 45;
constexpr int numbersHeight = 50;
constexpr int pickLabelWidth = 80;
// The threads' colours run in a strip a cell wide above the threading and beside the treadling,
// a little apart from the grids, whose marks are black; a cell's width also parts the threading
// from the tie-up and the threading from the drawdown.
constexpr int stripGap = 10;
constexpr int tickLength = 15;
constexpr int staggerHeight = 20; // how much higher every other treadle number stands
constexpr int footerHeight = 60;
constexpr qreal gridPenWidth = 1.5;

constexpr int titleHeight = 80;
constexpr int infoLineHeight = 40;
constexpr int sectionGap = 30;
constexpr int headingHeight = 50;
constexpr int rowHeight = 40;
constexpr int headerBottomGap = 50;
// A profile's lines, in a monospaced font.
constexpr int profileLineHeight = 36;

constexpr int titlePixels = 55;
constexpr int infoPixels = 28;
constexpr int headingPixels = 32;
constexpr int tablePixels = 26;
constexpr int numberPixels = 20;
constexpr int smallNumberPixels = 18;
constexpr int footerPixels = 22;
constexpr int profilePixels = 26;

// On paper every mark is black, whatever the thread's colour: a near-white weft must show. The
// grid lines are grey, as on the screen.
constexpr QRgb markColour = 0xff000000;
constexpr QRgb gridColour = 0xff888888;
constexpr QRgb footerColour = 0xff555555;

struct Column {
    const char *heading;
    int left, width;
    Qt::Alignment alignment;
};

const Column legendColumns[] = {
    {QT_TRANSLATE_NOOP("DraftPages", "Draad"), 100, 130, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("DraftPages", "Kleur"), 280, 200, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("DraftPages", "Dikte"), 470, 120, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("DraftPages", "Kettingdraden"), 620, 260, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("DraftPages", "Inslagen"), 900, 200, Qt::AlignRight},
};
constexpr int swatchWidth = 80;
constexpr int heddleLabelWidth = 200;
constexpr int heddleColumnWidth = 90;
constexpr int heddleTotalWidth = 150;
constexpr int heddleRowGap = 15;

const char *const noThreadsText = QT_TRANSLATE_NOOP("DraftPages", "Nog geen draden ingevoerd.");

int bandsOf(int count, int perBand) {
    return std::max(1, (count + perBand - 1) / perBand);
}

// Page edges fall on a multiple of ten where there is room, so the numbered ticks line up.
int roundedToTens(int count) {
    return count >= 10 ? count - count % 10 : std::max(count, 1);
}

void setPixels(QPainter &painter, int pixels, bool bold = false) {
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
}

// The pattern file by its name alone: its folder says nothing on paper and may not fit.
QString fileText(const QString &fileName) {
    return fileName.isEmpty() || fileName == QLatin1String("/") ? QString()
                                                                : QFileInfo(fileName).fileName();
}

} // namespace

DraftPages::DraftPages(const DraftModel &model, const Settings &settings, DraftPageInfo info,
                       QSizeF printableMillimetres, int cellTenths)
    : model_(model), settings_(settings), info_(std::move(info)),
      width_(int(printableMillimetres.width() * 10)),
      height_(int(printableMillimetres.height() * 10)),
      cell_(std::clamp(cellTenths, smallestCell, largestCell)) {
    settings_.aantalschachten = std::clamp(settings_.aantalschachten, 1, tieUpRows - 1);
    // A liftplan's grid has a column per shaft where the treadles stand, and no tie-up above.
    settings_.aantaltrappers =
        std::clamp(TreadlingMode::of(settings_).columns(settings_), 1, tieUpColumns);
    // The legend and the heddles count the whole draft, also when one repeat is shown.
    wholeEnds_ = std::clamp(settings_.aantaldraden, 0, warpPositions);
    wholePicks_ = lastEnteredPick(model_);
    repeat_ = draftRepeat(model_, wholeEnds_, wholePicks_);
    ends_ = info_.oneRepeat ? repeat_.ends : wholeEnds_;
    picks_ = info_.oneRepeat ? repeat_.picks : wholePicks_;
    usage_ = threadUsage(model_, wholeEnds_, wholePicks_);
    heddles_ = heddlesPerShaft(model_, wholeEnds_, settings_.aantalschachten);
    for (int k = 1; k < threadCount; ++k)
        usedThreads_ += usage_.ends[k] + usage_.picks[k] > 0;
    const int lineCount = int(infoLines().size());
    // The heddle table takes as many shafts a row as the width holds, in rows of equal length.
    const int shafts = int(heddles_.size());
    const int fitting =
        std::max(1, (width_ - heddleLabelWidth - heddleTotalWidth) / heddleColumnWidth);
    const int heddleRows = std::max(1, (shafts + fitting - 1) / fitting);
    heddlesPerRow_ = std::max(1, (shafts + heddleRows - 1) / heddleRows);
    headerHeight_ = titleHeight + lineCount * infoLineHeight + sectionGap + headingHeight +
                    rowHeight * (1 + std::max(usedThreads_, 1)) + sectionGap + headingHeight +
                    heddleRows * 2 * rowHeight + (heddleRows - 1) * heddleRowGap + headerBottomGap;
    if (profile())
        headerHeight_ = profileHeaderHeight();

    const int S = settings_.aantalschachten;
    const int T = settings_.aantaltrappers;
    const int fixedWidth = shaftLabelWidth + cell_ + T * cell_ + stripGap + cell_ + pickLabelWidth;
    const int fixedHeight = numbersHeight + cell_ + stripGap + S * cell_ + cell_ + footerHeight;
    fits_ = width_ - fixedWidth >= cell_ && height_ - fixedHeight >= cell_;
    endsPerTile_ = roundedToTens((width_ - fixedWidth) / cell_);
    picksPerTile_ = roundedToTens((height_ - fixedHeight) / cell_);
    endBands_ = bandsOf(ends_, endsPerTile_);
    pickBands_ = bandsOf(picks_, picksPerTile_);

    const bool fitsBelowHeader = endBands_ == 1 && pickBands_ == 1 &&
                                 headerHeight_ + tileHeight(picks_) + footerHeight <= height_;
    firstTilePage_ = fitsBelowHeader ? 0 : 1;
}

DraftPages DraftPages::fitted(const DraftModel &model, const Settings &settings,
                              const DraftPageInfo &info, QSizeF printableMillimetres) {
    std::optional<DraftPages> best;
    for (int cell = largestCell; cell >= smallestCell; --cell) {
        DraftPages candidate(model, settings, info, printableMillimetres, cell);
        if (!best || fitsBetter(candidate, *best))
            best.emplace(std::move(candidate));
    }
    return std::move(*best);
}

bool DraftPages::fitsBetter(const DraftPages &a, const DraftPages &b) {
    // The draft's own pages count before the page of tables it may share.
    const auto rank = [](const DraftPages &p) {
        const bool fits = p.pageCount() > 0;
        return std::tuple(fits, p.holdsRepeat(), fits ? -p.endBands_ * p.pickBands_ : 0,
                          -p.pageCount(), p.cell_);
    };
    return rank(a) > rank(b);
}

bool DraftPages::holdsRepeat() const {
    return fits_ && endsPerTile_ >= std::min(repeat_.ends, ends_) &&
           picksPerTile_ >= std::min(repeat_.picks, picks_);
}

int DraftPages::pageCount() const {
    return fits_ ? firstTilePage_ + endBands_ * pickBands_ : 0;
}

int DraftPages::tileHeight(int pickCount) const {
    return numbersHeight + cell_ + stripGap + settings_.aantalschachten * cell_ + cell_ +
           pickCount * cell_;
}

DraftPages::Tile DraftPages::tile(int index) const {
    const int band = index % endBands_;
    const int pickBand = index / endBands_;
    Tile t;
    t.firstEnd = band * endsPerTile_;
    t.endCount = std::clamp(ends_ - t.firstEnd, 0, endsPerTile_);
    t.firstPick = 1 + pickBand * picksPerTile_;
    t.pickCount = std::clamp(picks_ - pickBand * picksPerTile_, 0, picksPerTile_);
    t.top = firstTilePage_ == 0 ? headerHeight_ : 0;
    return t;
}

DraftPages::TileFrame DraftPages::frame(const Tile &t) const {
    TileFrame f;
    f.stripTop = t.top + numbersHeight;
    f.threadingTop = f.stripTop + cell_ + stripGap;
    f.drawdownTop = f.threadingTop + settings_.aantalschachten * cell_ + cell_;
    f.tieUpLeft = shaftLabelWidth + t.endCount * cell_ + cell_;
    f.stripLeft = f.tieUpLeft + settings_.aantaltrappers * cell_ + stripGap;
    f.pickTicksLeft = f.stripLeft + cell_;
    return f;
}

void DraftPages::paintPage(QPainter &painter, int page, double dotsPerInch) const {
    if (page < 0 || page >= pageCount())
        return;
    painter.save();
    painter.scale(dotsPerInch / 254.0, dotsPerInch / 254.0);
    if (page == 0)
        paintHeader(painter);
    if (tileOfPage(page) >= 0)
        paintTile(painter, tile(tileOfPage(page)));
    paintFooter(painter, page);
    painter.restore();
}

QList<DraftPages::Place> DraftPages::cellCentres(Grid grid, int column, int row) const {
    const int S = settings_.aantalschachten;
    const int T = settings_.aantaltrappers;
    QList<Place> places;
    for (int index = 0; index < endBands_ * pickBands_; ++index) {
        const Tile t = tile(index);
        const bool inEnds = column >= t.firstEnd && column < t.firstEnd + t.endCount;
        const bool inPicks = row >= t.firstPick && row < t.firstPick + t.pickCount;
        const TileFrame f = frame(t);
        int x = 0, y = 0;
        bool shown = false;
        switch (grid) {
        case Grid::Threading:
            shown = inEnds && row >= 0 && row < S;
            x = shaftLabelWidth + (column - t.firstEnd) * cell_;
            y = f.threadingTop + row * cell_;
            break;
        case Grid::TieUp:
            shown = column >= 0 && column < T && row >= 0 && row < S;
            x = f.tieUpLeft + column * cell_;
            y = f.threadingTop + row * cell_;
            break;
        case Grid::Treadling:
            shown = column >= 0 && column < T && inPicks;
            x = f.tieUpLeft + column * cell_;
            y = f.drawdownTop + (row - t.firstPick) * cell_;
            break;
        case Grid::Drawdown:
            shown = inEnds && inPicks;
            x = shaftLabelWidth + (column - t.firstEnd) * cell_;
            y = f.drawdownTop + (row - t.firstPick) * cell_;
            break;
        case Grid::WarpColours:
            shown = inEnds && row == 0;
            x = shaftLabelWidth + (column - t.firstEnd) * cell_;
            y = f.stripTop;
            break;
        case Grid::WeftColours:
            shown = column == 0 && inPicks;
            x = f.stripLeft;
            y = f.drawdownTop + (row - t.firstPick) * cell_;
            break;
        }
        if (shown)
            places.append({tilePage(index), QPointF(x + cell_ / 2.0, y + cell_ / 2.0) / 10.0});
    }
    return places;
}

QStringList DraftPages::profileLinesShown() const {
    // A page holds the lines of any profile a weaver draws by hand; the lines of a longer one
    // end in "…" above the footer, and the printout has them all.
    const int room =
        std::max(1, (height_ - titleHeight - headerBottomGap - footerHeight) / profileLineHeight);
    if (info_.profileLines.size() <= room)
        return info_.profileLines;
    return info_.profileLines.mid(0, room - 1) << QStringLiteral("…");
}

int DraftPages::profileHeaderHeight() const {
    return titleHeight + int(profileLinesShown().size()) * profileLineHeight + headerBottomGap;
}

void DraftPages::paintHeader(QPainter &painter) const {
    painter.setPen(QColor(namedBlack));
    if (profile()) {
        paintProfileHeader(painter);
        return;
    }
    int y = paintTitle(painter);
    y = paintLegend(painter, y);
    paintHeddles(painter, y);
}

// "Profiel van" the draft's name, then the profile's lines in a monospaced font, which keeps
// the columns of its tie-up.
void DraftPages::paintProfileHeader(QPainter &painter) const {
    // The closing lines before it leave a monospaced font behind.
    painter.setFont(QFont());
    setPixels(painter, titlePixels, true);
    painter.drawText(
        QRect(0, 0, width_, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("ProfilePart", "Profiel van %1").arg(info_.projectName));
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(profilePixels);
    painter.setFont(font);
    int y = titleHeight;
    for (const QString &line : profileLinesShown()) {
        painter.drawText(QRect(0, y, width_, profileLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        y += profileLineHeight;
    }
}

// The draft's name, then the file, the date and the sizes; gives the top of the next part.
int DraftPages::paintTitle(QPainter &painter) const {
    int y = 0;

    setPixels(painter, titlePixels, true);
    painter.drawText(QRect(0, 0, width_, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     info_.projectName);
    y += titleHeight;

    setPixels(painter, infoPixels);
    const QStringList lines = infoLines();
    for (const QString &line : lines) {
        const QString shown = painter.fontMetrics().elidedText(line, Qt::ElideMiddle, width_);
        painter.drawText(QRect(0, y, width_, infoLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         shown);
        y += infoLineHeight;
    }
    y += sectionGap;
    return y;
}

// The file, the date, the draft's size and its repeat, as the first page lists them.
QStringList DraftPages::infoLines() const {
    const QString file = fileText(info_.fileName);
    QStringList lines;
    if (!file.isEmpty())
        lines << QCoreApplication::translate("DraftPages", "Bestand: %1").arg(file);
    //: The language the date is written in, as a locale name.
    const QLocale locale(QCoreApplication::translate("DraftPages", "nl_NL"));
    lines << QCoreApplication::translate("DraftPages", "Datum: %1")
                 .arg(locale.toString(info_.date, QStringLiteral("d MMMM yyyy")));
    lines << QCoreApplication::translate("DraftPages",
                                         "%1 kettingdraden, %2 schachten, %3, %4 inslagen")
                 .arg(wholeEnds_)
                 .arg(settings_.aantalschachten)
                 .arg(TreadlingMode::of(settings_).loomWords(settings_.aantaltrappers))
                 .arg(wholePicks_);
    if (info_.oneRepeat)
        lines << QCoreApplication::translate("DraftPages",
                                             "Eén herhaling: kettingdraden 1–%1, inslagen 1–%2")
                     .arg(ends_)
                     .arg(picks_);
    else if (repeat_.ends < wholeEnds_ || repeat_.picks < wholePicks_)
        lines << QCoreApplication::translate("DraftPages",
                                             "Herhaling: %1 kettingdraden, %2 inslagen")
                     .arg(repeat_.ends)
                     .arg(repeat_.picks);
    return lines;
}

// The threads in use with their colour, thickness and counts, from y down; gives the top of
// the next part.
int DraftPages::paintLegend(QPainter &painter, int y) const {
    const ThreadUsage &usage = usage_;
    setPixels(painter, headingPixels, true);
    painter.drawText(QRect(0, y, width_, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("DraftPages", "Draden"));
    y += headingHeight;
    setPixels(painter, tablePixels, true);
    for (const Column &column : legendColumns)
        painter.drawText(QRect(column.left, y, column.width, rowHeight),
                         column.alignment | Qt::AlignVCenter,
                         QCoreApplication::translate("DraftPages", column.heading));
    y += rowHeight;
    setPixels(painter, tablePixels);
    for (int k = 1; k < threadCount; ++k) {
        if (usage.ends[k] + usage.picks[k] == 0)
            continue;
        const ThreadEntry &thread = model_.draadEigensch[k];
        const QRgb colour = canvasColour(thread.colour);
        painter.fillRect(QRect(0, y + 6, swatchWidth, rowHeight - 12), QColor(gridColour));
        painter.fillRect(QRect(2, y + 8, swatchWidth - 4, rowHeight - 16), QColor(colour));
        const QString cells[] = {
            QString::number(k),
            QColor(colour).name(QColor::HexRgb).toUpper(),
            QString::number(thread.thickness),
            QString::number(usage.ends[k]),
            QString::number(usage.picks[k]),
        };
        for (std::size_t i = 0; i < std::size(legendColumns); ++i)
            painter.drawText(QRect(legendColumns[i].left, y, legendColumns[i].width, rowHeight),
                             legendColumns[i].alignment | Qt::AlignVCenter, cells[i]);
        y += rowHeight;
    }
    if (usedThreads_ == 0) {
        painter.drawText(QRect(0, y, width_, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("DraftPages", noThreadsText));
        y += rowHeight;
    }
    y += sectionGap;
    return y;
}

void DraftPages::paintHeddles(QPainter &painter, int y) const {
    const std::vector<int> &heddles = heddles_;
    setPixels(painter, headingPixels, true);
    painter.drawText(QRect(0, y, width_, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("DraftPages", "Hevels per schacht"));
    y += headingHeight;
    int total = 0;
    for (int count : heddles)
        total += count;
    // Many shafts go in several pairs of rows; the last pair ends in the total.
    const std::size_t perRow = std::size_t(heddlesPerRow_);
    for (std::size_t first = 0; first < std::max<std::size_t>(heddles.size(), 1); first += perRow) {
        const std::size_t last = std::min(first + perRow, heddles.size());
        const bool final = last == heddles.size();
        const auto tableRow = [&](const QString &label, auto cellText, const QString &end) {
            painter.drawText(QRect(0, y, heddleLabelWidth, rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, label);
            int x = heddleLabelWidth;
            for (std::size_t s = first; s < last; ++s, x += heddleColumnWidth)
                painter.drawText(QRect(x, y, heddleColumnWidth, rowHeight),
                                 Qt::AlignRight | Qt::AlignVCenter, cellText(s));
            if (final)
                painter.drawText(QRect(x, y, heddleTotalWidth, rowHeight),
                                 Qt::AlignRight | Qt::AlignVCenter, end);
            y += rowHeight;
        };
        setPixels(painter, tablePixels, true);
        tableRow(
            QCoreApplication::translate("DraftPages", "Schacht"),
            [](std::size_t s) { return QString::number(s + 1); },
            QCoreApplication::translate("DraftPages", "Totaal"));
        setPixels(painter, tablePixels);
        tableRow(
            QCoreApplication::translate("DraftPages", "Hevels"),
            [&](std::size_t s) { return QString::number(heddles[s]); }, QString::number(total));
        y += heddleRowGap;
    }
}

void DraftPages::paintTile(QPainter &painter, const Tile &t) const {
    const TileFrame f = frame(t);
    ThreadColours colours;
    for (int k = 0; k < threadCount; ++k)
        colours[k] = QColor(canvasColour(model_.draadEigensch[k].colour));

    // Cells first, grid lines over them: the lines then look the same on every cell's edge.
    paintThreadingAndTieUp(painter, t, f, colours);
    paintTreadlingAndCloth(painter, t, f, colours);
    paintGrids(painter, t, f);
    paintNumbers(painter, t, f);
}

void DraftPages::paintThreadingAndTieUp(QPainter &painter, const Tile &t, const TileFrame &f,
                                        const ThreadColours &colours) const {
    const int S = settings_.aantalschachten;
    const int T = settings_.aantaltrappers;
    const int left = shaftLabelWidth;
    const QColor mark(markColour);
    for (int i = 0; i < t.endCount; ++i) {
        const WarpEnd &end = model_.draad[t.firstEnd + i];
        if (end.thread == 0)
            continue;
        painter.fillRect(QRect(left + i * cell_, f.stripTop, cell_, cell_), colours[end.thread]);
        if (end.shaft >= 0 && end.shaft < S)
            painter.fillRect(
                QRect(left + i * cell_, f.threadingTop + end.shaft * cell_, cell_, cell_), mark);
    }
    if (!TreadlingMode::of(settings_).tieUpShown())
        return;
    for (int s = 0; s < S; ++s)
        for (int k = 0; k < T; ++k)
            if (model_.trapper[s + 1][k])
                painter.fillRect(
                    QRect(f.tieUpLeft + k * cell_, f.threadingTop + s * cell_, cell_, cell_), mark);
}

void DraftPages::paintTreadlingAndCloth(QPainter &painter, const Tile &t, const TileFrame &f,
                                        const ThreadColours &colours) const {
    const int T = settings_.aantaltrappers;
    const int left = shaftLabelWidth;
    const QColor mark(markColour);
    for (int j = 0; j < t.pickCount; ++j) {
        const WeftPick &pick = model_.inslag[t.firstPick + j];
        if (pick.thread == 0)
            continue;
        const int y = f.drawdownTop + j * cell_;
        painter.fillRect(QRect(f.stripLeft, y, cell_, cell_), colours[pick.thread]);
        forEachTreadle(pick.treadles, [&](int treadle) {
            if (treadle < T)
                painter.fillRect(QRect(f.tieUpLeft + treadle * cell_, y, cell_, cell_), mark);
        });
        // As the screen shows the cloth after a redraw: an empty end shows nothing. Runs of
        // one colour are filled at once, which keeps a large draft's file small.
        int runStart = 0, runThread = -1;
        const auto closeRun = [&](int until) {
            if (runThread > 0)
                painter.fillRect(
                    QRect(left + runStart * cell_, y, (until - runStart) * cell_, cell_),
                    colours[runThread]);
        };
        for (int i = 0; i < t.endCount; ++i) {
            const WarpEnd &end = model_.draad[t.firstEnd + i];
            const bool onTop = endOnTop(model_, t.firstEnd + i, t.firstPick + j);
            const int thread = end.thread == 0 ? 0 : onTop ? end.thread : pick.thread;
            if (thread != runThread) {
                closeRun(i);
                runStart = i;
                runThread = thread;
            }
        }
        closeRun(t.endCount);
    }
}

void DraftPages::paintGrids(QPainter &painter, const Tile &t, const TileFrame &f) const {
    const int S = settings_.aantalschachten;
    const int T = settings_.aantaltrappers;
    const int left = shaftLabelWidth;
    painter.setPen(QPen(QColor(gridColour), gridPenWidth, Qt::SolidLine, Qt::FlatCap));
    const auto grid = [&](int x0, int y0, int columns, int rows) {
        if (columns <= 0 || rows <= 0)
            return;
        for (int k = 0; k <= rows; ++k)
            painter.drawLine(QLineF(x0, y0 + k * cell_, x0 + columns * cell_, y0 + k * cell_));
        for (int k = 0; k <= columns; ++k)
            painter.drawLine(QLineF(x0 + k * cell_, y0, x0 + k * cell_, y0 + rows * cell_));
    };
    grid(left, f.threadingTop, t.endCount, S);
    if (TreadlingMode::of(settings_).tieUpShown())
        grid(f.tieUpLeft, f.threadingTop, T, S);
    grid(left, f.drawdownTop, t.endCount, t.pickCount);
    grid(f.tieUpLeft, f.drawdownTop, T, t.pickCount);
    grid(left, f.stripTop, t.endCount, 1);
    grid(f.stripLeft, f.drawdownTop, 1, t.pickCount);
}

// Every tenth end and pick gets a tick and its number; shafts and treadles are numbered.
void DraftPages::paintNumbers(QPainter &painter, const Tile &t, const TileFrame &f) const {
    const int S = settings_.aantalschachten;
    const int T = settings_.aantaltrappers;
    const int left = shaftLabelWidth;
    painter.setPen(QPen(QColor(namedBlack), gridPenWidth, Qt::SolidLine, Qt::FlatCap));
    setPixels(painter, numberPixels);
    for (int k = t.firstEnd; k <= t.firstEnd + t.endCount; ++k) {
        if (k == 0 || k % 10 != 0)
            continue;
        const int x = left + (k - t.firstEnd) * cell_;
        painter.drawLine(QLineF(x, f.stripTop - tickLength, x, f.stripTop));
        painter.drawText(
            QRect(x - 50, f.stripTop - numbersHeight, 100, numbersHeight - tickLength - 3),
            Qt::AlignHCenter | Qt::AlignBottom, QString::number(k));
    }
    for (int k = t.firstPick - 1; k <= t.firstPick - 1 + t.pickCount; ++k) {
        if (k == 0 || k % 10 != 0)
            continue;
        const int y = f.drawdownTop + (k - t.firstPick + 1) * cell_;
        painter.drawLine(QLineF(f.pickTicksLeft, y, f.pickTicksLeft + tickLength, y));
        painter.drawText(
            QRect(f.pickTicksLeft + tickLength + 5, y - cell_, pickLabelWidth, 2 * cell_),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(k));
    }
    setPixels(painter, smallNumberPixels);
    for (int s = 0; s < S; ++s)
        painter.drawText(QRect(0, f.threadingTop + s * cell_, shaftLabelWidth - 8, cell_),
                         Qt::AlignRight | Qt::AlignVCenter,
                         profile() ? blockLetter(s) : QString::number(s + 1));
    // Two digits fill a cell's width: from treadle 10 on, every other number stands higher, so
    // that neighbours do not run together.
    for (int k = 0; k < T; ++k) {
        const int raised = T >= 10 && k % 2 == 1 ? staggerHeight : 0;
        painter.drawText(QRect(f.tieUpLeft + k * cell_, f.stripTop - numbersHeight, cell_,
                               numbersHeight - 5 - raised),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(k + 1));
    }
}

void DraftPages::paintFooter(QPainter &painter, int page) const {
    painter.setPen(QColor(footerColour));
    setPixels(painter, footerPixels);
    const QRect line(0, height_ - footerHeight + 20, width_, footerHeight - 20);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, info_.projectName);
    // A profile's pages come after the draft's and are counted apart.
    const QString pageText =
        profile() ? QCoreApplication::translate("ProfilePart", "profiel, blad %1 van %2")
                  : QCoreApplication::translate("DraftPages", "blad %1 van %2");
    painter.drawText(line, Qt::AlignRight | Qt::AlignBottom,
                     pageText.arg(page + 1).arg(pageCount()));
    if (tileOfPage(page) < 0)
        return;
    const Tile t = tile(tileOfPage(page));
    // Which part of the draft the page holds, out of how much.
    QString range = QCoreApplication::translate("DraftPages", "kettingdraden %1–%2 van %3")
                        .arg(t.firstEnd + 1)
                        .arg(t.firstEnd + t.endCount)
                        .arg(wholeEnds_);
    range += t.pickCount > 0 ? QCoreApplication::translate("DraftPages", ", inslagen %1–%2 van %3")
                                   .arg(t.firstPick)
                                   .arg(t.firstPick + t.pickCount - 1)
                                   .arg(wholePicks_)
                             : QCoreApplication::translate("DraftPages", ", nog geen inslagen");
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignBottom, range);
}

namespace {

// Lines in a monospaced font down the page, on as many pages as they need, after a new page.
bool paintClosingLines(QPainter &painter, QPagedPaintDevice &device, const QStringList &lines) {
    QFont font(QStringLiteral("Monospace"), 11);
    font.setStyleHint(QFont::TypeWriter);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const double step = metrics.lineSpacing();
    double y = device.height();
    for (const QString &line : lines) {
        if (y + step > device.height()) {
            if (!device.newPage())
                return false;
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), line);
        y += step;
    }
    return true;
}

} // namespace

bool paintDraftPages(QPagedPaintDevice &device, const DraftPages &pages, int fromPage, int toPage,
                     WorkProgress *progress, const QStringList &closingLines,
                     const DraftPages *profile) {
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? std::min(toPage, pages.pageCount()) - 1 : pages.pageCount() - 1;
    if (pages.pageCount() == 0)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = first; page <= last; ++page) {
        if ((progress && !progress->advance(page - first, last - first + 1)) ||
            (page > first && !device.newPage())) {
            painter.end();
            return false;
        }
        pages.paintPage(painter, page, device.logicalDpiX());
    }
    if (!closingLines.isEmpty() && !paintClosingLines(painter, device, closingLines)) {
        painter.end();
        return false;
    }
    for (int page = 0; profile && page < profile->pageCount(); ++page) {
        if (!device.newPage()) {
            painter.end();
            return false;
        }
        profile->paintPage(painter, page, device.logicalDpiX());
    }
    return painter.end();
}

} // namespace zelk
