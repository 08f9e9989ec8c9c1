#pragma once

#include <vector>

namespace zelk {

class RasterCanvas;
struct DraftModel;

// Where the ends and picks lie in the impression: each takes its thread's thickness plus one
// pixel, from x = 10 and y = 10, until a band reaches the canvas's edge or the array ends.
struct ImpressionBands {
    static ImpressionBands of(const DraftModel &model, int breed, int hoog);

    std::vector<int> SchBre;  // SchBre[i] and SchBre[i + 1] are the edges of end i
    std::vector<int> InslBre; // InslBre[j] and InslBre[j + 1] are the edges of weft slot j
    int drtel = 0;
    int insltel = 0;
};

// The woven cloth alone, every thread as wide as it is thick: its front (the standard view's
// top-thread rule) or its back (that rule inverted, not mirrored). A picture only: it keeps
// nothing and changes no data.
class ImpressionView {
  public:
    ImpressionView(const DraftModel &model, RasterCanvas &canvas)
        : model_(model), canvas_(canvas) {}

    void impressie() { paint(false); }
    void achterkant() { paint(true); }

  private:
    void paint(bool backSide);

    const DraftModel &model_;
    RasterCanvas &canvas_;
};

} // namespace zelk
