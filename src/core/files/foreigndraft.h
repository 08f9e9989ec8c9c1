#pragma once

#include "core/files/readresult.h"
#include "core/files/wifreader.h"
#include "core/model/colourstring.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zelk {

// A draft as another program's file holds it, read but not yet fitted: numbers as the file
// gives them, 1-based, 0 for none. The fitting (threads, treadles, a liftplan where the sheds
// outnumber the treadles) is the WIF reader's, so every file kind opens the same way.
struct ForeignDraft {
    int shafts = 0, treadles = 0, ends = 0, picks = 0;
    bool rising = true;
    // The shaft of each end.
    std::vector<int> threading;
    // The shafts of each treadle; empty with a liftplan.
    std::vector<std::vector<int>> tieUp;
    // Each pick's treadles, or with a liftplan its shafts; an empty pick lifts nothing.
    std::vector<std::vector<int>> picksPressed;
    bool liftplan = false;
    // The colour table, 0 to 255 a channel; the colours of ends and picks index it from 1.
    std::vector<Rgb> colours;
    std::vector<int> warpColours, weftColours;
    int warpColour = 0, weftColour = 0; // of an end or pick the file gives none
    std::vector<double> warpThickness, weftThickness;
    // What the file carries that a draft does not hold, as a notice names it: "de notities".
    QStringList notKept;
};

// How a kind's messages name it: "Het Fiberworks bestand", untranslated.
struct ForeignKind {
    const char *theFile;
    QString extension;
};

// The draft fitted into ours, named after the file, with the notices of the fitting and a
// sentence on what was left out; or the fitter's refusal in the kind's own words.
ReadResult<WifDraft> fitForeignDraft(const ForeignDraft &d, const QString &fileName,
                                     const ForeignKind &kind);
// A refusal of a damaged file: where is the place ("regel 12", "byte 40") or empty.
ReadResult<WifDraft> refuseForeign(const ForeignKind &kind, const QString &fileName,
                                   const QString &reason, int line = 0);

// The same draft as WIF text, which the WIF reader fits.
QString foreignDraftAsWif(const ForeignDraft &d);

} // namespace zelk
