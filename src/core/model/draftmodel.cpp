#include "draftmodel.h"

namespace zelk {

DraftModel startupModel() {
    DraftModel m;
    m.draadEigensch[0] = {QLatin1String(emptyThreadColour), 0, std::nullopt};
    for (int k = 1; k < threadCount; ++k)
        m.draadEigensch[k] = {QLatin1String(startThreadColour), startThickness,
                              QString(QLatin1String(startShadeColour))};
    // The straight tie-up: shaft k on treadle k for the ten treadles there can be.
    for (int r = 1; r <= 10; ++r)
        m.trapper[r][r - 1] = true;
    m.actiefdr = 1;
    m.projnaam = QLatin1String(startProjectName);
    return m;
}

} // namespace zelk
