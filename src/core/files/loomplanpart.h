#pragma once

#include "core/model/draftmodel.h"
#include "core/model/settings.h"
#include "core/model/yarncalculation.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace zelk {

// A profile kept with the draft, for the part of its own that closes the printout and the PDF:
// the part's lines, the first its heading, and the profile itself for the PDF's grids.
struct ProfileSheet {
    QStringList lines;
    DraftModel model;
    Settings settings;
};

// What the printout and the PDF of a draft carry for the loom beyond the draft itself. The yarn
// and the sleying are filled in where the weaver's values are at hand; an export from the
// command line has neither. The profile is there when the draft keeps one.
struct LoomPlanInfo {
    std::optional<YarnInputs> yarn; // the yarn window's values: the yarn per thread
    QStringList sleying;            // the sleying plan's lines, where a reed is known
    std::shared_ptr<const ProfileSheet> profile{};
};

// The warping plan as a part of its own, "draad 3: 160 draden" per thread in use among ends 0 to
// ends - 1 (with the yarn they take where the yarn's values are given) and the total, then the
// sleying plan's lines where there are any.
QStringList loomPlanPart(const DraftModel &model, int ends, const LoomPlanInfo &info);

} // namespace zelk
