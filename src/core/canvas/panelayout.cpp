#include "panelayout.h"

#include <algorithm>

namespace zelk {

namespace {

// A frozen part stays only where the part that scrolls keeps this much room beside it.
int leastScrollingRoom(int cellSize) {
    return std::max(100, 4 * cellSize);
}

} // namespace

PaneLayout::PaneLayout(const DraftGeometry &g, QSize picture, QSize shown, QPoint scroll,
                       bool frozen)
    : picture_(picture), shown_(shown.boundedTo(picture)), splitX_(picture.width()) {
    // Right of the drawdown's last column: the gap, the tie-up and the treadling.
    const int rightSplit = g.XmaxSchacht + 1;
    if (frozen && shown_.width() < picture.width() &&
        shown_.width() - (picture.width() - rightSplit) >= leastScrollingRoom(g.cell))
        splitX_ = rightSplit;
    // Below the threading and the gap under it: the drawdown and the treadling.
    if (frozen && shown_.height() < picture.height() &&
        shown_.height() - g.YminInslag >= leastScrollingRoom(g.cell))
        splitY_ = g.YminInslag;
    left_ = shown_.width() - (picture.width() - splitX_);
    bottom_ = shown_.height() - splitY_;
    scroll_ = scroll;
    place();
}

QPoint PaneLayout::maxScroll() const {
    return {std::max(0, splitX_ - left_), std::max(0, picture_.height() - splitY_ - bottom_)};
}

PaneLayout PaneLayout::scrolledTo(QPoint scroll) const {
    PaneLayout moved = *this;
    moved.scroll_ = scroll;
    moved.place();
    return moved;
}

void PaneLayout::place() {
    const QPoint most = maxScroll();
    scroll_ = {std::clamp(scroll_.x(), 0, most.x()), std::clamp(scroll_.y(), 0, most.y())};
    const int right = picture_.width() - splitX_;
    const int sx = scroll_.x(), sy = splitY_ + scroll_.y();
    const std::array<RasterCanvas::Pane, 4> all{{
        {QRect(sx, 0, left_, splitY_), QPoint(0, 0)},
        {QRect(splitX_, 0, right, splitY_), QPoint(left_, 0)},
        {QRect(sx, sy, left_, bottom_), QPoint(0, splitY_)},
        {QRect(splitX_, sy, right, bottom_), QPoint(left_, splitY_)},
    }};
    count_ = 0;
    for (const RasterCanvas::Pane &pane : all)
        if (!pane.source.isEmpty())
            panes_[count_++] = pane;
}

std::size_t PaneLayout::paneAt(QPoint p) const {
    const bool rightPart = p.x() >= left_ && splitX_ < picture_.width();
    const QPoint at(rightPart ? left_ : 0, p.y() >= splitY_ ? splitY_ : 0);
    for (std::size_t i = 0; i < count_; ++i)
        if (panes_[i].at == at)
            return i;
    return count_ - 1;
}

QPoint PaneLayout::toPicture(std::size_t pane, QPoint p) const {
    return p - panes_[pane].at + panes_[pane].source.topLeft();
}

QPoint PaneLayout::toShown(QPoint p) const {
    const int x = p.x() < splitX_ ? p.x() - scroll_.x() : p.x() - splitX_ + left_;
    const int y = p.y() >= splitY_ ? p.y() - scroll_.y() : p.y();
    return {x, y};
}

QPoint PaneLayout::scrollShowing(QPoint inPicture, QPoint inShown) const {
    QPoint scroll = scroll_;
    if (inPicture.x() < splitX_)
        scroll.setX(inPicture.x() - inShown.x());
    if (inPicture.y() >= splitY_)
        scroll.setY(inPicture.y() - inShown.y());
    return scrolledTo(scroll).scroll();
}

} // namespace zelk
