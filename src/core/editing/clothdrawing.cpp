#include "clothdrawing.h"

#include "core/model/treadlingmode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <set>
#include <unordered_map>

namespace zelk {

namespace {

constexpr int wordBits = 64;

bool bitAt(const Cloth::Column &column, int pick) {
    return (column[std::size_t((pick - 1) / wordBits)] >> ((pick - 1) % wordBits)) & 1;
}

std::size_t hashOf(const Cloth::Column &column) {
    std::size_t h = column.size();
    for (const std::uint64_t word : column)
        h = h * 1000003u ^ std::hash<std::uint64_t>()(word);
    return h;
}

// The first pick at which two columns differ.
int firstDifference(const Cloth::Column &a, const Cloth::Column &b) {
    for (std::size_t w = 0; w < a.size(); ++w)
        if (a[w] != b[w])
            return int(w) * wordBits + std::countr_zero(a[w] ^ b[w]) + 1;
    return 0;
}

// Sheds numbered as the treadles that make them: each distinct one that lifts something once.
int distinctLiftingSheds(const std::vector<std::optional<Shafts>> &sheds) {
    std::set<Shafts> distinct;
    for (const auto &shed : sheds)
        if (shed && *shed != 0)
            distinct.insert(*shed);
    return int(distinct.size());
}

} // namespace

Cloth::Cloth(int ends, int picks)
    : picks_(std::clamp(picks, 0, lastPick)),
      columnOf_(std::size_t(std::clamp(ends, 0, warpPositions)), -1),
      ownColumn_(columnOf_.size(), false), wovenPicks_(std::size_t(picks_), false) {}

Cloth Cloth::of(const DraftModel &model, int ends, int picks) {
    Cloth cloth(ends, picks);
    for (int p = 1; p <= cloth.picks_; ++p)
        cloth.wovenPicks_[std::size_t(p - 1)] = model.inslag[p].thread != 0;
    // A column per tie-up row the ends use; the last key gathers shafts outside the tie-up,
    // which lift nothing.
    std::array<int, tieUpRows + 1> columnOfRow;
    columnOfRow.fill(-1);
    const std::size_t words = std::size_t((cloth.picks_ + wordBits - 1) / wordBits);
    for (int e = 0; e < cloth.ends(); ++e) {
        const WarpEnd &end = model.draad[std::size_t(e)];
        if (end.thread == 0)
            continue;
        const int row = end.shaft + 1;
        const std::size_t key = row >= 0 && row < tieUpRows ? std::size_t(row) : tieUpRows;
        if (columnOfRow[key] < 0) {
            Column column(words, 0);
            for (int p = 1; p <= cloth.picks_; ++p)
                if (cloth.weavesPick(p) && lifts(model.trapper, row, model.inslag[p].treadles))
                    column[std::size_t((p - 1) / wordBits)] |= std::uint64_t(1)
                                                               << ((p - 1) % wordBits);
            columnOfRow[key] = int(cloth.columns_.size());
            cloth.columns_.push_back(std::move(column));
        }
        cloth.columnOf_[std::size_t(e)] = columnOfRow[key];
    }
    return cloth;
}

bool Cloth::onTop(int end, int pick) const {
    const int column = columnOf_[std::size_t(end)];
    return column >= 0 && weavesPick(pick) && bitAt(columns_[std::size_t(column)], pick);
}

void Cloth::weaveEnd(int end) {
    if (weavesEnd(end))
        return;
    columnOf_[std::size_t(end)] = int(columns_.size());
    ownColumn_[std::size_t(end)] = true;
    columns_.emplace_back(std::size_t((picks_ + wordBits - 1) / wordBits), 0);
}

void Cloth::weavePick(int pick) {
    // Every column is 0 at a pick that does not weave: the weft lies on top already.
    wovenPicks_[std::size_t(pick - 1)] = true;
}

void Cloth::set(int end, int pick, bool on) {
    if (!weavesEnd(end) || !weavesPick(pick) || onTop(end, pick) == on)
        return;
    const std::size_t e = std::size_t(end);
    if (!ownColumn_[e]) {
        columns_.push_back(columns_[std::size_t(columnOf_[e])]);
        columnOf_[e] = int(columns_.size()) - 1;
        ownColumn_[e] = true;
    }
    columns_[std::size_t(columnOf_[e])][std::size_t((pick - 1) / wordBits)] ^=
        std::uint64_t(1) << ((pick - 1) % wordBits);
}

ClothPlan planCloth(const Cloth &cloth) {
    ClothPlan plan;
    plan.shafts.assign(std::size_t(cloth.ends()), -1);
    const std::vector<Cloth::Column> &columns = cloth.columns();
    // Columns that several ends share are compared once; equal columns found by their hash.
    std::vector<int> shaftOfColumn(columns.size(), -1);
    std::vector<int> columnOfShaft;
    std::unordered_multimap<std::size_t, int> shaftsByHash;
    for (int e = 0; e < cloth.ends(); ++e) {
        const int c = cloth.columnOf()[std::size_t(e)];
        if (c < 0)
            continue;
        int &shaft = shaftOfColumn[std::size_t(c)];
        if (shaft < 0) {
            const std::size_t h = hashOf(columns[std::size_t(c)]);
            const auto [first, last] = shaftsByHash.equal_range(h);
            for (auto it = first; it != last && shaft < 0; ++it)
                if (columns[std::size_t(columnOfShaft[std::size_t(it->second)])] ==
                    columns[std::size_t(c)])
                    shaft = it->second;
            if (shaft < 0) {
                shaft = int(columnOfShaft.size());
                columnOfShaft.push_back(c);
                shaftsByHash.emplace(h, shaft);
            }
        }
        plan.shafts[std::size_t(e)] = shaft;
    }
    plan.shaftsNeeded = int(columnOfShaft.size());

    // A pick's row over the ends is its row over the shafts, as every shaft has an end.
    const std::size_t words = std::size_t((plan.shaftsNeeded + wordBits - 1) / wordBits);
    std::set<std::vector<std::uint64_t>> rows;
    plan.sheds.assign(std::size_t(cloth.picks()), std::nullopt);
    for (int p = 1; p <= cloth.picks(); ++p) {
        if (!cloth.weavesPick(p))
            continue;
        std::vector<std::uint64_t> row(words, 0);
        for (int s = 0; s < plan.shaftsNeeded; ++s)
            if (bitAt(columns[std::size_t(columnOfShaft[std::size_t(s)])], p))
                row[std::size_t(s / wordBits)] |= std::uint64_t(1) << (s % wordBits);
        if (std::any_of(row.begin(), row.end(), [](std::uint64_t w) { return w != 0; }))
            rows.insert(row);
        if (plan.shaftsNeeded <= maxShafts)
            plan.sheds[std::size_t(p - 1)] = row.empty() ? Shafts(0) : Shafts(row[0]);
    }
    plan.treadlesNeeded = int(rows.size());
    return plan;
}

std::variant<ClothPlan, ThreadingConflict> planOnThreading(const Cloth &cloth,
                                                           const DraftModel &model, int shafts) {
    ClothPlan plan;
    plan.shafts.assign(std::size_t(cloth.ends()), -1);
    const std::vector<Cloth::Column> &columns = cloth.columns();
    std::array<int, maxShafts> columnOfShaft;
    columnOfShaft.fill(-1);
    for (int e = 0; e < cloth.ends(); ++e) {
        const int c = cloth.columnOf()[std::size_t(e)];
        if (c < 0)
            continue;
        const int s = model.draad[std::size_t(e)].shaft;
        if (s < 0 || s >= std::min(shafts, maxShafts))
            return ThreadingConflict{e, s, 0, {}, {}};
        plan.shafts[std::size_t(e)] = s;
        plan.shaftsNeeded = std::max(plan.shaftsNeeded, s + 1);
        int &first = columnOfShaft[std::size_t(s)];
        if (first < 0)
            first = c;
        if (c == first || columns[std::size_t(c)] == columns[std::size_t(first)])
            continue;
        ThreadingConflict conflict{
            -1, s, firstDifference(columns[std::size_t(first)], columns[std::size_t(c)]), {}, {}};
        for (int other = 0; other < cloth.ends(); ++other)
            if (cloth.weavesEnd(other) && model.draad[std::size_t(other)].shaft == s)
                (cloth.onTop(other, conflict.pick) ? conflict.onTop : conflict.below)
                    .push_back(other);
        return conflict;
    }
    plan.sheds.assign(std::size_t(cloth.picks()), std::nullopt);
    for (int p = 1; p <= cloth.picks(); ++p) {
        if (!cloth.weavesPick(p))
            continue;
        Shafts shed = 0;
        for (int s = 0; s < maxShafts; ++s)
            if (columnOfShaft[std::size_t(s)] >= 0 &&
                bitAt(columns[std::size_t(columnOfShaft[std::size_t(s)])], p))
                shed |= Shafts(1) << s;
        plan.sheds[std::size_t(p - 1)] = shed;
    }
    plan.treadlesNeeded = distinctLiftingSheds(plan.sheds);
    return plan;
}

bool loomFits(const ClothPlan &plan, const Settings &settings) {
    return plan.shaftsNeeded <= settings.aantalschachten &&
           (!TreadlingMode::of(settings).treadlesLimitSheds() ||
            plan.treadlesNeeded <= settings.aantaltrappers);
}

void applyClothPlan(DraftModel &model, const ClothPlan &plan, const Settings &settings) {
    for (std::size_t e = 0; e < plan.shafts.size(); ++e)
        if (plan.shafts[e] >= 0)
            model.draad[e].shaft = plan.shafts[e];
    if (TreadlingMode::of(settings).picksLiftShafts()) {
        // The tie-up stays the direct one: a pick's columns are the shafts it lifts.
        for (std::size_t p = 0; p < plan.sheds.size(); ++p)
            if (plan.sheds[p])
                model.inslag[p + 1].treadles = *plan.sheds[p];
        return;
    }
    TreadlePlan treadles;
    treadles.picks.resize(std::size_t(lastPick));
    for (int p = 1; p <= lastPick; ++p)
        treadles.picks[std::size_t(p - 1)] = model.inslag[p].treadles;
    for (std::size_t p = 0; p < plan.sheds.size(); ++p) {
        if (!plan.sheds[p])
            continue;
        const Shafts shed = *plan.sheds[p];
        if (shed == 0) {
            treadles.picks[p] = 0;
            continue;
        }
        auto it = std::find(treadles.tieUp.begin(), treadles.tieUp.end(), shed);
        if (it == treadles.tieUp.end())
            it = treadles.tieUp.insert(it, shed);
        treadles.picks[p] = treadleBit(int(it - treadles.tieUp.begin()));
    }
    applyTreadlePlan(model, treadles, settings.aantalschachten);
}

} // namespace zelk
