#pragma once

#include "core/model/draftmodel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zelk {

// What the weaver plans. The kettinglengte is the length to be woven, measured on the loom,
// without the verlies (what is tied on and cannot be woven).
struct YarnInputs {
    double kettinglengte = 3.0;    // m
    double verlies = 0.7;          // m
    double inweving = 10.0;        // %, of the warp, in length
    double krimp = 5.0;            // %, after washing, in length
    double kettingdichtheid = 8.0; // ends per cm
    double inslagdichtheid = 8.0;  // picks per cm
    // The weft's own take-up and shrinkage (in width); without them the warp's count for both,
    // as before the weft had its own.
    std::optional<double> inwevingInslag{}; // %, the weft a pick needs beyond the reed's width
    std::optional<double> krimpBreedte{};   // %, after washing, in width
    double inwevingBreedte = 0.0;           // %, draw-in: the cloth narrows from the reed's width
    double inslagafval = 0.0;               // %, weft waste: bobbin ends, selvedges, fringes
    bool operator==(const YarnInputs &) const = default;

    double weftTakeUp() const { return inwevingInslag.value_or(inweving); }
    double widthShrinkage() const { return krimpBreedte.value_or(krimp); }
};

// How a yarn's count is written on its label. Nm n is n km per kg.
enum class CountUnit { Nm, MetresPerKg };

double metresPerKg(double count, CountUnit unit);
double countIn(double metresPerKg, CountUnit unit);

// The yarn count of each palette thread in metres per kg; 0 where the weaver gave none.
using YarnCounts = std::array<double, threadCount>;

// One thread of the palette, or the totals (thread 0).
struct YarnRow {
    int thread = 0;
    QString colour;
    int ends = 0;
    long long picks = 0; // over the whole woven length
    double warpMetres = 0;
    double weftMetres = 0;
    double metresPerKg = 0;      // 0: no count given
    std::optional<double> grams; // for the total: over the threads with a count
    double metres() const { return warpMetres + weftMetres; }
};

struct YarnCalculation {
    QString project;
    std::vector<YarnRow> rows; // the threads used, by number
    YarnRow total;
    int picksInRepeat = 0;
    double widthCm = 0;        // in the reed: the ends over the kettingdichtheid
    double warpPerEnd = 0;     // m
    double weftPerPick = 0;    // m
    double finishedLength = 0; // m
    double finishedWidthCm = 0;
    // Some thread with yarn to weigh has no count, so the total weight leaves it out.
    bool gramsIncomplete = false;
    CountUnit unit = CountUnit::Nm; // as the counts are shown
};

// The size the weaver wants the cloth to have after washing.
struct FinishedSize {
    double lengthM = 2.0;
    double widthCm = 50.0;
    bool operator==(const FinishedSize &) const = default;
};

// What the warp must be for a finished size: the formulas below run backwards.
struct YarnPlan {
    double kettinglengte = 0;   // m, to be woven
    double reedWidthCm = 0;     // before rounding to whole ends
    double exactEnds = 0;       // before rounding
    long long ends = 0;         // whole ends
    double finishedWidthCm = 0; // with the whole ends
};

// The garenverbruik of the draft's ends 0 to ends - 1 and picks 1 to picks, the ones it shows.
// The drawn ends are the whole warp; the drawn picks are repeated in order over the woven
// length, the last repeat cut off where the length ends. Empty ends and picks are no thread and
// count nowhere. Per thread:
//   breedte in het riet  = ends / kettingdichtheid
//   per end              = kettinglengte × (1 + inweving) + verlies
//   picks                = inslagdichtheid × kettinglengte, rounded to whole picks
//   per pick             = breedte in het riet × (1 + inweving inslag) × (1 + inslagafval)
// Take-up is an allowance on the woven length and width; the verlies is not woven, so it takes
// none. Krimp changes no yarn, only the size after washing: the length × (1 − krimp), the
// width × (1 − inweving in de breedte) × (1 − krimp in de breedte).
// With a count, a thread's metres weigh metres ÷ (metres per kg) × 1000 grams.
YarnCalculation calculateYarn(const DraftModel &model, int ends, int picks,
                              const YarnInputs &inputs, const YarnCounts &counts = {},
                              CountUnit unit = CountUnit::Nm);

// The kettinglengte and the ends whose finished size, by the formulas above, is the one asked:
//   kettinglengte = afgewerkte lengte ÷ (1 − krimp)
//   breedte in het riet = afgewerkte breedte ÷ (1 − inweving in de breedte)
//                         ÷ (1 − krimp in de breedte)
//   kettingdraden = breedte in het riet × kettingdichtheid, to whole ends
// The inweving and the verlies change no finished size there, only the yarn per end. Nothing
// when the size or the sett is no measure, or the draw-in or the krimp leaves no cloth.
std::optional<YarnPlan> planForFinishedSize(const FinishedSize &size, const YarnInputs &inputs);

// The formulas above in the window's words, one per line.
QStringList yarnAssumptions();
QStringList yarnColumnTitles();
// The two columns a yarn count adds.
QStringList yarnCountTitles(CountUnit unit);

// A row's count in the unit and its weight in whole grams, empty without a count; a total that
// leaves some thread out says so.
QString yarnCount(const YarnRow &row, CountUnit unit);
QString yarnWeight(const YarnRow &row, bool incomplete);

// Numbers as the window shows them, with a decimal comma and no thousands separator.
QString yarnNumber(double value, int decimals);

// The inputs, the table and the assumptions as tab-separated text, for pasting into a
// spreadsheet or a note. The count and the weight are there once a thread has a count.
QString yarnText(const YarnCalculation &result, const YarnInputs &inputs);

} // namespace zelk
