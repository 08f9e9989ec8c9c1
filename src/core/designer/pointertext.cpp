#include "pointertext.h"

#include "core/canvas/draftspot.h"
#include "core/canvas/draftstyle.h"
#include "core/designer/draftpainter.h"
#include "core/model/draftmodel.h"

namespace zelk {

QString draftPointText(const DraftModel &model, const DraftGeometry &g, int x, int y) {
    const DraftSpot spot = spotAt(g, x, y);
    switch (spot.area) {
    case DraftArea::Threading:
        return QStringLiteral("draad %1 · schacht %2")
            .arg(QString::number(spot.end + 1), QString::number(spot.shaft + 1));
    case DraftArea::TieUp:
        return QStringLiteral("schacht %1 · trapper %2")
            .arg(QString::number(spot.shaft + 1), QString::number(spot.treadle + 1));
    case DraftArea::Treadling:
        return QStringLiteral("inslag %1 · %2 %3")
            .arg(QString::number(spot.pick), g.mode.columnWord(),
                 QString::number(spot.treadle + 1));
    case DraftArea::Drawdown: {
        // Said by the rule the drawdown is painted by.
        const WarpEnd &end = model.draad[spot.end];
        const WeftPick &pick = model.inslag[spot.pick];
        const bool warpUp = endOnTop(model, spot.end, spot.pick);
        return QStringLiteral("draad %1 × inslag %2 · %3 boven · draad %4 over draad %5")
            .arg(QString::number(spot.end + 1), QString::number(spot.pick),
                 warpUp ? QStringLiteral("schering") : QStringLiteral("inslag"),
                 QString::number(warpUp ? end.thread : pick.thread),
                 QString::number(warpUp ? pick.thread : end.thread));
    }
    case DraftArea::None:
        break;
    }
    return {};
}

QString palettePointText(const DraftModel &model, int x, int y) {
    const int thread = paletteThreadAt(x, y);
    if (thread < 0)
        return {};
    const ThreadEntry &entry = model.draadEigensch[thread];
    return QStringLiteral("draad %1 · kleur %2 · dikte %3")
        .arg(thread)
        .arg(entry.colour)
        .arg(entry.thickness);
}

QString noDrawingText(ShownView view) {
    switch (view) {
    case ShownView::Impression:
        return QStringLiteral("Impressie: een klik in het weefsel tekent niet; teken in Standaard "
                              "of Zwart-Wit.");
    case ShownView::BackSide:
        return QStringLiteral("Achterzijde: een klik in het weefsel tekent niet; teken in "
                              "Standaard of Zwart-Wit.");
    default:
        break;
    }
    return {};
}

} // namespace zelk
