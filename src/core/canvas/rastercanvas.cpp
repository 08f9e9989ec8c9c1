/*
 * Maps drawing given in picture coordinates onto the pixels held, which are panes of one image
 * plus separate images for kept strips. Panes, clip and reach are boiled down by findWindows()
 * into a list of windows; a drawing call goes through eachWindow(), which sets window_, and
 * helpers such as fillSpan() and touch() then clip and shift by it. What is painted is recorded in
 * image coordinates twice: changed_ for the widget to repaint, and inked_ for the next clearing,
 * which refills just those places. Whatever alters panes, clip or reach must run findWindows()
 * before anything is drawn.
 */
#include "rastercanvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace zelk {

RasterCanvas::RasterCanvas(int width, int height, QRgb background) : background_(background) {
    singlePane(width, height);
}

// Used for a new canvas and for a new size. The image must exist before findWindows(), which gives
// no window to a pane without pixels, and background_ must be set before groundAll() paints with
// it.
void RasterCanvas::singlePane(int width, int height) {
    // A size of zero or less becomes one pixel: 0 by 40 is held as 1 by 40.
    size_ = QSize(std::max(width, 1), std::max(height, 1));
    panes_[0] = {QRect(QPoint(), size_), QPoint()};
    paneCount_ = 1;
    keptCount_ = 0;
    clip_ = QRect();
    image_ = QImage(size_, QImage::Format_RGB32);
    findWindows();
    groundAll(background_);
}

namespace {

qint64 areaOf(const QRect &r) {
    // Widened before multiplying: 70000 by 70000 is 4.9 billion, too much for an int.
    return qint64(r.width()) * r.height();
}

} // namespace

// Tries the cheapest answer first: the rectangle used last, then one that already holds the area,
// then one it can join, then a free slot, and at last the one that grows least. The result may
// cover more than was added, never less.
void RasterCanvas::Rects::add(const QRect &area) {
    // Called on every drawing call, so in plain integers rather than Qt's rectangle operators.
    const auto holds = [&](const QRect &r) {
        return r.left() <= area.left() && r.top() <= area.top() && area.right() <= r.right() &&
               area.bottom() <= r.bottom();
    };
    // Cells side by side join into one rectangle; a mark elsewhere gets one of its own.
    const auto join = [&](QRect &r) {
        const QRect joined = r | area;
        // Joins while the common rectangle is at most a quarter larger than both areas together.
        // Two 10 by 10 cells side by side give 200 * 4 against 200 * 5 and join; with a gap of 10
        // between them it is 300 * 4 against 1000, and they stay apart.
        if (areaOf(joined) * 4 > (areaOf(r) + areaOf(area)) * 5)
            return false;
        r = joined;
        return true;
    };
    // A row or column of cells lands where the call before it did: that rectangle first.
    if (last_ < count_ && (holds(rects_[last_]) || join(rects_[last_])))
        return;
    const auto begin = rects_.begin(), end = begin + count_;
    // All rectangles are asked whether they hold the area before one is widened, so that an area
    // already covered makes nothing grow.
    if (const auto r = std::find_if(begin, end, holds); r != end) {
        last_ = std::size_t(r - begin);
        return;
    }
    for (auto r = begin; r != end; ++r)
        if (join(*r)) {
            last_ = std::size_t(r - begin);
            return;
        }
    if (count_ < capacity_) {
        last_ = count_;
        rects_[count_++] = area;
        return;
    }
    // Growth is measured in pixels added, so a large rectangle close by is preferred to a small
    // one far off.
    const auto grows = [&](const QRect &r) { return areaOf(r | area) - areaOf(r); };
    const auto least = std::min_element(
        begin, end, [&](const QRect &a, const QRect &b) { return grows(a) < grows(b); });
    *least |= area;
    last_ = std::size_t(least - begin);
}

