#pragma once

#include "core/model/settings.h"

#include <QString>

namespace zelk {

// What the treadling grid means: the treadles a pick presses on the tie-up, or (a liftplan) the
// shafts a pick lifts itself, over a fixed direct tie-up. Painters, printouts, the clipboard
// text, the rules and the commands ask these questions instead of testing the stored flag, so
// that another meaning of the grid is one more case here.
class TreadlingMode {
  public:
    enum class Kind { Treadles, Liftplan };

    constexpr TreadlingMode() = default;
    constexpr explicit TreadlingMode(Kind kind) : kind_(kind) {}
    static TreadlingMode of(const Settings &settings);
    // The mode a stored flag names, as pattern files and the clipboard text keep it.
    static TreadlingMode ofLiftplanFlag(bool liftplan);
    bool liftplanFlag() const { return kind_ == Kind::Liftplan; }

    Kind kind() const { return kind_; }
    bool operator==(const TreadlingMode &) const = default;

    // The columns of the treadling grid: the treadles, or the shafts.
    int columns(const Settings &settings) const;
    // The most columns any loom has.
    int mostColumns() const;
    // What a column is called, one and several: "trapper", "trappers" or "schacht", "schachten".
    QString columnWord() const;
    QString columnsWord() const;
    // The same in the weaver's language; the plain ones are also words of the clipboard text.
    QString shownColumnWord() const;
    QString shownColumnsWord() const;

    // A pick's columns are the shafts it lifts, written into the pick as they are.
    bool picksLiftShafts() const;
    // The weaver enters, fills and transforms the tie-up.
    bool tieUpEditable() const;
    // Printouts and exports show the tie-up and the treadling; otherwise the lift plan stands in
    // their place.
    bool tieUpShown() const;
    // The loom's treadles bound the different sheds a draft may weave.
    bool treadlesLimitSheds() const;
    // Every click in the treadling grid is an entry that adds or takes away one column of the
    // pick, with the active thread; otherwise a plain click makes its column the pick's only one.
    bool clickToggles() const;
    // The history's name for one column added to or taken from a pick: "%1" is the pick, "%2"
    // the column, both counted from 1.
    QString toggleStepName(bool adding) const;
    // The treadling as the printout's size line names it: "4 trappers" or "liftplan".
    QString loomWords(int treadles) const;

  private:
    Kind kind_ = Kind::Treadles;
};

} // namespace zelk
