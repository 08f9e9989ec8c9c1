#include "threadbars.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/draftstyle.h"
#include "core/canvas/numberpicture.h"
#include "core/canvas/rastercanvas.h"

namespace zelk {

namespace {

// The thread's number at the start of its bar, dark on a light colour and light on a dark one:
// a colour order such as "4×3 2×7" names threads by these numbers.
void barNumber(RasterCanvas &canvas, int thread, int x, int y, QRgb colour) {
    const int light = 299 * qRed(colour) + 587 * qGreen(colour) + 114 * qBlue(colour);
    const QImage &number = numberPicture(thread, light > 128000 ? namedBlack : namedWhite);
    canvas.picture(x, y - numberHeight / 2, number);
}

} // namespace

// Two columns of ten rows: thread k on the left, thread k + 10 on the right.
static_assert(maxThreads == 20, "the palette shows twenty threads");

void paintThreadBars(RasterCanvas &canvas, const ThreadTable &table, int left) {
    canvas.line(left + 100, 18, left + 100, 313, 12, paletteSeparatorColour);
    canvas.line(left + 200, 18, left + 200, 313, 12, paletteSeparatorColour);
    for (int k = 1; k <= 10; ++k) {
        const int y = 30 * k;
        const QRgb colour = canvasColour(table[k].colour);
        const QRgb colour10 = canvasColour(table[k + 10].colour);
        canvas.line(left + 20, y, left + 90, y, 25, colour);
        canvas.line(left + 120, y, left + 190, y, 25, colour10);
        barNumber(canvas, k, left + 23, y, colour);
        barNumber(canvas, k + 10, left + 123, y, colour10);
        canvas.line(left + 100, y - 12, left + 100, y + 13, table[k].thickness,
                    thicknessMarkColour);
        canvas.line(left + 200, y - 12, left + 200, y + 13, table[k + 10].thickness,
                    thicknessMarkColour);
    }
}

} // namespace zelk
