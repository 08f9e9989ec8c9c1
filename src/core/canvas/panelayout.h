#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/canvas/rastercanvas.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace zelk {

// How the draft's picture is shown when the window holds less than all of it: like a sheet with
// frozen rows and columns. The threading above scrolls sideways with the drawdown, the treadling
// beside it up and down, and the tie-up in the corner stays. Where all of it fits, one pane shows
// the whole picture as it is.
class PaneLayout {
  public:
    PaneLayout() = default;
    // `shown` is the room the window gives the picture, without scroll bars. Unfrozen, the
    // picture scrolls whole in one pane.
    PaneLayout(const DraftGeometry &g, QSize picture, QSize shown, QPoint scroll,
               bool frozen = true);

    QSize picture() const { return picture_; }
    // The size of what is shown: the canvas's image.
    QSize shown() const { return shown_; }
    bool whole() const { return shown_ == picture_; }
    QPoint scroll() const { return scroll_; }
    QPoint maxScroll() const;
    // How far one view moves the scrolling parts: the drawdown's width and height on screen.
    QSize page() const { return {left_, bottom_}; }
    // The same layout scrolled, within range.
    PaneLayout scrolledTo(QPoint scroll) const;

    // Top left, top right, bottom left, bottom right; parts of no size are left out.
    std::size_t paneCount() const { return count_; }
    const RasterCanvas::Pane &pane(std::size_t i) const { return panes_[i]; }
    std::span<const RasterCanvas::Pane> panes() const { return {panes_.data(), count_}; }
    // The pane showing a point of the shown image; the last one for a point outside them all.
    std::size_t paneAt(QPoint inShown) const;
    // The picture's point shown at a point of the image, by pane's reckoning also outside it.
    QPoint toPicture(std::size_t pane, QPoint inShown) const;
    QPoint toPicture(QPoint inShown) const { return toPicture(paneAt(inShown), inShown); }
    // Where the image shows a point of the picture, or would once it is scrolled into view.
    QPoint toShown(QPoint inPicture) const;
    // Whether pane i moves sideways, and up and down, as the draft scrolls.
    bool scrollsAcross(std::size_t pane) const { return panes_[pane].at.x() == 0; }
    bool scrollsDown(std::size_t pane) const { return panes_[pane].at.y() == splitY_; }
    // The scroll that shows the picture's point at the image's point, as far as the range allows.
    QPoint scrollShowing(QPoint inPicture, QPoint inShown) const;

    bool operator==(const PaneLayout &) const = default;

  private:
    void place();

    QSize picture_;
    QSize shown_;
    int splitX_ = 0; // where the columns that never scroll sideways begin
    int splitY_ = 0; // where the rows that scroll up and down begin
    int left_ = 0;   // the width of the part that scrolls sideways
    int bottom_ = 0; // the height of the part that scrolls up and down
    QPoint scroll_;
    std::array<RasterCanvas::Pane, 4> panes_{};
    std::size_t count_ = 0;
};

} // namespace zelk
