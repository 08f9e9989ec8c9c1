#include "blockordercommand.h"

#include "core/blocks/blockorder.h"
#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"
#include "core/model/treadlingmode.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

namespace zelk {

namespace {

const auto blockOrderKey = QStringLiteral("blokvolgorde/laatste");
const char *const blockOrderQuestion =
    QT_TRANSLATE_NOOP("BlockOrderCommand",
                      "Blokvolgorde voor %1, als blok en aantal (bijvoorbeeld A4 B2 C D C B2 A4):");

// The chosen ends or picks that the draft offers, or nothing.
std::optional<ChosenBlock> chosenInDraft(const Patroonvormer &designer) {
    std::optional<ChosenBlock> block = chosenBlock(designer.selection());
    if (!block)
        return std::nullopt;
    const Settings &s = designer.settings();
    const bool warp = block->strand == Strand::Warp;
    block->first = std::max(block->first, warp ? 0 : 1);
    block->last = std::min(block->last, warp ? s.aantaldraden - 1 : s.aantalinslagen);
    if (block->first > block->last)
        return std::nullopt;
    return block;
}

} // namespace

void askBlockOrder(Patroonvormer &designer) {
    const std::optional<ChosenBlock> chosen = chosenInDraft(designer);
    const Settings &s = designer.settings();
    const ChosenBlock block = chosen.value_or(ChosenBlock{Strand::Warp, 0, s.aantaldraden - 1});
    const bool warp = block.strand == Strand::Warp;
    const QString over =
        !chosen ? QCoreApplication::translate("BlockOrderCommand", "de draden vanaf de eerste")
        : warp  ? QCoreApplication::translate("BlockOrderCommand", "de gekozen draden")
                : QCoreApplication::translate("BlockOrderCommand", "de gekozen inslagen");
    QSettings settings;
    const std::optional<QString> answer = designer.dialogs().askText(
        QCoreApplication::translate("BlockOrderCommand", blockOrderTitle),
        QCoreApplication::translate("BlockOrderCommand", blockOrderQuestion).arg(over),
        settings.value(blockOrderKey).toString());
    if (!answer)
        return;
    // Kept also when refused, so that the weaver corrects it rather than types it again.
    settings.setValue(blockOrderKey, *answer);
    const int blocks = warp ? s.aantalschachten : TreadlingMode::of(s).columns(s);
    const auto order = readBlockOrder(*answer, blocks);
    if (!order.ok()) {
        designer.dialogs().showError(order.errorString());
        return;
    }
    const int thread = designer.model().actiefdr;
    designer.strandEdit(QCoreApplication::translate("BlockOrderCommand", "blokvolgorde %1")
                            .arg(blockOrderText(order.value())),
                        block.strand, [&](DraftModel &model) {
                            layBlockOrder(model, block, order.value(), bool(chosen), thread);
                        });
}

} // namespace zelk
