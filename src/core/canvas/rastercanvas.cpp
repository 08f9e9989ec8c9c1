#include "rastercanvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace zelk {

RasterCanvas::RasterCanvas(int width, int height, QRgb background)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32), whole_(image_.rect()),
      background_(background) {
    groundAll(background_);
}

namespace {

qint64 areaOf(const QRect &r) {
    return qint64(r.width()) * r.height();
}

} // namespace

void RasterCanvas::Rects::add(const QRect &area) {
    // Called on every drawing call, so in plain integers rather than Qt's rectangle operators.
    const auto holds = [&](const QRect &r) {
        return r.left() <= area.left() && r.top() <= area.top() && area.right() <= r.right() &&
               area.bottom() <= r.bottom();
    };
    // Cells side by side join into one rectangle; a mark elsewhere gets one of its own.
    const auto join = [&](QRect &r) {
        const QRect joined = r | area;
        if (areaOf(joined) * 4 > (areaOf(r) + areaOf(area)) * 5)
            return false;
        r = joined;
        return true;
    };
    // A row or column of cells lands where the call before it did: that rectangle first.
    if (last_ < count_ && (holds(rects_[last_]) || join(rects_[last_])))
        return;
    const auto begin = rects_.begin(), end = begin + count_;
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
    const auto grows = [&](const QRect &r) { return areaOf(r | area) - areaOf(r); };
    const auto least = std::min_element(
        begin, end, [&](const QRect &a, const QRect &b) { return grows(a) < grows(b); });
    *least |= area;
    last_ = std::size_t(least - begin);
}

void RasterCanvas::touch(const QRect &area) {
    const QRect b = bounds();
    const int left = std::max(area.left(), b.left()), top = std::max(area.top(), b.top());
    const int right = std::min(area.right(), b.right());
    const int bottom = std::min(area.bottom(), b.bottom());
    if (left > right || top > bottom)
        return;
    const QRect painted(QPoint(left, top), QPoint(right, bottom));
    if (batching_ > 0) {
        batched_ |= painted;
        return;
    }
    changed_.add(painted);
    inked_.add(painted);
}

RasterCanvas::Batch::~Batch() {
    if (--canvas_.batching_ > 0 || canvas_.batched_.isNull())
        return;
    canvas_.changed_.add(canvas_.batched_);
    canvas_.inked_.add(canvas_.batched_);
    canvas_.batched_ = QRect();
}

void RasterCanvas::groundAll(QRgb colour) {
    image_.fill(colour);
    changed_.set(whole_);
    inked_.clear();
    ground_ = colour;
}

void RasterCanvas::ground(QRgb colour) {
    if (colour != ground_) {
        groundAll(colour);
        return;
    }
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *const bits = reinterpret_cast<QRgb *>(image_.bits());
    for (const QRect &r : inked_) {
        QRgb *row = bits + qsizetype(r.top()) * stride;
        for (int y = r.top(); y <= r.bottom(); ++y, row += stride)
            std::fill(row + r.left(), row + r.right() + 1, colour);
        changed_.add(r);
    }
    inked_.clear();
}

void RasterCanvas::fillSpan(int x0, int y0, int x1, int y1, QRgb colour) {
    const QRect area = bounds();
    x0 = std::max(x0, area.left());
    y0 = std::max(y0, area.top());
    x1 = std::min(x1, area.right());
    y1 = std::min(y1, area.bottom());
    if (x0 > x1 || y0 > y1)
        return;
    touch(QRect(QPoint(x0, y0), QPoint(x1, y1)));
    // Direct scanline writes: a full draw paints tens of thousands of small cells.
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *row = reinterpret_cast<QRgb *>(image_.bits()) + qsizetype(y0) * stride;
    for (int y = y0; y <= y1; ++y, row += stride)
        std::fill(row + x0, row + x1 + 1, colour);
}

