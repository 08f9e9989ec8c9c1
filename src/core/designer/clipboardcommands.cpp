#include "clipboardcommands.h"

#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"
#include "core/editing/colourorder.h"
#include "core/editing/draftclipboard.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

namespace zelk {

namespace {

const char *const nothingChosen =
    QT_TRANSLATE_NOOP("ClipboardCommands",
                      "Kies eerst draden in de strook boven de inrijging, of inslagen in de strook "
                      "rechts van de trapping.");
const char *const noWarpPosition =
    QT_TRANSLATE_NOOP("ClipboardCommands",
                      "Op het klembord staan draden. Kies eerst in de strook boven de inrijging de "
                      "draad waar het plakken begint.");
const char *const noWeftPosition = QT_TRANSLATE_NOOP(
    "ClipboardCommands",
    "Op het klembord staan inslagen. Kies eerst in de strook rechts van de trapping "
    "de inslag waar het plakken begint.");
const char *const liftplanIntoTreadling = QT_TRANSLATE_NOOP(
    "ClipboardCommands",
    "Op het klembord staan inslagen van een liftplan, die schachten heffen; dit patroon trapt met "
    "trappers. Er is niets geplakt.");
const char *const treadlingIntoLiftplan = QT_TRANSLATE_NOOP(
    "ClipboardCommands",
    "Op het klembord staan inslagen met trappers; dit patroon is een liftplan, dat schachten "
    "heft. Er is niets geplakt.");
const char *const loomTooSmall = QT_TRANSLATE_NOOP(
    "ClipboardCommands",
    "De %1 op het klembord hebben %2 %3 nodig; het getouw heeft er %4. Er is niets "
    "geplakt.");
const char *const endPastDraft =
    QT_TRANSLATE_NOOP("ClipboardCommands",
                      "Draad %1 ligt voorbij de %2 draden van het patroon. Er is niets geplakt.");
const char *const pickPastDraft = QT_TRANSLATE_NOOP(
    "ClipboardCommands",
    "Inslag %1 ligt voorbij de %2 inslagen van het patroon. Er is niets geplakt.");
const auto colourOrderKey = QStringLiteral("kleurvolgorde/laatste");
const char *const colourOrderQuestion = QT_TRANSLATE_NOOP(
    "ClipboardCommands", "Kleurvolgorde voor %1, als aantal × draad (bijvoorbeeld 4×3 2×7):");

// The ends 0 to aantaldraden - 1 or the picks 1 to aantalinslagen that the draft offers.
ChosenBlock offered(Strand strand, const Settings &s) {
    return strand == Strand::Warp ? ChosenBlock{strand, 0, s.aantaldraden - 1}
                                  : ChosenBlock{strand, 1, s.aantalinslagen};
}

// The part of the block that the draft offers; nothing when it lies past the last end or pick.
std::optional<ChosenBlock> withinDraft(ChosenBlock block, const Settings &s) {
    const ChosenBlock all = offered(block.strand, s);
    block.first = std::max(block.first, all.first);
    block.last = std::min(block.last, all.last);
    if (block.first > block.last)
        return std::nullopt;
    return block;
}

std::optional<ChosenBlock> chosenWithinDraft(Patroonvormer &designer) {
    const std::optional<ChosenBlock> block = chosenBlock(designer.selection());
    return block ? withinDraft(*block, designer.settings()) : std::nullopt;
}

// Where a paste starts: the target when one is chosen, as for "Vervang", else the first end or
// pick of the block chosen in the strip of the clipboard's kind.
std::optional<int> pastePosition(const SelectionState &s, Strand strand) {
    const std::optional<ChosenBlock> block = chosenBlock(s);
    if (!block || block->strand != strand)
        return std::nullopt;
    if (strand == Strand::Warp && s.Xkopie)
        return s.Xinvoeg;
    if (strand == Strand::Weft && s.Ykopie)
        return s.Yinvoeg + 1;
    return block->first;
}

} // namespace

std::optional<QString> copyChosen(Patroonvormer &designer) {
    const std::optional<ChosenBlock> block = chosenWithinDraft(designer);
    if (!block) {
        designer.dialogs().showError(
            QCoreApplication::translate("ClipboardCommands", nothingChosen));
        return std::nullopt;
    }
    return clipboardText(
        copyStrands(designer.model(), *block, TreadlingMode::of(designer.settings())));
}

std::optional<QString> cutChosen(Patroonvormer &designer) {
    const std::optional<ChosenBlock> block = chosenWithinDraft(designer);
    std::optional<QString> text = copyChosen(designer);
    if (!text)
        return std::nullopt;
    designer.strandEdit(QCoreApplication::translate("ClipboardCommands", "knippen"), block->strand,
                        [&](DraftModel &model) { emptyStrands(model, *block); });
    return text;
}

void pasteText(Patroonvormer &designer, const QString &text) {
    Dialogs &dialogs = designer.dialogs();
    const ReadResult<CopiedStrands> read = readClipboardText(text);
    if (!read.ok()) {
        dialogs.showError(read.errorString());
        return;
    }
    const CopiedStrands &strands = read.value();
    const Settings &s = designer.settings();
    const bool warp = strands.strand == Strand::Warp;
    const std::optional<int> start = pastePosition(designer.selection(), strands.strand);
    if (!start) {
        dialogs.showError(warp ? QCoreApplication::translate("ClipboardCommands", noWarpPosition)
                               : QCoreApplication::translate("ClipboardCommands", noWeftPosition));
        return;
    }
    const TreadlingMode mode = TreadlingMode::of(s);
    if (!warp && strands.mode() != mode) {
        dialogs.showError(
            strands.liftplan
                ? QCoreApplication::translate("ClipboardCommands", liftplanIntoTreadling)
                : QCoreApplication::translate("ClipboardCommands", treadlingIntoLiftplan));
        return;
    }
    const int room = warp ? s.aantalschachten : mode.columns(s);
    if (strands.highestPlace() > room) {
        dialogs.showError(
            QCoreApplication::translate("ClipboardCommands", loomTooSmall)
                .arg(warp ? QCoreApplication::translate("ClipboardCommands", "draden")
                          : QCoreApplication::translate("ClipboardCommands", "inslagen"))
                .arg(strands.highestPlace())
                .arg(warp ? QCoreApplication::translate("ClipboardCommands", "schachten")
                          : mode.shownColumnsWord())
                .arg(room));
        return;
    }
    const ChosenBlock all = offered(strands.strand, s);
    if (*start < all.first || *start > all.last) {
        dialogs.showError(warp ? QCoreApplication::translate("ClipboardCommands", endPastDraft)
                                     .arg(*start + 1)
                                     .arg(s.aantaldraden)
                               : QCoreApplication::translate("ClipboardCommands", pickPastDraft)
                                     .arg(*start)
                                     .arg(s.aantalinslagen));
        return;
    }
    designer.strandEdit(QCoreApplication::translate("ClipboardCommands", "plakken"), strands.strand,
                        [&](DraftModel &model) { pasteStrands(model, strands, *start, all.last); });
}

void askColourOrder(Patroonvormer &designer) {
    const std::optional<ChosenBlock> chosen = chosenWithinDraft(designer);
    const ChosenBlock block = chosen.value_or(offered(Strand::Warp, designer.settings()));
    const QString over =
        !chosen ? QCoreApplication::translate("ClipboardCommands", "alle draden")
        : block.strand == Strand::Warp
            ? QCoreApplication::translate("ClipboardCommands", "de gekozen draden")
            : QCoreApplication::translate("ClipboardCommands", "de gekozen inslagen");
    QSettings settings;
    const std::optional<QString> answer = designer.dialogs().askText(
        QCoreApplication::translate("ClipboardCommands", colourOrderTitle),
        QCoreApplication::translate("ClipboardCommands", colourOrderQuestion).arg(over),
        settings.value(colourOrderKey).toString());
    if (!answer)
        return;
    // Kept also when refused, so that the weaver corrects it rather than types it again.
    settings.setValue(colourOrderKey, *answer);
    const auto order = readColourOrder(*answer);
    if (!order.ok()) {
        designer.dialogs().showError(order.errorString());
        return;
    }
    designer.strandEdit(QCoreApplication::translate("ClipboardCommands", "kleurvolgorde %1")
                            .arg(colourOrderText(order.value())),
                        block.strand,
                        [&](DraftModel &model) { layColourOrder(model, block, order.value()); });
}

} // namespace zelk
