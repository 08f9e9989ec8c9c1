#include "loomplanpart.h"

namespace zelk {

namespace {

QString endsText(int ends, const std::optional<YarnInputs> &yarn, double metres) {
    const QString text = QStringLiteral("%1 draden").arg(ends);
    return yarn ? text + QStringLiteral(", %1 m").arg(yarnNumber(metres, 1)) : text;
}

} // namespace

QStringList loomPlanPart(const DraftModel &model, int ends, const LoomPlanInfo &info) {
    const YarnCalculation yarn = calculateYarn(model, ends, 0, info.yarn.value_or(YarnInputs{}));
    QStringList lines{QStringLiteral("Scheerbrief:")};
    for (const YarnRow &row : yarn.rows)
        if (row.ends > 0)
            lines << QStringLiteral("draad %1: ").arg(row.thread) +
                         endsText(row.ends, info.yarn, row.warpMetres);
    lines << QStringLiteral("totaal: ") +
                 endsText(yarn.total.ends, info.yarn, yarn.total.warpMetres);
    if (!info.sleying.isEmpty())
        lines << QString() << info.sleying;
    return lines;
}

} // namespace zelk
