#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace zelk {

class Patroonvormer;
class PatroonvormerWindow;
class RecoveryCopy;

// Names the program and puts it in the language chosen, or else the system's: English texts when
// the system speaks English, Dutch ones otherwise; Qt's own (file dialogs, dialog buttons, the
// command line's help) match.
void setUpApplication(QCoreApplication &app);

// What the command line asks of this run.
struct CommandLine {
    QString fileName;            // absolute, with "/"; empty when none is named
    std::optional<int> exitCode; // set when the run ends on the terminal: help, version, a fault
    QString answer;              // what the terminal is told then
    QString exportTo;            // absolute, with "/": where --export writes fileName; else empty
};

CommandLine readCommandLine(const QStringList &arguments);
// The arguments as the system's bytes name files, after the application took its own out.
QStringList commandLineArguments(int argc, char **argv);

// Writes the answer, to standard output for help and version, to standard error for a fault,
// and gives the exit code.
int answerOnTerminal(const CommandLine &commandLine);

// Converts the command line's file to its exportTo name without a window, reporting on standard
// error; the exit code, 0 when written. What the program remembers is left as it was.
int exportOnTerminal(const CommandLine &commandLine);

// Answers --help and --version, and converts with --export, before any window exists, so that
// they need no display; the exit code when answered, empty when the run goes on.
std::optional<int> answerWithoutDisplay(int argc, char **argv);

// Shows the designer window in the corner of the screen's available area and returns once the
// window system shows it and a window manager has framed and placed it.
void showPlaced(PatroonvormerWindow &window);

// Shows the designer window in the corner of the screen's available area, offers the drafts
// that crashed runs left behind (when a recovery copy is given), and opens the file the command
// line named, as "Open" or "WIF importeren" would: after the save question when a draft taken
// back is in hand.
void startDesigner(PatroonvormerWindow &window, Patroonvormer &designer, const QString &fileName,
                   RecoveryCopy *recovery = nullptr);

} // namespace zelk
