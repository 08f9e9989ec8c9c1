#include "wifwriter.h"

#include "core/files/draftfile.h"
#include "core/files/savefile.h"
#include "core/model/colourstring.h"
#include "core/model/loomlimits.h"
#include "core/model/treadlingmode.h"

#include <QStringList>

#include <algorithm>
#include <bit>

namespace zelk {

namespace {

// Ends past the last grid column and picks past the last pick are never shown, so never
// exported.
constexpr int exportedEnds = maxEnds;

// Some strict readers still check these two historical constants.
const auto wifDate = QStringLiteral("April 20, 1997");
const auto wifDevelopers = QStringLiteral("wif@mhsoft.com");

QString thickness(const ThreadEntry &thread) {
    return QString::number(thread.thickness / 100.0, 'f', 2);
}

class Lines {
  public:
    void section(const char *name) {
        if (!text_.isEmpty())
            text_ += QLatin1String("\r\n");
        text_ += QLatin1Char('[') + QLatin1String(name) + QLatin1String("]\r\n");
    }
    void line(const QString &key, const QString &value) {
        text_ += key + QLatin1Char('=') + value + QLatin1String("\r\n");
    }
    void line(const char *key, const QString &value) { line(QLatin1String(key), value); }
    void line(const char *key, int value) { line(QLatin1String(key), QString::number(value)); }
    void line(int key, const QString &value) { line(QString::number(key), value); }
    QString text() const { return text_; }

