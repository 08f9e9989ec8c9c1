#include "shedsequence.h"

#include "core/editing/liftplan.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace zelk {

namespace {

// The order in which the draft's picks are woven, as indices into them.
std::vector<int> wovenOrder(int picks, const WeavingOptions &options) {
    std::vector<int> round(std::size_t(std::max(picks, 0)));
    for (int i = 0; i < picks; ++i)
        round[std::size_t(i)] = i;
    // Back again without the turning picks: 1 2 3 4 3 2, and the round once more.
    if (options.backAndForth)
        for (int i = picks - 2; i >= 1; --i)
            round.push_back(i);
    std::vector<int> order;
    for (int r = 0; r < std::max(options.repeats, 1); ++r)
        order.insert(order.end(), round.begin(), round.end());
    if (options.backAndForth && picks > 1)
        order.push_back(0);
    return order;
}

} // namespace

ShedSequence::ShedSequence(const DraftModel &model, const Settings &settings,
                           const WeavingOptions &options)
    : mode_(TreadlingMode::of(settings)) {
    const int shown = std::clamp(settings.aantalinslagen, 0, lastPick);
    for (int pick = 1; pick <= shown; ++pick)
        if (model.inslag[std::size_t(pick)].thread != 0)
            picks_.push_back(pick);
    const std::vector<int> order = wovenOrder(int(picks_.size()), options);
    const int patternPicks = int(order.size());
    const int shafts = std::clamp(settings.aantalschachten, 0, maxShafts);
    const auto shedFor = [&](Treadles columns) { return shedOf(model.trapper, columns, shafts); };
    for (int i = 0; i < patternPicks; ++i) {
        const int pick = picks_[std::size_t(order[std::size_t(i)])];
        const WeftPick &weft = model.inslag[std::size_t(pick)];
        sheds_.push_back(
            {false, i + 1, patternPicks, pick, weft.treadles, shedFor(weft.treadles), weft.thread});
        if (options.tabby) {
            const Treadles tabby = i % 2 == 0 ? options.tabbyA : options.tabbyB;
            sheds_.push_back(
                {true, i + 1, patternPicks, 0, tabby, shedFor(tabby), options.tabbyThread});
        }
    }
}

QString ShedSequence::pickText(int step) const {
    const Shed &shed = at(step);
    return (shed.tabby ? QStringLiteral("binding %1 van %2") : QStringLiteral("inslag %1 van %2"))
        .arg(shed.number)
        .arg(shed.of);
}

QString ShedSequence::columnsText(int step) const {
    const std::vector<int> columns = numbers(at(step).columns);
    if (columns.empty())
        return QStringLiteral("geen");
    QStringList names;
    for (const int column : columns)
        names << QString::number(column);
    // Feet press together, shafts are a list.
    const bool several = columns.size() > 1;
    const QString word = several ? mode_.columnsWord() : mode_.columnWord();
    const auto separator = mode_.picksLiftShafts() ? QStringLiteral(", ") : QStringLiteral(" + ");
    return word + QLatin1Char(' ') + names.join(separator);
}

bool ShedSequence::threadChangesNext(int step) const {
    const Shed &shed = at(step);
    for (int next = step + 1; next < size(); ++next)
        if (at(next).tabby == shed.tabby)
            return at(next).thread != shed.thread;
    return false;
}

std::vector<int> ShedSequence::numbers(Treadles columns) {
    std::vector<int> result;
    forEachTreadle(columns, [&](int column) { result.push_back(column + 1); });
    return result;
}

QString ShedSequence::columnList(Treadles columns) {
    QStringList names;
    for (const int column : numbers(columns))
        names << QString::number(column);
    return names.join(QStringLiteral(", "));
}

std::optional<Treadles> ShedSequence::readColumns(const QString &text, int columns) {
    Treadles result = 0;
    static const QRegularExpression separators(QStringLiteral("[\\s,;+]+"));
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int column = part.toInt(&ok);
        if (!ok || column < 1 || column > std::min(columns, maxTreadles))
            return std::nullopt;
        result |= treadleBit(column - 1);
    }
    return result;
}

} // namespace zelk