// Panes come first, then strips, and a pixel lying in both is painted in each. Four panes and two
// strips at most fill the six windows. An offset added to a picture point gives the image point: a
// pane with source left 500 shown at 100 has offset -400, so column 520 is drawn at 120.
void RasterCanvas::findWindows() {
    windowCount_ = 0;
    bounds_ = QRect();
    const auto add = [&](const QRect &source, QPoint offset, int kept) {
        // Pixels that could not be had (too little memory for so large a picture) are never
        // painted. A kept strip's pixels are had when something is first drawn into it.
        if (kept < 0 && image_.isNull())
            return;
        const QRect area = clip_.isNull() ? source : source & clip_;
        if (area.isEmpty())
            return;
        windows_[windowCount_++] = {area, offset, kept};
        bounds_ |= area;
    };
    if (reach_ != Reach::Kept)
        for (std::size_t i = 0; i < paneCount_; ++i)
            add(panes_[i].source, panes_[i].at - panes_[i].source.topLeft(), -1);
    if (reach_ != Reach::Panes)
        for (std::size_t i = 0; i < keptCount_; ++i)
            add(keptAreas_[i], -keptAreas_[i].topLeft(), int(i));
}

void RasterCanvas::setClip(const QRect &clip) {
    clip_ = clip & QRect(QPoint(), size_);
    // A clip outside the picture still clips: everything away.
    if (clip_.isNull())
        clip_ = QRect(-2, -2, 1, 1);
    findWindows();
}

void RasterCanvas::setReach(Reach reach) {
    reach_ = reach;
    findWindows();
}

// The old reach and clip are saved before the body changes them. Here the clip in force stays; a
// new reach replaces the old one rather than narrowing it.
RasterCanvas::Limit::Limit(RasterCanvas &canvas, Reach reach)
    : canvas_(canvas), reach_(canvas.reach_), clip_(canvas.clip_) {
    canvas_.setReach(reach);
}

RasterCanvas::Limit::Limit(RasterCanvas &canvas, const QRect &clip, Reach reach)
    : canvas_(canvas), reach_(canvas.reach_), clip_(canvas.clip_) {
    // Set directly, since setClip() works out the windows for both changes at once.
    canvas_.reach_ = reach;
    canvas_.setClip(clip);
}

RasterCanvas::Limit::~Limit() {
    // A null clip is none; setClip() would clip everything away.
    canvas_.clip_ = clip_;
    // Also works out the windows for the clip just put back. Nested limits must end in reverse
    // order, or an outer state is overwritten by an inner one.
    canvas_.setReach(reach_);
}

// Asks the windows, so the panes, the clip and the reach all count.
bool RasterCanvas::clippedAway(const QRect &area) const {
    for (std::size_t i = 0; i < windowCount_; ++i)
        if (windows_[i].area.intersects(area))
            return false;
    return true;
}

template <typename Draw>
void RasterCanvas::eachWindow(int x0, int y0, int x1, int y1, Draw &&draw) {
    for (std::size_t i = 0; i < windowCount_; ++i) {
        const QRect &a = windows_[i].area;
        if (x1 < a.left() || x0 > a.right() || y1 < a.top() || y0 > a.bottom())
            continue;
        window_ = windows_[i];
        if (!window_.shown() && !holdKept(std::size_t(window_.kept)))
            continue;
        draw();
    }
}

bool RasterCanvas::holdKept(std::size_t i) {
    QImage &kept = keptImages_[i];
    if (kept.isNull()) {
        kept = QImage(keptAreas_[i].size(), QImage::Format_RGB32);
        // The strip has read as this colour so far, so the pixels around the new mark must start
        // with it.
        kept.fill(keptGround_);
    }
    return !kept.isNull();
}

// A strip only partly inside `area` keeps its pixels, as the rest of it was not painted again.
void RasterCanvas::forgetKept(const QRect &area) {
    for (std::size_t i = 0; i < keptCount_; ++i)
        if (area.contains(keptAreas_[i]))
            keptImages_[i] = QImage();
}

QRgb RasterCanvas::pixel(int x, int y) const {
    const QPoint p(x, y);
    // Where a pane and a strip overlap, the pane answers.
    for (std::size_t i = 0; i < paneCount_; ++i)
        if (panes_[i].source.contains(p))
            return image_.pixel(p + panes_[i].at - panes_[i].source.topLeft());
    for (std::size_t i = 0; i < keptCount_; ++i)
        if (keptAreas_[i].contains(p))
            return keptImages_[i].isNull() ? keptGround_
                                           : keptImages_[i].pixel(p - keptAreas_[i].topLeft());
    return background_;
}

