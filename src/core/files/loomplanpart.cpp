#include "loomplanpart.h"

#include <QCoreApplication>

namespace zelk {

namespace {

QString endsText(int ends, const std::optional<YarnInputs> &yarn, double metres) {
    return yarn ? QCoreApplication::translate("LoomPlanPart", "%1 draden, %2 m")
                      .arg(ends)
                      .arg(yarnNumber(metres, 1))
                : QCoreApplication::translate("LoomPlanPart", "%1 draden").arg(ends);
}

} // namespace

QStringList loomPlanPart(const DraftModel &model, int ends, const LoomPlanInfo &info) {
    const YarnCalculation yarn = calculateYarn(model, ends, 0, info.yarn.value_or(YarnInputs{}));
    QStringList lines{QCoreApplication::translate("LoomPlanPart", "Scheerbrief:")};
    for (const YarnRow &row : yarn.rows)
        if (row.ends > 0)
            lines << QCoreApplication::translate("LoomPlanPart", "draad %1: %2")
                         .arg(row.thread)
                         .arg(endsText(row.ends, info.yarn, row.warpMetres));
    lines << QCoreApplication::translate("LoomPlanPart", "totaal: %1")
                 .arg(endsText(yarn.total.ends, info.yarn, yarn.total.warpMetres));
    if (!info.sleying.isEmpty())
        lines << QString() << info.sleying;
    return lines;
}

} // namespace zelk
