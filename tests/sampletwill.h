#pragma once

#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QString>

namespace zelk {

// A twill on six shafts and treadles, 40 ends and 30 picks in two colours: every part a file
// carries differs from the start-up draft.
inline const Settings sampleSettings{
    .aantalschachten = 6, .aantaltrappers = 6, .aantaldraden = 40, .vakgr = 12};

// Ties treadle t to shafts t and t + 1 of four, as a 2/2 twill is tied.
inline void tieTwill22(TieUp &trapper) {
    for (int t = 0; t < 4; ++t) {
        trapper[t + 1][t] = true;
        trapper[(t + 1) % 4 + 1][t] = true;
    }
}

inline DraftModel sampleTwill(const QString &weft, const QString &weftShade) {
    DraftModel m = startupModel();
    m.draadEigensch[1] = {QStringLiteral("#1e90ff"), 6, QStringLiteral("#0f487f")};
    m.draadEigensch[2] = {weft, 3, weftShade};
    m.trapper = {};
    for (int t = 0; t < 6; ++t)
        for (int s = t; s < t + 3; ++s)
            m.trapper[1 + s % 6][t] = true;
    for (int e = 0; e < sampleSettings.aantaldraden; ++e)
        m.draad[e] = {1 + (e / 4) % 2, e % 6};
    for (int k = 1; k <= 30; ++k)
        m.inslag[k] = {2 - (k / 3) % 2, treadleBit((k - 1) % 6)};
    return m;
}

} // namespace zelk