void RasterCanvas::setPanes(QSize size, QSize imageSize, std::span<const Pane> panes,
                            std::span<const QRect> kept) {
    size_ = size;
    // Panes beyond four and strips beyond two are dropped.
    paneCount_ = std::min(panes.size(), panes_.size());
    std::copy_n(panes.begin(), paneCount_, panes_.begin());
    keptCount_ = std::min(kept.size(), keptAreas_.size());
    for (std::size_t i = 0; i < keptCount_; ++i) {
        keptAreas_[i] = kept[i];
        // Pixels of the earlier strips belong to other areas, so they go even when the new strip
        // is the same.
        keptImages_[i] = QImage();
    }
    clip_ = QRect();
    if (image_.size() != imageSize)
        image_ = QImage(imageSize, QImage::Format_RGB32);
    findWindows();
    groundAll(background_);
}

// Moving the source 10 columns right in a pane 100 wide shifts 90 columns of pixels left, records
// a move by -10, and returns the 10 columns on the right. Those still hold old pixels until the
// caller paints them, which also reports them as changed.
QRegion RasterCanvas::movePane(std::size_t i, QPoint sourceTopLeft) {
    Pane &pane = panes_[i];
    const QRect before = pane.source;
    const QRect after(sourceTopLeft, before.size());
    if (after == before || before.isEmpty())
        return {};
    const QRect kept = before & after;
    if (!kept.isEmpty()) {
        // The rows go in the order that reads each before it is written over.
        const QPoint from = kept.topLeft() + pane.at - before.topLeft();
        const QPoint to = kept.topLeft() + pane.at - after.topLeft();
        const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
        QRgb *const bits = reinterpret_cast<QRgb *>(image_.bits());
        const std::size_t bytes = std::size_t(kept.width()) * sizeof(QRgb);
        // When pixels move down, the last row goes first. Within a row the ranges can overlap too,
        // which memmove() allows.
        const bool down = to.y() > from.y();
        for (int k = 0; k < kept.height(); ++k) {
            const int r = down ? kept.height() - 1 - k : k;
            std::memmove(bits + qsizetype(to.y() + r) * stride + to.x(),
                         bits + qsizetype(from.y() + r) * stride + from.x(), bytes);
        }
    }
    pane.source = after;
    findWindows();
    const QRect shown(pane.at, after.size());
    // The ink moved with the pixels, but its rectangles did not, so the whole pane counts as
    // inked; otherwise the next ground() would miss marks at their new places.
    inked_.add(shown);
    // What the widget showed there moves along, unless some of it was never shown.
    if (kept.isEmpty() || changed_.intersects(shown) ||
        std::any_of(moves_.begin(), moves_.end(),
                    [&](const Move &m) { return m.area.intersects(shown); }))
        changed_.add(shown);
    else
        moves_.push_back({shown, before.topLeft() - after.topLeft()});
    return QRegion(after) - QRegion(kept);
}

// Copies straight between images, past clip and reach, and so reports the painted parts itself,
// already in image coordinates.
void RasterCanvas::restoreKept(const QRect &area) {
    for (std::size_t k = 0; k < keptCount_; ++k) {
        // A strip never drawn into since it was let go holds what the panes were painted with.
        if (keptImages_[k].isNull())
            continue;
        const QRect strip = area & keptAreas_[k];
        for (std::size_t i = 0; i < paneCount_ && !strip.isEmpty(); ++i) {
            const QRect part = strip & panes_[i].source;
            if (part.isEmpty())
                continue;
            // The strip's image starts at the strip's own corner and the pane at `at`, so the same
            // picture point has a different position in each.
            const QPoint at = part.topLeft() + panes_[i].at - panes_[i].source.topLeft();
            for (int y = 0; y < part.height(); ++y)
                std::memcpy(image_.scanLine(at.y() + y) + at.x() * sizeof(QRgb),
                            keptImages_[k].constScanLine(part.top() - keptAreas_[k].top() + y) +
                                (part.left() - keptAreas_[k].left()) * sizeof(QRgb),
                            std::size_t(part.width()) * sizeof(QRgb));
            const QRect painted(at, part.size());
            changed_.add(painted);
            inked_.add(painted);
        }
    }
}

