#pragma once

#include <QString>

namespace zelk {

struct DraftGeometry;
struct DraftModel;
enum class ShownView;

// What the status bar says about the cell under the pointer on the draft canvas: end, pick,
// shaft or treadle, and in the drawdown which thread lies on top. Empty where no cell lies.
QString draftPointText(const DraftModel &model, const DraftGeometry &g, int x, int y);

// What the status bar says over the draft canvas where a view takes no clicks in the cloth: the
// impression and the back side. Empty where the view is drawn in.
QString noDrawingText(ShownView view);

// The same over the thread palette: the thread's number, colour and thickness.
QString palettePointText(const DraftModel &model, int x, int y);

} // namespace zelk
