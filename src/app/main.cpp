#include "designer/patroonvormer.h"
#include "designer/patroonvormerwindow.h"
#include "designer/qtdialogs.h"
#include "model/draftmodel.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Where the values the program remembers are kept.
    QApplication::setOrganizationName(QStringLiteral("zelk"));
    const QSize size = QGuiApplication::primaryScreen()->size();

    zelk::QtDialogs dialogs;
    zelk::Patroonvormer designer(zelk::startupModel(), {size.width(), size.height()}, dialogs,
                                 app.palette().color(QPalette::Window).rgb());
    zelk::PatroonvormerWindow window(designer);
    dialogs.setOwner(&window);
    window.move(0, 0);
    window.show();
    return app.exec();
}
