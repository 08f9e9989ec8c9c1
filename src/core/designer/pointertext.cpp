#include "pointertext.h"

#include "core/canvas/draftspot.h"
#include "core/canvas/draftstyle.h"
#include "core/designer/draftpainter.h"
#include "core/model/draftmodel.h"

#include <QCoreApplication>
#include <QStringList>

namespace zelk {

namespace {

// "draad" is an end as well as a thread: the thread is named by its colour's number.
QString threadText(int thread) {
    return thread == 0
               ? QString()
               : QCoreApplication::translate("PointerText", " · kleur draad %1").arg(thread);
}

// Every treadle of a pick that presses more than one: " · trappers 3+5".
QString feetText(const TreadlingMode &mode, Treadles treadles) {
    QStringList numbers;
    forEachTreadle(treadles, [&](int t) { numbers << QString::number(t + 1); });
    if (numbers.size() < 2)
        return {};
    return QStringLiteral(" · %1 %2").arg(mode.shownColumnsWord(), numbers.join(QLatin1Char('+')));
}

QString drawdownText(const DraftModel &model, const DraftGeometry &g, const DraftSpot &spot) {
    // Said by the rule the drawdown is painted by.
    const WarpEnd &end = model.draad[spot.end];
    const WeftPick &pick = model.inslag[spot.pick];
    const bool warpUp = endOnTop(model, spot.end, spot.pick);
    return QCoreApplication::translate(
               "PointerText",
               "draad %1 × inslag %2 · kleur draad %3 · %4 boven, over kleur draad %5")
               .arg(QString::number(spot.end + 1), QString::number(spot.pick),
                    QString::number(warpUp ? end.thread : pick.thread),
                    warpUp ? QCoreApplication::translate("PointerText", "schering")
                           : QCoreApplication::translate("PointerText", "inslag"),
                    QString::number(warpUp ? pick.thread : end.thread)) +
           feetText(g.mode, pick.treadles);
}

} // namespace

QString draftPointText(const DraftModel &model, const DraftGeometry &g, int x, int y) {
    const DraftSpot spot = spotAt(g, x, y);
    switch (spot.area) {
    case DraftArea::Threading:
        return QCoreApplication::translate("PointerText", "draad %1 · schacht %2")
                   .arg(QString::number(spot.end + 1), QString::number(spot.shaft + 1)) +
               threadText(model.draad[spot.end].thread);
    case DraftArea::TieUp:
        return QCoreApplication::translate("PointerText", "schacht %1 · trapper %2")
            .arg(QString::number(spot.shaft + 1), QString::number(spot.treadle + 1));
    case DraftArea::Treadling:
        return QCoreApplication::translate("PointerText", "inslag %1 · %2 %3")
                   .arg(QString::number(spot.pick), g.mode.shownColumnWord(),
                        QString::number(spot.treadle + 1)) +
               feetText(g.mode, model.inslag[spot.pick].treadles) +
               threadText(model.inslag[spot.pick].thread);
    case DraftArea::Drawdown:
        return drawdownText(model, g, spot);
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
    return QCoreApplication::translate("PointerText", "draad %1 · kleur %2 · dikte %3")
        .arg(thread)
        .arg(entry.colour)
        .arg(entry.thickness);
}

QString noDrawingText(ShownView view) {
    switch (view) {
    case ShownView::Impression:
        return QCoreApplication::translate(
            "PointerText", "Impressie: een klik in het weefsel tekent niet; teken in Standaard "
                           "of Zwart-Wit.");
    case ShownView::BackSide:
        return QCoreApplication::translate(
            "PointerText", "Achterzijde: een klik in het weefsel tekent niet; teken in "
                           "Standaard of Zwart-Wit.");
    default:
        break;
    }
    return {};
}

} // namespace zelk
