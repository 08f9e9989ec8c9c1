#include "clothdrawer.h"

#include "core/designer/dialogs.h"
#include "core/designer/draftdocument.h"
#include "core/editing/clothdrawing.h"
#include "core/model/treadlingmode.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace zelk {

namespace {

const char *const nothingChanges = QT_TRANSLATE_NOOP("ClothDrawer", " Er verandert niets.");

// "draad 1, 9 en 13", the first few of many and how many more; ends count from 1 for the
// weaver.
QString endList(const std::vector<int> &ends) {
    constexpr std::size_t named = 4;
    QStringList numbers;
    for (std::size_t i = 0; i < std::min(ends.size(), named); ++i)
        numbers << QString::number(ends[i] + 1);
    const QString list = numbers.join(QStringLiteral(", "));
    if (ends.size() > named)
        return QCoreApplication::translate("ClothDrawer", "draad %1 en nog %2 andere")
            .arg(list)
            .arg(ends.size() - named);
    if (numbers.size() > 1)
        return QCoreApplication::translate("ClothDrawer", "draad %1 en %2")
            .arg(numbers.mid(0, numbers.size() - 1).join(QStringLiteral(", ")), numbers.last());
    return QCoreApplication::translate("ClothDrawer", "draad %1").arg(list);
}

// "1 schacht", "3 trappers".
QString counted(int n, const char *one, const char *many) {
    return QCoreApplication::translate("ClothDrawer", n == 1 ? one : many).arg(n);
}

QString loomText(int shaftsNeeded, int treadlesNeeded, const Settings &settings) {
    const bool shafts = shaftsNeeded > settings.aantalschachten;
    const bool treadles = TreadlingMode::of(settings).treadlesLimitSheds() &&
                          treadlesNeeded > settings.aantaltrappers;
    if (shafts && treadles)
        return QCoreApplication::translate(
                   "ClothDrawer",
                   "Dit weefsel vraagt %1 schachten en %2 trappers; het getouw heeft "
                   "er %3 en %4.")
                   .arg(shaftsNeeded)
                   .arg(treadlesNeeded)
                   .arg(settings.aantalschachten)
                   .arg(settings.aantaltrappers) +
               QCoreApplication::translate("ClothDrawer", nothingChanges);
    if (shafts)
        return QCoreApplication::translate(
                   "ClothDrawer", "Dit weefsel vraagt %1 schachten; het getouw heeft er %2.")
                   .arg(shaftsNeeded)
                   .arg(settings.aantalschachten) +
               QCoreApplication::translate("ClothDrawer", nothingChanges);
    return QCoreApplication::translate("ClothDrawer",
                                       "Dit weefsel vraagt %1 trappers; het getouw heeft er %2.")
               .arg(treadlesNeeded)
               .arg(settings.aantaltrappers) +
           QCoreApplication::translate("ClothDrawer", nothingChanges);
}

QString loomText(const ClothPlan &plan, const Settings &settings) {
    return loomText(plan.shaftsNeeded, plan.treadlesNeeded, settings);
}

QString conflictText(const ThreadingConflict &conflict, int pressedEnd) {
    if (conflict.end >= 0)
        return QCoreApplication::translate(
                   "ClothDrawer",
                   "Draad %1 hangt op geen schacht van het getouw; met Inrijging vast "
                   "kan hij niet meeweven.")
                   .arg(conflict.end + 1) +
               QCoreApplication::translate("ClothDrawer", nothingChanges);
    const bool pressedOnTop =
        std::find(conflict.onTop.begin(), conflict.onTop.end(), pressedEnd) != conflict.onTop.end();
    const std::vector<int> &others = pressedOnTop ? conflict.below : conflict.onTop;
    return QCoreApplication::translate(
               "ClothDrawer",
               "Met Inrijging vast kan draad %1 in inslag %2 niet alleen omslaan: hij "
               "hangt op schacht %3 met %4, en %5 liggen.")
               .arg(pressedEnd + 1)
               .arg(conflict.pick)
               .arg(conflict.shaft + 1)
               .arg(endList(others),
                    others.size() == 1
                        ? QCoreApplication::translate("ClothDrawer", "die blijft")
                        : QCoreApplication::translate("ClothDrawer", "die blijven")) +
           QCoreApplication::translate("ClothDrawer", nothingChanges);
}

} // namespace