void RasterCanvas::rect(int x0, int y0, int x1, int y1, QRgb fill, QRgb outline) {
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    const QRect area = bounds();
    // Undo repaints one column or row under a clip: most cells of the view lie wholly outside.
    if (x1 < area.left() || x0 > area.right() || y1 < area.top() || y0 > area.bottom())
        return;
    if (x0 < area.left() || y0 < area.top() || x1 > area.right() || y1 > area.bottom()) {
        // A background over the whole canvas: most of it is that background already, and
        // neither clearing nor handing over those pixels again changes anything.
        if (clip_.isNull() && x0 < 1 && y0 < 1 && x1 >= image_.width() - 1 &&
            y1 >= image_.height() - 1) {
            ground(fill);
        } else {
            fillSpan(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill);
        }
        fillSpan(x0, y0, x1, y0, outline);
        fillSpan(x0, y1, x1, y1, outline);
        fillSpan(x0, y0 + 1, x0, y1 - 1, outline);
        fillSpan(x1, y0 + 1, x1, y1 - 1, outline);
        return;
    }
    // The common case, a cell wholly inside: one pass over its rows.
    touch(QRect(QPoint(x0, y0), QPoint(x1, y1)));
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *row = reinterpret_cast<QRgb *>(image_.bits()) + qsizetype(y0) * stride + x0;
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
    if (y1 > y0)
        std::fill(row + stride, row + stride + span + 1, outline);
}

void RasterCanvas::fill(int x0, int y0, int x1, int y1, QRgb colour) {
    fillSpan(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), colour);
}

void RasterCanvas::line(int x0, int y0, int x1, int y1, int width, QRgb colour) {
    if (width <= 0)
        return;
    const int before = width / 2; // pixels on the low side of the axis
    if (y0 == y1) {
        fillSpan(std::min(x0, x1), y0 - before, std::max(x0, x1), y0 - before + width - 1, colour);
        return;
    }
    if (x0 == x1) {
        fillSpan(x0 - before, std::min(y0, y1), x0 - before + width - 1, std::max(y0, y1), colour);
        return;
    }
    QPainter painter(&image_);
    if (!clip_.isNull())
        painter.setClipRect(clip_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x0, y0, x1, y1);
    touch(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
                QPoint(std::max(x0, x1), std::max(y0, y1)))
              .adjusted(-width, -width, width, width));
}

void RasterCanvas::picture(int x, int y, const QImage &picture) {
    if (picture.isNull())
        return;
    QPainter painter(&image_);
    if (!clip_.isNull())
        painter.setClipRect(clip_);
    painter.drawImage(x, y, picture);
    touch(QRect(QPoint(x, y), picture.size()));
}

void RasterCanvas::rows(int y0, int y1, int x, const QRgb *pattern, std::span<const Span> spans) {
    const QRect area = bounds();
    y0 = std::max(y0, area.top());
    y1 = std::min(y1, area.bottom());
    if (y0 > y1)
        return;
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *const bits = reinterpret_cast<QRgb *>(image_.bits());
    int left = area.right() + 1, right = area.left() - 1;
    for (const Span &span : spans) {
        const int first = std::max(span.first, area.left());
        const int last = std::min(span.last, area.right());
        if (first > last)
            continue;
        left = std::min(left, first);
        right = std::max(right, last);
        const QRgb *from = pattern + (first - x);
        const std::size_t bytes = std::size_t(last - first + 1) * sizeof(QRgb);
        QRgb *row = bits + qsizetype(y0) * stride + first;
        for (int y = y0; y <= y1; ++y, row += stride)
            std::memcpy(row, from, bytes);
    }
    if (left <= right)
        touch(QRect(QPoint(left, y0), QPoint(right, y1)));
}

void RasterCanvas::clear() {
    ground(background_);
}

void RasterCanvas::resize(int width, int height) {
    clip_ = QRect();
    if (width == image_.width() && height == image_.height()) {
        clear();
        return;
    }
    // A new picture holds nothing yet: it becomes background all over and is handed over whole.
    image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    whole_ = image_.rect();
    groundAll(background_);
}

QRegion RasterCanvas::changed() const {
    QRegion region;
    for (const QRect &r : changed_)
        region += r;
    return region;
}

QRegion RasterCanvas::takeChanged() {
    const QRegion region = changed();
    changed_.clear();
    return region;
}

} // namespace zelk
