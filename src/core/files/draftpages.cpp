#include "draftpages.h"

#include "core/canvas/canvascolour.h"
#include "core/model/threadusage.h"
#include "core/model/treadlingmode.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace zelk {

namespace {

// Lengths are in tenths of a millimetre: whole numbers that the painter scales to the device.
constexpr int cell = 25;
constexpr int shaftLabelWidth = 45;
constexpr int numbersHeight = 50;
constexpr int gap = cell; // between threading and tie-up, and above the drawdown
constexpr int pickLabelWidth = 80;
// The threads' colours run in a strip above the threading and beside the treadling, a little
// apart from the grids, whose marks are black.
constexpr int strip = cell;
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

constexpr int titlePixels = 55;
constexpr int infoPixels = 28;
constexpr int headingPixels = 32;
constexpr int tablePixels = 26;
constexpr int numberPixels = 20;
constexpr int smallNumberPixels = 18;
constexpr int footerPixels = 22;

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
    {"Draad", 100, 130, Qt::AlignRight},    {"Kleur", 280, 200, Qt::AlignLeft},
    {"Dikte", 470, 120, Qt::AlignRight},    {"Kettingdraden", 620, 260, Qt::AlignRight},
    {"Inslagen", 900, 200, Qt::AlignRight},
};
constexpr int swatchWidth = 80;
constexpr int heddleLabelWidth = 200;
constexpr int heddleColumnWidth = 90;
constexpr int heddleTotalWidth = 150;
constexpr int heddleRowGap = 15;

const auto noThreadsText = QStringLiteral("Nog geen draden ingevoerd.");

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
                       QSizeF printableMillimetres)
    : model_(model), settings_(settings), info_(std::move(info)),
      width_(int(printableMillimetres.width() * 10)),
      height_(int(printableMillimetres.height() * 10)) {
    settings_.aantalschachten = std::clamp(settings_.aantalschachten, 1, tieUpRows - 1);
    // A liftplan's grid has a column per shaft where the treadles stand, and no tie-up above.
    settings_.aantaltrappers =
        std::clamp(TreadlingMode::of(settings_).columns(settings_), 1, tieUpColumns);
    ends_ = std::clamp(settings_.aantaldraden, 0, warpPositions);
    picks_ = lastEnteredPick(model_);
    usage_ = threadUsage(model_, ends_, picks_);
    heddles_ = heddlesPerShaft(model_, ends_, settings_.aantalschachten);
    for (int k = 1; k < threadCount; ++k)
        usedThreads_ += usage_.ends[k] + usage_.picks[k] > 0;
    const int infoLines = fileText(info_.fileName).isEmpty() ? 2 : 3;
    // The heddle table takes as many shafts a row as the width holds, in rows of equal length.
    const int shafts = int(heddles_.size());
    const int fitting =
        std::max(1, (width_ - heddleLabelWidth - heddleTotalWidth) / heddleColumnWidth);
    const int heddleRows = std::max(1, (shafts + fitting - 1) / fitting);
    heddlesPerRow_ = std::max(1, (shafts + heddleRows - 1) / heddleRows);
    headerHeight_ = titleHeight + infoLines * infoLineHeight + sectionGap + headingHeight +
                    rowHeight * (1 + std::max(usedThreads_, 1)) + sectionGap + headingHeight +
                    heddleRows * 2 * rowHeight + (heddleRows - 1) * heddleRowGap + headerBottomGap;

    const int S = settings_.aantalschachten;
    const int T = settings_.aantaltrappers;
    const int fixedWidth = shaftLabelWidth + gap + T * cell + stripGap + strip + pickLabelWidth;
    const int fixedHeight = numbersHeight + strip + stripGap + S * cell + gap + footerHeight;
    fits_ = width_ - fixedWidth >= cell && height_ - fixedHeight >= cell;
    endsPerTile_ = roundedToTens((width_ - fixedWidth) / cell);
    picksPerTile_ = roundedToTens((height_ - fixedHeight) / cell);
    endBands_ = bandsOf(ends_, endsPerTile_);
    pickBands_ = bandsOf(picks_, picksPerTile_);

    const bool fitsBelowHeader = endBands_ == 1 && pickBands_ == 1 &&
                                 headerHeight_ + tileHeight(picks_) + footerHeight <= height_;
    firstTilePage_ = fitsBelowHeader ? 0 : 1;
}

int DraftPages::pageCount() const {
    return fits_ ? firstTilePage_ + endBands_ * pickBands_ : 0;
}

