#include "core/files/wiffitter.h"
#include <QCoreApplication>

namespace zelk::wif {

namespace {

// Thread keys of ends and picks whose file gives no usable colour.
constexpr int warpWithoutColour = 1 << 30;
constexpr int weftWithoutColour = warpWithoutColour + 1;
constexpr Rgb warpFallback{255, 255, 255};
constexpr Rgb weftFallback{0, 0, 0};
// Thicknesses at or above this many units are nonsense, and would overflow the scaling.
constexpr double maxThickness = 1e6;

// The kept thread that looks most like k, by colour and thickness.
int nearestThread(const ThreadKey &k, const std::vector<ThreadKey> &kept,
                  const std::map<ThreadKey, int> &threadOf) {
    if (const auto it = threadOf.find(k); it != threadOf.end())
        return it->second;
    const auto distance = [&k](const ThreadKey &o) {
        const qint64 dr = (k.rgb >> 16) - (o.rgb >> 16);
        const qint64 dg = ((k.rgb >> 8) & 0xff) - ((o.rgb >> 8) & 0xff);
        const qint64 db = (k.rgb & 0xff) - (o.rgb & 0xff);
        const qint64 dt = 16 * (k.thickness - o.thickness);
        return dr * dr + dg * dg + db * db + dt * dt;
    };
    const auto best =
        std::min_element(kept.begin(), kept.end(), [&](const ThreadKey &a, const ThreadKey &b) {
            return distance(a) < distance(b);
        });
    return threadOf.at(*best);
}

const Side warpSide{Warp, WarpColors, WarpThickness, warpWithoutColour, warpFallback};
const Side weftSide{Weft, WeftColors, WeftThickness, weftWithoutColour, weftFallback};

} // namespace

Rgb Fitter::scaled(int r, int g, int b) const {
    const auto channel = [this](int v) {
        const qint64 clamped = std::clamp(v, rangeMin, rangeMax);
        return int((clamped - rangeMin) * 255 / (qint64(rangeMax) - rangeMin));
    };
    return {channel(r), channel(g), channel(b)};
}

std::optional<Rgb> Fitter::tableColour(int index) {
    if (const auto it = table.constFind(index); it != table.cend())
        return *it;
    std::optional<Rgb> colour;
    if (const auto it = p.lines[ColorTable].constFind(index); it != p.lines[ColorTable].cend()) {
        bool unreadableItem = false;
        const auto items = listItems(it->text, 3, &unreadableItem);
        if (unreadableItem)
            unreadable.emplace(it->line, it->text);
        if (items.size() == 3 && items[0] && items[1] && items[2])
            colour = scaled(*items[0], *items[1], *items[2]);
    }
    table.insert(index, colour);
    return colour;
}

// A colour value is a table index; old files add the colour itself as "index,R,G,B".
std::optional<Yarn> Fitter::colourOf(const Value &value) {
    const auto items = numbers(value, 4);
    if (items.empty() || !items[0])
        return std::nullopt;
    if (const auto rgb = tableColour(*items[0]))
        return Yarn{*items[0], *rgb, 0};
    if (items.size() == 4 && items[1] && items[2] && items[3])
        return Yarn{*items[0], scaled(*items[1], *items[2], *items[3]), 0};
    return std::nullopt;
}

Yarn Fitter::yarn(const Side &side, int index) {
    std::optional<Yarn> found;
    if (const auto it = p.lines[side.colours].constFind(index); it != p.lines[side.colours].cend())
        found = colourOf(*it);
    if (!found)
        if (const auto v = key(side.scalar, "color"))
            found = colourOf(*v);
    if (!found) {
        madeUpColour = true;
        found = Yarn{side.withoutColour, side.fallback, 0};
    }

    std::optional<Value> thickness;
    if (const auto it = p.lines[side.thicknesses].constFind(index);
        it != p.lines[side.thicknesses].cend())
        thickness = *it;
    else
        thickness = key(side.scalar, "thickness");
    if (thickness) {
        bool ok = false;
        const double t = numberText(thickness->text).toDouble(&ok);
        if (ok && t >= 0 && t < maxThickness) {
            found->thicknessGiven = true;
            const auto units = key(side.scalar, "units");
            const QString unit = units ? units->text.trimmed().toString().toLower() : QString();
            const bool inches =
                unit == QLatin1String("inches") || unit == QLatin1String("decipoints");
            found->thickness = inches ? t * 2.54 : t;
        }
    }
    return *found;
}

// The file's distinct yarns become threads 1 to 20: by their own number when the colour table
// numbers them so, else in table order; past twenty, the rarest merge into the nearest kept.
void Fitter::makeThreads(WifDraft &draft) {
    const std::vector<std::pair<bool, Yarn>> yarns = yarnsInUse();
    const ThreadKeyOf keyOf = threadKeyOf(yarns);
    std::map<ThreadKey, int> uses;
    for (const auto &y : yarns)
        ++uses[keyOf(y.second)];
    const std::vector<ThreadKey> kept = keptThreads(uses);
    const std::map<ThreadKey, int> threadOf = numberThreads(draft, kept);

    const int keptEnds = std::min(ends, maxEnds);
    const int keptPicks = std::min(picks, maxPicks);
    std::size_t next = 0;
    for (int e = 1; e <= keptEnds; ++e)
        if (shaftOfEnd[e] != 0)
            threadOfEnd[e] = nearestThread(keyOf(yarns[next++].second), kept, threadOf);
    for (int k = 1; k <= keptPicks; ++k)
        if (pickOf[k].woven)
            threadOfPick[k] = nearestThread(keyOf(yarns[next++].second), kept, threadOf);
    if (madeUpColour)
        notices << QCoreApplication::translate(
            "WifReader", "Draden zonder bruikbare kleur in het bestand zijn wit "
                         "(schering) of zwart (inslag) gemaakt.");
}

// The yarn of every threaded end, then of every woven pick; true for the warp.
std::vector<std::pair<bool, Yarn>> Fitter::yarnsInUse() {
    const int keptEnds = std::min(ends, maxEnds);
    const int keptPicks = std::min(picks, maxPicks);
    std::vector<std::pair<bool, Yarn>> yarns;
    for (int e = 1; e <= keptEnds; ++e)
        if (shaftOfEnd[e] != 0)
            yarns.emplace_back(true, yarn(warpSide, e));
    for (int k = 1; k <= keptPicks; ++k)
        if (pickOf[k].woven)
            yarns.emplace_back(false, yarn(weftSide, k));
    return yarns;
}

ThreadKeyOf Fitter::threadKeyOf(const std::vector<std::pair<bool, Yarn>> &yarns) const {
    double thickest = 0;
    for (const auto &y : yarns)
        thickest = std::max(thickest, y.second.thickness);
    // Our own files give a thickness of n as n hundredths of a centimetre: read back as such,
    // a draft comes back as it was written. Other programs' yarns are measured against the
    // thickest one.
    const auto source = key(Wif, "source program");
    const bool ownFile = source && source->text.trimmed() == QLatin1String("+Zelk");
    return ThreadKeyOf{thickest, ownFile};
}

// Every key in use, or the twenty used most when there are more, in key order.
std::vector<ThreadKey> Fitter::keptThreads(const std::map<ThreadKey, int> &uses) {
    std::vector<ThreadKey> kept;
    for (const auto &[k, count] : uses)
        kept.push_back(k);
    if (kept.size() > std::size_t(maxThreads)) {
        notices << QCoreApplication::translate(
                       "WifReader",
                       "Het patroon gebruikt %1 verschillende draden (kleur en dikte); "
                       "+Zelk heeft er %2, dus de overige zijn samengevoegd met de "
                       "draad die er het meest op lijkt.")
                       .arg(kept.size())
                       .arg(maxThreads);
        std::stable_sort(kept.begin(), kept.end(), [&uses](const ThreadKey &a, const ThreadKey &b) {
            return uses.at(a) > uses.at(b);
        });
        kept.resize(maxThreads);
        std::sort(kept.begin(), kept.end());
    }
    return kept;
}

// Gives each kept key its thread and fills the thread table; threads no key takes get the
// table's own colour where the file numbers its colours as threads, else the start colour.
std::map<ThreadKey, int> Fitter::numberThreads(WifDraft &draft,
                                               const std::vector<ThreadKey> &kept) {
    bool ownNumbers = true;
    for (std::size_t i = 0; i < kept.size(); ++i)
        ownNumbers = ownNumbers && kept[i].colourIndex >= 1 && kept[i].colourIndex <= maxThreads &&
                     (i == 0 || kept[i].colourIndex != kept[i - 1].colourIndex);

    std::map<ThreadKey, int> threadOf;
    std::array<bool, threadCount> used{};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const int thread = ownNumbers ? kept[i].colourIndex : int(i) + 1;
        threadOf[kept[i]] = thread;
        used[thread] = true;
        const ThreadKey &k = kept[i];
        const Rgb rgb{k.rgb >> 16, (k.rgb >> 8) & 0xff, k.rgb & 0xff};
        draft.threads[thread] = {RGBnaarstr(rgb.red, rgb.green, rgb.blue), k.thickness,
                                 shadeColour(rgb)};
    }
    const Rgb start = *readColourString(QLatin1String(startThreadColour));
    for (int t = 1; t <= maxThreads; ++t) {
        if (used[t])
            continue;
        const std::optional<Rgb> own = ownNumbers ? tableColour(t) : std::nullopt;
        draft.threads[t] = {own ? RGBnaarstr(own->red, own->green, own->blue)
                                : QString(QLatin1String(startThreadColour)),
                            startThickness, shadeColour(own.value_or(start))};
    }
    return threadOf;
}

void Fitter::readColourRange() {
    if (const auto v = key(ColorPalette, "range")) {
        const auto items = listItems(v->text, 2);
        if (items.size() == 2 && items[0] && items[1] && *items[0] < *items[1]) {
            rangeMin = *items[0];
            rangeMax = *items[1];
        }
    }
}

// Each threaded end and woven pick gets its thread; the other picks are left empty.
void Fitter::placeThreads(WifDraft &draft) const {
    const int keptEnds = std::min(ends, maxEnds);
    const int keptPicks = std::min(picks, maxPicks);
    for (int e = 1; e <= keptEnds; ++e)
        if (shaftOfEnd[e] != 0)
            draft.draad[e - 1] = {threadOfEnd[e], shaftOfEnd[e] - 1};
    for (int k = 1; k <= keptPicks; ++k)
        if (pickOf[k].woven)
            draft.inslag[k].thread = threadOfPick[k];
        else
            draft.inslag[k] = {};
}

} // namespace zelk::wif
