#include "shedsequence.h"

#include "core/editing/liftplan.h"

#include <QRegularExpression>
#include <QStringList>

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace zelk {

namespace {

// One round of the draft's picks, as indices into them: 1 2 3 4, or back again without the
// turning picks, 1 2 3 4 3 2.
std::vector<int> roundOf(int picks, bool backAndForth) {
    std::vector<int> round;
    for (int i = 0; i < picks; ++i)
        round.push_back(i);
    if (backAndForth)
        for (int i = picks - 2; i >= 1; --i)
            round.push_back(i);
    return round;
}

} // namespace

ShedSequence::ShedSequence(const DraftModel &model, const Settings &settings,
                           const WeavingOptions &options)
    : mode_(TreadlingMode::of(settings)), withTabby_(options.tabby) {
    const int shown = std::clamp(settings.aantalinslagen, 0, lastPick);
    const int shafts = std::clamp(settings.aantalschachten, 0, maxShafts);
    const auto shedFor = [&](Treadles columns) { return shedOf(model.trapper, columns, shafts); };
    for (int pick = 1; pick <= shown; ++pick) {
        const WeftPick &weft = model.inslag[std::size_t(pick)];
        if (weft.thread == 0)
            continue;
        picks_.push_back(pick);
        woven_.push_back({false, 0, 0, pick, weft.treadles, shedFor(weft.treadles), weft.thread});
    }
    round_ = roundOf(int(picks_.size()), options.backAndForth);
    closingPick_ = options.backAndForth && picks_.size() > 1;
    const long long pattern =
        (long long)round_.size() * std::max(options.repeats, 1) + (closingPick_ ? 1 : 0);
    const long long perPick = withTabby_ ? 2 : 1;
    patternPicks_ = int(std::min<long long>(pattern, std::numeric_limits<int>::max() / perPick));
    size_ = patternPicks_ * int(perPick);
    for (int t = 0; t < 2; ++t) {
        const Treadles columns = t == 0 ? options.tabbyA : options.tabbyB;
        tabby_[std::size_t(t)] = {true, 0, 0, 0, columns, shedFor(columns), options.tabbyThread};
    }
}

Shed ShedSequence::at(int step) const {
    const int perPick = withTabby_ ? 2 : 1;
    const int i = step / perPick;
    const bool closing = closingPick_ && i == patternPicks_ - 1;
    Shed shed = step % perPick == 1
                    ? tabby_[std::size_t(i % 2)]
                    : woven_[std::size_t(closing ? 0 : round_[std::size_t(i) % round_.size()])];
    shed.number = i + 1;
    shed.of = patternPicks_;
    return shed;
}

int ShedSequence::stepOfPick(int number) const {
    if (number < 1 || number > patternPicks_)
        return -1;
    return (number - 1) * (withTabby_ ? 2 : 1);
}

QString ShedSequence::pickText(int step) const {
    const Shed shed = at(step);
    return (shed.tabby ? QCoreApplication::translate("ShedSequence", "binding %1 van %2")
                       : QCoreApplication::translate("ShedSequence", "inslag %1 van %2"))
        .arg(shed.number)
        .arg(shed.of);
}

QString ShedSequence::columnsText(int step) const {
    const std::vector<int> columns = numbers(at(step).columns);
    if (columns.empty())
        return QCoreApplication::translate("ShedSequence", "geen");
    QStringList names;
    for (const int column : columns)
        names << QString::number(column);
    // Feet press together, shafts are a list.
    const bool several = columns.size() > 1;
    const QString word = several ? mode_.shownColumnsWord() : mode_.shownColumnWord();
    const auto separator = mode_.picksLiftShafts() ? QStringLiteral(", ") : QStringLiteral(" + ");
    return word + QLatin1Char(' ') + names.join(separator);
}

bool ShedSequence::threadChangesNext(int step) const {
    // The next pick of the same kind is one step on, or two between tabbies.
    const int next = step + (withTabby_ ? 2 : 1);
    return next < size() && at(next).thread != at(step).thread;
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
