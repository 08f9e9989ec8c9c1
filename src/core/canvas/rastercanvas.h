#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>

#include <algorithm>
#include <array>
#include <span>

namespace zelk {

// A picture that drawing operations paint into and that stays as painted until
// something is painted over it. A widget shows it; nothing here knows about widgets.
class RasterCanvas {
  public:
    RasterCanvas(int width, int height, QRgb background);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage &image() const { return image_; }
    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }

    // Outline on x0, x1, y0 and y1 (so neighbouring cells share an edge and the later one
    // wins), fill inside.
    void rect(int x0, int y0, int x1, int y1, QRgb fill, QRgb outline);
    // A solid block from (x0, y0) to (x1, y1), both corners included: the pixels of a rect
    // whose fill and outline are the same colour, in one pass.
    void fill(int x0, int y0, int x1, int y1, QRgb colour);
    // A straight line with flat ends, covering `width` pixels across, centred on its axis.
    void line(int x0, int y0, int x1, int y1, int width, QRgb colour);
    void picture(int x, int y, const QImage &picture);

    // A run of pixels along a row, both ends included.
    struct Span {
        int first;
        int last;
    };
    // Rows y0 to y1 each take the pixels of `pattern`, whose first pixel lies at x, wherever a
    // span covers them. A row of cells costs one copy per pixel row, not a call per cell.
    void rows(int y0, int y1, int x, const QRgb *pattern, std::span<const Span> spans);
    // Removes everything painted.
    void clear();
    // A fresh, empty picture of another size; the same as clear() for the same size.
    void resize(int width, int height);

    // While a clip is set, drawing touches only the pixels inside it: a part of the picture is
    // painted again exactly as a whole repaint would paint it there.
    void setClip(const QRect &clip) { clip_ = clip & image_.rect(); }
    void clearClip() { clip_ = QRect(); }
    // Where drawing can touch: the clip, or the whole picture.
    QRect bounds() const { return clip_.isNull() ? whole_ : clip_; }
    // Whether a drawing inside `area` would touch nothing under the clip.
    bool clippedAway(const QRect &area) const { return !clip_.isNull() && !clip_.intersects(area); }

    // While one lives, what the canvas paints is told as one rectangle around it all when it
    // ends: for a painter that paints a block of cells in many small calls.
    class Batch {
      public:
        explicit Batch(RasterCanvas &canvas) : canvas_(canvas) { ++canvas_.batching_; }
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

      private:
        RasterCanvas &canvas_;
    };

    // What was painted since the last call (empty when nothing was): the widget repaints once
    // per event, and only that. A few rectangles rather than one, so that two marks far apart
    // do not repaint all that lies between them.
    QRegion takeChanged();
    // The same, without forgetting it.
    QRegion changed() const;

  private:
    // A few rectangles that together hold everything added to them: neighbours join into one,
    // and when all are taken a new one widens the one it grows least.
    class Rects {
      public:
        explicit Rects(std::size_t capacity) : capacity_(std::min(capacity, rects_.size())) {}
        void add(const QRect &area); // clipped, not empty
        void set(const QRect &area) {
            rects_[0] = area;
            count_ = 1;
        }
        void clear() { count_ = 0; }
        const QRect *begin() const { return rects_.data(); }
        const QRect *end() const { return rects_.data() + count_; }

      private:
        std::array<QRect, 32> rects_;
        std::size_t capacity_;
        std::size_t count_ = 0;
        std::size_t last_ = 0; // the rectangle the last area went into
    };

    void fillSpan(int x0, int y0, int x1, int y1, QRgb colour); // inclusive corners, clipped
    void touch(const QRect &area);
    // Every pixel `colour`: where the canvas is that colour already, it stays untouched.
    void ground(QRgb colour);
    // Every pixel `colour`, painted and handed over whole, with nothing left inked.
    void groundAll(QRgb colour);

    QImage image_;
    QRect whole_; // the image's own rectangle, asked for on every drawing call
    QRgb background_;
    Rects changed_{8};
    // Since the whole canvas was last one colour, `ground_`: everywhere outside these rectangles
    // it still is. A full draw then clears only what the last one painted, and hands over only
    // that and what it paints itself.
    Rects inked_{16}; // more than changed_: a full draw's grid lines each take one
    QRgb ground_ = 0;
    QRect clip_; // null: the whole image
    int batching_ = 0;
    QRect batched_; // what the batches alive have painted
};

} // namespace zelk