int DraftPages::tileHeight(int pickCount) const {
    return numbersHeight + strip + stripGap + settings_.aantalschachten * cell + gap +
           pickCount * cell;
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
    f.threadingTop = f.stripTop + strip + stripGap;
    f.drawdownTop = f.threadingTop + settings_.aantalschachten * cell + gap;
    f.tieUpLeft = shaftLabelWidth + t.endCount * cell + gap;
    f.stripLeft = f.tieUpLeft + settings_.aantaltrappers * cell + stripGap;
    f.pickTicksLeft = f.stripLeft + strip;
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
            x = shaftLabelWidth + (column - t.firstEnd) * cell;
            y = f.threadingTop + row * cell;
            break;
        case Grid::TieUp:
            shown = column >= 0 && column < T && row >= 0 && row < S;
            x = f.tieUpLeft + column * cell;
            y = f.threadingTop + row * cell;
            break;
        case Grid::Treadling:
            shown = column >= 0 && column < T && inPicks;
            x = f.tieUpLeft + column * cell;
            y = f.drawdownTop + (row - t.firstPick) * cell;
            break;
        case Grid::Drawdown:
            shown = inEnds && inPicks;
            x = shaftLabelWidth + (column - t.firstEnd) * cell;
            y = f.drawdownTop + (row - t.firstPick) * cell;
            break;
        case Grid::WarpColours:
            shown = inEnds && row == 0;
            x = shaftLabelWidth + (column - t.firstEnd) * cell;
            y = f.stripTop;
            break;
        case Grid::WeftColours:
            shown = column == 0 && inPicks;
            x = f.stripLeft;
            y = f.drawdownTop + (row - t.firstPick) * cell;
            break;
        }
        if (shown)
            places.append({tilePage(index), QPointF(x + cell / 2.0, y + cell / 2.0) / 10.0});
    }
    return places;
}

void DraftPages::paintHeader(QPainter &painter) const {
    painter.setPen(QColor(namedBlack));
    int y = paintTitle(painter);
    y = paintLegend(painter, y);
    paintHeddles(painter, y);
}

