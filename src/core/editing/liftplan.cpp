#include "liftplan.h"

#include <algorithm>
#include <bit>

namespace zelk {

namespace {

// What the picks lift, in pick order, for the picks that weave.
struct PickShed {
    int pick = 0;
    Shafts shed = 0;
};

std::vector<PickShed> wovenSheds(const DraftModel &model) {
    std::vector<PickShed> sheds;
    for (int p = 1; p <= lastPick; ++p)
        if (model.inslag[p].thread != 0)
            sheds.push_back({p, model.inslag[p].treadles});
    return sheds;
}

// A shed made by one treadle, or by two pressed together; both are indices into the basis.
struct Making {
    int first = -1;
    int second = -1; // -1 for one treadle
};

std::optional<Making> makingOf(Shafts shed, const std::vector<Shafts> &basis) {
    for (int i = 0; i < int(basis.size()); ++i)
        if (basis[i] == shed)
            return Making{i, -1};
    for (int i = 0; i < int(basis.size()); ++i) {
        if ((basis[i] & ~shed) != 0)
            continue;
        for (int j = i + 1; j < int(basis.size()); ++j)
            if ((basis[j] & ~shed) == 0 && (basis[i] | basis[j]) == shed)
                return Making{i, j};
    }
    return std::nullopt;
}

// The treadles numbered in the order the picks first press them.
TreadlePlan planFor(const DraftModel &model, const std::vector<Shafts> &basis) {
    std::vector<int> number(basis.size(), -1);
    TreadlePlan plan;
    plan.picks.assign(std::size_t(lastPick), treadleBit(0));
    const auto pressed = [](const Making &making, auto treadleOf) {
        return treadleOf(making.first) | (making.second >= 0 ? treadleOf(making.second) : 0);
    };
    const auto numbering = [&](int index) {
        if (number[index] < 0) {
            number[index] = int(plan.tieUp.size());
            plan.tieUp.push_back(basis[index]);
        }
        return treadleBit(number[index]);
    };
    for (const PickShed &p : wovenSheds(model))
        plan.picks[std::size_t(p.pick - 1)] =
            p.shed != 0 ? pressed(*makingOf(p.shed, basis), numbering) : 0;
    // An empty pick weaves nothing, but the black-and-white view still shows its shed: it keeps
    // that where the treadles make it, and otherwise presses none.
    for (int p = 1; p <= lastPick; ++p) {
        const WeftPick &pick = model.inslag[p];
        if (pick.thread != 0)
            continue;
        const auto making = makingOf(pick.treadles, basis);
        const bool made = making && number[making->first] >= 0 &&
                          (making->second < 0 || number[making->second] >= 0);
        plan.picks[std::size_t(p - 1)] =
            made ? pressed(*making, [&](int index) { return treadleBit(number[index]); }) : 0;
    }
    return plan;
}

} // namespace

Shafts shedOf(const TieUp &tieUp, Treadles treadles, int shafts) {
    Shafts shed = 0;
    for (int s = 0; s < std::min(shafts, maxShafts); ++s)
        if (lifts(tieUp, s + 1, treadles))
            shed |= Shafts(1) << s;
    return shed;
}

void makeLiftplan(DraftModel &model, int shafts) {
    // Empty picks too: the black-and-white view shows their sheds.
    for (int p = 1; p <= lastPick; ++p) {
        WeftPick &pick = model.inslag[p];
        pick.treadles = shedOf(model.trapper, pick.treadles, shafts);
    }
    // Direct for every shaft, so that more shafts later need no other tie-up.
    model.trapper = {};
    for (int s = 0; s < maxShafts && s < tieUpColumns; ++s)
        model.trapper[s + 1][s] = true;
}

std::vector<Shafts> distinctSheds(const DraftModel &model) {
    std::vector<Shafts> sheds;
    for (const PickShed &p : wovenSheds(model))
        if (p.shed != 0 && std::find(sheds.begin(), sheds.end(), p.shed) == sheds.end())
            sheds.push_back(p.shed);
    return sheds;
}

std::optional<TreadlePlan> oneFootPlan(const DraftModel &model, int treadles) {
    const std::vector<Shafts> sheds = distinctSheds(model);
    if (int(sheds.size()) > treadles)
        return std::nullopt;
    return planFor(model, sheds);
}

TwoFeetPlan twoFeetPlan(const DraftModel &model, int treadles) {
    std::vector<Shafts> sheds = distinctSheds(model);
    // A shed made of two others has more shafts than either: those with fewer shafts come first,
    // and a shed joins the treadles only when the treadles so far cannot make it.
    std::stable_sort(sheds.begin(), sheds.end(),
                     [](Shafts a, Shafts b) { return std::popcount(a) < std::popcount(b); });
    std::vector<Shafts> basis;
    TwoFeetPlan result;
    for (const Shafts shed : sheds) {
        if (makingOf(shed, basis))
            continue;
        basis.push_back(shed);
        // Past the largest loom the count is all that is still asked for, and not even that.
        if (int(basis.size()) > std::max(treadles, maxTreadles)) {
            result.exact = false;
            break;
        }
    }
    result.needed = int(basis.size());
    if (result.needed <= treadles)
        result.plan = planFor(model, basis);
    return result;
}

std::optional<TreadlePlan> planOnTieUp(const DraftModel &model, const TieUp &tieUp, int shafts,
                                       int treadles) {
    TreadlePlan plan;
    treadles = std::min(treadles, tieUpColumns);
    for (int t = 0; t < treadles; ++t)
        plan.tieUp.push_back(shedOf(tieUp, treadleBit(t), shafts));
    // Two feet only on treadles the loom had: a shed of its own is pressed alone.
    const std::vector<Shafts> present = plan.tieUp;
    const auto pressed = [](const Making &making) {
        return treadleBit(making.first) | (making.second >= 0 ? treadleBit(making.second) : 0);
    };
    plan.picks.assign(std::size_t(lastPick), 0);
    for (const PickShed &p : wovenSheds(model)) {
        if (p.shed == 0)
            continue;
        std::optional<Making> making = makingOf(p.shed, present);
        if (!making) {
            // The treadle given to this shed before, or one that lifts nothing.
            auto own = std::find(plan.tieUp.begin(), plan.tieUp.end(), p.shed);
            if (own == plan.tieUp.end())
                own = std::find(plan.tieUp.begin(), plan.tieUp.end(), Shafts(0));
            if (own == plan.tieUp.end())
                return std::nullopt;
            *own = p.shed;
            making = Making{int(own - plan.tieUp.begin()), -1};
        }
        plan.picks[std::size_t(p.pick - 1)] = pressed(*making);
    }
    // An empty pick keeps its shed where the treadles make it, and otherwise presses none.
    for (int p = 1; p <= lastPick; ++p) {
        const WeftPick &pick = model.inslag[std::size_t(p)];
        if (pick.thread != 0 || pick.treadles == 0)
            continue;
        if (const std::optional<Making> making = makingOf(pick.treadles, plan.tieUp))
            plan.picks[std::size_t(p - 1)] = pressed(*making);
    }
    return plan;
}

void applyTreadlePlan(DraftModel &model, const TreadlePlan &plan, int shafts) {
    model.trapper = {};
    for (int t = 0; t < int(plan.tieUp.size()) && t < tieUpColumns; ++t)
        for (int s = 0; s < std::min(shafts, maxShafts); ++s)
            model.trapper[s + 1][t] = (plan.tieUp[t] >> s) & 1;
    for (int p = 1; p <= lastPick; ++p)
        model.inslag[p].treadles = plan.picks[std::size_t(p - 1)];
}

} // namespace zelk
