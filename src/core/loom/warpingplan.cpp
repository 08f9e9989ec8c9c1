#include "warpingplan.h"

#include <QCoreApplication>
#include <algorithm>

namespace zelk {

namespace {

// A repeat longer than this many runs is no help on the warping board.
constexpr int longestRepeat = 64;

std::vector<ColourGroup> runsOf(const DraftModel &model, int ends) {
    std::vector<ColourGroup> runs;
    for (int end = 0; end < std::clamp(ends, 0, warpPositions); ++end) {
        const int thread = model.draad[std::size_t(end)].thread;
        if (thread == 0)
            continue;
        if (!runs.empty() && runs.back().thread == thread)
            ++runs.back().count;
        else
            runs.push_back({1, thread});
    }
    return runs;
}

// How often the `period` runs from `start` follow each other at once.
int repeatsAt(const std::vector<ColourGroup> &runs, std::size_t start, std::size_t period) {
    int times = 1;
    while (start + (times + 1) * period <= runs.size() &&
           std::equal(runs.begin() + std::ptrdiff_t(start),
                      runs.begin() + std::ptrdiff_t(start + period),
                      runs.begin() + std::ptrdiff_t(start + times * period)))
        ++times;
    return times;
}

QString runText(const ColourGroup &run) {
    return QCoreApplication::translate("WarpingPlan", "%1 × draad %2")
        .arg(run.count)
        .arg(run.thread);
}

QString metresText(double metres) {
    return QStringLiteral("%1 m").arg(yarnNumber(metres, 1));
}

} // namespace

std::vector<WarpGroup> groupRuns(const std::vector<ColourGroup> &runs) {
    std::vector<WarpGroup> groups;
    std::size_t i = 0;
    while (i < runs.size()) {
        std::size_t bestPeriod = 1;
        int bestTimes = 1;
        const std::size_t room = std::min<std::size_t>((runs.size() - i) / 2, longestRepeat);
        for (std::size_t period = 1; period <= room; ++period) {
            const int times = repeatsAt(runs, i, period);
            if (times > 1 && period * std::size_t(times) > bestPeriod * std::size_t(bestTimes)) {
                bestPeriod = period;
                bestTimes = times;
            }
        }
        const auto first = runs.begin() + std::ptrdiff_t(i);
        if (bestTimes > 1)
            groups.push_back({bestTimes, {first, first + std::ptrdiff_t(bestPeriod)}});
        else if (!groups.empty() && groups.back().times == 1)
            groups.back().runs.push_back(*first);
        else
            groups.push_back({1, {*first}});
        i += bestPeriod * std::size_t(bestTimes);
    }
    return groups;
}

WarpingPlan warpingPlan(const DraftModel &model, int ends, const YarnInputs &inputs) {
    WarpingPlan plan;
    plan.order = groupRuns(runsOf(model, ends));
    const YarnCalculation yarn = calculateYarn(model, ends, 0, inputs);
    for (const YarnRow &row : yarn.rows)
        if (row.ends > 0)
            plan.threads.push_back({row.thread, row.ends, row.warpMetres});
    plan.totalEnds = yarn.total.ends;
    plan.totalMetres = yarn.total.warpMetres;
    plan.metresPerEnd = yarn.warpPerEnd;
    return plan;
}

QString WarpingPlan::orderText() const {
    QStringList parts;
    for (const WarpGroup &group : order) {
        QStringList runs;
        for (const ColourGroup &run : group.runs)
            runs << runText(run);
        if (group.times > 1)
            parts << QStringLiteral("%1 × (%2)")
                         .arg(group.times)
                         .arg(runs.join(QStringLiteral(", ")));
        else
            parts << runs;
    }
    return parts.join(QStringLiteral(", "));
}

QStringList WarpingPlan::lines() const {
    QStringList lines{QCoreApplication::translate("WarpingPlan", "Scheerbrief"),
                      QString(),
                      QCoreApplication::translate("WarpingPlan", "Kleurvolgorde:"),
                      orderText().isEmpty()
                          ? QCoreApplication::translate("WarpingPlan", "geen kettingdraden")
                          : orderText(),
                      QString(),
                      QCoreApplication::translate("WarpingPlan", "Per kettingdraad %1")
                          .arg(metresText(metresPerEnd))};
    for (const WarpThread &thread : threads)
        lines << QCoreApplication::translate("WarpingPlan", "draad %1: %2 draden, %3")
                     .arg(thread.thread)
                     .arg(thread.ends)
                     .arg(metresText(thread.metres));
    lines << QCoreApplication::translate("WarpingPlan", "totaal: %1 draden, %2")
                 .arg(totalEnds)
                 .arg(metresText(totalMetres));
    return lines;
}

} // namespace zelk
