#include "yarncalculation.h"

#include <QLocale>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace zelk {

namespace {

// A value no loom reaches; it keeps the pick count far inside a long long.
constexpr double largestInput = 1e6;

double sane(double value) {
    return std::isfinite(value) && value > 0 ? std::min(value, largestInput) : 0.0;
}

// A percentage as a fraction, 0 to 1.
double fraction(double percent) {
    return std::min(sane(percent), 100.0) / 100;
}

double shrinkageOf(const YarnInputs &inputs) {
    return fraction(inputs.krimp);
}

// What is left of the reed's width after washing.
double widthKept(const YarnInputs &inputs) {
    return (1 - fraction(inputs.inwevingBreedte)) * (1 - fraction(inputs.widthShrinkage()));
}

void add(YarnRow &total, const YarnRow &row) {
    total.ends += row.ends;
    total.picks += row.picks;
    total.warpMetres += row.warpMetres;
    total.weftMetres += row.weftMetres;
    if (row.grams)
        total.grams = total.grams.value_or(0) + *row.grams;
}

// A count as the weaver would write it: no trailing zeros.
QString countText(double metresPerKg, CountUnit unit) {
    QString text = yarnNumber(countIn(metresPerKg, unit), 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

} // namespace

double metresPerKg(double count, CountUnit unit) {
    return unit == CountUnit::Nm ? count * 1000 : count;
}

double countIn(double metresPerKg, CountUnit unit) {
    return unit == CountUnit::Nm ? metresPerKg / 1000 : metresPerKg;
}

YarnCalculation calculateYarn(const DraftModel &model, int ends, int picks,
                              const YarnInputs &inputs, const YarnCounts &counts, CountUnit unit) {
    const double length = sane(inputs.kettinglengte);
    const double takeUp = sane(inputs.inweving) / 100;
    const double shrinkage = shrinkageOf(inputs);
    const double sett = sane(inputs.kettingdichtheid);
    ends = std::clamp(ends, 0, warpPositions);
    picks = std::clamp(picks, 0, lastPick);
    const auto isThread = [](int t) { return t > 0 && t < threadCount; };

    std::array<YarnRow, threadCount> byThread;
    std::array<bool, threadCount> used{};
    for (int c = 0; c < ends; ++c) {
        const int t = model.draad[c].thread;
        if (isThread(t)) {
            ++byThread[t].ends;
            used[t] = true;
        }
    }
    std::vector<int> repeat;
    for (int p = 1; p <= picks; ++p) {
        const int t = model.inslag[p].thread;
        if (isThread(t)) {
            repeat.push_back(t);
            used[t] = true;
        }
    }

    YarnCalculation result;
    result.project = model.projnaam;
    result.unit = unit;
    result.picksInRepeat = int(repeat.size());
    int allEnds = 0;
    for (const YarnRow &row : byThread)
        allEnds += row.ends;
    result.widthCm = sett > 0 ? allEnds / sett : 0.0;
    result.warpPerEnd = length * (1 + takeUp) + sane(inputs.verlies);
    result.weftPerPick = result.widthCm / 100 * (1 + sane(inputs.weftTakeUp()) / 100) *
                         (1 + sane(inputs.inslagafval) / 100);
    result.finishedLength = length * (1 - shrinkage);
    result.finishedWidthCm = result.widthCm * widthKept(inputs);

    if (!repeat.empty()) {
        const long long allPicks = std::llround(sane(inputs.inslagdichtheid) * 100 * length);
        const long long fullRepeats = allPicks / result.picksInRepeat;
        const long long rest = allPicks % result.picksInRepeat;
        for (int i = 0; i < result.picksInRepeat; ++i)
            byThread[repeat[i]].picks += fullRepeats + (i < rest ? 1 : 0);
    }

    for (int t = 1; t < threadCount; ++t) {
        if (!used[t])
            continue;
        YarnRow row = byThread[t];
        row.thread = t;
        row.colour = model.draadEigensch[t].colour;
        row.warpMetres = row.ends * result.warpPerEnd;
        row.weftMetres = double(row.picks) * result.weftPerPick;
        row.metresPerKg = sane(counts[t]);
        if (row.metresPerKg > 0)
            row.grams = row.metres() / row.metresPerKg * 1000;
        else if (row.metres() > 0)
            result.gramsIncomplete = true;
        add(result.total, row);
        result.rows.push_back(row);
    }
    if (!result.total.grams)
        result.gramsIncomplete = false;
    return result;
}

std::optional<YarnPlan> planForFinishedSize(const FinishedSize &size, const YarnInputs &inputs) {
    const double length = sane(size.lengthM);
    const double width = sane(size.widthCm);
    const double shrinkage = shrinkageOf(inputs);
    const double sett = sane(inputs.kettingdichtheid);
    const double kept = widthKept(inputs);
    if (length <= 0 || width <= 0 || sett <= 0 || shrinkage >= 1 || kept <= 0)
        return std::nullopt;
    YarnPlan plan;
    plan.kettinglengte = length / (1 - shrinkage);
    plan.reedWidthCm = width / kept;
    plan.exactEnds = plan.reedWidthCm * sett;
    plan.ends = std::llround(plan.exactEnds);
    plan.finishedWidthCm = double(plan.ends) / sett * kept;
    return plan;
}

QStringList yarnAssumptions() {
    return {
        QCoreApplication::translate("YarnCalculation",
                                    "Breedte in het riet = kettingdraden ÷ kettingdichtheid."),
        QCoreApplication::translate("YarnCalculation",
                                    "Per kettingdraad: kettinglengte × (1 + inweving) + verlies."),
        QCoreApplication::translate(
            "YarnCalculation",
            "Inslagen: inslagdichtheid × kettinglengte; de getekende inslagen worden in "
            "volgorde herhaald."),
        QCoreApplication::translate(
            "YarnCalculation", "Per inslag: breedte in het riet × (1 + inweving inslag) × (1 + "
                               "inslagafval)."),
        QCoreApplication::translate(
            "YarnCalculation",
            "Lege draden en inslagen tellen niet mee. Krimp verandert het "
            "garenverbruik niet, alleen de maten na het wassen: lengte × (1 − krimp), "
            "breedte × (1 − inweving in de breedte) × (1 − krimp in de breedte)."),
    };
}

QStringList yarnColumnTitles() {
    return {QCoreApplication::translate("YarnCalculation", "Draad"),
            QCoreApplication::translate("YarnCalculation", "Kleur"),
            QCoreApplication::translate("YarnCalculation", "Kettingdraden"),
            QCoreApplication::translate("YarnCalculation", "Inslagen"),
            QCoreApplication::translate("YarnCalculation", "Ketting (m)"),
            QCoreApplication::translate("YarnCalculation", "Inslag (m)"),
            QCoreApplication::translate("YarnCalculation", "Totaal (m)")};
}

QStringList yarnCountTitles(CountUnit unit) {
    return {unit == CountUnit::Nm
                ? QCoreApplication::translate("YarnCalculation", "Garennummer (Nm)")
                : QCoreApplication::translate("YarnCalculation", "Garennummer (m per kg)"),
            QCoreApplication::translate("YarnCalculation", "Gewicht (g)")};
}

QString yarnWeight(const YarnRow &row, bool incomplete) {
    if (!row.grams)
        return QString();
    const QString grams = yarnNumber(*row.grams, 0);
    return incomplete ? grams + QCoreApplication::translate("YarnCalculation", " (onvolledig)")
                      : grams;
}

QString yarnCount(const YarnRow &row, CountUnit unit) {
    return row.metresPerKg > 0 ? countText(row.metresPerKg, unit) : QString();
}

QString yarnNumber(double value, int decimals) {
    QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    dutch.setNumberOptions(QLocale::OmitGroupSeparator);
    return dutch.toString(value, 'f', decimals);
}

QString yarnText(const YarnCalculation &result, const YarnInputs &inputs) {
    const QChar tab = QLatin1Char('\t');
    QStringList lines;
    lines << QCoreApplication::translate("YarnCalculation", "Garenverbruik voor %1")
                 .arg(result.project);
    lines << QCoreApplication::translate("YarnCalculation", "Kettinglengte\t%1 m")
                 .arg(yarnNumber(inputs.kettinglengte, 2));
    lines << QCoreApplication::translate("YarnCalculation", "Verlies\t%1 m")
                 .arg(yarnNumber(inputs.verlies, 2));
    lines << QCoreApplication::translate("YarnCalculation", "Inweving\t%1 %")
                 .arg(yarnNumber(inputs.inweving, 1));
    lines << QCoreApplication::translate("YarnCalculation", "Krimp\t%1 %")
                 .arg(yarnNumber(inputs.krimp, 1));
    lines << QCoreApplication::translate("YarnCalculation", "Inweving inslag\t%1 %")
                 .arg(yarnNumber(inputs.weftTakeUp(), 1));
    lines << QCoreApplication::translate("YarnCalculation", "Krimp in de breedte\t%1 %")
                 .arg(yarnNumber(inputs.widthShrinkage(), 1));
    lines << QCoreApplication::translate("YarnCalculation", "Inweving in de breedte\t%1 %")
                 .arg(yarnNumber(inputs.inwevingBreedte, 1));
    lines << QCoreApplication::translate("YarnCalculation", "Inslagafval\t%1 %")
                 .arg(yarnNumber(inputs.inslagafval, 1));
    lines << QCoreApplication::translate("YarnCalculation", "Kettingdichtheid\t%1 draden per cm")
                 .arg(yarnNumber(inputs.kettingdichtheid, 1));
    lines << QCoreApplication::translate("YarnCalculation", "Inslagdichtheid\t%1 inslagen per cm")
                 .arg(yarnNumber(inputs.inslagdichtheid, 1));
    lines << QCoreApplication::translate("YarnCalculation", "Breedte in het riet\t%1 cm")
                 .arg(yarnNumber(result.widthCm, 1));
    lines << QCoreApplication::translate("YarnCalculation", "Na krimp\t%1 m × %2 cm")
                 .arg(yarnNumber(result.finishedLength, 2), yarnNumber(result.finishedWidthCm, 1));
    lines << QString();
    const bool weighed = result.total.grams.has_value();
    lines << (weighed ? yarnColumnTitles() + yarnCountTitles(result.unit) : yarnColumnTitles())
                 .join(tab);
    const auto row = [&](const QString &name, const QString &colour, const YarnRow &r, bool total) {
        QStringList cells{name,
                          colour,
                          QString::number(r.ends),
                          QString::number(r.picks),
                          yarnNumber(r.warpMetres, 2),
                          yarnNumber(r.weftMetres, 2),
                          yarnNumber(r.metres(), 2)};
        if (weighed)
            cells << yarnCount(r, result.unit) << yarnWeight(r, total && result.gramsIncomplete);
        return cells.join(tab);
    };
    for (const YarnRow &r : result.rows)
        lines << row(QString::number(r.thread), r.colour, r, false);
    lines << row(QCoreApplication::translate("YarnCalculation", "Totaal"), QString(), result.total,
                 true);
    lines << QString();
    lines << yarnAssumptions();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace zelk
