#include "core/files/wiffitter.h"

#include <QCoreApplication>
#include <bit>

namespace zelk::wif {

bool Fitter::readThreading() {
    bool severalShafts = false;
    // In end order, so that a refusal names the first offending line.
    for (int e = 1; e <= maxEnds; ++e) {
        const auto it = p.lines[Threading].constFind(e);
        if (it == p.lines[Threading].cend())
            continue;
        int first = 0, listed = 0;
        for (const std::optional<int> &shaft : numbers(*it)) {
            if (!shaft || *shaft == 0)
                continue;
            if (*shaft > maxShafts)
                return refuse(it->line,
                              QCoreApplication::translate(
                                  "WifReader", "regel %1 rijgt een draad op schacht %2 in; +Zelk "
                                               "heeft hoogstens %3 schachten.")
                                  .arg(it->line)
                                  .arg(*shaft)
                                  .arg(maxShafts));
            ++listed;
            if (first == 0)
                first = *shaft;
            highestShaft = std::max(highestShaft, *shaft);
        }
        shaftOfEnd[e] = first;
        severalShafts = severalShafts || listed > 1;
    }
    if (severalShafts)
        notices << QCoreApplication::translate(
            "WifReader", "Sommige draden lopen door meer dan één schacht; van elk is "
                         "alleen de eerste schacht genomen.");
    return true;
}

Fitter::TieLine Fitter::tieLine(int treadle) {
    if (const auto it = tieLines.constFind(treadle); it != tieLines.cend())
        return *it;
    TieLine tie;
    if (const auto it = p.lines[Tieup].constFind(treadle); it != p.lines[Tieup].cend()) {
        tie.line = it->line;
        for (const std::optional<int> &shaft : numbers(*it)) {
            if (!shaft || *shaft <= 0)
                continue;
            tie.highestShaft = std::max(tie.highestShaft, *shaft);
            tie.lift |= shaftBit(*shaft);
        }
    }
    tieLines.insert(treadle, tie);
    return tie;
}

bool Fitter::readPicks() {
    const bool haveTieup = !p.lines[Tieup].isEmpty();
    const bool haveLiftplan = !p.lines[Liftplan].isEmpty();
    // The tie-up and treadling hold when a lift plan comes with them; a lift plan alone holds.
    fromTreadling = !haveLiftplan || (!p.lines[Treadling].isEmpty() && haveTieup);
    const Section source = fromTreadling ? Treadling : Liftplan;
    const auto tooHigh = [this](int line, int shaft) {
        return refuse(line, QCoreApplication::translate(
                                "WifReader", "regel %1 heft schacht %2; +Zelk heeft hoogstens %3 "
                                             "schachten.")
                                .arg(line)
                                .arg(shaft)
                                .arg(maxShafts));
    };
    for (int k = 1; k <= maxPicks; ++k) {
        const auto it = p.lines[source].constFind(k);
        if (it == p.lines[source].cend())
            continue;
        Pick &pick = pickOf[k];
        // "7=" is a woven pick that lifts nothing, as we write it; a pick of treadle 0 alone
        // is none, as older files have it.
        pick.woven = numberText(it->text).isEmpty();
        for (const std::optional<int> &item : numbers(*it)) {
            if (!item || *item <= 0)
                continue;
            pick.woven = true;
            if (!fromTreadling) {
                if (*item > maxShafts)
                    return tooHigh(it->line, *item);
                pick.lift |= shaftBit(*item);
                highestShaft = std::max(highestShaft, *item);
                continue;
            }
            const TieLine tie = tieLine(*item);
            if (tie.highestShaft > maxShafts)
                return tooHigh(tie.line, tie.highestShaft);
            highestShaft = std::max(highestShaft, tie.highestShaft);
            pick.lift |= tie.lift;
            pick.treadles |= treadleBit(*item - 1);
            pick.pastLoom = pick.pastLoom || *item > maxTreadles;
            pick.highestTreadle = std::max(pick.highestTreadle, *item);
        }
    }
    return true;
}

// As many shafts as the draft uses or the file names, within what the loom has.
int Fitter::fitShafts() {
    const int declaredShafts = countKey(Weaving, "shafts").value_or(0);
    const int shafts = std::clamp(std::max(highestShaft, std::min(declaredShafts, maxShafts)),
                                  minShafts, maxShafts);
    if (declaredShafts > maxShafts)
        notices << QCoreApplication::translate(
                       "WifReader", "Het bestand noemt %1 schachten, maar het patroon gebruikt er "
                                    "niet meer dan %2; de overige zijn weggelaten.")
                       .arg(declaredShafts)
                       .arg(maxShafts);
    return shafts;
}

// A shed rises unless the file says plainly that it sinks.
Fitter::Shed Fitter::readShed(int shafts) const {
    bool rising = true;
    if (const auto v = key(Weaving, "rising shed"))
        rising = toBool(v->text).value_or(true);
    return {rising, quint32(~quint64(0) >> (64 - shafts))};
}

// The highest treadle when every woven pick presses only treadles the loom has, so that the
// treadles keep their numbers and a pick its set; nothing when the picks need treadles of their
// own. With a sinking shed two treadles lower the union of their shafts, and the others rise:
// that is no union of tie-ups, so such picks get a treadle of their own too.
std::optional<int> Fitter::directTreadling(const Shed &shed) const {
    if (!fromTreadling)
        return std::nullopt;
    const int keptPicks = std::min(picks, maxPicks);
    int highestTreadle = 0;
    for (int k = 1; k <= keptPicks; ++k)
        if (const Pick &pick = pickOf[k]; pick.woven) {
            if (pick.pastLoom || (!shed.rising && !std::has_single_bit(pick.treadles)))
                return std::nullopt;
            highestTreadle = std::max(highestTreadle, pick.highestTreadle);
        }
    return highestTreadle;
}

// Treadles keep their numbers, and the tie-up reaches as far as the file or the treadling
// needs.
int Fitter::keepTreadles(WifDraft &draft, const Shed &shed, int highestTreadle) {
    int tied = 0;
    for (auto it = p.lines[Tieup].cbegin(); it != p.lines[Tieup].cend(); ++it)
        if (it.key() <= maxTreadles)
            tied = std::max(tied, it.key());
    const auto declared = countKey(Weaving, "treadles");
    int treadles = std::max(highestTreadle, declared ? std::min(*declared, maxTreadles) : tied);
    if (declared && *declared > maxTreadles)
        notices << QCoreApplication::translate(
                       "WifReader", "Het bestand noemt %1 trappers, maar het patroon gebruikt "
                                    "er niet meer dan %2; de overige zijn weggelaten.")
                       .arg(*declared)
                       .arg(maxTreadles);
    treadles = std::clamp(treadles, minTreadles, maxTreadles);
    for (int t = 1; t <= treadles; ++t) {
        const quint32 lift = shed.lifted(tieLine(t).lift & shed.allShafts);
        for (int s = 1; s <= maxShafts; ++s)
            draft.trapper[s][t - 1] = (lift & shaftBit(s)) != 0;
    }
    const int keptPicks = std::min(picks, maxPicks);
    for (int k = 1; k <= keptPicks; ++k)
        if (pickOf[k].woven)
            draft.inslag[k].treadles = pickOf[k].treadles;
    return treadles;
}

std::vector<quint32> Fitter::liftsInUse(WifDraft &draft, const Shed &shed) const {
    const int keptPicks = std::min(picks, maxPicks);
    std::vector<quint32> lifts;
    for (int k = 1; k <= keptPicks; ++k) {
        if (!pickOf[k].woven)
            continue;
        const quint32 lift = shed.lifted(pickOf[k].lift);
        auto it = std::find(lifts.begin(), lifts.end(), lift);
        if (it == lifts.end()) {
            lifts.push_back(lift);
            it = lifts.end() - 1;
        }
        draft.inslag[k].treadles = treadleBit(int(it - lifts.begin()));
    }
    return lifts;
}

// One treadle per distinct lift, in the order the picks first use them; nothing when the loom
// has too few treadles for them, and the draft is better read as a liftplan.
std::optional<int> Fitter::treadlePerLift(WifDraft &draft, const Shed &shed) {
    const std::vector<quint32> lifts = liftsInUse(draft, shed);
    if (lifts.size() > std::size_t(maxTreadles)) {
        notices << QCoreApplication::translate(
                       "WifReader", "Het patroon heft %1 verschillende combinaties van schachten; "
                                    "+Zelk heeft hoogstens %2 trappers, dus het is ingelezen als "
                                    "liftplan.")
                       .arg(lifts.size())
                       .arg(maxTreadles);
        return std::nullopt;
    }
    notices << QCoreApplication::translate(
                   "WifReader", "De trapping is omgezet in één trapper per combinatie van "
                                "schachten: %1 trappers.")
                   .arg(lifts.size());
    for (std::size_t t = 0; t < lifts.size(); ++t)
        for (int s = 1; s <= maxShafts; ++s)
            draft.trapper[s][t] = (lifts[t] & shaftBit(s)) != 0;
    return std::max(int(lifts.size()), minTreadles);
}

// A lift plan without a treadling to weave it by is the draft's liftplan: each pick lifts its own
// shafts, on the direct tie-up. The loom's treadles, for when the weaver turns it into a
// treadling, are those the file names, else one per shaft.
int Fitter::keepLiftplan(WifDraft &draft, const Shed &shed, int shafts) {
    const int keptPicks = std::min(picks, maxPicks);
    for (int k = 1; k <= keptPicks; ++k)
        if (pickOf[k].woven)
            draft.inslag[k].treadles = shed.lifted(pickOf[k].lift);
    for (int s = 1; s <= maxShafts; ++s)
        draft.trapper[s][s - 1] = true;
    const int declared = countKey(Weaving, "treadles").value_or(0);
    return std::clamp(declared >= minTreadles && declared <= maxTreadles ? declared : shafts,
                      minTreadles, maxTreadles);
}

} // namespace zelk::wif
