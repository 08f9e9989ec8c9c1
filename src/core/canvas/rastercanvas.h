#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>

#include <array>
#include <span>

namespace zelk {

// A fixed-size picture that drawing operations paint into and that stays as painted until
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

    // While a clip is set, drawing touches only the pixels inside it: a part of the picture is
    // painted again exactly as a whole repaint would paint it there.
    void setClip(const QRect &clip) { clip_ = clip & image_.rect(); }
    void clearClip() { clip_ = QRect(); }
    // Where drawing can touch: the clip, or the whole picture.
    QRect bounds() const { return clip_.isNull() ? whole_ : clip_; }
    // Whether a drawing inside `area` would touch nothing under the clip.
    bool clippedAway(const QRect &area) const { return !clip_.isNull() && !clip_.intersects(area); }

    // What was painted since the last call (empty when nothing was): the widget repaints once
    // per event, and only that. A few rectangles rather than one, so that two marks far apart
    // do not repaint all that lies between them.
    QRegion takeChanged();
    // The same, without forgetting it.
    QRegion changed() const;

  private:
    void fillSpan(int x0, int y0, int x1, int y1, QRgb colour); // inclusive corners, clipped
    void touch(const QRect &area);
    void markAllChanged() {
        changed_[0] = whole_;
        changedCount_ = 1;
    }

    QImage image_;
    QRect whole_; // the image's own rectangle, asked for on every drawing call
    QRgb background_;
    std::array<QRect, 8> changed_;
    std::size_t changedCount_ = 0;
    QRect clip_; // null: the whole image
};

} // namespace zelk
