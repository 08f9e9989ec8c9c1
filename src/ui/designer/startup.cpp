#include "startup.h"

#include "core/designer/draftexport.h"
#include "core/designer/recoverycopy.h"

#include "core/designer/patroonvormer.h"
#include "core/files/filekinds.h"
#include "core/help/helptexts.h"
#include "ui/designer/interfacelanguage.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <vector>

namespace zelk {

void setUpApplication(QCoreApplication &) {
    QCoreApplication::setApplicationName(QStringLiteral("zelk"));
    QCoreApplication::setApplicationVersion(programVersion());
    // A native file dialog speaks the system's language; Qt's own speaks Dutch with us.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Where the values the program remembers are kept, the language chosen among them.
    QCoreApplication::setOrganizationName(QStringLiteral("zelk"));
    installLanguage(chosenLanguage());
}

CommandLine readCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Startup", "+Zelk: ontwerp patronen voor een schaftgetouw met trappers."));
    const QString either = QCoreApplication::translate("Startup", " of ");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("Startup", "bestand"),
                                 QCoreApplication::translate("Startup", "Een %1 om te openen.")
                                     .arg(kindList(opensByName, &FileKind::name, either)),
                                 QCoreApplication::translate("Startup", "[bestand]"));
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QCoreApplication::translate("Startup",
                                    "Zet het bestand (%1) zonder venster om naar <uit>; de "
                                    "extensie van <uit> zegt wat er geschreven wordt: %2.")
            .arg(extensionList(convertsWhole, either),
                 kindList(isExported, &FileKind::name, either)),
        QCoreApplication::translate("Startup", "uit"));
    parser.addOption(exportOption);

    const auto fault = [](const QString &why) {
        return CommandLine{
            {},
            1,
            QCoreApplication::translate("Startup", "zelk: %1\nZie: zelk --help\n").arg(why),
            {}};
    };
    if (!parser.parse(arguments))
        return fault(parser.errorText());
    // A second --export would leave the first unwritten without a word.
    if (parser.values(exportOption).size() > 1)
        return fault(QCoreApplication::translate(
            "Startup", "geef --export één keer: er wordt naar één bestand geschreven."));
    if (parser.isSet(QStringLiteral("help")))
        return {{}, 0, parser.helpText(), {}};
    if (parser.isSet(QStringLiteral("version")))
        return {{}, 0, QStringLiteral("zelk %1\n").arg(programVersion()), {}};
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(exportOption)) {
        if (files.size() != 1)
            return fault(QCoreApplication::translate(
                "Startup", "geef bij --export één bestand om om te zetten."));
        return {QDir::cleanPath(QFileInfo(files.first()).absoluteFilePath()),
                {},
                {},
                QDir::cleanPath(QFileInfo(parser.value(exportOption)).absoluteFilePath())};
    }
    if (files.size() > 1)
        return fault(
            QCoreApplication::translate("Startup", "geef hoogstens één bestand om te openen."));
    if (files.isEmpty())
        return {};
    // The name stays in the draft's file name, which later dialogs start from.
    return {QDir::cleanPath(QFileInfo(files.first()).absoluteFilePath()), {}, {}, {}};
}

int answerOnTerminal(const CommandLine &commandLine) {
    const int code = commandLine.exitCode.value_or(0);
    std::fputs(commandLine.answer.toLocal8Bit().constData(), code == 0 ? stdout : stderr);
    return code;
}

int exportOnTerminal(const CommandLine &commandLine) {
    // A conversion leaves what the program remembers (recent files, folders) as it was.
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    ExportResult result = exportDraft(commandLine.fileName, commandLine.exportTo);
    // Only the file named is what was asked for.
    if (result.written && !QFileInfo::exists(commandLine.exportTo)) {
        result.written = false;
        result.messages << QCoreApplication::translate("Startup", "\"%1\" is niet geschreven.")
                               .arg(commandLine.exportTo);
    }
    for (const QString &message : result.messages)
        std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return result.written ? 0 : 1;
}

