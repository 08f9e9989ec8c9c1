#include "core/files/foreigndraft.h"

#include <QStringBuilder>

#include <QCoreApplication>
#include <optional>
#include <tuple>

namespace zelk {

namespace {

std::optional<QString> list(const std::vector<int> &numbers) {
    QStringList items;
    for (int n : numbers)
        items << QString::number(n);
    return items.join(QLatin1Char(','));
}

// Lines 1, 2, ... of a numbered section; nothing for an item without a value. An empty value
// is a line of its own: a pick that lifts nothing.
void addNumbered(QString &out, const char *section,
                 const std::vector<std::optional<QString>> &values) {
    out += QLatin1Char('[') % QLatin1String(section) % QLatin1String("]\n");
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i])
            out += QString::number(i + 1) % QLatin1Char('=') % *values[i] % QLatin1Char('\n');
}

template <typename T, typename Show>
std::vector<std::optional<QString>> shown(const std::vector<T> &items, Show show) {
    std::vector<std::optional<QString>> values;
    values.reserve(items.size());
    for (const T &item : items)
        values.push_back(show(item));
    return values;
}

// A number, or nothing for 0.
std::optional<QString> given(int n) {
    return n > 0 ? std::optional<QString>(QString::number(n)) : std::nullopt;
}

// Colours and thicknesses of ends or picks; nothing for those the file gives none.
void addThreads(QString &out, const char *colours, const std::vector<int> &indices,
                const char *thicknesses, const std::vector<double> &widths) {
    addNumbered(out, colours, shown(indices, given));
    addNumbered(out, thicknesses, shown(widths, [](double t) {
                    return t > 0 ? std::optional<QString>(QString::number(t, 'f', 4))
                                 : std::nullopt;
                }));
}

} // namespace

QString foreignDraftAsWif(const ForeignDraft &d) {
    QString out = QStringLiteral("[WIF]\nVersion=1.1\n[WEAVING]\nShafts=%1\nTreadles=%2\n"
                                 "Rising Shed=%3\n")
                      .arg(d.shafts)
                      .arg(d.treadles)
                      .arg(d.rising ? QLatin1String("true") : QLatin1String("false"));
    for (const auto &[section, count, colour] :
         {std::tuple{"WARP", d.ends, d.warpColour}, std::tuple{"WEFT", d.picks, d.weftColour}}) {
        out += QStringLiteral("[%1]\nThreads=%2\n").arg(QLatin1String(section)).arg(count);
        if (colour > 0)
            out += QStringLiteral("Color=%1\n").arg(colour);
    }
    out += QStringLiteral("[COLOR PALETTE]\nRange=0,255\n");
    addNumbered(out, "COLOR TABLE", shown(d.colours, [](const Rgb &c) {
                    return QStringLiteral("%1,%2,%3").arg(c.red).arg(c.green).arg(c.blue);
                }));
    addNumbered(out, "THREADING", shown(d.threading, given));
    if (!d.liftplan)
        addNumbered(out, "TIEUP", shown(d.tieUp, list));
    // Every pick the file has is woven, also one that lifts nothing.
    addNumbered(out, d.liftplan ? "LIFTPLAN" : "TREADLING", shown(d.picksPressed, list));
    addThreads(out, "WARP COLORS", d.warpColours, "WARP THICKNESS", d.warpThickness);
    addThreads(out, "WEFT COLORS", d.weftColours, "WEFT THICKNESS", d.weftThickness);
    return out;
}

ReadResult<WifDraft> refuseForeign(const ForeignKind &kind, const QString &fileName,
                                   const QString &reason, int line) {
    return ReadResult<WifDraft>::failure(
        QCoreApplication::translate("ForeignDraft", "%1 %2 is niet ingelezen: %3")
            .arg(QCoreApplication::translate("ForeignDraft", kind.theFile), fileName, reason),
        line);
}

ReadResult<WifDraft> fitForeignDraft(const ForeignDraft &d, const QString &fileName,
                                     const ForeignKind &kind) {
    const ReadResult<WifDraft> r = WifReader::read(foreignDraftAsWif(d).toUtf8(), fileName);
    if (!r.ok()) {
        // The fitter's reasons name no line of ours: only the reason after the file is kept.
        const QString reason = WifReader::refusalReason(r.errorString(), fileName);
        return refuseForeign(kind, fileName, reason);
    }
    WifDraft draft = r.value();
    QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(kind.extension, Qt::CaseInsensitive))
        name.chop(kind.extension.size());
    draft.projnaam = name;
    if (!d.notKept.isEmpty()) {
        const QString last = d.notKept.last();
        const QString items =
            d.notKept.size() == 1
                ? last
                : QCoreApplication::translate("ForeignDraft", "%1 en %2")
                      .arg(d.notKept.mid(0, d.notKept.size() - 1).join(QLatin1String(", ")), last);
        draft.notices << QCoreApplication::translate(
                             "ForeignDraft",
                             "Het bestand bevat ook %1, die +Zelk niet kan bewaren; "
                             "ze zijn weggelaten.")
                             .arg(items);
    }
    return ReadResult<WifDraft>::success(std::move(draft));
}

} // namespace zelk
