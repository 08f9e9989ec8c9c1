#pragma once

#include "core/editing/selectionstate.h"
#include "core/files/readresult.h"
#include "core/model/draftmodel.h"
#include "core/model/treadlingmode.h"

#include <QString>

#include <optional>
#include <vector>

namespace zelk {

// Ends or picks taken from a draft for the clipboard: the ends with their threads and shafts, or
// the picks with their threads and treadles (in a liftplan: the shafts they lift).
struct CopiedStrands {
    Strand strand = Strand::Warp;
    bool liftplan = false; // picks of a liftplan, as the text's first line says
    std::vector<WarpEnd> ends;
    std::vector<WeftPick> picks;
    bool operator==(const CopiedStrands &) const = default;

    // What the picks' places mean.
    TreadlingMode mode() const { return TreadlingMode::ofLiftplanFlag(liftplan); }

    // The highest shaft (ends, liftplan picks) or treadle (picks) named, counted from 1; 0 for
    // none.
    int highestPlace() const;
};

// The plain text the clipboard carries, documented in docs/clipboard.md: a first line
// "+Zelk draden", "+Zelk inslagen" or "+Zelk inslagen liftplan", then a line per end
// ("draad 3 schacht 2") or pick ("draad 4 trappers 2+5", "draad 4 schachten 1+3"), "-" for an
// empty one. Shafts and treadles count from 1 there, as the weaver counts them.
QString clipboardText(const CopiedStrands &strands);

// Reads the text back; anything else, or a text with one damaged line, is refused whole. The
// reading stops at the first damaged line, and the refusal quotes only its start, so that
// whatever another program left on the clipboard is answered at once.
ReadResult<CopiedStrands> readClipboardText(const QString &text);

// The ends or picks of the block, as they are in the draft.
CopiedStrands copyStrands(const DraftModel &model, const ChosenBlock &block, TreadlingMode mode);
// Writes the strands over the ends or picks from `first` on, as far as `last`: what fits.
void pasteStrands(DraftModel &model, const CopiedStrands &strands, int first, int last);
// The ends or picks of the block become empty, where they stand.
void emptyStrands(DraftModel &model, const ChosenBlock &block);

} // namespace zelk