namespace {

QtMessageHandler qtHandler = nullptr;

// Standard error of a conversion carries its own Dutch messages: Qt's notes on the platform it
// runs on are left out, its faults are not.
void qtFaultsOnly(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler)
        qtHandler(type, context, message);
}

bool asksForExport(int argc, char **argv) {
    for (int k = 1; k < argc; ++k)
        if (qstrcmp(argv[k], "--export") == 0 || qstrncmp(argv[k], "--export=", 9) == 0)
            return true;
    return false;
}

} // namespace

QStringList commandLineArguments(int argc, char **argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QFile::decodeName(argv[k]);
    return arguments;
}

std::optional<int> answerWithoutDisplay(int argc, char **argv) {
    // A name is read and written under exactly its bytes, or not at all: one the system's
    // encoding cannot carry through a text and back would name another file.
    for (int k = 1; k < argc; ++k) {
        if (QFile::encodeName(QFile::decodeName(argv[k])) != argv[k])
            return answerOnTerminal(
                {{},
                 1,
                 QCoreApplication::translate(
                     "Startup", "zelk: \"%1\" is geen naam in de tekenset van het systeem; "
                                "+Zelk kan een bestand met die naam niet openen of schrijven.\n")
                     .arg(QFile::decodeName(argv[k])),
                 {}});
    }
    // A copy: the application may take its own options out of what it is given.
    int count = argc;
    std::vector<char *> copy(argv, argv + argc + 1);
    if (asksForExport(argc, argv)) {
        // Pictures and PDFs paint text, which takes a platform; this one needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtHandler = qInstallMessageHandler(qtFaultsOnly);
        QGuiApplication gui(count, copy.data());
        setUpApplication(gui);
        const CommandLine commandLine = readCommandLine(commandLineArguments(count, copy.data()));
        if (commandLine.exitCode)
            return answerOnTerminal(commandLine);
        return exportOnTerminal(commandLine);
    }
    QCoreApplication core(count, copy.data());
    setUpApplication(core);
    const CommandLine commandLine = readCommandLine(commandLineArguments(count, copy.data()));
    // A fault may be one of Qt's own window options: the full start knows those.
    if (!commandLine.exitCode || *commandLine.exitCode != 0)
        return std::nullopt;
    return answerOnTerminal(commandLine);
}

void showPlaced(PatroonvormerWindow &window) {
    window.move(window.screen()->availableGeometry().topLeft());
    window.show();
    // A question asked at once comes before the window system shows the window and a window
    // manager frames it: the window would wait behind the question half laid out, its title
    // bar off the screen. A window that is never made active is asked over after a second.
    const auto placed = [&] {
        const QWindow *handle = window.windowHandle();
        return handle && handle->isExposed() && window.isActiveWindow();
    };
    if (!placed()) {
        QEventLoop loop;
        QTimer tick;
        const QDeadlineTimer patience(1000);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (placed() || patience.hasExpired())
                loop.quit();
        });
        tick.start(10);
        loop.exec();
    }
    window.fitToScreen();
    QCoreApplication::processEvents();
}

void startDesigner(PatroonvormerWindow &window, Patroonvormer &designer, const QString &fileName,
                   RecoveryCopy *recovery) {
    // While the window is shown and placed, it takes no edits: a click on the start-up draft
    // would be a change to "nieuw" to ask about before the named file could come in. From then
    // on, until the file is in, the only input is the answer to a question asked over it.
    window.setEnabled(fileName.isEmpty());
    showPlaced(window);
    window.setEnabled(true);
    if (recovery)
        recovery->offerLeftBehind();
    if (fileName.isEmpty())
        return;
    // A draft taken back is the draft in hand: a palette joins it, anything else takes its place
    // only as "Open" would, after the save question.
    if (replacesDraft(fileName) && !designer.maySetAside())
        return;
    designer.openNamedFile(fileName);
}

} // namespace zelk
