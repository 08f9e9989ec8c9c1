#include "treadlingcard.h"

#include <QCoreApplication>
#include <algorithm>

namespace zelk {

namespace {

// A treadling that repeats nothing is grouped in eights, so the eye finds its line again.
constexpr int plainGroup = 8;
constexpr int largestUngrouped = 16;
constexpr int cardPointSize = 18;

QString shedLine(const ShedSequence &sequence, int step) {
    const Shed shed = sequence.at(step);
    const QString thread =
        shed.thread == 0
            ? QString()
            : QCoreApplication::translate("TreadlingCard", "draad %1").arg(shed.thread);
    if (shed.tabby)
        return QCoreApplication::translate("TreadlingCard", "     binding  %1  %2")
            .arg(sequence.columnsText(step), thread);
    return QStringLiteral("%1  %2  %3")
        .arg(shed.number, 4)
        .arg(sequence.columnsText(step).leftJustified(24))
        .arg(thread);
}

} // namespace

int treadlingRepeat(const DraftModel &model, const std::vector<int> &draftPicks) {
    const auto same = [&](std::size_t a, std::size_t b) {
        const WeftPick &x = model.inslag[std::size_t(draftPicks[a])];
        const WeftPick &y = model.inslag[std::size_t(draftPicks[b])];
        return x.treadles == y.treadles && x.thread == y.thread;
    };
    const std::size_t n = draftPicks.size();
    for (std::size_t period = 1; period < n; ++period) {
        bool repeats = true;
        for (std::size_t i = period; i < n && repeats; ++i)
            repeats = same(i, i - period);
        // Once through and a little more is no repeat the weaver sees.
        if (repeats && 2 * period <= n)
            return int(period);
    }
    return int(n);
}

LoomSheet treadlingCard(const DraftModel &model, const Settings &settings, WeavingOptions options) {
    options.repeats = 1;
    const ShedSequence sequence(model, settings, options);
    const int picks = int(sequence.draftPicks().size());
    int group = treadlingRepeat(model, sequence.draftPicks());
    if (group == picks && picks > largestUngrouped)
        group = plainGroup;
    LoomSheet card{model.projnaam, {}, cardPointSize};
    card.lines << QCoreApplication::translate("TreadlingCard", "Trapkaart  %1").arg(model.projnaam)
               << QCoreApplication::translate("TreadlingCard", "%1 inslagen, herhaling van %2")
                      .arg(sequence.isEmpty() ? 0 : sequence.at(0).of)
                      .arg(std::max(group, 0))
               << QString();
    for (int step = 0; step < sequence.size(); ++step) {
        const Shed shed = sequence.at(step);
        // A group ends after the tabby that follows its last pattern pick.
        if (step > 0 && !shed.tabby && group > 0 && (shed.number - 1) % group == 0)
            card.lines << QString();
        card.lines << shedLine(sequence, step);
    }
    return card;
}

} // namespace zelk