void ClothDrawer::press(int end, int pick, int ends, int picks, int mergeKey) {
    const DraftState &before = document_.state();
    const DraftModel &model = before.model;
    // A crossing without a thread shows the weft nowhere on top: a press puts the warp there.
    const bool fresh = model.draad[std::size_t(end)].thread == 0 || model.inslag[pick].thread == 0;
    const Crossing pressed{end, pick};
    stroke_ = Stroke{before, ends, picks, fresh || !endOnTop(model, end, pick), mergeKey, pressed,
                     {},     {},   {}};
    const Outcome<> drawn = tryDraw({pressed});
    if (drawn.ok()) {
        stroke_->accepted = {pressed};
    } else {
        stroke_->refusal = drawn.refusal();
        stroke_->pending = {pressed};
    }
}

void ClothDrawer::pass(int end, int pick) {
    if (!stroke_)
        return;
    Stroke &s = *stroke_;
    const Crossing crossing{end, pick};
    const auto known = [&](const std::vector<Crossing> &list) {
        return std::find(list.begin(), list.end(), crossing) != list.end();
    };
    if (known(s.accepted) || known(s.pending))
        return;
    // Laying the weft on top gives no thread to an end or pick without one.
    const DraftModel &model = s.before.model;
    if (!s.onTop && (model.draad[std::size_t(end)].thread == 0 || model.inslag[pick].thread == 0))
        return;
    // Those refused so far may weave with this one, as when a drag passes every end of a shaft
    // while the threading stays.
    std::vector<Crossing> all = s.accepted;
    all.insert(all.end(), s.pending.begin(), s.pending.end());
    all.push_back(crossing);
    if (tryDraw(all).ok()) {
        s.accepted = std::move(all);
        s.pending.clear();
        return;
    }
    std::vector<Crossing> alone = s.accepted;
    alone.push_back(crossing);
    if (!s.pending.empty() && tryDraw(alone).ok()) {
        s.accepted = std::move(alone);
        return;
    }
    s.pending.push_back(crossing);
}

void ClothDrawer::release() {
    if (!stroke_)
        return;
    const Stroke s = std::move(*stroke_);
    const bool pressedRefused =
        std::find(s.pending.begin(), s.pending.end(), s.pressed) != s.pending.end();
    if (!s.pending.empty()) {
        std::vector<Crossing> all = s.accepted;
        all.insert(all.end(), s.pending.begin(), s.pending.end());
        const Outcome<DrawnDraft> larger = draw(all);
        if (larger.ok() && grows(larger.value())) {
            // The question comes once the button is up: no drag goes on behind it.
            offerLargerLoom(larger.value());
            stroke_.reset();
            return;
        }
    }
    stroke_.reset();
    if (pressedRefused && !s.refusal.isEmpty())
        dialogs_.showError(s.refusal);
}

bool ClothDrawer::offerLargerLoom(const DrawnDraft &drawn) {
    const Settings &settings = stroke_->before.settings;
    const int moreShafts = std::max(0, drawn.shafts - settings.aantalschachten);
    const int moreTreadles = TreadlingMode::of(settings).treadlesLimitSheds()
                                 ? std::max(0, drawn.treadles - settings.aantaltrappers)
                                 : 0;
    QStringList more, loom;
    if (moreShafts > 0) {
        more << counted(moreShafts, QT_TRANSLATE_NOOP("ClothDrawer", "%1 schacht"),
                        QT_TRANSLATE_NOOP("ClothDrawer", "%1 schachten"));
        loom << QCoreApplication::translate("ClothDrawer", "%1 schachten in plaats van %2")
                    .arg(drawn.shafts)
                    .arg(settings.aantalschachten);
    }
    if (moreTreadles > 0) {
        more << counted(moreTreadles, QT_TRANSLATE_NOOP("ClothDrawer", "%1 trapper"),
                        QT_TRANSLATE_NOOP("ClothDrawer", "%1 trappers"));
        loom << QCoreApplication::translate("ClothDrawer", "%1 trappers in plaats van %2")
                    .arg(drawn.treadles)
                    .arg(settings.aantaltrappers);
    }
    const QString question =
        QCoreApplication::translate(
            "ClothDrawer",
            "Dit weefsel vraagt %1 meer dan het getouw heeft: %2. Het getouw %1 "
            "erbij geven en tekenen? Dat is één stap, die Ongedaan maken terugneemt.")
            .arg(more.join(QCoreApplication::translate("ClothDrawer", " en ")),
                 loom.join(QCoreApplication::translate("ClothDrawer", " en ")));
    if (!dialogs_.askYesNo(QCoreApplication::translate("ClothDrawer", "Weefsel tekenen"), question))
        return false;
    apply(drawn, true);
    return true;
}

