#include "startup.h"

#include "designer/recoverycopy.h"

#include "designer/patroonvormer.h"
#include "designer/patroonvormerwindow.h"
#include "files/draftfile.h"
#include "help/helptexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <cstdio>
#include <vector>

namespace zelk {

namespace {

// Texts of the file dialog that Qt's Dutch catalogue lacks: the type column's names.
class FileTypeNames : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(sourceText, "Folder") == 0)
            return QStringLiteral("Map");
        if (qstrcmp(sourceText, "Drive") == 0)
            return QStringLiteral("Station");
        if (qstrcmp(sourceText, "File") == 0)
            return QStringLiteral("Bestand");
        if (qstrcmp(sourceText, "Unknown") == 0)
            return QStringLiteral("Onbekend");
        return {};
    }
};

} // namespace

void setUpApplication(QCoreApplication &app) {
    QCoreApplication::setApplicationName(QStringLiteral("zelk"));
    QCoreApplication::setApplicationVersion(programVersion());
    // A native file dialog speaks the system's language; Qt's own speaks Dutch with us.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Dates, sizes and file type names in the file dialog follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_nl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    // Asked first, as the last one installed.
    QCoreApplication::installTranslator(new FileTypeNames(&app));
}

CommandLine readCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("+Zelk: ontwerp patronen voor een schaftgetouw met trappers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("bestand"),
        QStringLiteral("Een patroonfile (.kzpp), kleurpalet (.kzpk) of WIF bestand (.wif) om "
                       "te openen."),
        QStringLiteral("[bestand]"));

    const auto fault = [](const QString &why) {
        return CommandLine{{}, 1, QStringLiteral("zelk: %1\nZie: zelk --help\n").arg(why)};
    };
    if (!parser.parse(arguments))
        return fault(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        return {{}, 0, parser.helpText()};
    if (parser.isSet(QStringLiteral("version")))
        return {{}, 0, QStringLiteral("zelk %1\n").arg(programVersion())};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return fault(QStringLiteral("geef hoogstens één bestand om te openen."));
    if (files.isEmpty())
        return {};
    // The name stays in the draft's file name, which later dialogs start from.
    return {QDir::cleanPath(QFileInfo(files.first()).absoluteFilePath()), {}, {}};
}

int answerOnTerminal(const CommandLine &commandLine) {
    const int code = commandLine.exitCode.value_or(0);
    std::fputs(commandLine.answer.toLocal8Bit().constData(), code == 0 ? stdout : stderr);
    return code;
}

std::optional<int> answerWithoutDisplay(int argc, char **argv) {
    // A copy: the application may take its own options out of what it is given.
    int count = argc;
    std::vector<char *> copy(argv, argv + argc + 1);
    QCoreApplication core(count, copy.data());
    setUpApplication(core);
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());
    // A fault may be one of Qt's own window options: the full start knows those.
    if (!commandLine.exitCode || *commandLine.exitCode != 0)
        return std::nullopt;
    return answerOnTerminal(commandLine);
}

void startDesigner(PatroonvormerWindow &window, Patroonvormer &designer, const QString &fileName,
                   RecoveryCopy *recovery) {
    window.move(window.screen()->availableGeometry().topLeft());
    window.show();
    if (recovery && recovery->offerLeftBehind())
        window.refreshFromDesigner();
    if (fileName.isEmpty())
        return;
    // A draft taken back is the draft in hand: a palette joins it, anything else takes its place
    // only as "Open" would, after the save question.
    if (!fileName.endsWith(paletteExtension) && !designer.maySetAside())
        return;
    designer.openNamedFile(fileName);
    window.refreshFromDesigner();
}

} // namespace zelk
