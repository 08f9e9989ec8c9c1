#pragma once

#include <QString>

namespace zelk {

class Dialogs;

// What the program tried to do with a file the weaver chose.
enum class FileAction { Read, Write };

// The one place where a reader's or writer's errorString(), which names the file and says why,
// becomes what the weaver reads. A failed read adds that the draft stayed as it was. Always
// false, so that a command can end with it.
bool showFileFailure(Dialogs &dialogs, FileAction action, const QString &errorString);

} // namespace zelk
