#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/files/loomplanpart.h"
#include "core/model/draftmodel.h"
#include "core/model/threadusage.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>

class QPagedPaintDevice;
class QPainter;

namespace zelk {

class WorkProgress;

// What the first page says about the draft besides the draft itself.
struct DraftPageInfo {
    QString projectName;
    QString fileName; // the pattern file; "/" or empty while the draft has none
    QDate date;
    // Only the draft's first repeat of threading and treadling, for a draft too big to print.
    bool oneRepeat = false;
    // The yarn and the sleying plan for the warping plan that closes a PDF, where at hand.
    LoomPlanInfo loom{};
    // Given, the pages are those of a profile: headed "Profiel" and these lines in place of the
    // draft's details, legend and heddles, with the shafts named by their blocks, A for shaft 1.
    QStringList profileLines{};
};

// The draft on paper: threading, tie-up and treadling in black, the threads' colours in a strip
// along the threading and along the treadling, and the drawdown in colour, with every end and
// pick, split over as many pages as the page size needs. Every page is a small draft of its
// own, its threading above and its treadling beside its part of the drawdown, so that it can
// be read alone and laid beside its neighbours. The first page names the draft and holds the
// thread legend and the heddles per shaft; a draft that fits below them shares that page.
class DraftPages {
  public:
    // The colour strips have one cell per end (row 0) and per pick (column 0).
    enum class Grid { Threading, TieUp, Treadling, Drawdown, WarpColours, WeftColours };

    // A cell's centre in millimetres from the top left of the page's printable area.
    struct Place {
        int page = 0; // 0 is the first page
        QPointF centre;
    };

    // The draft holds ends 0 to aantaldraden - 1 and picks 1 to the last pick entered; cells are
    // `cellTenths` tenths of a millimetre square.
    DraftPages(const DraftModel &model, const Settings &settings, DraftPageInfo info,
               QSizeF printableMillimetres, int cellTenths = 25);
    // The cell, 2.5 mm down to 2 mm, that fits the draft best on pages of this size: see
    // fitsBetter.
    static DraftPages fitted(const DraftModel &model, const Settings &settings,
                             const DraftPageInfo &info, QSizeF printableMillimetres);
    // Whether `a` fits the draft better than `b`: one repeat on a page first, then fewer pages
    // of the draft, then fewer pages in all, then larger cells. A page without room for the
    // draft fits worst.
    static bool fitsBetter(const DraftPages &a, const DraftPages &b);

    // None when the page has no room for the grids' frames and one cell.
    int pageCount() const;
    // The ends and picks on the pages: the whole draft, or its first repeat alone.
    int ends() const { return ends_; }
    int picks() const { return picks_; }
    int cellTenths() const { return cell_; }
    const DraftRepeat &repeat() const { return repeat_; }
    // Whether a whole repeat of the draft fits on one page.
    bool holdsRepeat() const;

    // Paints page 0 to pageCount() - 1 on a painter whose origin is the printable area's top
    // left corner and whose device has the given resolution in dots per inch.
    void paintPage(QPainter &painter, int page, double dotsPerInch) const;

    // Every page that shows the cell: column is the end or treadle, row the shaft or pick.
    QList<Place> cellCentres(Grid grid, int column, int row) const;

  private:
    struct Tile {
        int firstEnd, endCount, firstPick, pickCount;
        int top; // in tenths of a millimetre
    };

    // Where a tile's parts begin, in tenths of a millimetre from the page's top left.
    struct TileFrame {
        int stripTop, threadingTop, drawdownTop; // rows of the warp colours, threading, drawdown
        int tieUpLeft, stripLeft, pickTicksLeft; // columns of tie-up, weft colours, pick numbers
    };
    using ThreadColours = std::array<QColor, threadCount>;

    Tile tile(int index) const;
    TileFrame frame(const Tile &tile) const;
    int tilePage(int index) const { return index + firstTilePage_; }
    int tileOfPage(int page) const { return page - firstTilePage_; }
    int tileHeight(int pickCount) const;

    QStringList infoLines() const;
    bool profile() const { return !info_.profileLines.isEmpty(); }
    QStringList profileLinesShown() const;
    int profileHeaderHeight() const;
    void paintHeader(QPainter &painter) const;
    void paintProfileHeader(QPainter &painter) const;
    int paintTitle(QPainter &painter) const;
    int paintLegend(QPainter &painter, int y) const;
    void paintHeddles(QPainter &painter, int y) const;
    void paintTile(QPainter &painter, const Tile &tile) const;
    void paintThreadingAndTieUp(QPainter &painter, const Tile &tile, const TileFrame &f,
                                const ThreadColours &colours) const;
    void paintTreadlingAndCloth(QPainter &painter, const Tile &tile, const TileFrame &f,
                                const ThreadColours &colours) const;
    void paintGrids(QPainter &painter, const Tile &tile, const TileFrame &f) const;
    void paintNumbers(QPainter &painter, const Tile &tile, const TileFrame &f) const;
    void paintFooter(QPainter &painter, int page) const;

    const DraftModel &model_;
    Settings settings_;
    DraftPageInfo info_;
    int width_ = 0, height_ = 0; // printable area in tenths of a millimetre
    bool fits_ = false;
    int cell_ = 25; // in tenths of a millimetre
    int wholeEnds_ = 0, wholePicks_ = 0;
    DraftRepeat repeat_;
    int ends_ = 0, picks_ = 0;
    int endsPerTile_ = 1, picksPerTile_ = 1;
    int endBands_ = 1, pickBands_ = 1;
    int firstTilePage_ = 0;
    ThreadUsage usage_;
    std::vector<int> heddles_; // index 0 is shaft 1
    int usedThreads_ = 0;
    int heddlesPerRow_ = 1; // shafts in one row of the heddle table
    int headerHeight_ = 0;  // in tenths of a millimetre
};

// The pages first to last (1-based, as a print dialog gives them; 0 for all) on a printer or
// PDF writer whose page layout the pages were laid out for. False when the device cannot be
// painted on or its page holds no draft, or when the progress, given, was stopped. Lines given
// follow on pages of their own, in a monospaced font; then the profile's pages, where given.
bool paintDraftPages(QPagedPaintDevice &device, const DraftPages &pages, int fromPage = 0,
                     int toPage = 0, WorkProgress *progress = nullptr,
                     const QStringList &closingLines = {}, const DraftPages *profile = nullptr);

} // namespace zelk
