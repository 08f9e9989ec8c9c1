#pragma once

#include "core/files/wifreader.h"
#include "core/model/colourstring.h"
#include "core/model/loomlimits.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The parts of the WIF reader: reading the file's sections (wifreader.cpp), fitting its yarns
// into threads (wifthreads.cpp) and its threading, tie-up and treadling into sheds
// (wifsheds.cpp).
namespace zelk::wif {

// More ends or picks than any loom weaves: such a count is a broken file, not a draft.
constexpr int countLimit = 100000;
// A lift holds its shafts as the bits of a quint32.
static_assert(maxShafts <= 32, "a lift needs a wider type");
// Shaft 1 is bit 0; a shaft the loom lacks lifts nothing, and shifting by 32 or more is undefined.
constexpr quint32 shaftBit(int shaft) {
    return shaft >= 1 && shaft <= maxShafts ? quint32(1) << (shaft - 1) : 0;
}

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

struct Value {
    QStringView text;
    int line = 0;
};

// A file's text: UTF-8, or Latin-1 where it is not UTF-8, without a byte-order mark.
QString decode(const QByteArray &bytes);

// What the file says, section by section; the views point into the decoded text.
struct Parsed {
    bool sawWif = false;
    // Which sections have a header, also when they hold nothing.
    std::array<bool, sectionCount> seen{};
    std::array<QHash<QString, Value>, sectionCount> keys;
    std::array<QHash<int, Value>, sectionCount> lines;
    std::array<int, sectionCount> highest{};
    std::array<int, sectionCount> highestLine{};
    // Lines in a numbered section whose number is no number: how many, and the first.
    int unreadableLines = 0;
    Value firstUnreadable;
};

// A ';' after a number or a boolean starts a comment.
QStringView numberText(QStringView v);
std::optional<int> toInt(QStringView v);
// A yes or no as programs write it: true/false, yes/no, on/off or 1/0, in any case; nothing for
// anything else.
std::optional<bool> toBool(QStringView v);
// The comma-separated items of a list, as numbers where they are numbers. With unreadable, it is
// set when an item holds something other than a whole number (an empty item is no number, and
// nothing unreadable).
std::vector<std::optional<int>> listItems(QStringView v, std::size_t atMost = SIZE_MAX,
                                          bool *unreadable = nullptr);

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

// Where the warp or the weft keeps its defaults, colours and thicknesses.
struct Side {
    Section scalar, colours, thicknesses;
    int withoutColour;
    Rgb fallback;
};

// Fits a parsed file into our model, or says why it cannot.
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
    // A count, or nothing when the key is absent or no count (which is told).
    std::optional<int> countKey(Section s, const char *name);
    // The items of a list of shafts, treadles or colours; one that names none is told, and
    // left out.
    std::vector<std::optional<int>> numbers(const Value &v, std::size_t atMost = SIZE_MAX);
    // The lines that said something other than a number, as a notice.
    void tellUnreadable();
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
    std::optional<Yarn> colourOf(const Value &value);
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
    // The distinct lifts of the woven picks, in the order the picks first use them; each pick
    // gets the treadle of its lift.
    std::vector<quint32> liftsInUse(WifDraft &draft, const Shed &shed) const;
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
    // Values that name nothing, by line: what they say. Far fewer than the file's lines: only
    // the lines of the ends and picks kept, and a few keys, are read.
    std::map<int, QStringView> unreadable;
    std::vector<int> threadOfEnd = std::vector<int>(maxEnds + 1);
    std::vector<int> threadOfPick = std::vector<int>(maxPicks + 1);
};

} // namespace zelk::wif
