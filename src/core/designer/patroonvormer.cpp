#include "patroonvormer.h"

#include "core/canvas/draftspot.h"
#include "core/canvas/draftstyle.h"
#include "core/designer/dialogs.h"
#include "core/editing/blockedits.h"
#include "core/editing/blockselection.h"
#include "core/editing/liftplan.h"
#include "core/files/draftfile.h"
#include "core/model/threadusage.h"
#include "core/model/treadlingmode.h"
#include "core/views/floatcheck.h"

#include <QCoreApplication>
#include <algorithm>

namespace zelk {

namespace {

const char *const titlePrefix = QT_TRANSLATE_NOOP(
    "Patroonvormer",
    "+Zelk                 patroonontwerpen                                       ");
} // namespace

Patroonvormer::Patroonvormer(DraftModel model, ScreenSize screen, Dialogs &dialogs,
                             QRgb paletteBackground)
    : document_(std::move(model)), room_(screen), dialogs_(dialogs),
      painter_(
          document_, [this] { return this->screen(); },
          [this](QSize canvas) {
              return grows_ ? shownPart(canvas, room_, scrollBarExtent_) : canvas;
          },
          paletteBackground),
      files_(document_, dialogs_, painter_,
             {[this](DraftModel draft, Settings next) { applyLoadedDraft(std::move(draft), next); },
              [this](const Settings &next) { return sliders_ = screenLimited(next); },
              [this](int cellSize) { return pictureSize(cellSize); },
              [this](int cellSize) { return pictureAt(cellSize); },
              [this] { return loomPlans(); }}),
      clothDrawer_(document_, dialogs_, [this](const Settings &next) {
          // A larger loom from drawing: the sliders show it, as after "Ok".
          return sliders_ = screenLimited(next);
      }) {
    QObject::connect(&document_, &DraftDocument::changed,
                     [this](const DraftChange &change) { followChange(change); });
}

void Patroonvormer::followChange(const DraftChange &change) {
    if (change.settings && change.replay)
        sliders_ = settings();
    // "Herstel" takes back the block edit just made from its snapshot; after an undo, a redo or
    // another draft that snapshot need not be the draft before any step left to take back.
    if (change.replay)
        selection_.actie = UndoMark::None;
}

QString Patroonvormer::windowTitle() const {
    return QCoreApplication::translate("Patroonvormer", titlePrefix) +
           shownProjectName(model().projnaam);
}

ScreenSize Patroonvormer::screenFor(const Settings &s) const {
    return grows_ ? zelk::screenFor(s, room_, scrollBarExtent_) : room_;
}

ScreenSize Patroonvormer::screen() const {
    return screenFor(settings());
}

QSize Patroonvormer::pictureSize(int cellSize) const {
    Settings s = settings();
    s.vakgr = cellSize;
    const ScreenSize picture = screenFor(s);
    return {canvasWidth(picture), canvasHeight(picture)};
}

QImage Patroonvormer::pictureAt(int cellSize) {
    if (cellSize == settings().vakgr)
        return painter_.wholePicture();
    // Another designer with the same draft paints it; this one's settings and canvas stay.
    Patroonvormer other(startupModel(), room_, dialogs_);
    if (grows_)
        other.setRoom(room_, scrollBarExtent_);
    other.kiesaantallen();
    Settings s = settings();
    s.vakgr = cellSize;
    other.applyLoadedDraft(model(), s);
    switch (shownView()) {
    case ShownView::Standard:
        break;
    case ShownView::BlackWhite:
        other.TekenZwW();
        break;
    case ShownView::Impression:
        other.impressie();
        break;
    case ShownView::BackSide:
        other.achterkant();
        break;
    case ShownView::Floats:
        other.flotteringen(painter_.floatLimit());
        break;
    }
    return other.wholePicture();
}

void Patroonvormer::setRoom(ScreenSize room, int scrollBarExtent) {
    const ScreenSize before = screen();
    // Another room shows another part of the same canvas too.
    const bool sameRoom = grows_ && room == room_ && scrollBarExtent == scrollBarExtent_;
    room_ = room;
    scrollBarExtent_ = scrollBarExtent;
    grows_ = true;
    if (gevuld() && (screen() != before || !sameRoom)) {
        painter_.draadpal();
        painter_.patroonbasis();
    }
}

Settings Patroonvormer::screenLimited(Settings next) const {
    next.aantaldraden = screenLimitedEnds(next.aantaldraden, TreadlingMode::of(next).columns(next),
                                          next.vakgr, screenFor(next));
    return next;
}

void Patroonvormer::switchLiftplan() {
    Settings next = settings();
    const int shafts = next.aantalschachten;
    std::function<void(DraftModel &)> convert;
    QString name;
    if (!next.liftplan) {
        loomTieUp_ = model().trapper;
        convert = [shafts](DraftModel &model) { makeLiftplan(model, shafts); };
        name = QCoreApplication::translate("Patroonvormer", "liftplan maken");
    } else {
        const int treadles = next.aantaltrappers;
        std::optional<TreadlePlan> plan;
        if (loomTieUp_)
            plan = planOnTieUp(model(), *loomTieUp_, shafts, treadles);
        if (!plan)
            plan = oneFootPlan(model(), treadles);
        if (!plan) {
            const int sheds = int(distinctSheds(model()).size());
            const TwoFeetPlan two = twoFeetPlan(model(), treadles);
            const QString need =
                QCoreApplication::translate(
                    "Patroonvormer",
                    "Dit liftplan heft %1 verschillende combinaties van schachten; het "
                    "getouw heeft %2 trappers.")
                    .arg(sheds)
                    .arg(treadles);
            if (!two.plan) {
                const QString twoFeet =
                    two.exact
                        ? QCoreApplication::translate(
                              "Patroonvormer", " Ook met twee voeten op een inslag zijn er %1 "
                                               "nodig.")
                              .arg(two.needed)
                        : QCoreApplication::translate(
                              "Patroonvormer", " Ook met twee voeten op een inslag zijn er meer "
                                               "dan %1 nodig.")
                              .arg(maxTreadles);
                dialogs_.showError(
                    need + twoFeet +
                    QCoreApplication::translate("Patroonvormer", " Het liftplan blijft."));
                return;
            }
            if (!dialogs_.askYesNo(
                    QCoreApplication::translate("Patroonvormer", "Liftplan"),
                    need + QCoreApplication::translate(
                               "Patroonvormer",
                               " Met twee voeten op een inslag zijn %1 trappers genoeg: "
                               "een inslag trapt dan twee trappers die samen de "
                               "schachten heffen. Zo omzetten?")
                               .arg(two.needed)))
                return;
            plan = two.plan;
        }
        convert = [plan = *plan, shafts](DraftModel &model) {
            applyTreadlePlan(model, plan, shafts);
        };
        name = QCoreApplication::translate("Patroonvormer",
                                           "liftplan omzetten naar opbinding en trapping");
    }
    next.liftplan = !next.liftplan;
    next = screenLimited(next);
    sliders_.liftplan = next.liftplan;
    document_.change(name, [&](DraftState &state) {
        convert(state.model);
        state.settings = next;
    });
}

void Patroonvormer::zoom(int cellSize) {
    Settings next = settings();
    next.vakgr = std::clamp(cellSize, smallestCellSize, largestCellSize);
    if (next.vakgr == settings().vakgr)
        return;
    sliders_.vakgr = next.vakgr;
    // Closer or further, the weaver goes on looking at the view they chose.
    const ShownView shown = shownView();
    const int limit = painter_.floatLimit();
    applySettings(next,
                  QCoreApplication::translate("Patroonvormer", "vakgrootte %1").arg(next.vakgr));
    if (shownView() != shown)
        painter_.reshow(shown, limit);
}

namespace {

const char *const nothingToRepeat = QT_TRANSLATE_NOOP(
    "Patroonvormer",
    "Er is nog geen inrijging om te herhalen: de nieuwe draden %1 tot %2 blijven leeg.");

// Ends past the last one entered of the `before` ends, up to `ends`, repeat the threading's own
// repeat, so that the pattern goes on across the new width; false when no end is entered.
bool repeatThreading(DraftModel &model, int before, int ends) {
    int entered = 0;
    for (int c = 0; c < std::min(before, warpPositions); ++c)
        if (model.draad[c].thread != 0)
            entered = c + 1;
    if (entered == 0)
        return false;
    const int period = draftRepeat(model, entered, 0).ends;
    for (int c = entered; c < std::min(ends, warpPositions); ++c)
        model.draad[c] = model.draad[c - period];
    return true;
}

} // namespace

void Patroonvormer::setEndCount(long long ends) {
    if (ends < minEnds || ends > maxEnds) {
        dialogs_.showError(
            QCoreApplication::translate("Patroonvormer",
                                        "Een patroon heeft %1 tot %2 draden, geen %3. Het aantal "
                                        "draden blijft %4.")
                .arg(minEnds)
                .arg(maxEnds)
                .arg(ends)
                .arg(settings().aantaldraden));
        return;
    }
    Settings next = settings();
    next.aantaldraden = int(ends);
    if (next == settings())
        return;
    sliders_.aantaldraden = next.aantaldraden;
    next = screenLimited(next);
    const int before = settings().aantaldraden;
    DraftModel repeated = model();
    const bool filled =
        next.aantaldraden <= before || repeatThreading(repeated, before, next.aantaldraden);
    if (!document_.change(
            QCoreApplication::translate("Patroonvormer", "aantal draden %1").arg(ends),
            [&](DraftState &state) {
                state.settings = next;
                state.model.draad = repeated.draad;
            })) {
        painter_.draadpal();
        painter_.patroonbasis();
    }
    if (!filled)
        dialogs_.showInformation(QStringLiteral("+Zelk"),
                                 QCoreApplication::translate("Patroonvormer", nothingToRepeat)
                                     .arg(before + 1)
                                     .arg(next.aantaldraden));
}

void Patroonvormer::applySettings(Settings next, const QString &stepName) {
    next = screenLimited(next);
    // The first draw shows the draft as it came; only later settings are the weaver's steps.
    if (!gevuld())
        document_.adjustSettings(next);
    else if (document_.change(stepName, [&](DraftState &state) { state.settings = next; }))
        return;
    painter_.draadpal();
    painter_.patroonbasis();
}

FloatReport Patroonvormer::flotteringen(int limit) {
    return painter_.flotteringen(limit);
}

void Patroonvormer::rederive() {
    const DraftGeometry g = geometry();
    clothDrawer_.rederive(g.ends, g.shownPicks);
}

void Patroonvormer::maakpatroon(int x, int y, int mergeKey) {
    if (!takesClicks())
        return;
    const DraftGeometry g = geometry();
    selection_.actie = UndoMark::None;
    // The cell under the point by the bounds the status bar and a drag use too.
    const DraftSpot spot = spotAt(g, x, y);
    switch (spot.area) {
    case DraftArea::Threading:
        return enterThreading(spot.end, spot.shaft, mergeKey);
    case DraftArea::TieUp:
        if (!g.mode.tieUpEditable())
            return;
        return enterTieUp(spot.shaft, spot.treadle, mergeKey);
    case DraftArea::Treadling:
        if (g.mode.clickToggles()) {
            addTreadle(x, y, mergeKey);
            return;
        }
        return enterTreadling(spot.pick, spot.treadle, mergeKey);
    case DraftArea::Drawdown:
        if (pressCloth(x, y, mergeKey))
            releaseCloth();
        return;
    case DraftArea::None:
        break;
    }
    switch (stripAt(g, x, y)) {
    case SelectionStrip::Warp:
        painter_.paintOn([&](RasterCanvas &canvas) {
            BlockSelection(model(), g, selection_, canvas).warpStep(x, y);
        });
        return showChoice();
    case SelectionStrip::Weft:
        painter_.paintOn([&](RasterCanvas &canvas) {
            BlockSelection(model(), g, selection_, canvas).weftStep(x, y);
        });
        return showChoice();
    case SelectionStrip::None:
        break;
    }
}

bool Patroonvormer::pressCloth(int x, int y, int mergeKey) {
    const DraftGeometry g = geometry();
    const DraftSpot spot = spotAt(g, x, y);
    // The impression and the back side show the cloth in their own way: a click there draws
    // nothing.
    if (spot.area != DraftArea::Drawdown || !takesClicks() || !clothTakesClicks(shownView()))
        return false;
    selection_.actie = UndoMark::None;
    clothDrawer_.press(spot.end, spot.pick, g.ends, g.shownPicks, mergeKey);
    return true;
}

void Patroonvormer::releaseCloth() {
    // A stroke that grew the loom lays the grids out anew, in the standard view; the weaver drew
    // in the view shown and goes on seeing it.
    const ShownView shown = shownView();
    const int limit = painter_.floatLimit();
    clothDrawer_.release();
    if (shownView() != shown)
        painter_.reshow(shown, limit);
}

void Patroonvormer::passCloth(int x, int y) {
    const DraftSpot spot = spotAt(geometry(), x, y);
    if (spot.area == DraftArea::Drawdown && takesClicks() && clothTakesClicks(shownView()))
        clothDrawer_.pass(spot.end, spot.pick);
}

void Patroonvormer::enterThreading(int c, int shaft, int mergeKey) {
    const WarpEnd entry{model().actiefdr, shaft};
    const auto name = QCoreApplication::translate("Patroonvormer", "draad %1 inrijgen").arg(c + 1);
    // An entry that changes nothing is no step, but the click still paints as it always did.
    if (!document_.change(
            name, [&](DraftState &state) { state.model.draad[c] = entry; }, mergeKey) &&
        shownView() == ShownView::Standard) {
        painter_.paintThreadingColumn(c);
        painter_.TekenKolom(c);
    }
}

void Patroonvormer::enterTieUp(int shaft, int treadle, int mergeKey) {
    const auto name =
        QCoreApplication::translate("Patroonvormer", "opbinding schacht %1 trapper %2")
            .arg(shaft + 1)
            .arg(treadle + 1);
    document_.change(
        name,
        [&](DraftState &state) {
            bool &tied = state.model.trapper[shaft + 1][treadle];
            tied = !tied;
        },
        mergeKey);
}

void Patroonvormer::enterTreadling(int p, int treadle, int mergeKey) {
    enterTreadles(p, {model().actiefdr, treadleBit(treadle)},
                  QCoreApplication::translate("Patroonvormer", "inslag %1 intrappen").arg(p),
                  mergeKey);
}

std::optional<bool> Patroonvormer::addTreadle(int x, int y, int mergeKey,
                                              std::optional<bool> pressing) {
    if (!takesClicks())
        return std::nullopt;
    const DraftSpot spot = spotAt(geometry(), x, y);
    if (spot.area != DraftArea::Treadling) {
        maakpatroon(x, y, mergeKey);
        return std::nullopt;
    }
    selection_.actie = UndoMark::None;
    const WeftPick &pick = model().inslag[spot.pick];
    const TreadlingMode mode = TreadlingMode::of(settings());
    const bool entry = mode.clickToggles();
    // An empty pick presses nothing the weaver chose: the first treadle is a plain entry.
    if (!entry && pick.thread == 0) {
        enterTreadling(spot.pick, spot.treadle, mergeKey);
        return true;
    }
    // Where every click is an entry it writes the active thread, and an empty pick has no
    // column yet.
    const Treadles before = entry && pick.thread == 0 ? 0 : pick.treadles;
    const int thread = entry ? model().actiefdr : pick.thread;
    const Treadles bit = treadleBit(spot.treadle);
    const bool press = pressing.value_or((before & bit) == 0);
    enterTreadles(spot.pick, {thread, press ? before | bit : before & ~bit},
                  mode.toggleStepName(press).arg(spot.pick).arg(spot.treadle + 1), mergeKey);
    return press;
}

void Patroonvormer::enterTreadles(int p, const WeftPick &entry, const QString &name, int mergeKey) {
    if (!document_.change(
            name, [&](DraftState &state) { state.model.inslag[p] = entry; }, mergeKey) &&
        shownView() == ShownView::Standard) {
        painter_.paintTreadlingRow(p);
        painter_.TekenRij(p);
    }
}

void Patroonvormer::kiesactiefdr(int x, int y) {
    const int thread = paletteThreadAt(x, y);
    if (thread < 0)
        return;
    document_.setActiveThread(thread);
    painter_.paintActiveThreadBar();
}

void Patroonvormer::nieuw() {
    if (!maySetAside())
        return;
    DraftModel fresh = startupModel();
    files_.forgetFile();
    selection_ = SelectionState();
    showChoice();
    applyLoadedDraft(std::move(fresh), Settings());
}

void Patroonvormer::blockEdit(const QString &name, const std::function<void(BlockEdits &)> &edit) {
    // The selection is no part of the draft: the edit works on a copy, taken over once the
    // step is kept, so the history holds the draft alone.
    SelectionState after = selection_;
    const bool changed = document_.rewrite(name, [&](DraftState &state) {
        BlockEdits edits(state.model, after);
        edit(edits);
    });
    selection_ = after;
    // Every edit ends with the full redraw, also when there was nothing to do.
    if (!changed)
        painter_.fullRedraw();
    showChoice();
}

void Patroonvormer::strandEdit(const QString &name, Strand strand,
                               const std::function<void(DraftModel &)> &edit) {
    const bool changed = document_.rewrite(name, [&](DraftState &state) { edit(state.model); });
    // The markers go with the full redraw; "Herstel" has no snapshot of this edit to go back to.
    selection_.kliknr = strand == Strand::Warp ? ClickStep::WarpFirst : ClickStep::WeftFirst;
    selection_.Xkopie = selection_.Ykopie = false;
    selection_.actie = UndoMark::None;
    if (!changed)
        painter_.fullRedraw();
    showChoice();
}

void Patroonvormer::clearChoice() {
    const DraftGeometry g = geometry();
    painter_.paintOn(
        [&](RasterCanvas &canvas) { BlockSelection(model(), g, selection_, canvas).clear(); });
    showChoice();
}

void Patroonvormer::veranderkleur(int x, int y) {
    const int thread = paletteThreadAt(x, y);
    // A click beside the bars names no thread: nothing changes, the selection stays usable.
    if (thread < 0)
        painter_.fullRedraw();
    else
        blockEdit(QCoreApplication::translate("Patroonvormer", "draden vervangen"),
                  [thread](BlockEdits &edits) { edits.replaceInBlock(thread); });
}

void Patroonvormer::editIX() {
    blockEdit(QCoreApplication::translate("Patroonvormer", "Insert"),
              [](BlockEdits &edits) { edits.editIX(); });
}
void Patroonvormer::editIS() {
    blockEdit(QCoreApplication::translate("Patroonvormer", "Ins, Spiegel"),
              [](BlockEdits &edits) { edits.editIS(); });
}
void Patroonvormer::editVX() {
    blockEdit(QCoreApplication::translate("Patroonvormer", "Vervang"),
              [](BlockEdits &edits) { edits.editVX(); });
}
void Patroonvormer::editVS() {
    blockEdit(QCoreApplication::translate("Patroonvormer", "Verv, Spiegel"),
              [](BlockEdits &edits) { edits.editVS(); });
}
void Patroonvormer::editDEL() {
    blockEdit(QCoreApplication::translate("Patroonvormer", "WIS"),
              [](BlockEdits &edits) { edits.editDEL(); });
}
void Patroonvormer::editH() {
    blockEdit(QCoreApplication::translate("Patroonvormer", "Herstel"),
              [](BlockEdits &edits) { edits.editH(); });
}

void Patroonvormer::askAdvancingThreading() {
    const int shafts = settings().aantalschachten;
    const auto title = QCoreApplication::translate("Patroonvormer", "Voortschrijdende inrijging");
    const std::optional<int> run =
        dialogs_.askNumber(title,
                           QCoreApplication::translate(
                               "Patroonvormer", "Over hoeveel schachten loopt elke loop omhoog?"),
                           std::min(4, shafts), 2, shafts);
    if (!run)
        return;
    const std::optional<int> step = dialogs_.askNumber(
        title,
        QCoreApplication::translate("Patroonvormer",
                                    "Hoeveel schachten verder begint de volgende loop?"),
        std::min(2, shafts - 1), 1, shafts - 1);
    if (step)
        fillRule(FillRule::AdvancingThreading, {.run = *run, .step = *step, .twill = {}});
}

void Patroonvormer::askTwill() {
    const std::optional<QString> twill = dialogs_.askText(
        QCoreApplication::translate("Patroonvormer", "Keper"),
        QCoreApplication::translate(
            "Patroonvormer",
            "Schachten omhoog en omlaag, om en om, zoals 2/1, 3/3 of 2/2/1/3; met Z "
            "of S erachter voor de richting:"),
        QStringLiteral("2/2 Z"));
    if (twill)
        fillRule(FillRule::TwillTieUp, {.run = 4, .step = 2, .twill = *twill});
}

std::optional<ChosenBlock> Patroonvormer::ruleBlock(FillRule rule) {
    const std::optional<ChosenBlock> block = chosenBlock(selection_);
    if (!block || block->first != block->last || !fillsStrands(rule))
        return block;
    const bool warp = block->strand == Strand::Warp;
    const int number = warp ? block->first + 1 : block->first;
    const QString question =
        warp
            ? QCoreApplication::translate("Patroonvormer",
                                          "Alleen draad %1 is gekozen. Alleen die draad vullen?\n\n"
                                          "\"Nee\" vult alle draden.")
            : QCoreApplication::translate(
                  "Patroonvormer", "Alleen inslag %1 is gekozen. Alleen die inslag vullen?\n\n"
                                   "\"Nee\" vult alle inslagen.");
    if (dialogs_.askYesNo(fillRuleTitle(rule), question.arg(number)))
        return block;
    return std::nullopt;
}

void Patroonvormer::fillRule(FillRule rule, const RuleOptions &options) {
    const std::optional<ChosenBlock> block = ruleBlock(rule);
    RuleResult result = applyFillRule(rule, model(), settings(), block, options);
    if (!result.ok()) {
        dialogs_.showError(result.refusal());
        return;
    }
    strandEdit(fillRuleStepName(rule), block ? block->strand : Strand::Warp,
               [&](DraftModel &draft) { draft = std::move(result.value()); });
}

void Patroonvormer::applyLoadedDraft(DraftModel draft, Settings next) {
    ++draftsSetInPlace_;
    loomTieUp_.reset();
    document_.replace(std::move(draft), screenLimited(next));
}

} // namespace zelk
