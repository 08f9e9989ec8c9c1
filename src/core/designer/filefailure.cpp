#include "core/designer/filefailure.h"

#include "core/designer/dialogs.h"
#include <QCoreApplication>

namespace zelk {

namespace {

const char *const draftUnchanged =
    QT_TRANSLATE_NOOP("FileFailure", " Het ontwerp is niet veranderd.");

} // namespace

bool showFileFailure(Dialogs &dialogs, FileAction action, const QString &errorString) {
    dialogs.showError(action == FileAction::Read
                          ? errorString + QCoreApplication::translate("FileFailure", draftUnchanged)
                          : errorString);
    return false;
}

} // namespace zelk
