// The designer window with a real draft in it, for the README's pictures
// (scripts/readme-screenshots.sh). Argument "impressie" shows the impression view.
#include "core/designer/patroonvormer.h"
#include "core/model/colourstring.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/designer/qtdialogs.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>

namespace {

// A four-shaft point twill in stripes of navy, gold, rust and cream.
zelk::DraftModel demoDraft() {
    zelk::DraftModel m = zelk::startupModel();
    const char *colours[] = {"#203060", "#e0b030", "#b04428", "#f0e6c8"};
    const int thickness[] = {8, 6, 7, 5};
    // Thread numbers start at 1, so colour k belongs to thread k + 1. The shade is derived from
    // the colour, and the result of readColourString is used unchecked: a new colour here must be
    // one it can read.
    for (int k = 0; k < 4; ++k) {
        auto &t = m.draadEigensch[k + 1];
        t.colour = QString::fromLatin1(colours[k]);
        t.thickness = thickness[k];
        t.shade = zelk::shadeColour(*zelk::readColourString(t.colour));
    }
    const int point[] = {0, 1, 2, 3, 2, 1};
    for (int c = 0; c < 150; ++c) {
        // Stripes of 18 ends run navy, gold, navy, cream. End 20 is in stripe 1, so it gets thread
        // 2, on shaft point[2] = 2.
        const int stripe = (c / 18) % 4;
        m.draad[c] = {1 + (stripe == 1 ? 1 : stripe == 3 ? 3 : 0), point[c % 6]};
    }
    for (int p = 1; p <= 150; ++p) {
        // Picks count from 1, hence p - 1. Bands of 12 run rust, cream, gold: pick 13 opens the
        // second with thread 4.
        const int band = ((p - 1) / 12) % 3;
        m.inslag[p] = {band == 0 ? 3 : band == 1 ? 4 : 2, point[(p - 1) % 6]};
    }
    // Clears the startup tie-up, since the loop below only adds ties: two neighbouring rows per
    // column, wrapping from row 4 to row 1.
    for (auto &row : m.trapper)
        row.fill(false);
    for (int t = 0; t < 4; ++t) {
        m.trapper[t + 1][t] = true;
        m.trapper[(t + 1) % 4 + 1][t] = true;
    }
    m.projnaam = QStringLiteral("puntkeper");
    return m;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    zelk::QtDialogs dialogs;
    zelk::Patroonvormer designer(demoDraft(),
                                 zelk::roomInside(available.width(), available.height(), 0, 0),
                                 dialogs, app.palette().color(QPalette::Window).rgb());
    zelk::PatroonvormerWindow window(designer);
    dialogs.setOwner(&window);
    designer.kiesaantallen(); // the first draw shows the tie-up only
    designer.kiesactiefdr(50, 30);
    if (app.arguments().contains(QStringLiteral("impressie")))
        designer.impressie();
    // The designer was changed directly, not through the window, so the window is brought up to
    // date before it is shown.
    window.refreshFromDesigner();
    window.move(available.topLeft());
    window.show();
    return app.exec();
}
