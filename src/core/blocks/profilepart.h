#pragma once

#include "core/model/blockweave.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QStringList>

namespace zelk {

// The profile kept with a draft as a part of the printout and the PDF, headed "Profiel:": the
// structure last used with the choices it asks, the block order of the threading and of the
// treadling in the form "Blokvolgorde…" reads ("A4 B2 C"), and the profile's tie-up, which
// block weaves pattern on which block treadle.
QStringList profilePart(const DraftModel &profile, const Settings &settings,
                        const BlockChoices &choices);

} // namespace zelk
