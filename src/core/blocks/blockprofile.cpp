#include "blockprofile.h"

#include <QCoreApplication>
#include <algorithm>

namespace zelk {

namespace {

const char *const noEnds = QT_TRANSLATE_NOOP(
    "BlockProfile",
    "Het profiel heeft geen ingeregen draden: rijg elk blok in op zijn schacht (A op schacht 1, "
    "B op schacht 2, …).");
const char *const noPicks = QT_TRANSLATE_NOOP(
    "BlockProfile",
    "Het profiel heeft geen inslagen: trap de bloktrappers in de volgorde waarin de blokken "
    "patroon weven.");
const char *const twoFeet = QT_TRANSLATE_NOOP(
    "BlockProfile", "Inslag %1 van het profiel trapt %2 trappers tegelijk; bij het vervangen "
                    "weeft een inslag de blokken van één bloktrapper.");

std::vector<ProfileEnd> profileEnds(const DraftModel &model, const Settings &settings) {
    std::vector<ProfileEnd> ends;
    const int last = std::min(settings.aantaldraden, warpPositions);
    for (int end = 0; end < last; ++end)
        if (model.draad[end].thread != 0)
            ends.push_back({model.draad[end].shaft, model.draad[end].thread});
    return ends;
}

} // namespace

std::vector<int> BlockProfile::patternBlocks(int treadle) const {
    std::vector<int> blocksOn;
    for (int block = 0; block < blocks; ++block)
        if (weavesPattern(treadle, block))
            blocksOn.push_back(block);
    return blocksOn;
}

Outcome<BlockProfile> readBlockProfile(const DraftModel &model, const Settings &settings) {
    BlockProfile profile;
    profile.ends = profileEnds(model, settings);
    if (profile.ends.empty())
        return Outcome<BlockProfile>::refused(QCoreApplication::translate("BlockProfile", noEnds));
    const int last = std::min(settings.aantalinslagen, lastPick);
    for (int pick = 1; pick <= last; ++pick) {
        const WeftPick &weft = model.inslag[pick];
        if (weft.thread == 0 || weft.treadles == 0)
            continue;
        if (soleTreadle(weft.treadles) < 0)
            return Outcome<BlockProfile>::refused(
                QCoreApplication::translate("BlockProfile", twoFeet)
                    .arg(pick)
                    .arg(std::popcount(weft.treadles)));
        profile.picks.push_back({soleTreadle(weft.treadles), weft.thread});
    }
    if (profile.picks.empty())
        return Outcome<BlockProfile>::refused(QCoreApplication::translate("BlockProfile", noPicks));
    for (const ProfileEnd &end : profile.ends)
        profile.blocks = std::max(profile.blocks, end.block + 1);
    for (const ProfilePick &pick : profile.picks)
        profile.treadles = std::max(profile.treadles, pick.treadle + 1);
    profile.pattern.assign(profile.treadles, std::vector<bool>(profile.blocks, false));
    for (int treadle = 0; treadle < profile.treadles; ++treadle)
        for (int block = 0; block < profile.blocks; ++block)
            profile.pattern[treadle][block] = model.trapper[block + 1][treadle];
    return Outcome<BlockProfile>::done(std::move(profile));
}

} // namespace zelk