// The draft's name, then the file, the date and the sizes; gives the top of the next part.
int DraftPages::paintTitle(QPainter &painter) const {
    int y = 0;

    setPixels(painter, titlePixels, true);
    painter.drawText(QRect(0, 0, width_, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     info_.projectName);
    y += titleHeight;

    setPixels(painter, infoPixels);
    const QString file = fileText(info_.fileName);
    const QString dateLine =
        QStringLiteral("Datum: ") + QLocale(QLocale::Dutch, QLocale::Netherlands)
                                        .toString(info_.date, QStringLiteral("d MMMM yyyy"));
    const QString sizeLine =
        QStringLiteral("%1 kettingdraden, %2 schachten, %3, %4 inslagen")
            .arg(ends_)
            .arg(settings_.aantalschachten)
            .arg(TreadlingMode::of(settings_).loomWords(settings_.aantaltrappers))
            .arg(picks_);
    QStringList lines{dateLine, sizeLine};
    if (!file.isEmpty())
        lines.prepend(QStringLiteral("Bestand: ") + file);
    for (const QString &line : std::as_const(lines)) {
        const QString shown = painter.fontMetrics().elidedText(line, Qt::ElideMiddle, width_);
        painter.drawText(QRect(0, y, width_, infoLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         shown);
        y += infoLineHeight;
    }
    y += sectionGap;
    return y;
}

// The threads in use with their colour, thickness and counts, from y down; gives the top of
// the next part.
int DraftPages::paintLegend(QPainter &painter, int y) const {
    const ThreadUsage &usage = usage_;
    setPixels(painter, headingPixels, true);
    painter.drawText(QRect(0, y, width_, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Draden"));
    y += headingHeight;
    setPixels(painter, tablePixels, true);
    for (const Column &column : legendColumns)
        painter.drawText(QRect(column.left, y, column.width, rowHeight),
                         column.alignment | Qt::AlignVCenter, QString::fromLatin1(column.heading));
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
                         noThreadsText);
        y += rowHeight;
    }
    y += sectionGap;
    return y;
}

void DraftPages::paintHeddles(QPainter &painter, int y) const {
    const std::vector<int> &heddles = heddles_;
    setPixels(painter, headingPixels, true);
    painter.drawText(QRect(0, y, width_, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Hevels per schacht"));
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
            QStringLiteral("Schacht"), [](std::size_t s) { return QString::number(s + 1); },
            QStringLiteral("Totaal"));
        setPixels(painter, tablePixels);
        tableRow(
            QStringLiteral("Hevels"), [&](std::size_t s) { return QString::number(heddles[s]); },
            QString::number(total));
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
        painter.fillRect(QRect(left + i * cell, f.stripTop, cell, strip), colours[end.thread]);
        if (end.shaft >= 0 && end.shaft < S)
            painter.fillRect(QRect(left + i * cell, f.threadingTop + end.shaft * cell, cell, cell),
                             mark);
    }
    if (!TreadlingMode::of(settings_).tieUpShown())
        return;
    for (int s = 0; s < S; ++s)
        for (int k = 0; k < T; ++k)
            if (model_.trapper[s + 1][k])
                painter.fillRect(
                    QRect(f.tieUpLeft + k * cell, f.threadingTop + s * cell, cell, cell), mark);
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
        const int y = f.drawdownTop + j * cell;
        painter.fillRect(QRect(f.stripLeft, y, strip, cell), colours[pick.thread]);
        forEachTreadle(pick.treadles, [&](int treadle) {
            if (treadle < T)
                painter.fillRect(QRect(f.tieUpLeft + treadle * cell, y, cell, cell), mark);
        });
        // As the screen shows the cloth after a redraw: an empty end shows nothing. Runs of
        // one colour are filled at once, which keeps a large draft's file small.
        int runStart = 0, runThread = -1;
        const auto closeRun = [&](int until) {
            if (runThread > 0)
                painter.fillRect(QRect(left + runStart * cell, y, (until - runStart) * cell, cell),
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
            painter.drawLine(QLineF(x0, y0 + k * cell, x0 + columns * cell, y0 + k * cell));
        for (int k = 0; k <= columns; ++k)
            painter.drawLine(QLineF(x0 + k * cell, y0, x0 + k * cell, y0 + rows * cell));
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
        const int x = left + (k - t.firstEnd) * cell;
        painter.drawLine(QLineF(x, f.stripTop - tickLength, x, f.stripTop));
        painter.drawText(
            QRect(x - 50, f.stripTop - numbersHeight, 100, numbersHeight - tickLength - 3),
            Qt::AlignHCenter | Qt::AlignBottom, QString::number(k));
    }
    for (int k = t.firstPick - 1; k <= t.firstPick - 1 + t.pickCount; ++k) {
        if (k == 0 || k % 10 != 0)
            continue;
        const int y = f.drawdownTop + (k - t.firstPick + 1) * cell;
        painter.drawLine(QLineF(f.pickTicksLeft, y, f.pickTicksLeft + tickLength, y));
        painter.drawText(
            QRect(f.pickTicksLeft + tickLength + 5, y - cell, pickLabelWidth, 2 * cell),
            Qt::AlignLeft | Qt::AlignVCenter, QString::number(k));
    }
    setPixels(painter, smallNumberPixels);
    for (int s = 0; s < S; ++s)
        painter.drawText(QRect(0, f.threadingTop + s * cell, shaftLabelWidth - 8, cell),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(s + 1));
    // Two digits fill a cell's width: from treadle 10 on, every other number stands higher, so
    // that neighbours do not run together.
    for (int k = 0; k < T; ++k) {
        const int raised = T >= 10 && k % 2 == 1 ? staggerHeight : 0;
        painter.drawText(QRect(f.tieUpLeft + k * cell, f.stripTop - numbersHeight, cell,
                               numbersHeight - 5 - raised),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(k + 1));
    }
}

void DraftPages::paintFooter(QPainter &painter, int page) const {
    painter.setPen(QColor(footerColour));
    setPixels(painter, footerPixels);
    const QRect line(0, height_ - footerHeight + 20, width_, footerHeight - 20);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, info_.projectName);
    painter.drawText(line, Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("blad %1 van %2").arg(page + 1).arg(pageCount()));
    if (tileOfPage(page) < 0)
        return;
    const Tile t = tile(tileOfPage(page));
    QString range =
        QStringLiteral("kettingdraden %1–%2").arg(t.firstEnd + 1).arg(t.firstEnd + t.endCount);
    range +=
        t.pickCount > 0
            ? QStringLiteral(", inslagen %1–%2").arg(t.firstPick).arg(t.firstPick + t.pickCount - 1)
            : QStringLiteral(", nog geen inslagen");
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignBottom, range);
}

bool paintDraftPages(QPagedPaintDevice &device, const DraftPages &pages, int fromPage, int toPage) {
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? std::min(toPage, pages.pageCount()) - 1 : pages.pageCount() - 1;
    if (pages.pageCount() == 0)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage()) {
            painter.end();
            return false;
        }
        pages.paintPage(painter, page, device.logicalDpiX());
    }
    return painter.end();
}

} // namespace zelk
