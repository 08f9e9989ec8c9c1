#include "fillrules.h"

#include "core/model/treadlingmode.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>
#include <vector>

namespace zelk {

namespace {

struct Span {
    int first = 0;
    int last = -1; // inclusive; an empty span has last < first
    bool isEmpty() const { return last < first; }
    int size() const { return last + 1 - first; }
};

// The ends the draft offers, and the picks: a chosen block is cut to them, since the rest of
// the arrays is neither shown nor woven.
Span offeredEnds(const Settings &s) {
    return {0, std::min(s.aantaldraden, warpPositions) - 1};
}
Span offeredPicks(const Settings &s) {
    return {1, std::min(s.aantalinslagen, lastPick)};
}
Span cut(Span span, const ChosenBlock &block) {
    return {std::max(span.first, block.first), std::min(span.last, block.last)};
}

RuleResult refuse(const QString &why) {
    return RuleResult::refused(why);
}

const char *const beyondLastEnd = QT_TRANSLATE_NOOP(
    "FillRules", "Het gekozen blok ligt voorbij de laatste draad van het patroon.");
const char *const beyondLastPick = QT_TRANSLATE_NOOP(
    "FillRules", "Het gekozen blok ligt voorbij de laatste inslag van het patroon.");

QString ruleTitle(FillRule rule) {
    switch (rule) {
    case FillRule::StraightThreading:
        return QCoreApplication::translate("FillRules", "Rechte inrijging");
    case FillRule::PointThreading:
        return QCoreApplication::translate("FillRules", "Puntinrijging");
    case FillRule::TreadleAsThreaded:
        return QCoreApplication::translate("FillRules", "Trappen zoals ingeregen");
    case FillRule::RepeatToEnd:
        return QCoreApplication::translate("FillRules", "Herhalen tot het einde");
    case FillRule::Plain:
        return QCoreApplication::translate("FillRules", "Linnen");
    case FillRule::Twill22:
        return QCoreApplication::translate("FillRules", "Keper 2/2");
    case FillRule::Twill13:
        return QCoreApplication::translate("FillRules", "Keper 1/3");
    case FillRule::Twill31:
        return QCoreApplication::translate("FillRules", "Keper 3/1");
    case FillRule::Satin:
        return QCoreApplication::translate("FillRules", "Satijn");
    case FillRule::MirrorTieUp:
        return QCoreApplication::translate("FillRules", "Spiegelen");
    case FillRule::InvertTieUp:
        return QCoreApplication::translate("FillRules", "Omkeren");
    case FillRule::ShiftTieUp:
        return QCoreApplication::translate("FillRules", "Verschuiven");
    case FillRule::AdvancingThreading:
        return QCoreApplication::translate("FillRules", "Voortschrijdende inrijging");
    case FillRule::BrokenThreading:
        return QCoreApplication::translate("FillRules", "Gebroken inrijging");
    case FillRule::Rosepath:
        return QCoreApplication::translate("FillRules", "Rozenpad");
    case FillRule::TwillTieUp:
        return QCoreApplication::translate("FillRules", "Keper");
    case FillRule::ClearTieUp:
        return QCoreApplication::translate("FillRules", "Wis opbinding");
    }
    return {};
}

// The shaft (from 0) of the i-th end of a threading rule on `shafts` shafts.
int threadingShaft(FillRule rule, int i, int shafts, const RuleOptions &options) {
    const int n = shafts;
    switch (rule) {
    case FillRule::StraightThreading:
        return i % n;
    case FillRule::AdvancingThreading:
        // Runs of `run` shafts up, each starting `step` shafts further than the last.
        return (i / options.run * options.step + i % options.run) % n;
    case FillRule::BrokenThreading: {
        // Up over all shafts, then down again from two shafts on: 1234 2143 on four.
        const int at = i % (2 * n);
        return at < n ? at : (2 * n - 3 - (at - n)) % n;
    }
    case FillRule::Rosepath: {
        // Up to the last shaft, down to the first, then the last: 1234 3214 on four.
        const int at = i % (2 * n);
        return at < n ? at : at < 2 * n - 1 ? 2 * n - 2 - at : n - 1;
    }
    default:
        break;
    }
    const int period = 2 * n - 2;
    const int at = i % period;
    return at < n ? at : period - at;
}

// Why a threading rule does not fit the loom or its options; empty where it does.
QString threadingMisfit(FillRule rule, int shafts, const RuleOptions &options) {
    if ((rule == FillRule::BrokenThreading || rule == FillRule::Rosepath) && shafts < 4)
        return QCoreApplication::translate("FillRules",
                                           "%1 vraagt 4 schachten of meer; het getouw heeft er %2.")
            .arg(ruleTitle(rule))
            .arg(shafts);
    if (rule == FillRule::AdvancingThreading &&
        (options.run < 2 || options.run > shafts || options.step < 1 || options.step >= shafts))
        return QCoreApplication::translate(
                   "FillRules",
                   "Een voortschrijdende inrijging op %1 schachten loopt over 2 tot %1 "
                   "schachten en schuift 1 tot %2 schachten op.")
            .arg(shafts)
            .arg(shafts - 1);
    return {};
}

RuleResult fillThreading(FillRule rule, const DraftModel &model, const Settings &settings,
                         const std::optional<ChosenBlock> &block, const RuleOptions &options) {
    if (const QString misfit = threadingMisfit(rule, settings.aantalschachten, options);
        !misfit.isEmpty())
        return refuse(misfit);
    if (block && block->strand == Strand::Weft)
        return refuse(QCoreApplication::translate(
                          "FillRules", "%1 vult kettingdraden: kies de draden in de strook boven "
                                       "de inrijging, of kies niets voor de hele inrijging.")
                          .arg(ruleTitle(rule)));
    const Span ends = block ? cut(offeredEnds(settings), *block) : offeredEnds(settings);
    if (ends.isEmpty())
        return refuse(QCoreApplication::translate("FillRules", beyondLastEnd));
    DraftModel draft = model;
    for (int i = 0; i < ends.size(); ++i) {
        WarpEnd &end = draft.draad[ends.first + i];
        // As a click in the threading would: an end without a thread gets the pen's.
        if (end.thread == 0)
            end.thread = model.actiefdr;
        end.shaft = threadingShaft(rule, i, settings.aantalschachten, options);
    }
    return RuleResult::done(std::move(draft));
}

RuleResult treadleAsThreaded(const DraftModel &model, const Settings &settings,
                             const std::optional<ChosenBlock> &block) {
    Span ends = offeredEnds(settings);
    Span picks = offeredPicks(settings);
    if (block && block->strand == Strand::Warp)
        ends = cut(ends, *block);
    else if (block)
        picks = cut(picks, *block);
    if (ends.isEmpty())
        return refuse(QCoreApplication::translate("FillRules", beyondLastEnd));
    if (picks.isEmpty())
        return refuse(QCoreApplication::translate("FillRules", beyondLastPick));
    // Ends without a thread are not woven, so the picks follow the ends that are.
    std::vector<int> followed;
    for (int e = ends.first; e <= ends.last; ++e)
        if (model.draad[e].thread != 0)
            followed.push_back(e);
    if (followed.empty())
        return refuse(block && block->strand == Strand::Warp
                          ? QCoreApplication::translate(
                                "FillRules", "In het gekozen blok is geen draad ingeregen om te "
                                             "volgen.")
                          : QCoreApplication::translate(
                                "FillRules", "Er is nog geen draad ingeregen om te volgen."));
    const TreadlingMode mode = TreadlingMode::of(settings);
    const int columns = mode.columns(settings);
    const auto highest =
        std::ranges::max_element(followed, {}, [&](int e) { return model.draad[e].shaft; });
    if (const int shaft = model.draad[*highest].shaft; shaft >= columns)
        return refuse(
            (mode.picksLiftShafts()
                 ? QCoreApplication::translate(
                       "FillRules", "Draad %1 is ingeregen op schacht %2: daarvoor zijn %2 "
                                    "schachten nodig, en het getouw heeft er %3.")
                 : QCoreApplication::translate(
                       "FillRules", "Draad %1 is ingeregen op schacht %2: trappen zoals ingeregen "
                                    "vraagt dan %2 trappers, en het getouw heeft er %3."))
                .arg(*highest + 1)
                .arg(shaft + 1)
                .arg(columns));
    DraftModel draft = model;
    // Past the last end the picks follow the first again, up to the last pick.
    for (int k = 0; k < picks.size(); ++k) {
        WeftPick &pick = draft.inslag[picks.first + k];
        if (pick.thread == 0)
            pick.thread = model.actiefdr;
        // On a liftplan the treadle of a shaft is the column that lifts it.
        pick.treadles = treadleBit(model.draad[followed[std::size_t(k) % followed.size()]].shaft);
    }
    return RuleResult::done(std::move(draft));
}

template <typename Array>
void repeatAfter(Array &array, Span block, int last) {
    for (int at = block.last + 1; at <= last; ++at)
        array[at] = array[block.first + (at - block.last - 1) % block.size()];
}

RuleResult repeatToEnd(const DraftModel &model, const Settings &settings,
                       const std::optional<ChosenBlock> &block) {
    if (!block)
        return refuse(QCoreApplication::translate(
            "FillRules", "Kies eerst in de strook de draden of inslagen die herhaald worden."));
    DraftModel draft = model;
    if (block->strand == Strand::Warp) {
        const Span ends = offeredEnds(settings);
        const Span chosen = cut(ends, *block);
        if (chosen.isEmpty())
            return refuse(QCoreApplication::translate("FillRules", beyondLastEnd));
        if (chosen.last == ends.last)
            return refuse(QCoreApplication::translate(
                "FillRules", "Het gekozen blok loopt tot de laatste draad: er is "
                             "niets om te herhalen."));
        repeatAfter(draft.draad, chosen, ends.last);
    } else {
        const Span picks = offeredPicks(settings);
        const Span chosen = cut(picks, *block);
        if (chosen.isEmpty())
            return refuse(QCoreApplication::translate("FillRules", beyondLastPick));
        if (chosen.last == picks.last)
            return refuse(QCoreApplication::translate(
                "FillRules", "Het gekozen blok loopt tot de laatste inslag: er is "
                             "niets om te herhalen."));
        repeatAfter(draft.inslag, chosen, picks.last);
    }
    return RuleResult::done(std::move(draft));
}

const char *const liftplanTieUp = QT_TRANSLATE_NOOP(
    "FillRules", "In een liftplan heft elke inslag zelf zijn schachten, en de opbinding blijft "
                 "de directe. Zet eerst het liftplan terug (Weergave, Liftplan).");

RuleResult fillTieUp(FillRule rule, const DraftModel &model, const Settings &settings) {
    if (!TreadlingMode::of(settings).tieUpEditable())
        return refuse(QCoreApplication::translate("FillRules", liftplanTieUp));
    const int shafts = settings.aantalschachten;
    const int treadles = settings.aantaltrappers;
    const QString title = ruleTitle(rule);
    int needed = shafts;
    int k = 0;
    switch (rule) {
    case FillRule::Plain:
        if (shafts % 2 != 0)
            return refuse(
                QCoreApplication::translate(
                    "FillRules", "Linnen vraagt een even aantal schachten; het getouw heeft er %1.")
                    .arg(shafts));
        needed = 2;
        break;
    case FillRule::Twill22:
    case FillRule::Twill13:
    case FillRule::Twill31:
        if (shafts % 4 != 0)
            return refuse(QCoreApplication::translate(
                              "FillRules", "%1 vraagt een aantal schachten dat een veelvoud van 4 "
                                           "is; het getouw heeft er %2.")
                              .arg(title)
                              .arg(shafts));
        break;
    default:
        k = satinCounter(shafts);
        if (k == 0)
            return refuse(QCoreApplication::translate(
                              "FillRules", "Satijn vraagt 5 schachten of meer, en niet 6; het "
                                           "getouw heeft er %1.")
                              .arg(shafts));
        break;
    }
    if (treadles < needed)
        return refuse(QCoreApplication::translate(
                          "FillRules", "%1 op %2 schachten vraagt %3 trappers; het getouw heeft "
                                       "er %4.")
                          .arg(title)
                          .arg(shafts)
                          .arg(needed)
                          .arg(treadles));
    // How many of the four shafts of a twill's repeat a treadle lifts.
    const int twillLifts = rule == FillRule::Twill13 ? 1 : rule == FillRule::Twill22 ? 2 : 3;
    const auto tied = [&](int s, int t) {
        switch (rule) {
        case FillRule::Plain:
            return s % 2 == t;
        case FillRule::Satin:
            return s == t * k % shafts;
        default:
            // One shaft further per treadle: treadle 1 lifts from shaft 1 on, treadle 2 from 2.
            return (s - t + shafts) % 4 < twillLifts;
        }
    };
    DraftModel draft = model;
    for (int s = 0; s < shafts; ++s)
        for (int t = 0; t < treadles; ++t)
            draft.trapper[s + 1][t] = t < needed && tied(s, t);
    return RuleResult::done(std::move(draft));
}

RuleResult twillTieUp(const DraftModel &model, const Settings &settings, const QString &text) {
    if (!TreadlingMode::of(settings).tieUpEditable())
        return refuse(QCoreApplication::translate("FillRules", liftplanTieUp));
    const std::optional<TwillSpec> twill = parseTwill(text);
    if (!twill)
        return refuse(QCoreApplication::translate(
                          "FillRules", "\"%1\" is geen keper: schrijf de schachten omhoog en "
                                       "omlaag om en om, zoals 2/1, 3/3 of 2/2/1/3, met Z of S "
                                       "erachter voor de richting.")
                          .arg(text.trimmed()));
    const int shafts = settings.aantalschachten, repeat = twill->repeat();
    const QString name = text.trimmed();
    if (shafts % repeat != 0)
        return refuse(QCoreApplication::translate(
                          "FillRules", "Keper %1 herhaalt zich over %2 schachten; het getouw heeft "
                                       "er %3, geen veelvoud van %2.")
                          .arg(name)
                          .arg(repeat)
                          .arg(shafts));
    if (settings.aantaltrappers < repeat)
        return refuse(QCoreApplication::translate(
                          "FillRules", "Keper %1 vraagt %2 trappers; het getouw heeft er %3.")
                          .arg(name)
                          .arg(repeat)
                          .arg(settings.aantaltrappers));
    // Whether the k-th shaft of a repeat rises: the counts are up and down in turn.
    std::vector<bool> up;
    for (std::size_t i = 0; i < twill->counts.size(); ++i)
        up.insert(up.end(), std::size_t(twill->counts[i]), i % 2 == 0);
    DraftModel draft = model;
    for (int s = 0; s < shafts; ++s)
        for (int t = 0; t < settings.aantaltrappers; ++t) {
            // Treadle 1 lifts from shaft 1 on; each next one a shaft further (Z) or back (S).
            const int from = twill->zTwill ? t : -t;
            draft.trapper[s + 1][t] =
                t < repeat && up[std::size_t(((s - from) % repeat + repeat) % repeat)];
        }
    return RuleResult::done(std::move(draft));
}

RuleResult clearTieUp(const DraftModel &model, const Settings &settings) {
    if (!TreadlingMode::of(settings).tieUpEditable())
        return refuse(QCoreApplication::translate("FillRules", liftplanTieUp));
    DraftModel draft = model;
    for (int s = 0; s < settings.aantalschachten; ++s)
        for (int t = 0; t < settings.aantaltrappers; ++t)
            draft.trapper[s + 1][t] = false;
    return RuleResult::done(std::move(draft));
}

RuleResult transformTieUp(FillRule rule, const DraftModel &model, const Settings &settings) {
    if (!TreadlingMode::of(settings).tieUpEditable())
        return refuse(QCoreApplication::translate("FillRules", liftplanTieUp));
    const int used = usedTreadles(model, settings);
    if (used == 0)
        return refuse(QCoreApplication::translate(
                          "FillRules", "%1: de opbinding is leeg en geen inslag trapt een trapper; "
                                       "er is niets te veranderen.")
                          .arg(ruleTitle(rule)));
    const int shafts = settings.aantalschachten;
    DraftModel draft = model;
    for (int s = 0; s < shafts; ++s)
        for (int t = 0; t < used; ++t) {
            bool &cell = draft.trapper[s + 1][t];
            switch (rule) {
            case FillRule::MirrorTieUp:
                cell = model.trapper[s + 1][used - 1 - t];
                break;
            case FillRule::InvertTieUp:
                cell = !cell;
                break;
            default:
                // The top shaft's cell wraps round to the bottom one.
                cell = model.trapper[(s + 1) % shafts + 1][t];
                break;
            }
        }
    return RuleResult::done(std::move(draft));
}

} // namespace

RuleResult applyFillRule(FillRule rule, const DraftModel &model, const Settings &settings,
                         const std::optional<ChosenBlock> &block, const RuleOptions &options) {
    switch (rule) {
    case FillRule::StraightThreading:
    case FillRule::PointThreading:
    case FillRule::AdvancingThreading:
    case FillRule::BrokenThreading:
    case FillRule::Rosepath:
        return fillThreading(rule, model, settings, block, options);
    case FillRule::TwillTieUp:
        return twillTieUp(model, settings, options.twill);
    case FillRule::ClearTieUp:
        return clearTieUp(model, settings);
    case FillRule::TreadleAsThreaded:
        return treadleAsThreaded(model, settings, block);
    case FillRule::RepeatToEnd:
        return repeatToEnd(model, settings, block);
    case FillRule::Plain:
    case FillRule::Twill22:
    case FillRule::Twill13:
    case FillRule::Twill31:
    case FillRule::Satin:
        return fillTieUp(rule, model, settings);
    case FillRule::MirrorTieUp:
    case FillRule::InvertTieUp:
    case FillRule::ShiftTieUp:
        return transformTieUp(rule, model, settings);
    }
    return refuse({});
}

QString fillRuleStepName(FillRule rule) {
    switch (rule) {
    case FillRule::ClearTieUp:
        return QCoreApplication::translate("FillRules", "opbinding wissen");
    case FillRule::StraightThreading:
    case FillRule::PointThreading:
    case FillRule::AdvancingThreading:
    case FillRule::BrokenThreading:
    case FillRule::Rosepath:
    case FillRule::TreadleAsThreaded:
    case FillRule::RepeatToEnd:
        return ruleTitle(rule).toLower();
    default:
        return QCoreApplication::translate("FillRules", "opbinding %1")
            .arg(ruleTitle(rule).toLower());
    }
}

QString fillRuleTitle(FillRule rule) {
    return ruleTitle(rule);
}

bool fillsStrands(FillRule rule) {
    switch (rule) {
    case FillRule::StraightThreading:
    case FillRule::PointThreading:
    case FillRule::TreadleAsThreaded:
    case FillRule::AdvancingThreading:
    case FillRule::BrokenThreading:
    case FillRule::Rosepath:
        return true;
    default:
        return false;
    }
}

int usedTreadles(const DraftModel &model, const Settings &settings) {
    const int treadles = std::min(settings.aantaltrappers, tieUpColumns);
    Treadles used = 0;
    for (int s = 0; s < settings.aantalschachten; ++s)
        for (int t = 0; t < treadles; ++t)
            if (model.trapper[s + 1][t])
                used |= treadleBit(t);
    const Span picks = offeredPicks(settings);
    for (int p = picks.first; p <= picks.last; ++p)
        if (model.inslag[p].thread != 0)
            used |= model.inslag[p].treadles;
    used &= treadles >= 32 ? ~Treadles(0) : (Treadles(1) << treadles) - 1;
    return used == 0 ? 0 : std::bit_width(used);
}

int satinCounter(int shafts) {
    for (int k = 2; k < shafts - 1; ++k)
        if (std::gcd(k, shafts) == 1)
            return k;
    return 0;
}

int TwillSpec::repeat() const {
    int sum = 0;
    for (const int c : counts)
        sum += c;
    return sum;
}

std::optional<TwillSpec> parseTwill(const QString &text) {
    QString body = text.trimmed().toUpper();
    TwillSpec twill;
    if (body.endsWith(QLatin1Char('Z')) || body.endsWith(QLatin1Char('S'))) {
        twill.zTwill = body.endsWith(QLatin1Char('Z'));
        body.chop(1);
    }
    const QStringList parts = body.trimmed().split(QLatin1Char('/'));
    // Up and down in turn: an even number of counts, each at least one shaft.
    if (parts.size() < 2 || parts.size() % 2 != 0)
        return std::nullopt;
    for (const QString &part : parts) {
        bool ok = false;
        const int count = part.trimmed().toInt(&ok);
        if (!ok || count < 1 || count > maxShafts)
            return std::nullopt;
        twill.counts.push_back(count);
    }
    if (twill.repeat() > maxShafts)
        return std::nullopt;
    return twill;
}

} // namespace zelk
