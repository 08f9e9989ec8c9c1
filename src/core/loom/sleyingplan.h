#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zelk {

// "Rietplan": how the ends go through the reed for a sett in a reed. The ends of one repeat
// are spread over its dents as evenly as whole ends allow, the fuller dents first and the
// others between them.
struct SleyingPlan {
    double sett = 0;        // ends per cm
    int reed = 0;           // dents per 10 cm
    std::vector<int> order; // ends per dent over one repeat
    int endsInOrder = 0;
    int ends = 0;  // of the warp
    int dents = 0; // that the warp takes
    double widthCm = 0;
    // The last repeat, where the warp's ends do not fill it: ends per dent of its dents.
    std::vector<int> lastDents;

    bool even() const;
    // "2-2-1-2-1"
    QString orderText() const;
    QStringList lines() const;
};

// Nothing when the sett or the reed is no measure. The sett is taken to a tenth of an end per
// cm, so that the repeat is whole ends in whole dents.
std::optional<SleyingPlan> sleyingPlan(double sett, int reed, int ends);

} // namespace zelk
