#include "floatcheck.h"

#include "core/canvas/draftgeometry.h"
#include "core/canvas/rastercanvas.h"
#include "core/model/draftmodel.h"
#include "core/views/drawdownpainter.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace zelk {

namespace {

// Collects the runs of one thread over the crossings `from` to `to`: it floats where `onTop(i)`,
// and where `isThread(i)` is false no thread crosses, so a run passes over without counting.
template <typename IsThread, typename OnTop>
void collectRuns(std::vector<FloatRun> &runs, int thread, int from, int to, IsThread isThread,
                 OnTop onTop) {
    FloatRun run{thread, 0, 0, 0};
    for (int i = from; i <= to; ++i) {
        if (!isThread(i))
            continue;
        if (!onTop(i)) {
            if (run.length > 0)
                runs.push_back(run);
            run.length = 0;
            continue;
        }
        if (run.length == 0)
            run.first = i;
        run.last = i;
        ++run.length;
    }
    if (run.length > 0)
        runs.push_back(run);
}

std::optional<FloatRun> longest(const std::vector<FloatRun> &runs) {
    const auto it = std::max_element(
        runs.begin(), runs.end(), [](const auto &a, const auto &b) { return a.length < b.length; });
    return it == runs.end() ? std::nullopt : std::optional<FloatRun>(*it);
}

QString place(const char *one, int first, int last) {
    const QString name = QCoreApplication::translate("FloatCheck", one);
    return first == last ? QStringLiteral("%1 %2").arg(name).arg(first)
                         : QCoreApplication::translate("FloatCheck", "%1 %2 tot en met %3")
                               .arg(name)
                               .arg(first)
                               .arg(last);
}

QString count(int n, const char *one, const char *more) {
    return QStringLiteral("%1 %2").arg(n).arg(
        QCoreApplication::translate("FloatCheck", n == 1 ? one : more));
}

} // namespace

std::optional<FloatRun> FloatReport::longestWarp() const {
    return longest(warp);
}

std::optional<FloatRun> FloatReport::longestWeft() const {
    return longest(weft);
}

FloatReport findFloats(const DraftModel &model, int ends, int picks) {
    ends = std::clamp(ends, 0, warpPositions);
    picks = std::clamp(picks, 0, lastPick);
    const auto isEnd = [&](int c) { return model.draad[c].thread != 0; };
    const auto isPick = [&](int p) { return model.inslag[p].thread != 0; };
    // The tie-up rows each pick's treadles lift together, bit r for row r, worked out once: a
    // large draft has millions of crossings.
    static_assert(tieUpRows <= 64, "a pick's lifted rows are the bits of one 64-bit word");
    std::vector<std::uint64_t> lifted(std::size_t(picks) + 1, 0);
    for (int p = 1; p <= picks; ++p)
        for (int row = 0; row < tieUpRows; ++row)
            if (lifts(model.trapper, row, model.inslag[p].treadles))
                lifted[std::size_t(p)] |= std::uint64_t(1) << row;
    const auto onTop = [&](int c, int p) {
        const int row = model.draad[c].shaft + 1;
        return row >= 0 && row < tieUpRows && (lifted[std::size_t(p)] >> row & 1) != 0;
    };
    FloatReport report;
    for (int c = 0; c < ends; ++c)
        if (isEnd(c))
            collectRuns(report.warp, c, 1, picks, isPick, [&](int p) { return onTop(c, p); });
    for (int p = 1; p <= picks; ++p)
        if (isPick(p))
            collectRuns(report.weft, p, 0, ends - 1, isEnd, [&](int c) { return !onTop(c, p); });
    return report;
}

FloatReport paintFloats(const DraftModel &model, const DraftGeometry &g, RasterCanvas &canvas,
                        int limit) {
    FloatReport report = findFloats(model, g.ends, g.shownPicks);
    markFloats(report, g, canvas, limit);
    return report;
}

