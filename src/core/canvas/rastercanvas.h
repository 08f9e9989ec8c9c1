#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace zelk {

// A picture that drawing operations paint into and that stays as painted until
// something is painted over it. A widget shows it; nothing here knows about widgets.
//
// Drawing speaks of the whole picture, but the pixels held may be only some windows onto it
// (panes): a picture far larger than the screen costs the memory of what is shown. Outside
// the panes drawing touches nothing, and a pane moved onto another part is painted again by
// whoever paints the picture. A few thin strips can be kept whole besides (see keep()).
class RasterCanvas {
  public:
    RasterCanvas(int width, int height, QRgb background);

    // The size of the whole picture.
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    // The pixels held: the whole picture, or the panes side by side as laid out.
    const QImage &image() const { return image_; }
    // A pixel of the whole picture; background where no pane shows it.
    QRgb pixel(int x, int y) const;

    // A part of the picture (source) shown with its top left at `at` in image().
    struct Pane {
        QRect source;
        QPoint at;
        bool operator==(const Pane &) const = default;
    };
    // Holds only the panes, in an image of imageSize, and keeps the strips whole. Everything
    // becomes background: the caller paints the panes.
    void setPanes(QSize size, QSize imageSize, std::span<const Pane> panes,
                  std::span<const QRect> kept = {});
    std::span<const Pane> panes() const { return {panes_.data(), paneCount_}; }
    // Whether the picture is held whole, as one pane at the origin.
    bool whole() const { return paneCount_ == 1 && !keptCount_ && panes_[0].at.isNull(); }
    // Shows another part of the same size in pane i. The pixels still shown move along; the part
    // of the picture newly shown is returned, for the caller to paint.
    QRegion movePane(std::size_t i, QPoint sourceTopLeft);
    // After painting `area` into the panes again, puts back what the kept strips hold there.
    void restoreKept(const QRect &area);
    // The panes were painted over all of `area`, and every kept strip inside it holds nothing
    // that painting again would not give: its pixels are let go until something is drawn into it.
    // A strip the length of a large draft then costs nothing until a mark is made in it.
    void forgetKept(const QRect &area);
    // Which pixels drawing reaches: panes and kept strips (the default), or one kind alone.
    enum class Reach { All, Panes, Kept };
    std::span<const QRect> keptStrips() const { return {keptAreas_.data(), keptCount_}; }
    // The pixels kept of strip i, its top left at the strip's; null while nothing was drawn
    // into it since it was made or let go.
    const QImage &keptPixels(std::size_t i) const { return keptImages_[i]; }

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

    // While one lives, drawing reaches only the pixels of `reach`, and once a clip is set only
    // those inside it: a part of the picture is painted again exactly as a whole repaint would
    // paint it there. When it ends, drawing reaches as far as it did before.
    class Limit {
      public:
        [[nodiscard]] explicit Limit(RasterCanvas &canvas, Reach reach = Reach::All);
        [[nodiscard]] Limit(RasterCanvas &canvas, const QRect &clip, Reach reach = Reach::All);
        ~Limit();
        Limit(const Limit &) = delete;
        Limit &operator=(const Limit &) = delete;

        // From now on drawing touches only the pixels inside `clip`.
        void clip(const QRect &clip) { canvas_.setClip(clip); }

      private:
        RasterCanvas &canvas_;
        // What the canvas reached before.
        Reach reach_;
        QRect clip_;
    };
    // Where drawing can touch: a rectangle around the pixels held inside the clip.
    QRect bounds() const { return bounds_; }
    // Whether a drawing inside `area` would touch nothing.
    bool clippedAway(const QRect &area) const;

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
    // Pixels that moved within the image since the last call, already shown before they moved:
    // a widget can move what it shows instead of painting it again.
    struct Move {
        QRect area; // the pane they moved in, which they leave where they move out of it
        QPoint by;
    };
    std::vector<Move> takeMoves() { return std::exchange(moves_, {}); }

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
        // Forgets the rectangles that lie wholly inside area.
        void removeInside(const QRect &area);
        bool intersects(const QRect &area) const;
        const QRect *begin() const { return rects_.data(); }
        const QRect *end() const { return rects_.data() + count_; }

      private:
        std::array<QRect, 32> rects_;
        std::size_t capacity_;
        std::size_t count_ = 0;
        std::size_t last_ = 0; // the rectangle the last area went into
    };

    // Pixels held for a part of the picture: a pane of image_, or a kept strip's own image.
    struct Window {
        QRect area;    // of the picture, inside the clip
        QPoint offset; // from the picture to the image
        int kept;      // the kept strip's number, or -1 for a pane of image_
        bool shown() const { return kept < 0; }
    };
    // Indices, not pointers: a canvas is copied and moved as a value.
    QImage &windowImage() { return window_.kept < 0 ? image_ : keptImages_[window_.kept]; }
    // Calls draw with window_ set to each window whose pixels `reach` may touch.
    template <typename Draw>
    void eachWindow(int x0, int y0, int x1, int y1, Draw &&draw);
    // Works out the windows again after the panes, the clip or the reach changed.
    void findWindows();
    // Set and put back by a Limit alone, so that no caller leaves them behind.
    void setClip(const QRect &clip);
    void setReach(Reach reach);
    void fillSpan(int x0, int y0, int x1, int y1, QRgb colour); // inclusive corners, clipped
    void rectIn(int x0, int y0, int x1, int y1, QRgb fill, QRgb outline);
    void touch(const QRect &area);
    // Every pixel `colour`: where the canvas is that colour already, it stays untouched.
    void ground(QRgb colour);
    // Every pixel `colour`, painted and handed over whole, with nothing left inked.
    void groundAll(QRgb colour);
    // The same as ground(), inside one pane of the image alone.
    void groundPane(const QRect &inImage);
    // Every kept strip `colour`, the strips whose pixels are not had too.
    void groundKept(QRgb colour);
    // Has the pixels of kept strip i, one colour as the strip reads, before it is drawn into;
    // false when there is no memory for them.
    bool holdKept(std::size_t i);
    // The pane whose source the clip is, when drawing reaches only the panes; else null.
    const Pane *paneClipped() const;
    void singlePane(int width, int height);

    QImage image_;
    QSize size_;
    std::array<Pane, 4> panes_{};
    std::size_t paneCount_ = 1;
    std::array<QRect, 2> keptAreas_{};
    std::array<QImage, 2> keptImages_{};
    std::size_t keptCount_ = 0;
    QRgb keptGround_ = 0; // what the kept strips whose pixels are not had read as
    Reach reach_ = Reach::All;
    std::array<Window, 6> windows_{};
    std::size_t windowCount_ = 0;
    QRect bounds_;
    Window window_{}; // the one being drawn into
    QRgb background_;
    Rects changed_{8};
    // Since the whole canvas was last one colour, `ground_`: everywhere outside these rectangles
    // it still is. A full draw then clears only what the last one painted, and hands over only
    // that and what it paints itself.
    Rects inked_{16}; // more than changed_: a full draw's grid lines each take one
    QRgb ground_ = 0;
    QRect clip_; // null: the whole image
    std::vector<Move> moves_;
    int batching_ = 0;
    QRect batched_; // what the batches alive have painted
};

} // namespace zelk
