#include "core/designer/patroonvormer.h"
#include "core/designer/recoverycopy.h"
#include "core/files/savefile.h"
#include "core/model/draftmodel.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/designer/qtdialogs.h"
#include "ui/designer/startup.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>

int main(int argc, char *argv[]) {
    zelk::letOversizedWritesFail();
    if (const std::optional<int> answered = zelk::answerWithoutDisplay(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    // Where the values the program remembers are kept.
    QApplication::setOrganizationName(QStringLiteral("zelk"));
    zelk::setUpApplication(app);
    const zelk::CommandLine commandLine =
        zelk::readCommandLine(zelk::commandLineArguments(argc, argv));
    if (commandLine.exitCode)
        return zelk::answerOnTerminal(commandLine);
    // The window refines this once it knows its frame.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const zelk::ScreenSize room = zelk::roomInside(available.width(), available.height(), 0, 0);

    zelk::QtDialogs dialogs;
    zelk::Patroonvormer designer(zelk::startupModel(), room, dialogs,
                                 app.palette().color(QPalette::Window).rgb());
    zelk::PatroonvormerWindow window(designer);
    dialogs.setOwner(&window);
    // From here on, a draft with unsaved changes survives a crash: also one taken back from a
    // crashed run, and the changes the file named on the command line brings.
    zelk::RecoveryCopy recovery(designer, zelk::RecoveryCopy::standardFolder());
    zelk::startDesigner(window, designer, commandLine.fileName, &recovery);
    return app.exec();
}
