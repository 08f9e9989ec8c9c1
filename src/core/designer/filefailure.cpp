#include "core/designer/filefailure.h"

#include "core/designer/dialogs.h"

namespace zelk {

namespace {

const auto draftUnchanged = QStringLiteral(" Het ontwerp is niet veranderd.");

} // namespace

bool showFileFailure(Dialogs &dialogs, FileAction action, const QString &errorString) {
    dialogs.showError(action == FileAction::Read ? errorString + draftUnchanged : errorString);
    return false;
}

} // namespace zelk