bool ClothDrawer::grows(const DrawnDraft &drawn) const {
    const Settings &settings = stroke_->before.settings;
    return drawn.shafts > settings.aantalschachten ||
           (TreadlingMode::of(settings).treadlesLimitSheds() &&
            drawn.treadles > settings.aantaltrappers);
}

Outcome<> ClothDrawer::tryDraw(const std::vector<Crossing> &crossings) {
    const Outcome<DrawnDraft> outcome = draw(crossings);
    if (!outcome.ok())
        return Outcome<>::refused(outcome.refusal());
    if (grows(outcome.value()))
        return Outcome<>::refused({});
    apply(outcome.value(), false);
    return Outcome<>::done();
}

void ClothDrawer::apply(const DrawnDraft &drawn, bool growLoom) {
    Settings next = stroke_->before.settings;
    if (growLoom) {
        next.aantalschachten = std::max(next.aantalschachten, drawn.shafts);
        if (TreadlingMode::of(next).treadlesLimitSheds())
            next.aantaltrappers = std::max(next.aantaltrappers, drawn.treadles);
        next = fitLoom_(next);
    }
    // Entry by entry: the few cells that changed are shown, in the view that is shown.
    document_.change(
        QCoreApplication::translate("ClothDrawer", "weefsel tekenen"),
        [&](DraftState &state) {
            state.model.draad = drawn.model.draad;
            state.model.inslag = drawn.model.inslag;
            state.model.trapper = drawn.model.trapper;
            if (growLoom)
                state.settings = next;
        },
        stroke_->mergeKey);
}

Outcome<DrawnDraft> ClothDrawer::draw(const std::vector<Crossing> &crossings) const {
    const Stroke &s = *stroke_;
    const DraftModel &model = s.before.model;
    const Settings &settings = s.before.settings;
    std::vector<DrawnCrossing> drawn;
    for (const Crossing &c : crossings) {
        const WarpEnd &end = model.draad[std::size_t(c.end)];
        const WeftPick &pick = model.inslag[std::size_t(c.pick)];
        // As entering a cell does, a crossing without a thread takes the active one first.
        if ((end.thread == 0 || pick.thread == 0) && model.actiefdr == 0)
            return Outcome<DrawnDraft>::refused(
                QCoreApplication::translate(
                    "ClothDrawer", "Op deze kruising ligt geen draad, en de actieve draad is leeg: "
                                   "kies eerst een draad.") +
                QCoreApplication::translate("ClothDrawer", nothingChanges));
        if (end.thread == 0 && threadingFixed_)
            return Outcome<DrawnDraft>::refused(
                QCoreApplication::translate(
                    "ClothDrawer", "Draad %1 is niet ingeregen; met Inrijging vast kan hij niet "
                                   "meeweven.")
                    .arg(c.end + 1) +
                QCoreApplication::translate("ClothDrawer", nothingChanges));
        drawn.push_back({c.end, c.pick, s.onTop});
    }
    auto result = drawCrossings(model, settings, s.ends, s.picks, drawn, threadingFixed_);
    if (const auto *conflict = std::get_if<ThreadingConflict>(&result))
        return Outcome<DrawnDraft>::refused(conflictText(*conflict, s.pressed.end));
    DrawnDraft &d = std::get<DrawnDraft>(result);
    const bool limited = TreadlingMode::of(settings).treadlesLimitSheds();
    if (d.shafts > maxShafts || (limited && d.treadles > maxTreadles))
        return Outcome<DrawnDraft>::refused(loomText(d.shafts, limited ? d.treadles : 0, settings));
    return Outcome<DrawnDraft>::done(std::move(d));
}

void ClothDrawer::rederive(int ends, int picks) {
    const DraftState &state = document_.state();
    const Cloth cloth = Cloth::of(state.model, ends, picks);
    ClothPlan plan;
    if (threadingFixed_) {
        auto planned = planOnThreading(cloth, state.model, state.settings.aantalschachten);
        if (const auto *conflict = std::get_if<ThreadingConflict>(&planned)) {
            dialogs_.showError(conflictText(*conflict, conflict->end));
            return;
        }
        plan = std::get<ClothPlan>(std::move(planned));
    } else {
        plan = planCloth(cloth);
    }
    if (!loomFits(plan, state.settings)) {
        dialogs_.showError(loomText(plan, state.settings));
        return;
    }
    document_.rewrite(QCoreApplication::translate("ClothDrawer", "opnieuw afleiden"),
                      [&](DraftState &next) { applyClothPlan(next.model, plan, next.settings); });
}

} // namespace zelk
