#include "clothedit.h"

#include "core/editing/liftplan.h"
#include "core/model/treadlingmode.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace zelk {

namespace {

using Column = std::vector<bool>; // over the woven picks, in pick order

// What a pick's row asks of the shafts: those a woven end hangs on, and of those the ones that
// rise.
struct ShedNeed {
    Shafts known = 0;
    Shafts lifted = 0;
    bool operator<(const ShedNeed &o) const {
        return std::tie(known, lifted) < std::tie(o.known, o.lifted);
    }
};

Shafts shaftBit(int shaft) {
    return shaft >= 0 && shaft < maxShafts ? Shafts(1) << shaft : 0;
}

// A draft that weaves the wanted cloth, with what it cost.
struct Candidate {
    DraftModel model;
    int shafts = 0;
    int treadles = 0;
    int added = 0; // shafts and treadles that no end or pick used before
};

class ClothEditor {
  public:
    ClothEditor(const DraftModel &model, const Settings &settings, int ends, int picks,
                const std::vector<DrawnCrossing> &drawn, bool fixed);
    std::variant<DrawnDraft, ThreadingConflict> result();

  private:
    bool target(int end, int pick) const;
    void findChanges();
    Column targetColumn(int end) const;
    Column columnOf(const DraftModel &m, int shaft) const;
    // The shed a pick needs on the draft's threading; none where two ends of one shaft must lie
    // differently, and that shaft then in `clash`.
    std::optional<ShedNeed> needOf(int pick, int *clash = nullptr,
                                   const std::set<int> *skipped = nullptr) const;
    // The tie-up row that gives a new shaft the column, over the picks not skipped; none where
    // no row can, and the picks that stand in the way then in `against`.
    std::optional<Treadles> rowFor(const DraftModel &m, const Column &column,
                                   const std::set<int> &skipped, std::vector<int> *against) const;
    std::vector<int> freeShafts() const;
    std::vector<int> freeTreadles() const;

    std::optional<DraftModel> treadlingOnly() const;
    std::optional<DraftModel> threadingOnly() const;
    std::optional<DraftModel> oneTieUpCell() const;
    std::optional<Candidate> newTreadles() const;
    std::optional<Candidate> newShafts() const;
    std::optional<Candidate> newShaftsAndTreadles() const;
    // The ends that leave their shaft so that every pick drawn on can be woven by a shed.
    std::set<int> endsToMove() const;
    // Gives each group of moved ends a free shaft and its tie-up row; false, with the picks in
    // the way added to those moved, where a row cannot be found.
    bool placeEnds(Candidate &c, const std::map<Column, std::vector<int>> &endGroups,
                   const std::vector<int> &shafts, const std::vector<std::pair<int, int>> &added,
                   std::set<int> &movedPicks) const;
    Candidate within(DraftModel m) const {
        return {std::move(m), settings_.aantalschachten, settings_.aantaltrappers, 0};
    }
    ThreadingConflict conflict() const;