void markFloats(const FloatReport &report, const DraftGeometry &g, RasterCanvas &canvas,
                int limit) {
    const int v = g.cell;
    // The band lies inside the cell's outline and always covers its centre pixel.
    const int width = std::max(1, v / 3);
    const int offset = 1 + (v - 1 - width) / 2;
    const auto cellX = [&](int c) { return g.XminSchacht + c * v; };
    const auto cellY = [&](int p) { return g.YminInslag + (p - 1) * v; };
    // Only the runs of the ends and picks whose cells reach the pixels drawing can touch: a
    // large draft has a million floats, a pane shows few. The runs come in order of their end
    // or pick, as findFloats gives them.
    const QRect reach = canvas.bounds();
    const auto [firstEnd, lastEnd] =
        cellsWithin(g.XminSchacht, v, reach.left(), reach.right(), 0, warpPositions - 1);
    const auto [firstRow, lastRow] =
        cellsWithin(g.YminInslag, v, reach.top(), reach.bottom(), 0, weftSlots - 2);
    const auto runsOf = [](const std::vector<FloatRun> &runs, int first, int last) {
        const auto before = [](const FloatRun &run, int thread) { return run.thread < thread; };
        const auto begin = std::lower_bound(runs.begin(), runs.end(), first, before);
        const auto end = std::lower_bound(begin, runs.end(), last + 1, before);
        return std::pair{begin, end};
    };
    const auto [warpBegin, warpEnd] = runsOf(report.warp, firstEnd, lastEnd);
    for (auto it = warpBegin; it != warpEnd; ++it) {
        const FloatRun &run = *it;
        if (run.length <= limit)
            continue;
        const int x = cellX(run.thread) + offset;
        canvas.fill(x, cellY(run.first) + 1, x + width - 1, cellY(run.last) + v - 1,
                    warpFloatColour);
    }
    const auto [weftBegin, weftEnd] = runsOf(report.weft, firstRow + 1, lastRow + 1);
    for (auto it = weftBegin; it != weftEnd; ++it) {
        const FloatRun &run = *it;
        if (run.length <= limit)
            continue;
        const int y = cellY(run.thread) + offset;
        canvas.fill(cellX(run.first) + 1, y, cellX(run.last) + v - 1, y + width - 1,
                    weftFloatColour);
    }
}

QString floatSummary(const FloatReport &report, int limit) {
    const auto longer = [limit](const std::vector<FloatRun> &runs) {
        return int(std::count_if(runs.begin(), runs.end(),
                                 [limit](const FloatRun &run) { return run.length > limit; }));
    };
    QStringList lines;
    lines << QCoreApplication::translate(
                 "FloatCheck", "Langer dan %1: %2 in de ketting (rood), %3 in de inslag (blauw).")
                 .arg(limit)
                 .arg(longer(report.warp))
                 .arg(longer(report.weft));
    if (const auto run = report.longestWarp())
        lines << QCoreApplication::translate("FloatCheck",
                                             "Langste kettingflottering: over %1, %2, %3.")
                     .arg(count(run->length, QT_TRANSLATE_NOOP("FloatCheck", "inslag"),
                                QT_TRANSLATE_NOOP("FloatCheck", "inslagen")),
                          place(QT_TRANSLATE_NOOP("FloatCheck", "kettingdraad"), run->thread + 1,
                                run->thread + 1),
                          place(QT_TRANSLATE_NOOP("FloatCheck", "inslag"), run->first, run->last));
    else
        lines << QCoreApplication::translate("FloatCheck", "Langste kettingflottering: geen.");
    if (const auto run = report.longestWeft())
        lines << QCoreApplication::translate("FloatCheck",
                                             "Langste inslagflottering: over %1, %2, %3.")
                     .arg(
                         count(run->length, QT_TRANSLATE_NOOP("FloatCheck", "kettingdraad"),
                               QT_TRANSLATE_NOOP("FloatCheck", "kettingdraden")),
                         place(QT_TRANSLATE_NOOP("FloatCheck", "inslag"), run->thread, run->thread),
                         place(QT_TRANSLATE_NOOP("FloatCheck", "kettingdraad"), run->first + 1,
                               run->last + 1));
    else
        lines << QCoreApplication::translate("FloatCheck", "Langste inslagflottering: geen.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace zelk
