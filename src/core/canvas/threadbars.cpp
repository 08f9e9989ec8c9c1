#include "threadbars.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/draftstyle.h"
#include "core/canvas/rastercanvas.h"

namespace zelk {

// Two columns of ten rows: thread k on the left, thread k + 10 on the right.
static_assert(maxThreads == 20, "the palette shows twenty threads");

void paintThreadBars(RasterCanvas &canvas, const ThreadTable &table, int left) {
    canvas.line(left + 100, 18, left + 100, 313, 12, paletteSeparatorColour);
    canvas.line(left + 200, 18, left + 200, 313, 12, paletteSeparatorColour);
    for (int k = 1; k <= 10; ++k) {
        const int y = 30 * k;
        canvas.line(left + 20, y, left + 90, y, 25, canvasColour(table[k].colour));
        canvas.line(left + 120, y, left + 190, y, 25, canvasColour(table[k + 10].colour));
        canvas.line(left + 100, y - 12, left + 100, y + 13, table[k].thickness,
                    thicknessMarkColour);
        canvas.line(left + 200, y - 12, left + 200, y + 13, table[k + 10].thickness,
                    thicknessMarkColour);
    }
}

} // namespace zelk
