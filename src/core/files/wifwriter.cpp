#include "wifwriter.h"

#include "core/files/savefile.h"
#include "core/model/colourstring.h"
#include "core/model/loomlimits.h"

#include <QStringList>

#include <algorithm>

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

} // namespace

QString WifWriter::text(const DraftModel &model, const Settings &settings) {
    int ends = 1, picks = 1;
    int shafts = settings.aantalschachten, treadles = settings.aantaltrappers;
    for (int c = 0; c < exportedEnds; ++c)
        if (model.draad[c].thread != 0) {
            ends = c + 1;
            shafts = std::max(shafts, model.draad[c].shaft + 1);
        }
    for (int p = 1; p <= lastPick; ++p)
        if (model.inslag[p].thread != 0) {
            picks = p;
            treadles = std::max(treadles, model.inslag[p].treadle + 1);
        }
    // Ends and picks stored above the settings in force still weave: the file names enough
    // shafts and treadles to hold them.
    shafts = std::min(shafts, maxShafts);
    treadles = std::min(treadles, maxTreadles);
    const auto lift = [&](int treadle) {
        QList<int> listed;
        for (int s = 1; s <= shafts; ++s)
            if (model.trapper[s][treadle])
                listed << s;
        return listed;
    };
    const auto firstThread = [](auto begin, auto end) {
        const auto it = std::find_if(begin, end, [](const auto &x) { return x.thread != 0; });
        return it == end ? 1 : it->thread;
    };
    const int warpColour = firstThread(model.draad.begin(), model.draad.begin() + ends);
    const int weftColour = firstThread(model.inslag.begin() + 1, model.inslag.begin() + picks + 1);
    const ThreadTable &threads = model.draadEigensch;

    Lines out;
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
        out.line(name, QStringLiteral("true"));

    out.section("TEXT");
    QString title = model.projnaam;
    title.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    out.line("Title", title);

    out.section("COLOR PALETTE");
    out.line("Entries", maxThreads);
    out.line("Range", QStringLiteral("0,255"));
    out.section("COLOR TABLE");
    for (int t = 1; t <= maxThreads; ++t) {
        const Rgb c = readColourString(threads[t].colour).value_or(Rgb{});
        out.line(t, numberList({c.red, c.green, c.blue}));
    }

    out.section("WEAVING");
    out.line("Shafts", shafts);
    out.line("Treadles", treadles);
    out.line("Rising Shed", QStringLiteral("true"));
    struct Side {
        const char *name;
        int count, colour;
    };
    for (const Side &side : {Side{"WARP", ends, warpColour}, Side{"WEFT", picks, weftColour}}) {
        out.section(side.name);
        out.line("Threads", side.count);
        out.line("Color", side.colour);
        out.line("Units", QStringLiteral("Centimeters"));
        out.line("Thickness", thickness(threads[side.colour]));
    }

    out.section("THREADING");
    for (int c = 0; c < ends; ++c)
        if (model.draad[c].thread != 0)
            out.line(c + 1, QString::number(model.draad[c].shaft + 1));
    out.section("TIEUP");
    for (int t = 0; t < treadles; ++t)
        if (const QList<int> listed = lift(t); !listed.isEmpty())
            out.line(t + 1, numberList(listed));
    out.section("TREADLING");
    for (int p = 1; p <= picks; ++p)
        if (model.inslag[p].thread != 0)
            out.line(p, QString::number(model.inslag[p].treadle + 1));
    out.section("LIFTPLAN");
    for (int p = 1; p <= picks; ++p)
        if (model.inslag[p].thread != 0)
            if (const QList<int> listed = lift(model.inslag[p].treadle); !listed.isEmpty())
                out.line(p, numberList(listed));

    out.section("WARP COLORS");
    for (int c = 0; c < ends; ++c)
        if (model.draad[c].thread != 0)
            out.line(c + 1, QString::number(model.draad[c].thread));
    out.section("WEFT COLORS");
    for (int p = 1; p <= picks; ++p)
        if (model.inslag[p].thread != 0)
            out.line(p, QString::number(model.inslag[p].thread));
    out.section("WARP THICKNESS");
    for (int c = 0; c < ends; ++c)
        if (model.draad[c].thread != 0)
            out.line(c + 1, thickness(threads[model.draad[c].thread]));
    out.section("WEFT THICKNESS");
    for (int p = 1; p <= picks; ++p)
        if (model.inslag[p].thread != 0)
            out.line(p, thickness(threads[model.inslag[p].thread]));
    return out.text();
}

QString WifWriter::write(const QString &fileName, const DraftModel &model,
                         const Settings &settings) {
    SaveFile file(QStringLiteral("Het WIF bestand"));
    file.write(fileName, text(model, settings).toUtf8());
    return file.errorString();
}

} // namespace zelk
