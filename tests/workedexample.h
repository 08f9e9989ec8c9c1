#pragma once

#include "core/model/draftmodel.h"

#include <QString>

namespace zelk {

// 4 shafts and 4 treadles, ends A on shafts 1 2 3 4 1 2 _ 4, picks B B A B B B B on treadles
// 1 2 3 4 1 2 3, a straight tie-up where treadle 2 also lifts shaft 1.
inline DraftModel workedExample() {
    DraftModel m = startupModel();
    m.projnaam = QStringLiteral("test.");
    const int shafts[] = {1, 2, 3, 4, 1, 2, 0, 4};
    for (int p = 0; p < 8; ++p)
        m.draad[p] = shafts[p] ? WarpEnd{1, shafts[p] - 1} : WarpEnd{0, 0};
    const WeftPick picks[] = {{2, treadleBit(0)}, {2, treadleBit(1)}, {1, treadleBit(2)},
                              {2, treadleBit(3)}, {2, treadleBit(0)}, {2, treadleBit(1)},
                              {2, treadleBit(2)}};
    for (int k = 0; k < 7; ++k)
        m.inslag[k + 1] = picks[k];
    m.trapper[1][1] = true;
    m.draadEigensch[1].colour = QStringLiteral("#ff0000");
    m.draadEigensch[1].thickness = 3;
    return m;
}

} // namespace zelk