// Rectangles only partly inside stay whole. The remaining ones shift down, so the old last_ could
// name another one.
void RasterCanvas::Rects::removeInside(const QRect &area) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i)
        if (!area.contains(rects_[i]))
            rects_[kept++] = rects_[i];
    count_ = kept;
    last_ = 0;
}

bool RasterCanvas::Rects::intersects(const QRect &area) const {
    return std::any_of(begin(), end(), [&](const QRect &r) { return r.intersects(area); });
}

// Strips are not part of image(), so drawing into them is neither shown nor recorded as ink.
void RasterCanvas::touch(const QRect &virtualArea) {
    if (!window_.shown())
        return;
    const QRect area = virtualArea.translated(window_.offset);
    if (batching_ > 0) {
        batched_ |= area;
        return;
    }
    changed_.add(area);
    inked_.add(area);
}

RasterCanvas::Batch::~Batch() {
    // Only the outermost batch hands over; until then changed() does not tell what the batches
    // painted.
    if (--canvas_.batching_ > 0 || canvas_.batched_.isNull())
        return;
    canvas_.changed_.add(canvas_.batched_);
    canvas_.inked_.add(canvas_.batched_);
    canvas_.batched_ = QRect();
}

void RasterCanvas::groundAll(QRgb colour) {
    image_.fill(colour);
    // Every pixel is handed over again, so earlier moves no longer matter.
    moves_.clear();
    changed_.set(image_.rect());
    inked_.clear();
    ground_ = colour;
    groundKept(colour);
}

void RasterCanvas::ground(QRgb colour) {
    // Outside inked_ the image still has the old colour, so another colour has to be painted
    // everywhere.
    if (colour != ground_) {
        groundAll(colour);
        return;
    }
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *const bits = reinterpret_cast<QRgb *>(image_.bits());
    // These rectangles were clipped when recorded, so the rows are written without a bounds check.
    for (const QRect &r : inked_) {
        QRgb *row = bits + qsizetype(r.top()) * stride;
        for (int y = r.top(); y <= r.bottom(); ++y, row += stride)
            std::fill(row + r.left(), row + r.right() + 1, colour);
        changed_.add(r);
    }
    inked_.clear();
    groundKept(colour);
}

void RasterCanvas::groundKept(QRgb colour) {
    // Strips whose pixels are not had are one colour: they stay so until drawn into.
    keptGround_ = colour;
    for (std::size_t i = 0; i < keptCount_; ++i)
        if (!keptImages_[i].isNull())
            keptImages_[i].fill(colour);
}

// Needs window_ set by eachWindow(). Reversed corners paint nothing, which rectIn() relies on: a
// cell two pixels wide has an inside from x0 + 1 to x1 - 1, which is empty.
void RasterCanvas::fillSpan(int x0, int y0, int x1, int y1, QRgb colour) {
    const QRect &area = window_.area;
    x0 = std::max(x0, area.left());
    y0 = std::max(y0, area.top());
    x1 = std::min(x1, area.right());
    y1 = std::min(y1, area.bottom());
    if (x0 > x1 || y0 > y1)
        return;
    touch(QRect(QPoint(x0, y0), QPoint(x1, y1)));
    // Direct scanline writes: a full draw paints tens of thousands of small cells.
    QImage &image = windowImage();
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    const int dx = window_.offset.x(), dy = window_.offset.y();
    // Points at where picture column 0 would lie in this row, so that x0 and x1 can be added as
    // they are.
    QRgb *row = reinterpret_cast<QRgb *>(image.bits()) + qsizetype(y0 + dy) * stride + dx;
    for (int y = y0; y <= y1; ++y, row += stride)
        std::fill(row + x0, row + x1 + 1, colour);
}

