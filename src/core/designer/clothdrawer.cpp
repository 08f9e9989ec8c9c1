#include "clothdrawer.h"

#include "core/designer/dialogs.h"
#include "core/designer/draftdocument.h"
#include "core/editing/clothdrawing.h"
#include "core/model/treadlingmode.h"

#include <QStringList>

#include <algorithm>

namespace zelk {

namespace {

const auto nothingChanges = QStringLiteral(" Er verandert niets.");

// "draad 1, 9 en 13", the first few of many and how many more; ends count from 1 for the
// weaver.
QString endList(const std::vector<int> &ends) {
    constexpr std::size_t named = 4;
    QStringList numbers;
    for (std::size_t i = 0; i < std::min(ends.size(), named); ++i)
        numbers << QString::number(ends[i] + 1);
    QString list = QStringLiteral("draad ") + numbers.join(QStringLiteral(", "));
    if (ends.size() > named)
        return list + QStringLiteral(" en nog %1 andere").arg(ends.size() - named);
    if (numbers.size() > 1) {
        const qsizetype comma = list.lastIndexOf(QStringLiteral(", "));
        list.replace(comma, 2, QStringLiteral(" en "));
    }
    return list;
}

QString loomText(const ClothPlan &plan, const Settings &settings) {
    const bool shafts = plan.shaftsNeeded > settings.aantalschachten;
    const bool treadles = TreadlingMode::of(settings).treadlesLimitSheds() &&
                          plan.treadlesNeeded > settings.aantaltrappers;
    if (shafts && treadles)
        return QStringLiteral("Dit weefsel vraagt %1 schachten en %2 trappers; het getouw heeft "
                              "er %3 en %4.")
                   .arg(plan.shaftsNeeded)
                   .arg(plan.treadlesNeeded)
                   .arg(settings.aantalschachten)
                   .arg(settings.aantaltrappers) +
               nothingChanges;
    if (shafts)
        return QStringLiteral("Dit weefsel vraagt %1 schachten; het getouw heeft er %2.")
                   .arg(plan.shaftsNeeded)
                   .arg(settings.aantalschachten) +
               nothingChanges;
    return QStringLiteral("Dit weefsel vraagt %1 trappers; het getouw heeft er %2.")
               .arg(plan.treadlesNeeded)
               .arg(settings.aantaltrappers) +
           nothingChanges;
}

QString conflictText(const ThreadingConflict &conflict, int pressedEnd) {
    if (conflict.end >= 0)
        return QStringLiteral("Draad %1 hangt op geen schacht van het getouw; met Inrijging vast "
                              "kan hij niet meeweven.")
                   .arg(conflict.end + 1) +
               nothingChanges;
    const bool pressedOnTop =
        std::find(conflict.onTop.begin(), conflict.onTop.end(), pressedEnd) != conflict.onTop.end();
    const std::vector<int> &others = pressedOnTop ? conflict.below : conflict.onTop;
    return QStringLiteral("Met Inrijging vast kan draad %1 in inslag %2 niet alleen omslaan: hij "
                          "hangt op schacht %3 met %4, en %5 liggen.")
               .arg(pressedEnd + 1)
               .arg(conflict.pick)
               .arg(conflict.shaft + 1)
               .arg(endList(others), others.size() == 1 ? QStringLiteral("die blijft")
                                                        : QStringLiteral("die blijven")) +
           nothingChanges;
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
    stroke_.reset();
    if (std::find(s.pending.begin(), s.pending.end(), s.pressed) != s.pending.end())
        dialogs_.showError(s.refusal);
}

Outcome<> ClothDrawer::tryDraw(const std::vector<Crossing> &crossings) {
    const Outcome<DraftModel> outcome = draw(crossings);
    if (!outcome.ok())
        return Outcome<>::refused(outcome.refusal());
    const DraftModel &drawn = outcome.value();
    document_.rewrite(
        QStringLiteral("weefsel tekenen"),
        [&](DraftState &state) {
            state.model.draad = drawn.draad;
            state.model.inslag = drawn.inslag;
            state.model.trapper = drawn.trapper;
        },
        stroke_->mergeKey);
    return Outcome<>::done();
}

Outcome<DraftModel> ClothDrawer::draw(const std::vector<Crossing> &crossings) const {
    const Stroke &s = *stroke_;
    const Settings &settings = s.before.settings;
    DraftModel drawn = s.before.model;
    Cloth cloth = Cloth::of(drawn, s.ends, s.picks);
    for (const Crossing &c : crossings) {
        WarpEnd &end = drawn.draad[std::size_t(c.end)];
        WeftPick &pick = drawn.inslag[c.pick];
        // As entering a cell does, a crossing without a thread takes the active one first.
        if ((end.thread == 0 || pick.thread == 0) && drawn.actiefdr == 0)
            return Outcome<DraftModel>::refused(
                QStringLiteral("Op deze kruising ligt geen draad, en de actieve draad is leeg: "
                               "kies eerst een draad.") +
                nothingChanges);
        if (end.thread == 0) {
            if (threadingFixed_)
                return Outcome<DraftModel>::refused(
                    QStringLiteral("Draad %1 is niet ingeregen; met Inrijging vast kan hij niet "
                                   "meeweven.")
                        .arg(c.end + 1) +
                    nothingChanges);
            end.thread = drawn.actiefdr;
            cloth.weaveEnd(c.end);
        }
        if (pick.thread == 0) {
            pick.thread = drawn.actiefdr;
            cloth.weavePick(c.pick);
        }
        cloth.set(c.end, c.pick, s.onTop);
    }
    ClothPlan plan;
    if (threadingFixed_) {
        auto planned = planOnThreading(cloth, drawn, settings.aantalschachten);
        if (const auto *conflict = std::get_if<ThreadingConflict>(&planned))
            return Outcome<DraftModel>::refused(conflictText(*conflict, s.pressed.end));
        plan = std::get<ClothPlan>(std::move(planned));
    } else {
        plan = planCloth(cloth);
    }
    if (!loomFits(plan, settings))
        return Outcome<DraftModel>::refused(loomText(plan, settings));
    applyClothPlan(drawn, plan, settings);
    return Outcome<DraftModel>::done(std::move(drawn));
}

} // namespace zelk