  private:
    QString text_;
};

QString numberList(const QList<int> &numbers) {
    QStringList items;
    for (int n : numbers)
        items << QString::number(n);
    return items.join(QLatin1Char(','));
}

// How much of the draft the file holds.
struct Extent {
    int ends = 1, picks = 1;
    int shafts = 0, treadles = 0;
    // A draft that shows no tie-up is written as a lift plan alone, without tie-up and
    // treadling, as loom controls expect; the loom's treadles go along, for a reader that turns
    // it back.
    bool tieUpShown = true;
    int loomTreadles = 0;
};

Extent extentOf(const DraftModel &model, const Settings &settings) {
    Extent e{1,
             1,
             settings.aantalschachten,
             settings.aantaltrappers,
             TreadlingMode::of(settings).tieUpShown(),
             settings.aantaltrappers};
    for (int c = 0; c < exportedEnds; ++c)
        if (model.draad[c].thread != 0) {
            e.ends = c + 1;
            e.shafts = std::max(e.shafts, model.draad[c].shaft + 1);
        }
    for (int p = 1; p <= lastPick; ++p)
        if (model.inslag[p].thread != 0) {
            e.picks = p;
            e.treadles = std::max(e.treadles, int(std::bit_width(model.inslag[p].treadles)));
        }
    // Ends and picks stored above the settings in force still weave: the file names enough
    // shafts and treadles to hold them.
    e.shafts = std::min(e.shafts, maxShafts);
    e.treadles = std::min(e.treadles, maxTreadles);
    return e;
}

// The shafts the treadles lift together, 1-based.
QList<int> liftOf(const DraftModel &model, const Extent &e, Treadles treadles) {
    QList<int> listed;
    for (int s = 1; s <= e.shafts; ++s)
        if (lifts(model.trapper, s, treadles))
            listed << s;
    return listed;
}

// The treadles pressed together, 1-based.
QList<int> treadleList(Treadles treadles) {
    QList<int> listed;
    forEachTreadle(treadles, [&](int treadle) { listed << treadle + 1; });
    return listed;
}

// What the file is, what it holds, the draft's title and the colour table.
void writeHeading(Lines &out, const DraftModel &model, const Extent &e) {
    out.section("WIF");
    out.line("Version", QStringLiteral("1.1"));
    out.line("Date", wifDate);
    out.line("Developers", wifDevelopers);
    out.line("Source Program", QStringLiteral("+Zelk"));
    out.line("Source Version", QStringLiteral(ZELK_VERSION));

    const char *const sections[] = {"TEXT",           "COLOR PALETTE", "COLOR TABLE", "WEAVING",
                                    "WARP",           "WEFT",          "THREADING",   "TIEUP",
                                    "TREADLING",      "LIFTPLAN",      "WARP COLORS", "WEFT COLORS",
                                    "WARP THICKNESS", "WEFT THICKNESS"};
    out.section("CONTENTS");
    for (const char *name : sections)
        if (e.tieUpShown || (qstrcmp(name, "TIEUP") != 0 && qstrcmp(name, "TREADLING") != 0))
            out.line(name, QStringLiteral("true"));

    out.section("TEXT");
    QString title = shownProjectName(model.projnaam);
    title.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    out.line("Title", title);

    out.section("COLOR PALETTE");
    out.line("Entries", maxThreads);
    out.line("Range", QStringLiteral("0,255"));
    out.section("COLOR TABLE");
    for (int t = 1; t <= maxThreads; ++t) {
        const Rgb c = readColourString(model.draadEigensch[t].colour).value_or(Rgb{});
        out.line(t, numberList({c.red, c.green, c.blue}));
    }
}

// The loom's size, and the warp and the weft each with the colour of its first thread.
void writeWeaving(Lines &out, const DraftModel &model, const Extent &e) {
    const auto firstThread = [](auto begin, auto end) {
        const auto it = std::find_if(begin, end, [](const auto &x) { return x.thread != 0; });
        return it == end ? 1 : it->thread;
    };
    const int warpColour = firstThread(model.draad.begin(), model.draad.begin() + e.ends);
    const int weftColour =
        firstThread(model.inslag.begin() + 1, model.inslag.begin() + e.picks + 1);

    out.section("WEAVING");
    out.line("Shafts", e.shafts);
    out.line("Treadles", e.tieUpShown ? e.treadles : e.loomTreadles);
    out.line("Rising Shed", QStringLiteral("true"));
    struct Side {
        const char *name;
        int count, colour;
    };
    for (const Side &side : {Side{"WARP", e.ends, warpColour}, Side{"WEFT", e.picks, weftColour}}) {
        out.section(side.name);
        out.line("Threads", side.count);
        out.line("Color", side.colour);
        out.line("Units", QStringLiteral("Centimeters"));
        out.line("Thickness", thickness(model.draadEigensch[side.colour]));
    }
}

// Threading, tie-up and treadling, and the lift plan they give.
void writeGrids(Lines &out, const DraftModel &model, const Extent &e) {
    out.section("THREADING");
    for (int c = 0; c < e.ends; ++c)
        if (model.draad[c].thread != 0)
            out.line(c + 1, QString::number(model.draad[c].shaft + 1));
    if (e.tieUpShown) {
        out.section("TIEUP");
        for (int t = 0; t < e.treadles; ++t)
            if (const QList<int> listed = liftOf(model, e, treadleBit(t)); !listed.isEmpty())
                out.line(t + 1, numberList(listed));
        out.section("TREADLING");
        for (int p = 1; p <= e.picks; ++p)
            if (model.inslag[p].thread != 0)
                out.line(p, numberList(treadleList(model.inslag[p].treadles)));
    }
    // A woven pick that lifts nothing is written with an empty list, so that loom software
    // counting the lines does not take it for a missing pick.
    out.section("LIFTPLAN");
    for (int p = 1; p <= e.picks; ++p)
        if (model.inslag[p].thread != 0)
            out.line(p, numberList(liftOf(model, e, model.inslag[p].treadles)));
}

// The colour and thickness of every end and pick.
void writeThreads(Lines &out, const DraftModel &model, const Extent &e) {
    const ThreadTable &threads = model.draadEigensch;
    out.section("WARP COLORS");
    for (int c = 0; c < e.ends; ++c)
        if (model.draad[c].thread != 0)
            out.line(c + 1, QString::number(model.draad[c].thread));
    out.section("WEFT COLORS");
    for (int p = 1; p <= e.picks; ++p)
        if (model.inslag[p].thread != 0)
            out.line(p, QString::number(model.inslag[p].thread));
    out.section("WARP THICKNESS");
    for (int c = 0; c < e.ends; ++c)
        if (model.draad[c].thread != 0)
            out.line(c + 1, thickness(threads[model.draad[c].thread]));
    out.section("WEFT THICKNESS");
    for (int p = 1; p <= e.picks; ++p)
        if (model.inslag[p].thread != 0)
            out.line(p, thickness(threads[model.inslag[p].thread]));
}

} // namespace

QString WifWriter::text(const DraftModel &model, const Settings &settings) {
    const Extent extent = extentOf(model, settings);
    Lines out;
    writeHeading(out, model, extent);
    writeWeaving(out, model, extent);
    writeGrids(out, model, extent);
    writeThreads(out, model, extent);
    return out.text();
}

bool WifWriter::write(const QString &fileName, const DraftModel &model, const Settings &settings) {
    SaveFile file(QStringLiteral("Het WIF bestand"));
    const bool saved = file.write(fileName, text(model, settings).toUtf8());
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