void RasterCanvas::rect(int x0, int y0, int x1, int y1, QRgb fill, QRgb outline) {
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    // A background over the whole canvas, or over a pane painted pane by pane: most of it is
    // that background already, and neither clearing nor handing over those pixels again changes
    // anything.
    const bool overAll = x0 < 1 && y0 < 1 && x1 >= width() - 1 && y1 >= height() - 1;
    // groundPane() paints with ground_, and one pane alone cannot change the colour the whole
    // image counts as, so the fill must equal it.
    const Pane *pane = overAll && fill == ground_ ? paneClipped() : nullptr;
    // Without such a pane, ground() recolours the image and the strips alike, which is right only
    // when nothing is clipped and everything is reached.
    if (overAll && (pane || (clip_.isNull() && reach_ == Reach::All))) {
        if (pane)
            groundPane(QRect(pane->at, pane->source.size()));
        else
            ground(fill);
        eachWindow(x0, y0, x1, y1, [&] {
            fillSpan(x0, y0, x1, y0, outline);
            fillSpan(x0, y1, x1, y1, outline);
            fillSpan(x0, y0 + 1, x0, y1 - 1, outline);
            fillSpan(x1, y0 + 1, x1, y1 - 1, outline);
        });
        return;
    }
    eachWindow(x0, y0, x1, y1, [&] { rectIn(x0, y0, x1, y1, fill, outline); });
}

const RasterCanvas::Pane *RasterCanvas::paneClipped() const {
    if (reach_ != Reach::Panes || clip_.isNull())
        return nullptr;
    // The clip must be exactly a pane's source; a clip over part of a pane takes the ordinary way
    // through rectIn().
    for (std::size_t i = 0; i < paneCount_; ++i)
        if (panes_[i].source == clip_)
            return &panes_[i];
    return nullptr;
}

void RasterCanvas::groundPane(const QRect &inImage) {
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *const bits = reinterpret_cast<QRgb *>(image_.bits());
    for (const QRect &inked : inked_) {
        const QRect r = inked & inImage;
        if (r.isEmpty())
            continue;
        QRgb *row = bits + qsizetype(r.top()) * stride;
        for (int y = r.top(); y <= r.bottom(); ++y, row += stride)
            std::fill(row + r.left(), row + r.right() + 1, ground_);
        changed_.add(r);
    }
    // Ink that sticks out of the pane stays recorded whole, because its part outside was not
    // cleared.
    inked_.removeInside(inImage);
}

void RasterCanvas::rectIn(int x0, int y0, int x1, int y1, QRgb fill, QRgb outline) {
    const QRect &area = window_.area;
    // A cell cut by the window's edge is drawn as five spans, each clipped by itself, so no
    // outline appears along the cut.
    if (x0 < area.left() || y0 < area.top() || x1 > area.right() || y1 > area.bottom()) {
        fillSpan(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill);
        fillSpan(x0, y0, x1, y0, outline);
        fillSpan(x0, y1, x1, y1, outline);
        fillSpan(x0, y0 + 1, x0, y1 - 1, outline);
        fillSpan(x1, y0 + 1, x1, y1 - 1, outline);
        return;
    }
    // The common case, a cell wholly inside: one pass over its rows.
    touch(QRect(QPoint(x0, y0), QPoint(x1, y1)));
    QImage &image = windowImage();
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *row = reinterpret_cast<QRgb *>(image.bits()) +
                qsizetype(y0 + window_.offset.y()) * stride + x0 + window_.offset.x();
    // For x0 = 10 and x1 = 14 this is 4: outline at 0 and 4, fill at 1 to 3. At 0 the cell is a
    // single column of outline.
    const int span = x1 - x0;
    std::fill(row, row + span + 1, outline);
    for (int y = y0 + 1; y < y1; ++y) {
        row += stride;
        row[0] = outline;
        if (span > 0) {
            std::fill(row + 1, row + span, fill);
            row[span] = outline;
        }
    }
    // `row` is at y1 - 1 here, so one stride further is the bottom edge; a cell one row high was
    // finished by the first fill.
    if (y1 > y0)
        std::fill(row + stride, row + stride + span + 1, outline);
}

void RasterCanvas::fill(int x0, int y0, int x1, int y1, QRgb colour) {
    const int left = std::min(x0, x1), top = std::min(y0, y1);
    const int right = std::max(x0, x1), bottom = std::max(y0, y1);
    eachWindow(left, top, right, bottom, [&] { fillSpan(left, top, right, bottom, colour); });
}

