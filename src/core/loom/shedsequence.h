#pragma once

#include "core/model/draftmodel.h"
#include "core/model/settings.h"
#include "core/model/treadlingmode.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zelk {

// How the weaver weaves the treadling at the loom.
struct WeavingOptions {
    // The treadling woven this many times in a row.
    int repeats = 1;
    // "heen en terug": forward, then back without weaving the turning picks twice, and once more
    // the first pick at the very end, so the cloth closes as it began.
    bool backAndForth = false;
    // A tabby pick after every pattern pick, alternately on these columns (treadles, or shafts
    // on a liftplan), in the tabby thread (0: the weaver's own, not one of the palette).
    bool tabby = false;
    Treadles tabbyA = 0;
    Treadles tabbyB = 0;
    int tabbyThread = 0;
    bool operator==(const WeavingOptions &) const = default;
};

// One pick at the loom.
struct Shed {
    bool tabby = false;
    // Pattern picks and tabby picks are counted apart, from 1.
    int number = 0;
    int of = 0;
    // The pick of the draft it weaves; 0 for a tabby pick.
    int draftPick = 0;
    // What the weaver presses or lifts: treadles, or on a liftplan the shafts (bit k is k + 1).
    Treadles columns = 0;
    // The shafts that rise, whatever the mode: what a dobby is told.
    Treadles shafts = 0;
    int thread = 0;
    bool operator==(const Shed &) const = default;
};

// The picks a draft weaves with the options, in order. Picks that hold no thread are not woven
// and are left out. Each step is worked out when asked, so many repeats of a long treadling
// take no more room than one.
class ShedSequence {
  public:
    ShedSequence(const DraftModel &model, const Settings &settings, const WeavingOptions &options);

    // Steps past the int range are not woven.
    int size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    Shed at(int step) const;
    // The step of pattern pick `number` (counted from 1), or -1.
    int stepOfPick(int number) const;
    TreadlingMode mode() const { return mode_; }
    // The pattern picks of the draft that are woven, in the draft's order, once.
    const std::vector<int> &draftPicks() const { return picks_; }

    // "inslag 3 van 240", or "binding 3 van 240" for a tabby pick.
    QString pickText(int step) const;
    // "trapper 3", "trappers 2 + 5", "schachten 1, 3, 5", or "geen" for an empty shed.
    QString columnsText(int step) const;
    // Whether the next pick of the same kind (pattern or tabby: each has its own shuttle) takes
    // another thread. False at the last pick.
    bool threadChangesNext(int step) const;

    // The columns of a shed, numbered from 1.
    static std::vector<int> numbers(Treadles columns);
    // "1, 3" as the weaver types and reads a shed's columns; nothing when a number is not one
    // of the first `columns`.
    static QString columnList(Treadles columns);
    static std::optional<Treadles> readColumns(const QString &text, int columns);

  private:
    TreadlingMode mode_;
    std::vector<int> picks_;
    std::vector<Shed> woven_;   // a shed per draft pick in picks_
    std::vector<int> round_;    // one repeat, as indices into picks_
    std::array<Shed, 2> tabby_; // the first and the second tabby
    bool withTabby_ = false;
    bool closingPick_ = false; // back and forth ends on the first pick once more
    int patternPicks_ = 0;
    int size_ = 0;
};

} // namespace zelk
