#include "wifreader.h"

#include "core/files/regularfile.h"
#include "core/model/colourstring.h"
#include "core/model/loomlimits.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace zelk {

namespace {

// Nothing can be loaded: the message names the file, and a line where one is at fault.
ReadResult<WifDraft> refused(const QString &fileName, const QString &reason, int line = 0) {
    return ReadResult<WifDraft>::failure(
        QStringLiteral("Het WIF bestand %1 is niet ingelezen: %2").arg(fileName, reason), line);
}

// More ends or picks than any loom weaves: such a count is a broken file, not a draft.
constexpr int countLimit = 100000;
// A lift holds its shafts as the bits of a quint32.
static_assert(maxShafts <= 32, "a lift needs a wider type");
// Shaft 1 is bit 0; a shaft the loom lacks lifts nothing, and shifting by 32 or more is undefined.
constexpr quint32 shaftBit(int shaft) {
    return shaft >= 1 && shaft <= maxShafts ? quint32(1) << (shaft - 1) : 0;
}
// Thread keys of ends and picks whose file gives no usable colour.
constexpr int warpWithoutColour = 1 << 30;
constexpr int weftWithoutColour = warpWithoutColour + 1;
constexpr Rgb warpFallback{255, 255, 255};
constexpr Rgb weftFallback{0, 0, 0};
// Thicknesses at or above this many units are nonsense, and would overflow the scaling.
constexpr double maxThickness = 1e6;

enum Section {
    Other,
    Wif,
    Weaving,
    Warp,
    Weft,
    ColorPalette,
    ColorTable,
    Text,
    Threading,
    Tieup,
    Treadling,
    Liftplan,
    WarpColors,
    WeftColors,
    WarpThickness,
    WeftThickness,
    sectionCount
};

struct SectionName {
    const char *name;
    Section section;
    bool indexed;
    int keep; // indexed lines kept up to this number; the rest is only counted
};

const SectionName sectionNames[] = {
    {"WIF", Wif, false, 0},
    {"WEAVING", Weaving, false, 0},
    {"WARP", Warp, false, 0},
    {"WEFT", Weft, false, 0},
    {"COLOR PALETTE", ColorPalette, false, 0},
    {"TEXT", Text, false, 0},
    {"COLOR TABLE", ColorTable, true, countLimit},
    {"TIEUP", Tieup, true, countLimit},
    {"THREADING", Threading, true, maxEnds},
    {"WARP COLORS", WarpColors, true, maxEnds},
    {"WARP THICKNESS", WarpThickness, true, maxEnds},
    {"TREADLING", Treadling, true, maxPicks},
    {"LIFTPLAN", Liftplan, true, maxPicks},
    {"WEFT COLORS", WeftColors, true, maxPicks},
    {"WEFT THICKNESS", WeftThickness, true, maxPicks},
};

struct Value {
    QStringView text;
    int line = 0;
};

// What the file says, section by section; the views point into the decoded text.
struct Parsed {
    bool sawWif = false;
    std::array<QHash<QString, Value>, sectionCount> keys;
    std::array<QHash<int, Value>, sectionCount> lines;
    std::array<int, sectionCount> highest{};
    std::array<int, sectionCount> highestLine{};
};

// A ';' after a number or a boolean starts a comment.
QStringView numberText(QStringView v) {
    const qsizetype semi = v.indexOf(u';');
    return (semi >= 0 ? v.left(semi) : v).trimmed();
}

std::optional<int> toInt(QStringView v) {
    bool ok = false;
    const int x = v.trimmed().toInt(&ok);
    return ok ? std::optional<int>(x) : std::nullopt;
}

// The comma-separated items of a list, as numbers where they are numbers.
std::vector<std::optional<int>> listItems(QStringView v, std::size_t atMost = SIZE_MAX) {
    std::vector<std::optional<int>> items;
    const QStringView text = numberText(v);
    if (text.isEmpty())
        return items;
    qsizetype start = 0;
    while (items.size() < atMost) {
        const qsizetype comma = text.indexOf(u',', start);
        items.push_back(toInt(text.mid(start, comma < 0 ? -1 : comma - start)));
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return items;
}

Section sectionOf(QStringView header, bool *indexed, int *keep) {
    const QString name = header.toString().simplified().toUpper();
    for (const SectionName &s : sectionNames)
        if (name == QLatin1String(s.name)) {
            *indexed = s.indexed;
            *keep = s.keep;
            return s.section;
        }
    return Other;
}

Parsed parse(QStringView text) {
    Parsed p;
    Section section = Other;
    bool indexed = false;
    int keep = 0;
    int lineNo = 0;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.mid(pos, end - pos).trimmed();
        pos = (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n') ? end + 2 : end + 1;
        ++lineNo;
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            section = sectionOf(line.mid(1, close < 0 ? -1 : close - 1), &indexed, &keep);
            p.sawWif = p.sawWif || section == Wif;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (section == Other || eq < 0)
            continue;
        const QStringView key = line.left(eq).trimmed();
        const Value value{line.mid(eq + 1).trimmed(), lineNo};
        if (!indexed) {
            p.keys[section].insert(key.toString().simplified().toLower(), value);
            continue;
        }
        const std::optional<int> index = toInt(key);
        if (!index || *index < 1)
            continue;
        if (*index > p.highest[section]) {
            p.highest[section] = *index;
            p.highestLine[section] = lineNo;
        }
        if (*index <= keep)
            p.lines[section].insert(*index, value);
    }
    return p;
}

QString decode(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

// One end or pick as the file describes it, before it becomes a thread.
struct Yarn {
    int colourIndex = 0;
    Rgb rgb;
    double thickness = 0; // in centimetres; 0 when the file gives none
    bool thicknessGiven = false;
};

struct ThreadKey {
    int colourIndex;
    int rgb;
    int thickness;
    auto operator<=>(const ThreadKey &) const = default;
};

// Tells threads apart by colour and a thickness of 0 to 10.
struct ThreadKeyOf {
    double thickest = 0;
    bool ownFile = false;

    ThreadKey operator()(const Yarn &y) const {
        int thickness = startThickness;
        if (ownFile && y.thicknessGiven)
            thickness = std::clamp(int(std::lround(100 * y.thickness)), 0, thickestThread);
        else if (y.thickness > 0)
            thickness = std::clamp(int(std::lround(thickestThread * y.thickness / thickest)), 1,
                                   thickestThread);
        return ThreadKey{y.colourIndex, y.rgb.red * 65536 + y.rgb.green * 256 + y.rgb.blue,
                         thickness};
    }
};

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

// Where the warp or the weft keeps its defaults, colours and thicknesses.
struct Side {
    Section scalar, colours, thicknesses;
    int withoutColour;
    Rgb fallback;
};

const Side warpSide{Warp, WarpColors, WarpThickness, warpWithoutColour, warpFallback};
const Side weftSide{Weft, WeftColors, WeftThickness, weftWithoutColour, weftFallback};

class Fitter {
  public:
    explicit Fitter(const Parsed &parsed) : p(parsed) {}

    ReadResult<WifDraft> fit(const QString &fileName);

  private:
    struct Pick {
        bool woven = false;
        Treadles treadles = 0;  // the treadles pressed together that the loom has
        bool pastLoom = false;  // a treadle pressed that the loom lacks
        int highestTreadle = 0; // 1-based
        quint32 lift = 0;       // shafts 1 to maxShafts as bits 0 to maxShafts - 1
    };
    struct TieLine {
        quint32 lift = 0;
        int highestShaft = 0;
        int line = 0;
    };
    struct Shed {
        bool rising = true;
        quint32 allShafts = 0;
        // With a sinking shed the listed shafts go down and all others up.
        quint32 lifted(quint32 listed) const { return rising ? listed : ~listed & allShafts; }
    };

    std::optional<Value> key(Section s, const char *name) const {
        const auto it = p.keys[s].constFind(QLatin1String(name));
        return it == p.keys[s].cend() ? std::nullopt : std::optional<Value>(*it);
    }
    std::optional<int> intKey(Section s, const char *name) const {
        const auto v = key(s, name);
        return v ? toInt(numberText(v->text)) : std::nullopt;
    }
    // line 0: the fault lies in no one line.
    bool refuse(int line, const QString &reason) {
        refusal = reason;
        refusedLine = line;
        return false;
    }

    bool readCounts();
    bool readThreading();
    bool readPicks();
    TieLine tieLine(int treadle);
    std::optional<Rgb> tableColour(int index);
    Rgb scaled(int r, int g, int b) const;
    std::optional<Yarn> colourOf(QStringView value);
    Yarn yarn(const Side &side, int index);
    void makeThreads(WifDraft &draft);
    std::vector<std::pair<bool, Yarn>> yarnsInUse();
    ThreadKeyOf threadKeyOf(const std::vector<std::pair<bool, Yarn>> &yarns) const;
    std::vector<ThreadKey> keptThreads(const std::map<ThreadKey, int> &uses);
    std::map<ThreadKey, int> numberThreads(WifDraft &draft, const std::vector<ThreadKey> &kept);
    void readColourRange();
    int fitShafts();
    Shed readShed(int shafts) const;
    std::optional<int> directTreadling(const Shed &shed) const;
    int keepTreadles(WifDraft &draft, const Shed &shed, int highestTreadle);
    std::optional<int> treadlePerLift(WifDraft &draft, const Shed &shed);
    int keepLiftplan(WifDraft &draft, const Shed &shed, int shafts);
    void placeThreads(WifDraft &draft) const;

    const Parsed &p;
    QString refusal;
    int refusedLine = 0;
    QStringList notices;
    int ends = 0, picks = 0;
    // Indexed by the 1-based end and pick. Kept off the stack: the loom holds thousands of each.
    std::vector<int> shaftOfEnd = std::vector<int>(maxEnds + 1); // 1-based, 0: unthreaded
    int highestShaft = 0;
    std::vector<Pick> pickOf = std::vector<Pick>(maxPicks + 1);
    bool fromTreadling = false;
    QHash<int, TieLine> tieLines;
    int rangeMin = 0, rangeMax = 255;
    QHash<int, std::optional<Rgb>> table;
    bool madeUpColour = false;
    std::vector<int> threadOfEnd = std::vector<int>(maxEnds + 1);
    std::vector<int> threadOfPick = std::vector<int>(maxPicks + 1);
};

bool Fitter::readCounts() {
    struct Count {
        Section declared;
        std::array<Section, 2> listed; // Other where unused
        const char *what;
        int *result;
    };
    const Count counts[] = {
        {Warp, {Threading, Other}, "draden in de schering", &ends},
        {Weft, {Treadling, Liftplan}, "inslagen", &picks},
    };
    for (const Count &c : counts) {
        int count = 0, line = 0;
        if (const auto v = key(c.declared, "threads")) {
            count = toInt(numberText(v->text)).value_or(0);
            line = v->line;
        }
        for (Section s : c.listed)
            if (s != Other && p.highest[s] > count) {
                count = p.highest[s];
                line = p.highestLine[s];
            }
        if (count > countLimit)
            return refuse(line,
                          QStringLiteral("regel %1 noemt %2 %3; zo veel kan geen weefgetouw aan.")
                              .arg(line)
                              .arg(count)
                              .arg(QLatin1String(c.what)));
        *c.result = std::max(count, 0);
    }
    if (ends > maxEnds)
        notices << QStringLiteral(
                       "De schering heeft %1 draden; alleen de eerste %2 zijn ingelezen.")
                       .arg(ends)
                       .arg(maxEnds);
    if (picks > maxPicks)
        notices << QStringLiteral("Het patroon heeft %1 inslagen; alleen de eerste %2 zijn "
                                  "ingelezen.")
                       .arg(picks)
                       .arg(maxPicks);
    return true;
}

bool Fitter::readThreading() {
    bool severalShafts = false;
    // In end order, so that a refusal names the first offending line.
    for (int e = 1; e <= maxEnds; ++e) {
        const auto it = p.lines[Threading].constFind(e);
        if (it == p.lines[Threading].cend())
            continue;
        int first = 0, listed = 0;
        for (const std::optional<int> &shaft : listItems(it->text)) {
            if (!shaft || *shaft <= 0)
                continue;
            if (*shaft > maxShafts)
                return refuse(it->line,
                              QStringLiteral("regel %1 rijgt een draad op schacht %2 in; +Zelk "
                                             "heeft hoogstens %3 schachten.")
                                  .arg(it->line)
                                  .arg(*shaft)
                                  .arg(maxShafts));
            ++listed;
            if (first == 0)
                first = *shaft;
            highestShaft = std::max(highestShaft, *shaft);
        }
        shaftOfEnd[e] = first;
        severalShafts = severalShafts || listed > 1;
    }
    if (severalShafts)
        notices << QStringLiteral("Sommige draden lopen door meer dan één schacht; van elk is "
                                  "alleen de eerste schacht genomen.");
    return true;
}

Fitter::TieLine Fitter::tieLine(int treadle) {
    if (const auto it = tieLines.constFind(treadle); it != tieLines.cend())
        return *it;
    TieLine tie;
    if (const auto it = p.lines[Tieup].constFind(treadle); it != p.lines[Tieup].cend()) {
        tie.line = it->line;
        for (const std::optional<int> &shaft : listItems(it->text)) {
            if (!shaft || *shaft <= 0)
                continue;
            tie.highestShaft = std::max(tie.highestShaft, *shaft);
            tie.lift |= shaftBit(*shaft);
        }
    }
    tieLines.insert(treadle, tie);
    return tie;
}

bool Fitter::readPicks() {
    const bool haveTieup = !p.lines[Tieup].isEmpty();
    const bool haveLiftplan = !p.lines[Liftplan].isEmpty();
    // The tie-up and treadling hold when a lift plan comes with them; a lift plan alone holds.
    fromTreadling = !haveLiftplan || (!p.lines[Treadling].isEmpty() && haveTieup);
    const Section source = fromTreadling ? Treadling : Liftplan;
    const auto tooHigh = [this](int line, int shaft) {
        return refuse(line, QStringLiteral("regel %1 heft schacht %2; +Zelk heeft hoogstens %3 "
                                           "schachten.")
                                .arg(line)
                                .arg(shaft)
                                .arg(maxShafts));
    };
    for (int k = 1; k <= maxPicks; ++k) {
        const auto it = p.lines[source].constFind(k);
        if (it == p.lines[source].cend())
            continue;
        Pick &pick = pickOf[k];
        for (const std::optional<int> &item : listItems(it->text)) {
            if (!item || *item <= 0)
                continue;
            pick.woven = true;
            if (!fromTreadling) {
                if (*item > maxShafts)
                    return tooHigh(it->line, *item);
                pick.lift |= shaftBit(*item);
                highestShaft = std::max(highestShaft, *item);
                continue;
            }
            const TieLine tie = tieLine(*item);
            if (tie.highestShaft > maxShafts)
                return tooHigh(tie.line, tie.highestShaft);
            highestShaft = std::max(highestShaft, tie.highestShaft);
            pick.lift |= tie.lift;
            pick.treadles |= treadleBit(*item - 1);
            pick.pastLoom = pick.pastLoom || *item > maxTreadles;
            pick.highestTreadle = std::max(pick.highestTreadle, *item);
        }
    }
    return true;
}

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
        const auto items = listItems(it->text, 3);
        if (items.size() == 3 && items[0] && items[1] && items[2])
            colour = scaled(*items[0], *items[1], *items[2]);
    }
    table.insert(index, colour);
    return colour;
}

// A colour value is a table index; old files add the colour itself as "index,R,G,B".
std::optional<Yarn> Fitter::colourOf(QStringView value) {
    const auto items = listItems(value, 4);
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
        found = colourOf(it->text);
    if (!found)
        if (const auto v = key(side.scalar, "color"))
            found = colourOf(v->text);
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
        notices << QStringLiteral("Draden zonder bruikbare kleur in het bestand zijn wit "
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
        notices << QStringLiteral("Het patroon gebruikt %1 verschillende draden (kleur en dikte); "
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

ReadResult<WifDraft> Fitter::fit(const QString &fileName) {
    if (!readCounts() || !readThreading() || !readPicks())
        return refused(fileName, refusal, refusedLine);
    readColourRange();
    const int shafts = fitShafts();

    WifDraft draft;
    const Shed lifts = readShed(shafts);
    std::optional<int> treadles;
    if (!fromTreadling)
        treadles = keepLiftplan(draft, lifts, shafts);
    else if (const auto highestTreadle = directTreadling(lifts))
        treadles = keepTreadles(draft, lifts, *highestTreadle);
    else
        treadles = treadlePerLift(draft, lifts);
    if (!treadles)
        return refused(fileName, refusal, refusedLine);

    makeThreads(draft);
    placeThreads(draft);

    // Without a tie-up, a treadling or a lift plan the cloth is all weft: say so, or the weaver
    // would look for a fault in the import.
    if (picks > 0 && p.lines[Tieup].isEmpty() && p.lines[Treadling].isEmpty() &&
        p.lines[Liftplan].isEmpty())
        notices << QStringLiteral("Het bestand heeft geen opbinding, trapping of liftplan die een "
                                  "schacht heft: geen enkele inslag heft een kettingdraad, en het "
                                  "weefsel toont alleen de inslag.");
    // A short treadling keeps the start-up number of picks, so old files open as they always did.
    const int shownPicks = std::clamp(picks, Settings{}.aantalinslagen, maxPicks);
    draft.settings = {shafts,           *treadles,  std::clamp(ends, minEnds, maxEnds),
                      Settings{}.vakgr, shownPicks, !fromTreadling};
    QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(wifExtension, Qt::CaseInsensitive))
        name.chop(4);
    draft.projnaam = name;
    draft.notices = notices;
    return ReadResult<WifDraft>::success(std::move(draft));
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

// As many shafts as the draft uses or the file names, within what the loom has.
int Fitter::fitShafts() {
    const int declaredShafts = intKey(Weaving, "shafts").value_or(0);
    const int shafts = std::clamp(std::max(highestShaft, std::min(declaredShafts, maxShafts)),
                                  minShafts, maxShafts);
    if (declaredShafts > maxShafts)
        notices << QStringLiteral("Het bestand noemt %1 schachten, maar het patroon gebruikt er "
                                  "niet meer dan %2; de overige zijn weggelaten.")
                       .arg(declaredShafts)
                       .arg(maxShafts);
    return shafts;
}

Fitter::Shed Fitter::readShed(int shafts) const {
    bool rising = true;
    if (const auto v = key(Weaving, "rising shed")) {
        const QString b = numberText(v->text).toString().toLower();
        for (const char *no : {"false", "off", "no", "0"})
            rising = rising && b != QLatin1String(no);
    }
    return {rising, quint32(~quint64(0) >> (64 - shafts))};
}

// The highest treadle when every woven pick presses only treadles the loom has, so that the
// treadles keep their numbers and a pick its set; nothing when the picks need treadles of their
// own. With a sinking shed two treadles lower the union of their shafts, and the others rise:
// that is no union of tie-ups, so such picks get a treadle of their own too.
std::optional<int> Fitter::directTreadling(const Shed &shed) const {
    if (!fromTreadling)
        return std::nullopt;
    const int keptPicks = std::min(picks, maxPicks);
    int highestTreadle = 0;
    for (int k = 1; k <= keptPicks; ++k)
        if (const Pick &pick = pickOf[k]; pick.woven) {
            if (pick.pastLoom || (!shed.rising && !std::has_single_bit(pick.treadles)))
                return std::nullopt;
            highestTreadle = std::max(highestTreadle, pick.highestTreadle);
        }
    return highestTreadle;
}

// Treadles keep their numbers, and the tie-up reaches as far as the file or the treadling
// needs.
int Fitter::keepTreadles(WifDraft &draft, const Shed &shed, int highestTreadle) {
    int tied = 0;
    for (auto it = p.lines[Tieup].cbegin(); it != p.lines[Tieup].cend(); ++it)
        if (it.key() <= maxTreadles)
            tied = std::max(tied, it.key());
    const auto declared = intKey(Weaving, "treadles");
    int treadles = std::max(highestTreadle, declared ? std::min(*declared, maxTreadles) : tied);
    if (declared && *declared > maxTreadles)
        notices << QStringLiteral("Het bestand noemt %1 trappers, maar het patroon gebruikt "
                                  "er niet meer dan %2; de overige zijn weggelaten.")
                       .arg(*declared)
                       .arg(maxTreadles);
    treadles = std::clamp(treadles, minTreadles, maxTreadles);
    for (int t = 1; t <= treadles; ++t) {
        const quint32 lift = shed.lifted(tieLine(t).lift & shed.allShafts);
        for (int s = 1; s <= maxShafts; ++s)
            draft.trapper[s][t - 1] = (lift & shaftBit(s)) != 0;
    }
    const int keptPicks = std::min(picks, maxPicks);
    for (int k = 1; k <= keptPicks; ++k)
        if (pickOf[k].woven)
            draft.inslag[k].treadles = pickOf[k].treadles;
    return treadles;
}

// One treadle per distinct lift, in the order the picks first use them; nothing, with the
// refusal said, when the loom has too few treadles for them.
std::optional<int> Fitter::treadlePerLift(WifDraft &draft, const Shed &shed) {
    const int keptPicks = std::min(picks, maxPicks);
    std::vector<quint32> lifts;
    for (int k = 1; k <= keptPicks; ++k) {
        if (!pickOf[k].woven)
            continue;
        const quint32 lift = shed.lifted(pickOf[k].lift);
        auto it = std::find(lifts.begin(), lifts.end(), lift);
        if (it == lifts.end()) {
            lifts.push_back(lift);
            it = lifts.end() - 1;
        }
        draft.inslag[k].treadles = treadleBit(int(it - lifts.begin()));
    }
    if (lifts.size() > std::size_t(maxTreadles)) {
        refuse(0, QStringLiteral("het patroon heft %1 verschillende combinaties van schachten; "
                                 "+Zelk heeft hoogstens %2 trappers.")
                      .arg(lifts.size())
                      .arg(maxTreadles));
        return std::nullopt;
    }
    if (fromTreadling)
        notices << QStringLiteral("De trapping is omgezet in één trapper per combinatie van "
                                  "schachten: %1 trappers.")
                       .arg(lifts.size());
    for (std::size_t t = 0; t < lifts.size(); ++t)
        for (int s = 1; s <= maxShafts; ++s)
            draft.trapper[s][t] = (lifts[t] & shaftBit(s)) != 0;
    return std::max(int(lifts.size()), minTreadles);
}

// A lift plan without a treadling to weave it by is the draft's liftplan: each pick lifts its own
// shafts, on the direct tie-up. The loom's treadles, for when the weaver turns it into a
// treadling, are those the file names, else one per shaft.
int Fitter::keepLiftplan(WifDraft &draft, const Shed &shed, int shafts) {
    const int keptPicks = std::min(picks, maxPicks);
    for (int k = 1; k <= keptPicks; ++k)
        if (pickOf[k].woven)
            draft.inslag[k].treadles = shed.lifted(pickOf[k].lift);
    for (int s = 1; s <= maxShafts; ++s)
        draft.trapper[s][s - 1] = true;
    const int declared = intKey(Weaving, "treadles").value_or(0);
    return std::clamp(declared >= minTreadles && declared <= maxTreadles ? declared : shafts,
                      minTreadles, maxTreadles);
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

} // namespace

ReadResult<WifDraft> WifReader::read(const QByteArray &bytes, const QString &fileName) {
    if (bytes.contains('\0'))
        return refused(fileName,
                       QStringLiteral("dit is geen WIF bestand maar een binair bestand."));
    const QString text = decode(bytes);
    const Parsed parsed = parse(text);
    if (!parsed.sawWif)
        return refused(fileName,
                       QStringLiteral("dit is geen WIF bestand: de sectie [WIF] ontbreekt."));
    return Fitter(parsed).fit(fileName);
}

ReadResult<WifDraft> WifReader::readFile(const QString &fileName) {
    UnreadableReasons reasons;
    reasons.tooLarge = QStringLiteral("het is groter dan een WIF bestand ooit wordt.");
    const ReadResult<QByteArray> file = RegularFile(reasons).read(fileName, maxFileSize);
    if (!file.ok())
        return refused(fileName, file.errorString());
    return read(file.value(), fileName);
}

} // namespace zelk