void RasterCanvas::line(int x0, int y0, int x1, int y1, int width, QRgb colour) {
    if (width <= 0)
        return;
    // Width 3 covers one pixel on either side of the axis; width 4 covers two on the low side and
    // one on the high side.
    const int before = width / 2; // pixels on the low side of the axis
    if (y0 == y1) {
        fill(std::min(x0, x1), y0 - before, std::max(x0, x1), y0 - before + width - 1, colour);
        return;
    }
    if (x0 == x1) {
        fill(x0 - before, std::min(y0, y1), x0 - before + width - 1, std::max(y0, y1), colour);
        return;
    }
    // Widened by the full width, so that a slanting line's thickness also reaches windows its axis
    // does not enter.
    const QRect reach = QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
                              QPoint(std::max(x0, x1), std::max(y0, y1)))
                            .adjusted(-width, -width, width, width);
    eachWindow(reach.left(), reach.top(), reach.right(), reach.bottom(), [&] {
        QPainter painter(&windowImage());
        painter.translate(window_.offset);
        // Set after the translation, so the clip is in picture coordinates like the line; it keeps
        // the line out of the neighbouring panes.
        painter.setClipRect(window_.area);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(x0, y0, x1, y1);
        touch(reach & window_.area);
    });
}

void RasterCanvas::picture(int x, int y, const QImage &picture) {
    if (picture.isNull())
        return;
    const QRect reach(QPoint(x, y), picture.size());
    eachWindow(reach.left(), reach.top(), reach.right(), reach.bottom(), [&] {
        QPainter painter(&windowImage());
        painter.translate(window_.offset);
        painter.setClipRect(window_.area);
        painter.drawImage(x, y, picture);
        touch(reach & window_.area);
    });
}

// The spans must run from left to right, since the first and last give the bounds, and `pattern`
// must reach from x to the end of the last span.
void RasterCanvas::rows(int y0, int y1, int x, const QRgb *pattern, std::span<const Span> spans) {
    if (spans.empty())
        return;
    eachWindow(spans.front().first, y0, spans.back().last, y1, [&] {
        const QRect &area = window_.area;
        const int top = std::max(y0, area.top());
        const int bottom = std::min(y1, area.bottom());
        if (top > bottom)
            return;
        QImage &image = windowImage();
        const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
        QRgb *const bits = reinterpret_cast<QRgb *>(image.bits()) +
                           qsizetype(window_.offset.y()) * stride + window_.offset.x();
        // Starts reversed, so that when no span falls inside the window nothing is reported.
        int left = area.right() + 1, right = area.left() - 1;
        for (const Span &span : spans) {
            const int first = std::max(span.first, area.left());
            const int last = std::min(span.last, area.right());
            if (first > last)
                continue;
            left = std::min(left, first);
            right = std::max(right, last);
            // With the pattern at x = 50 and a span cut to begin at 60, copying starts at its
            // eleventh pixel.
            const QRgb *from = pattern + (first - x);
            const std::size_t bytes = std::size_t(last - first + 1) * sizeof(QRgb);
            QRgb *row = bits + qsizetype(top) * stride + first;
            for (int y = top; y <= bottom; ++y, row += stride)
                std::memcpy(row, from, bytes);
        }
        if (left <= right)
            touch(QRect(QPoint(left, top), QPoint(right, bottom)));
    });
}

// Works past clip and reach, on the whole image and the strips.
void RasterCanvas::clear() {
    ground(background_);
}

void RasterCanvas::resize(int width, int height) {
    // A canvas holding panes goes back to a single pane even at the same size.
    if (whole() && width == size_.width() && height == size_.height()) {
        clip_ = QRect();
        findWindows();
        clear();
        return;
    }
    // A new picture holds nothing yet: it becomes background all over and is handed over whole.
    singlePane(width, height);
}

QRegion RasterCanvas::changed() const {
    QRegion region;
    for (const QRect &r : changed_)
        region += r;
    return region;
}

// inked_ is kept: it must last until the next clearing, however often the widget repaints in
// between.
QRegion RasterCanvas::takeChanged() {
    const QRegion region = changed();
    changed_.clear();
    return region;
}

} // namespace zelk