    DraftModel base_; // the draft with the new ends and picks given their threads
    const Settings &settings_;
    bool liftplan_;
    bool fixed_;
    std::vector<int> ends_, picks_; // that weave
    std::vector<int> pickAt_;       // the index in picks_ of each pick, or -1
    std::vector<bool> newEnd_, newPick_;
    std::vector<bool> drawnEnd_; // ends with a crossing drawn
    std::map<std::pair<int, int>, bool> drawn_;
    std::set<int> changedEnds_, changedPicks_;
    std::vector<std::pair<int, int>> changed_; // the crossings, end and pick
    int changedCrossings_ = 0;
};

ClothEditor::ClothEditor(const DraftModel &model, const Settings &settings, int ends, int picks,
                         const std::vector<DrawnCrossing> &drawn, bool fixed)
    : base_(model), settings_(settings), liftplan_(TreadlingMode::of(settings).picksLiftShafts()),
      fixed_(fixed), pickAt_(std::size_t(weftSlots), -1),
      newEnd_(std::size_t(warpPositions), false), newPick_(std::size_t(weftSlots), false),
      drawnEnd_(std::size_t(warpPositions), false) {
    for (const DrawnCrossing &c : drawn) {
        drawn_[{c.end, c.pick}] = c.onTop;
        drawnEnd_[std::size_t(c.end)] = true;
        WarpEnd &end = base_.draad[std::size_t(c.end)];
        WeftPick &pick = base_.inslag[std::size_t(c.pick)];
        if (end.thread == 0) {
            end.thread = base_.actiefdr;
            newEnd_[std::size_t(c.end)] = true;
        }
        if (pick.thread == 0) {
            pick.thread = base_.actiefdr;
            newPick_[std::size_t(c.pick)] = true;
        }
    }
    for (int e = 0; e < std::min(ends, warpPositions); ++e)
        if (base_.draad[std::size_t(e)].thread != 0)
            ends_.push_back(e);
    for (int p = 1; p <= std::min(picks, lastPick); ++p)
        if (base_.inslag[std::size_t(p)].thread != 0) {
            pickAt_[std::size_t(p)] = int(picks_.size());
            picks_.push_back(p);
        }
    findChanges();
}

bool ClothEditor::target(int end, int pick) const {
    if (drawnEnd_[std::size_t(end)]) {
        const auto it = drawn_.find({end, pick});
        if (it != drawn_.end())
            return it->second;
    }
    if (newEnd_[std::size_t(end)] || newPick_[std::size_t(pick)])
        return false;
    return endOnTop(base_, end, pick);
}

void ClothEditor::findChanges() {
    std::set<std::pair<int, int>> seen;
    const auto note = [&](int e, int p) {
        if (!seen.insert({e, p}).second || target(e, p) == endOnTop(base_, e, p))
            return;
        changedEnds_.insert(e);
        changedPicks_.insert(p);
        changed_.emplace_back(e, p);
        ++changedCrossings_;
    };
    for (const auto &[crossing, onTop] : drawn_)
        note(crossing.first, crossing.second);
    for (const int e : ends_)
        if (newEnd_[std::size_t(e)])
            for (const int p : picks_)
                note(e, p);
    for (const int p : picks_)
        if (newPick_[std::size_t(p)])
            for (const int e : ends_)
                note(e, p);
}

Column ClothEditor::targetColumn(int end) const {
    Column column(picks_.size());
    for (std::size_t i = 0; i < picks_.size(); ++i)
        column[i] = target(end, picks_[i]);
    return column;
}

Column ClothEditor::columnOf(const DraftModel &m, int shaft) const {
    Column column(picks_.size());
    for (std::size_t i = 0; i < picks_.size(); ++i)
        column[i] = lifts(m.trapper, shaft + 1, m.inslag[std::size_t(picks_[i])].treadles);
    return column;
}

std::optional<ShedNeed> ClothEditor::needOf(int pick, int *clash,
                                            const std::set<int> *skipped) const {
    ShedNeed need;
    for (const int e : ends_) {
        if (skipped && skipped->count(e))
            continue;
        const int shaft = base_.draad[std::size_t(e)].shaft;
        const Shafts bit = shaftBit(shaft);
        const bool up = target(e, pick);
        // A shaft outside the tie-up lifts nothing.
        if (bit == 0 ? up : (need.known & bit) && bool(need.lifted & bit) != up) {
            if (clash)
                *clash = shaft;
            return std::nullopt;
        }
        need.known |= bit;
        if (up)
            need.lifted |= bit;
    }
    return need;
}

std::optional<Treadles> ClothEditor::rowFor(const DraftModel &m, const Column &column,
                                            const std::set<int> &skipped,
                                            std::vector<int> *against) const {
    // A treadle may lift the shaft unless a pick that must leave it down presses it.
    Treadles pressedUp = 0, allowed = ~Treadles(0);
    for (std::size_t i = 0; i < picks_.size(); ++i) {
        if (skipped.count(picks_[i]))
            continue;
        const Treadles treadles = m.inslag[std::size_t(picks_[i])].treadles;
        if (column[i])
            pressedUp |= treadles;
        else
            allowed &= ~treadles;
    }
    const Treadles row = pressedUp & allowed;
    std::vector<int> stuck;
    for (std::size_t i = 0; i < picks_.size(); ++i)
        if (column[i] && !skipped.count(picks_[i]) &&
            (m.inslag[std::size_t(picks_[i])].treadles & row) == 0)
            stuck.push_back(picks_[i]);
    if (stuck.empty())
        return row;
    if (against)
        *against = std::move(stuck);
    return std::nullopt;
}

std::vector<int> ClothEditor::freeShafts() const {
    Shafts used = 0;
    for (const int e : ends_)
        used |= shaftBit(base_.draad[std::size_t(e)].shaft);
    std::vector<int> free;
    for (int s = 0; s < maxShafts; ++s)
        if (!(used & shaftBit(s)))
            free.push_back(s);
    return free;
}

std::vector<int> ClothEditor::freeTreadles() const {
    Treadles used = 0;
    for (const int p : picks_)
        used |= base_.inslag[std::size_t(p)].treadles;
    std::vector<int> free;
    for (int t = 0; t < maxTreadles; ++t)
        if (!presses(used, t))
            free.push_back(t);
    return free;
}

std::optional<DraftModel> ClothEditor::treadlingOnly() const {
    DraftModel m = base_;
    for (const int p : changedPicks_) {
        const std::optional<ShedNeed> need = needOf(p);
        if (!need)
            return std::nullopt;
        Treadles &treadles = m.inslag[std::size_t(p)].treadles;
        if (liftplan_) {
            treadles = (treadles & ~need->known) | need->lifted;
            continue;
        }
        // A pick that lifts nothing presses no treadle.
        std::optional<Treadles> found;
        if (need->lifted == 0)
            found = 0;
        for (int t = 0; t < settings_.aantaltrappers && !found; ++t)
            if ((shedOf(m.trapper, treadleBit(t), maxShafts) & need->known) == need->lifted)
                found = treadleBit(t);
        if (!found)
            return std::nullopt;
        treadles = *found;
    }
    return m;
}

std::optional<DraftModel> ClothEditor::threadingOnly() const {
    if (fixed_)
        return std::nullopt;
    std::vector<Column> columns;
    for (int s = 0; s < settings_.aantalschachten; ++s)
        columns.push_back(columnOf(base_, s));
    DraftModel m = base_;
    for (const int e : changedEnds_) {
        const auto found = std::find(columns.begin(), columns.end(), targetColumn(e));
        if (found == columns.end())
            return std::nullopt;
        m.draad[std::size_t(e)].shaft = int(found - columns.begin());
    }
    return m;
}

std::optional<DraftModel> ClothEditor::oneTieUpCell() const {
    if (liftplan_ || changedCrossings_ != 1)
        return std::nullopt;
    const int end = *changedEnds_.begin(), pick = *changedPicks_.begin();
    const int shaft = base_.draad[std::size_t(end)].shaft;
    if (shaft < 0 || shaft >= settings_.aantalschachten)
        return std::nullopt;
    std::vector<int> shaftEnds;
    for (const int e : ends_)
        if (base_.draad[std::size_t(e)].shaft == shaft)
            shaftEnds.push_back(e);
    std::optional<DraftModel> found;
    forEachTreadle(base_.inslag[std::size_t(pick)].treadles, [&](int treadle) {
        if (found || treadle >= settings_.aantaltrappers)
            return;
        DraftModel m = base_;
        bool &cell = m.trapper[std::size_t(shaft + 1)][std::size_t(treadle)];
        cell = !cell;
        // The cell reaches every end of its shaft in every pick on its treadle.
        for (const int p : picks_)
            if (presses(m.inslag[std::size_t(p)].treadles, treadle))
                for (const int e : shaftEnds)
                    if (endOnTop(m, e, p) != target(e, p))
                        return;
        found = std::move(m);
    });
    return found;
}

std::optional<Candidate> ClothEditor::newTreadles() const {
    if (liftplan_)
        return std::nullopt;
    std::map<ShedNeed, std::vector<int>> groups;
    for (const int p : changedPicks_) {
        const std::optional<ShedNeed> need = needOf(p);
        if (!need)
            return std::nullopt;
        groups[*need].push_back(p);
    }
    const std::vector<int> free = freeTreadles();
    Candidate c = within(base_);
    c.added = int(groups.size());
    if (groups.size() > free.size()) {
        c.treadles = maxTreadles + int(groups.size() - free.size());
        return c;
    }
    std::size_t next = 0;
    for (const auto &[need, picks] : groups) {
        const int t = free[next++];
        c.treadles = std::max(c.treadles, t + 1);
        for (int s = 0; s < maxShafts; ++s)
            c.model.trapper[std::size_t(s + 1)][std::size_t(t)] = need.lifted & shaftBit(s);
        for (const int p : picks)
            c.model.inslag[std::size_t(p)].treadles = treadleBit(t);
    }
    return c;
}

std::optional<Candidate> ClothEditor::newShafts() const {
    if (fixed_)
        return std::nullopt;
    std::map<Column, std::vector<int>> groups;
    for (const int e : changedEnds_)
        groups[targetColumn(e)].push_back(e);
    const std::vector<int> free = freeShafts();
    Candidate c = within(base_);
    c.added = int(groups.size());
    if (groups.size() > free.size()) {
        c.shafts = maxShafts + int(groups.size() - free.size());
        return c;
    }
    std::size_t next = 0;
    for (const auto &[column, ends] : groups) {
        const int s = free[next++];
        c.shafts = std::max(c.shafts, s + 1);
        for (const int e : ends)
            c.model.draad[std::size_t(e)].shaft = s;
        if (liftplan_) {
            for (std::size_t i = 0; i < picks_.size(); ++i) {
                Treadles &lifted = c.model.inslag[std::size_t(picks_[i])].treadles;
                lifted = column[i] ? lifted | treadleBit(s) : lifted & ~treadleBit(s);
            }
            continue;
        }
        const std::optional<Treadles> row = rowFor(c.model, column, {}, nullptr);
        if (!row)
            return std::nullopt;
        for (int t = 0; t < maxTreadles; ++t)
            c.model.trapper[std::size_t(s + 1)][std::size_t(t)] = presses(*row, t);
    }
    return c;
}

std::set<int> ClothEditor::endsToMove() const {
    std::map<int, std::vector<int>> endsOfShaft;
    for (const int e : ends_)
        endsOfShaft[base_.draad[std::size_t(e)].shaft].push_back(e);
    // Where the ends of a shaft must part in a pick, the fewer of them go to a shaft of their
    // own (those just given a thread first, then those drawn on); the others stay, and the pick
    // gets a shed of its own.
    std::set<int> moved;
    const auto weight = [&](const std::vector<int> &group, int p) {
        int fresh = 0, drawn = 0;
        for (const int e : group) {
            fresh += newEnd_[std::size_t(e)];
            drawn += target(e, p) != endOnTop(base_, e, p);
        }
        return std::tuple(int(group.size()), -fresh, -drawn);
    };
    for (const int p : changedPicks_)
        for (const auto &[shaft, ends] : endsOfShaft) {
            std::vector<int> up, down;
            for (const int e : ends)
                if (!moved.count(e))
                    (target(e, p) ? up : down).push_back(e);
            if (up.empty() || down.empty())
                continue;
            const std::vector<int> &fewer = weight(up, p) < weight(down, p) ? up : down;
            moved.insert(fewer.begin(), fewer.end());
        }
    return moved;
}

std::optional<Candidate> ClothEditor::newShaftsAndTreadles() const {
    if (fixed_ || liftplan_)
        return std::nullopt;
    const std::set<int> movedEnds = endsToMove();
    std::map<Column, std::vector<int>> endGroups;
    for (const int e : movedEnds)
        endGroups[targetColumn(e)].push_back(e);
    std::set<int> movedPicks;
    for (const auto &[e, p] : changed_)
        if (!movedEnds.count(e))
            movedPicks.insert(p);
    const std::vector<int> shafts = freeShafts(), treadles = freeTreadles();
    // A pick whose treadles stand in the way of a moved end's row gets a treadle of its own too.
    for (;;) {
        std::map<ShedNeed, std::vector<int>> pickGroups;
        for (const int p : movedPicks)
            pickGroups[*needOf(p, nullptr, &movedEnds)].push_back(p);
        Candidate c = within(base_);
        c.added = int(endGroups.size() + pickGroups.size());
        if (endGroups.size() > shafts.size() || pickGroups.size() > treadles.size()) {
            c.shafts = maxShafts + std::max(0, int(endGroups.size()) - int(shafts.size()));
            c.treadles = maxTreadles + std::max(0, int(pickGroups.size()) - int(treadles.size()));
            return c;
        }
        std::vector<std::pair<int, int>> added; // a new treadle and its first pick
        std::size_t next = 0;
        for (const auto &[need, picks] : pickGroups) {
            const int t = treadles[next++];
            c.treadles = std::max(c.treadles, t + 1);
            added.emplace_back(t, picks.front());
            for (int s = 0; s < maxShafts; ++s)
                c.model.trapper[std::size_t(s + 1)][std::size_t(t)] = need.lifted & shaftBit(s);
            for (const int p : picks)
                c.model.inslag[std::size_t(p)].treadles = treadleBit(t);
        }
        if (placeEnds(c, endGroups, shafts, added, movedPicks))
            return c;
    }
}

bool ClothEditor::placeEnds(Candidate &c, const std::map<Column, std::vector<int>> &endGroups,
                            const std::vector<int> &shafts,
                            const std::vector<std::pair<int, int>> &added,
                            std::set<int> &movedPicks) const {
    std::size_t next = 0;
    for (const auto &[column, ends] : endGroups) {
        const int s = shafts[next++];
        c.shafts = std::max(c.shafts, s + 1);
        for (const int e : ends)
            c.model.draad[std::size_t(e)].shaft = s;
        std::vector<int> against;
        const std::optional<Treadles> row = rowFor(c.model, column, movedPicks, &against);
        if (!row) {
            movedPicks.insert(against.begin(), against.end());
            return false;
        }
        for (int t = 0; t < maxTreadles; ++t)
            c.model.trapper[std::size_t(s + 1)][std::size_t(t)] = presses(*row, t);
        for (const auto &[t, pick] : added)
            c.model.trapper[std::size_t(s + 1)][std::size_t(t)] =
                column[std::size_t(pickAt_[std::size_t(pick)])];
    }
    return true;
}

ThreadingConflict ClothEditor::conflict() const {
    ThreadingConflict conflict;
    for (const int p : changedPicks_) {
        int shaft = -1;
        if (needOf(p, &shaft))
            continue;
        conflict.shaft = shaft;
        conflict.pick = p;
        for (const int e : ends_)
            if (base_.draad[std::size_t(e)].shaft == shaft)
                (target(e, p) ? conflict.onTop : conflict.below).push_back(e);
        break;
    }
    return conflict;
}

std::variant<DrawnDraft, ThreadingConflict> ClothEditor::result() {
    const int shafts = settings_.aantalschachten, treadles = settings_.aantaltrappers;
    if (changedCrossings_ == 0)
        return DrawnDraft{base_, shafts, treadles};
    for (auto cheap :
         {&ClothEditor::treadlingOnly, &ClothEditor::threadingOnly, &ClothEditor::oneTieUpCell})
        if (std::optional<DraftModel> m = (this->*cheap)())
            return DrawnDraft{std::move(*m), shafts, treadles};
    // Shafts and treadles the loom has to spare come before a larger loom, and fewer before more.
    std::optional<Candidate> best;
    const auto grows = [&](const Candidate &c) {
        return c.shafts > shafts || (!liftplan_ && c.treadles > treadles);
    };
    for (auto costly :
         {&ClothEditor::newTreadles, &ClothEditor::newShafts, &ClothEditor::newShaftsAndTreadles}) {
        std::optional<Candidate> c = (this->*costly)();
        if (c && (!best || std::pair(grows(*c), c->added) < std::pair(grows(*best), best->added)))
            best = std::move(c);
    }
    if (!best)
        return conflict();
    return DrawnDraft{std::move(best->model), best->shafts, best->treadles};
}

} // namespace

std::variant<DrawnDraft, ThreadingConflict>
drawCrossings(const DraftModel &model, const Settings &settings, int ends, int picks,
              const std::vector<DrawnCrossing> &drawn, bool threadingFixed) {
    return ClothEditor(model, settings, ends, picks, drawn, threadingFixed).result();
}

} // namespace zelk
