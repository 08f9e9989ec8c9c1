#include "sleyingplan.h"

#include "core/model/yarncalculation.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace zelk {

namespace {

// The ends of dent i of n holding `ends` in all: rounded up at each dent's far edge, so the
// fuller dents come first and the order spreads the rest between them.
std::vector<int> spread(int ends, int dents) {
    std::vector<int> order;
    const auto edge = [&](int dent) { return (dent * ends + dents - 1) / dents; };
    for (int dent = 0; dent < dents; ++dent)
        order.push_back(edge(dent + 1) - edge(dent));
    return order;
}

QString joined(const std::vector<int> &numbers) {
    QStringList parts;
    for (const int n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char('-'));
}

} // namespace

std::optional<SleyingPlan> sleyingPlan(double sett, int reed, int ends) {
    const long long endsPer10cm = std::llround(sett * 10);
    if (!(sett > 0) || endsPer10cm <= 0 || endsPer10cm > 100000 || reed <= 0)
        return std::nullopt;
    const int perTen = int(endsPer10cm);
    const int common = std::gcd(perTen, reed);
    SleyingPlan plan;
    plan.sett = perTen / 10.0;
    plan.reed = reed;
    plan.endsInOrder = perTen / common;
    plan.order = spread(plan.endsInOrder, reed / common);
    plan.ends = std::max(ends, 0);
    const int whole = plan.ends / plan.endsInOrder;
    plan.dents = whole * int(plan.order.size());
    // The rest follows the order from its start until its ends are in.
    int rest = plan.ends % plan.endsInOrder;
    for (std::size_t i = 0; rest > 0 && i < plan.order.size(); ++i) {
        const int here = std::min(plan.order[i], rest);
        plan.lastDents.push_back(here);
        rest -= here;
        ++plan.dents;
    }
    plan.widthCm = plan.dents * 10.0 / reed;
    return plan;
}

bool SleyingPlan::even() const {
    return std::adjacent_find(order.begin(), order.end(), std::not_equal_to<>()) == order.end();
}

QString SleyingPlan::orderText() const {
    return joined(order);
}

QStringList SleyingPlan::lines() const {
    QStringList lines{
        QCoreApplication::translate("SleyingPlan", "Rietplan"), QString(),
        QCoreApplication::translate("SleyingPlan",
                                    "Kettingdichtheid %1 draden per cm, riet %2 tanden per 10 cm")
            .arg(yarnNumber(sett, 1))
            .arg(reed),
        QCoreApplication::translate("SleyingPlan",
                                    "Per tand: %1 (%2 draden in %3 tanden, steeds herhaald)")
            .arg(orderText())
            .arg(endsInOrder)
            .arg(order.size())};
    if (!even()) {
        const int most = *std::max_element(order.begin(), order.end());
        const auto full = std::count(order.begin(), order.end(), most);
        lines << QCoreApplication::translate(
                     "SleyingPlan",
                     "Gemiddeld %1 draden per tand: dat komt niet gelijk uit. %2 van de "
                     "%3 tanden krijgen %4 draden, de andere %5, zo gelijk mogelijk "
                     "verdeeld.")
                     .arg(yarnNumber(double(endsInOrder) / double(order.size()), 2))
                     .arg(full)
                     .arg(order.size())
                     .arg(most)
                     .arg(most - 1);
    }
    lines << QCoreApplication::translate("SleyingPlan",
                                         "Breedte in het riet: %1 cm, %2 tanden voor %3 draden")
                 .arg(yarnNumber(widthCm, 1))
                 .arg(dents)
                 .arg(ends);
    if (!lastDents.empty())
        lines << QCoreApplication::translate(
                     "SleyingPlan",
                     "De laatste herhaling is niet vol: de laatste tanden krijgen %1")
                     .arg(joined(lastDents));
    return lines;
}

} // namespace zelk
