#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zelk {

struct DraftModel;

// What the weaver plans. The kettinglengte is the length to be woven, measured on the loom,
// without the verlies (what is tied on and cannot be woven).
struct YarnInputs {
    double kettinglengte = 3.0;    // m
    double verlies = 0.7;          // m
    double inweving = 10.0;        // %, in length and in width
    double krimp = 5.0;            // %, after washing
    double kettingdichtheid = 8.0; // ends per cm
    double inslagdichtheid = 8.0;  // picks per cm
    bool operator==(const YarnInputs &) const = default;
};

// One thread of the palette, or the totals (thread 0).
struct YarnRow {
    int thread = 0;
    QString colour;
    int ends = 0;
    long long picks = 0; // over the whole woven length
    double warpMetres = 0;
    double weftMetres = 0;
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
};

// The garenverbruik of the draft's ends 0 to ends - 1 and picks 1 to picks, the ones it shows.
// The drawn ends are the whole warp; the drawn picks are repeated in order over the woven
// length, the last repeat cut off where the length ends. Empty ends and picks are no thread and
// count nowhere. Per thread:
//   breedte in het riet  = ends / kettingdichtheid
//   per end              = kettinglengte × (1 + inweving) + verlies
//   picks                = inslagdichtheid × kettinglengte, rounded to whole picks
//   per pick             = breedte in het riet × (1 + inweving)
// Take-up is an allowance on the woven length and width; the verlies is not woven, so it takes
// none. Krimp changes no yarn, only the size after washing: length and width × (1 − krimp).
YarnCalculation calculateYarn(const DraftModel &model, int ends, int picks,
                              const YarnInputs &inputs);

// The formulas above in the window's words, one per line.
QStringList yarnAssumptions();
QStringList yarnColumnTitles();

// Numbers as the window shows them, with a decimal comma and no thousands separator.
QString yarnNumber(double value, int decimals);

// The inputs, the table and the assumptions as tab-separated text, for pasting into a
// spreadsheet or a note.
QString yarnText(const YarnCalculation &result, const YarnInputs &inputs);

} // namespace zelk
