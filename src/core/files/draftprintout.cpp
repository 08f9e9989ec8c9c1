#include "draftprintout.h"

#include "core/files/savefile.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <vector>

namespace zelk {

namespace {

const auto letters = QLatin1String("_ABCDEFGHIKLMNOPQRSTUVW");

struct Tables {
    std::array<QString, 100> cijf2;
    std::array<QString, 400> cijf3;

    Tables() {
        cijf2[0] = QStringLiteral(" _");
        for (int n = 1; n < 100; ++n)
            cijf2[n] = QString::number(n).leftJustified(2);
        for (int n = 0; n < 400; ++n)
            cijf3[n] = QString::number(n).leftJustified(3);
    }
};

const Tables &tables() {
    static const Tables built;
    return built;
}

// The treadles of one part of the tie-up: a row of them is no wider than a block.
constexpr int treadlesAPart = 20;

// What a block entry shows below its number, as a pick may press no treadle or several.
constexpr int severalTreadles = -1;
constexpr int noTreadle = -2;

// One entry of a block: an end or a pick with its number, thread and 0-based shaft or treadle,
// or for a pick severalTreadles or noTreadle.
struct BlockEntry {
    int number;
    int thread;
    int lift;
};

int treadleEntry(Treadles treadles) {
    if (treadles == 0)
        return noTreadle;
    const int sole = soleTreadle(treadles);
    return sole >= 0 ? sole : severalTreadles;
}

struct Layout {
    QString prefix;    // before each line of the blocks, tie-up and lift list
    QString separator; // opens every block, follows every fifth tie-up row
};

// The three lines of a block, read downwards: numbers, shafts or treadles, thread letters.
void appendBlock(QStringList &items, const Layout &layout, const std::vector<BlockEntry> &entries) {
    QString hevelnummer = QStringLiteral("   ");
    QString schachtnummer = QStringLiteral("  ");
    QString draadkleur = QStringLiteral(" ");
    for (int j = 0; j < int(entries.size()); ++j) {
        const BlockEntry &entry = entries[j];
        if (j % 5 == 0) {
            hevelnummer += QLatin1Char(' ');
            schachtnummer += QLatin1Char(' ');
            draadkleur += QLatin1Char(' ');
            // The number and the spaces after it take the group's width: an end past 999
            // borrows a space, so the groups keep their columns.
            hevelnummer += QString::number(entry.number).leftJustified(15);
        }
        const QChar DraadPrLetter = DraftPrintout::draadletter(entry.thread);
        if (DraadPrLetter == QLatin1Char('_')) {
            schachtnummer += QLatin1String(" _ ");
        } else if (entry.lift == severalTreadles) {
            schachtnummer += QLatin1String(" + ");
        } else if (entry.lift == noTreadle) {
            schachtnummer += QLatin1String(" - ");
        } else {
            schachtnummer += QLatin1Char(' ');
            schachtnummer += DraftPrintout::cijf2(entry.lift + 1);
        }
        draadkleur += QLatin1String("  ");
        draadkleur += DraadPrLetter;
    }
    items << layout.prefix + hevelnummer << layout.prefix + schachtnummer
          << layout.prefix + draadkleur;
}

// Full blocks of 25, each after a separator; then a separator, the last block and a separator.
// entryAt(i) gives the i-th entry, 0-based; count entries in all.
template <typename EntryAt>
void appendBlocks(QStringList &items, const Layout &layout, int fullBlocks, int lastCount,
                  EntryAt entryAt) {
    std::vector<BlockEntry> entries;
    entries.reserve(25);
    for (int b = 0; b < fullBlocks; ++b) {
        entries.clear();
        for (int i = 25 * b; i < 25 * b + 25; ++i)
            entries.push_back(entryAt(i));
        items << layout.separator;
        appendBlock(items, layout, entries);
    }
    entries.clear();
    for (int i = 25 * fullBlocks; i < 25 * fullBlocks + lastCount; ++i)
        entries.push_back(entryAt(i));
    items << layout.separator;
    appendBlock(items, layout, entries);
    items << layout.separator;
}

// Backslashes and braces are RTF syntax; characters outside ASCII become Unicode escapes (in
// UTF-16 units, as RTF counts them, with "?" for readers that cannot show them).
QString rtfText(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u > 127) {
            out += QLatin1String("\\u");
            out += QString::number(int(int16_t(u)));
            out += QLatin1Char('?');
        } else {
            out += c;
        }
    }
    return out;
}

// Red, green and blue of a colour string's three hexadecimal pairs, in either letter case.
std::array<int, 3> components(const QString &colour) {
    std::array<int, 3> rgb{};
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        const int value = colour.mid(1 + 2 * k, 2).toInt(&ok, 16);
        rgb[k] = ok ? value : 0;
    }
    return rgb;
}

// The printout's items, gathered part by part in the order they are printed.
struct PrintoutItems {
    const DraftModel &model;
    const bool rtf;
    const int aantalschachten;
    const int aantaltrappers;
    const Layout layout;
    const QString lineEnd = QStringLiteral("\n");
    QStringList items;

    // A text in the weaver's language; in RTF with its characters escaped.
    QString words(const char *dutch) const {
        const QString text = QCoreApplication::translate("DraftPrintout", dutch);
        return rtf ? rtfText(text) : text;
    }

    PrintoutItems(const DraftModel &model, bool rtf, int aantalschachten, int aantaltrappers)
        : model(model), rtf(rtf), aantalschachten(aantalschachten), aantaltrappers(aantaltrappers),
          layout(rtf ? Layout{QStringLiteral("\\line "), QStringLiteral("\\line \n")}
                     : Layout{QString(), QStringLiteral("\n")}) {
        items.reserve(rtf ? 700 : 650);
    }

    // The RTF preamble with its colour table, the project name, the legend of the threads (RTF
    // only) and the heading of the threading.
    void heading() {
        if (rtf) {
            items << QStringLiteral(
                "{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0\\fmodern Courier New;}}\\f0\\fs22\\margl460"
                "\\margr260 \\margt440 \\margb440 {\\colortbl \n;");
            for (int n = 1; n <= 20; ++n) {
                const auto rgb = components(model.draadEigensch[n].colour);
                items << QStringLiteral("\\red%1\\green%2\\blue%3;")
                             .arg(rgb[0])
                             .arg(rgb[1])
                             .arg(rgb[2]);
            }
            items << QStringLiteral(" } ");
            items << QStringLiteral("    ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout", "patroonnaam:  ")) +
                         rtfText(model.projnaam) + lineEnd;
            items << QStringLiteral("\\line       ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout", "Kleurcodering van de draden"));
            items << QStringLiteral("\\line       ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout",
                                                 "Draadletter,  dikte, kleur,  RGB waarde ")) +
                         QLatin1String("\\line");
            for (int n = 1; n <= 10; ++n)
                items << QStringLiteral("\\line      ") + legendColumn(n, "  }") +
                             QLatin1String("       ") + legendColumn(n + 10, "   }");
            items << QStringLiteral("\\line   \\line");
            items << QStringLiteral("\\line ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout", "Schering:"));
            items << QStringLiteral("\\line ") +
                         words(QT_TRANSLATE_NOOP(
                             "DraftPrintout",
                             "onder elkaar: telling, schachtnummers en draadkleuren"));
        } else {
            items << QString() + lineEnd;
            items << words(QT_TRANSLATE_NOOP("DraftPrintout", "patroonnaam:  ")) + model.projnaam +
                         lineEnd;
            items << words(QT_TRANSLATE_NOOP("DraftPrintout", "Schering:"));
            items << lineEnd;
            items << words(QT_TRANSLATE_NOOP(
                "DraftPrintout", "onderelkaar: telling, schachtnummers en draadkleuren"));
        }
    }

    QString legendColumn(int n, const char *closing) const {
        const ThreadEntry &entry = model.draadEigensch[n];
        const auto rgb = components(entry.colour);
        return QString(DraftPrintout::draadletter(n)) + QLatin1Char(' ') +
               DraftPrintout::cijf3(entry.thickness) + QLatin1Char(' ') +
               QStringLiteral("{\\cf%1\\b XXXXX").arg(n) + QLatin1String(closing) +
               DraftPrintout::cijf3(rgb[0]) + QLatin1String(", ") + DraftPrintout::cijf3(rgb[1]) +
               QLatin1String(", ") + DraftPrintout::cijf3(rgb[2]);
    }

    void threading(int warpLast) {
        // The warp counts positions from 0, so its last block reaches warpLast and is never empty.
        appendBlocks(items, layout, warpLast / 25, warpLast % 25 + 1, [this](int p) {
            return BlockEntry{p + 1, model.draad[p].thread, model.draad[p].shaft};
        });
    }

    void tieUp() {
        if (rtf) {
            items << QStringLiteral("\\page\\line ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout", "Trapper binding:"))
                  << layout.separator;
            items << QStringLiteral("\\line ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout", "aantal trappers : ")) +
                         QString::number(aantaltrappers);
            items << QStringLiteral("\\line ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout", "aantal schachten:")) +
                         QString::number(aantalschachten);
        } else {
            items << words(QT_TRANSLATE_NOOP("DraftPrintout", "Trapper binding:"))
                  << layout.separator;
            items << words(QT_TRANSLATE_NOOP("DraftPrintout", "aantaltrappers : ")) +
                         QString::number(aantaltrappers);
            items << words(QT_TRANSLATE_NOOP("DraftPrintout", "aantalschachten:")) +
                         QString::number(aantalschachten);
        }
        items << layout.separator;

        // A row of more than 20 treadles is wider than the blocks and would wrap on the page:
        // then the tie-up comes in parts of 20 treadles, each named.
        const bool parts = aantaltrappers > treadlesAPart;
        for (int first = 0; first < std::max(aantaltrappers, 1); first += treadlesAPart) {
            const int last = std::min(first + treadlesAPart, aantaltrappers) - 1;
            if (parts) {
                if (first > 0 && aantalschachten % 5 != 0)
                    items << layout.separator;
                items << layout.prefix +
                             words(QT_TRANSLATE_NOOP("DraftPrintout", "trappers %1 t/m %2"))
                                 .arg(first + 1)
                                 .arg(last + 1);
            }
            tieUpRows(first, last);
        }
    }

    void tieUpRows(int firstTreadle, int lastTreadle) {
        for (int s = 1; s <= aantalschachten; ++s) {
            QString TrapRegel = words(QT_TRANSLATE_NOOP("DraftPrintout", "schacht   ")) +
                                DraftPrintout::cijf2(s) + QLatin1String("    ");
            for (int t = firstTreadle; t <= lastTreadle; ++t) {
                TrapRegel += model.trapper[s][t] ? QLatin1String(" x ") : QLatin1String(" . ");
                if (t % 5 == 4)
                    TrapRegel += QLatin1String("  ");
            }
            items << layout.prefix + TrapRegel;
            if (s % 5 == 0)
                items << layout.separator;
        }
    }

    void treadling(int weftLast) {
        if (rtf) {
            items << QStringLiteral("\\line ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout", "Inslag met gebruik trappers "))
                  << layout.separator;
            items << QStringLiteral("\\line ") +
                         words(QT_TRANSLATE_NOOP(
                             "DraftPrintout", "onder elkaar: telling, trappers en draadkleuren"));
        } else {
            items << words(QT_TRANSLATE_NOOP("DraftPrintout", "Inslag met gebruik trappers "))
                  << layout.separator;
            items << words(QT_TRANSLATE_NOOP("DraftPrintout",
                                             "onderelkaar: telling, trappers en draadkleuren"));
        }

        // Picks count from 1, so the last weft block holds at most 24 and may be empty.
        appendBlocks(items, layout, weftLast / 25, weftLast % 25, [this](int i) {
            const WeftPick &pick = model.inslag[i + 1];
            return BlockEntry{i + 1, pick.thread, treadleEntry(pick.treadles)};
        });
        treadleSets(weftLast);
    }

    // The picks whose blocks show "+" (several treadles at once) or "-" (none), each with its
    // treadles; nothing when every pick presses one.
    void treadleSets(int weftLast) {
        QStringList lines;
        for (int k = 1; k <= weftLast; ++k) {
            const WeftPick &pick = model.inslag[k];
            if (pick.thread == 0 || soleTreadle(pick.treadles) >= 0)
                continue;
            QString line = words(QT_TRANSLATE_NOOP("DraftPrintout", "inslag %1: ")).arg(k);
            if (pick.treadles == 0) {
                line += words(QT_TRANSLATE_NOOP("DraftPrintout", "geen trapper"));
            } else {
                QStringList treadles;
                forEachTreadle(pick.treadles, [&](int t) { treadles << QString::number(t + 1); });
                line += words(QT_TRANSLATE_NOOP("DraftPrintout", "trappers %1"))
                            .arg(treadles.join(QLatin1Char('+')));
            }
            lines << layout.prefix + line;
        }
        if (lines.isEmpty())
            return;
        items << layout.prefix +
                     words(QT_TRANSLATE_NOOP(
                         "DraftPrintout",
                         "Inslagen met meer trappers tegelijk (+) of zonder trapper (-):"));
        items << lines << layout.separator;
    }

    // A liftplan has no tie-up and no treadles: each pick with its thread letter and the shafts
    // that rise, "inslag 12 B  schachten 1+3+4", in groups of five.
    void liftplan(int weftLast) {
        if (rtf) {
            items << QStringLiteral("\\page\\line ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout", "Liftplan:"))
                  << layout.separator;
            items << QStringLiteral("\\line ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout", "aantal schachten:")) +
                         QString::number(aantalschachten);
            items << layout.separator;
            items << QStringLiteral("\\line ") +
                         words(QT_TRANSLATE_NOOP(
                             "DraftPrintout",
                             "onder elkaar: inslag, draad en de schachten die omhoog gaan"));
        } else {
            items << words(QT_TRANSLATE_NOOP("DraftPrintout", "Liftplan:")) << layout.separator;
            items << words(QT_TRANSLATE_NOOP("DraftPrintout", "aantalschachten:")) +
                         QString::number(aantalschachten);
            items << layout.separator;
            items << words(QT_TRANSLATE_NOOP(
                "DraftPrintout", "onderelkaar: inslag, draad en de schachten die omhoog gaan"));
        }
        const int numberWidth = weftLast >= 1000 ? 4 : 3;
        for (int k = 1; k <= weftLast; ++k) {
            if (k % 5 == 1)
                items << layout.separator;
            const WeftPick &pick = model.inslag[k];
            const QChar letter = DraftPrintout::draadletter(pick.thread);
            QString line = words(QT_TRANSLATE_NOOP("DraftPrintout", "inslag %1"))
                               .arg(QString::number(k).leftJustified(numberWidth)) +
                           QLatin1Char(' ') + letter;
            if (letter != QLatin1Char('_')) {
                QStringList shafts;
                for (int s = 1; s <= aantalschachten; ++s)
                    if (lifts(model.trapper, s, pick.treadles))
                        shafts << QString::number(s);
                line += shafts.isEmpty()
                            ? words(QT_TRANSLATE_NOOP("DraftPrintout", "  geen schacht"))
                            : words(QT_TRANSLATE_NOOP("DraftPrintout", "  schachten %1"))
                                  .arg(shafts.join(QLatin1Char('+')));
            }
            items << layout.prefix + line;
        }
        items << layout.separator;
    }

    // Each pick with its thread letter and the shafts its treadles lift together.
    void liftList(int weftLast) {
        if (rtf) {
            items << QStringLiteral("\\page  \n");
            items << QStringLiteral("\\line ") +
                         words(
                             QT_TRANSLATE_NOOP("DraftPrintout", "Inslag met optillen schachten "));
            items << QStringLiteral("\\line  ") +
                         words(QT_TRANSLATE_NOOP("DraftPrintout",
                                                 "Inslagnummer, draad, op te tillen schachten"));
        } else {
            items << lineEnd;
            items << words(QT_TRANSLATE_NOOP("DraftPrintout", "Inslag met optillen schachten "))
                  << lineEnd;
            items << words(QT_TRANSLATE_NOOP("DraftPrintout",
                                             " inslagnummer, draad, op te tillen schachten"))
                  << lineEnd;
        }

        // Pick numbers past 999 widen the column of numbers for the whole list.
        const int numberWidth = weftLast >= 1000 ? 4 : 3;
        for (int k = 1; k <= weftLast; ++k) {
            QString inslagregel;
            if (k % 5 == 1) {
                items << layout.separator;
                inslagregel = QString::number(k).leftJustified(numberWidth) + QLatin1Char(' ');
            } else {
                inslagregel = QString(numberWidth + 1, QLatin1Char(' '));
            }
            const WeftPick &pick = model.inslag[k];
            const QChar letter = DraftPrintout::draadletter(pick.thread);
            inslagregel += letter;
            inslagregel += QLatin1String("  ");
            if (letter != QLatin1Char('_')) {
                // Row 0 is never set by the editor; the highest shaft is included.
                for (int r = 0; r <= aantalschachten; ++r)
                    if (lifts(model.trapper, r, pick.treadles))
                        inslagregel += QLatin1String(", ") + QString::number(r);
            }
            items << layout.prefix + inslagregel;
        }
    }

    // The warping plan and the sleying plan, after all the draft's own parts.
    void loomPlans(int warpLast, const LoomPlanInfo &loom) {
        part(loomPlanPart(model, warpLast + 1, loom));
    }

    // A part of its own: on a new page in RTF, after an empty line in plain text.
    void part(const QStringList &lines) {
        if (rtf) {
            items << QStringLiteral("\\page");
            for (const QString &line : lines)
                items << layout.prefix + rtfText(line);
        } else {
            items << lineEnd;
            items << lines;
        }
    }
};

} // namespace

QString rtfEscaped(const QString &text) {
    return rtfText(text);
}

DraftPrintout::Form DraftPrintout::formFor(const QString &fileName) {
    return fileName.endsWith(rtfExtension, Qt::CaseSensitive) ? Form::Rtf : Form::PlainText;
}

DraftPrintout::DraftPrintout(const DraftModel &model, int aantalschachten, int aantaltrappers,
                             TreadlingMode mode, LoomPlanInfo loom)
    : model_(model), aantalschachten_(std::clamp(aantalschachten, 0, tieUpRows - 1)),
      aantaltrappers_(std::clamp(aantaltrappers, 0, tieUpColumns)), mode_(mode),
      loom_(std::move(loom)) {}

QChar DraftPrintout::draadletter(int thread) {
    return thread >= 0 && thread < letters.size() ? letters[thread] : QLatin1Char('?');
}

QString DraftPrintout::cijf2(int n) {
    return n >= 0 && n < 100 ? tables().cijf2[n] : QString::number(n).leftJustified(2);
}

QString DraftPrintout::cijf3(int n) {
    return n >= 0 && n < 400 ? tables().cijf3[n] : QString::number(n).leftJustified(3);
}

QStringList DraftPrintout::tekstregel(Form form) const {
    int warpLast = 0;
    for (int p = 0; p < warpPositions; ++p)
        if (model_.draad[p].thread != 0)
            warpLast = p;
    int weftLast = 0;
    for (int k = 0; k < weftSlots; ++k)
        if (model_.inslag[k].thread != 0)
            weftLast = k;

    PrintoutItems printout(model_, form == Form::Rtf, aantalschachten_, aantaltrappers_);
    printout.heading();
    printout.threading(warpLast);
    if (mode_.tieUpShown()) {
        printout.tieUp();
        printout.treadling(weftLast);
        printout.liftList(weftLast);
    } else {
        printout.liftplan(weftLast);
    }
    printout.loomPlans(warpLast, loom_);
    if (loom_.profile)
        printout.part(loom_.profile->lines);
    if (printout.rtf)
        printout.items << QStringLiteral("  } ");
    return printout.items;
}

QByteArray DraftPrintout::document(Form form) const {
    const QStringList items = tekstregel(form);
    qsizetype size = 0;
    for (const QString &item : items)
        size += item.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &item : items) {
        text += item;
        text += QLatin1Char('\n');
    }
    if (platformLineEnd != QLatin1String("\n"))
        text.replace(QLatin1Char('\n'), platformLineEnd);
    // The RTF is ASCII by construction: the project name is its only free text and is escaped.
    return form == Form::Rtf ? text.toLatin1() : text.toUtf8();
}

bool DraftPrintoutWriter::write(const QString &fileName, const DraftModel &model,
                                const Settings &settings, const LoomPlanInfo &loom) {
    const DraftPrintout printout(model, settings.aantalschachten, settings.aantaltrappers,
                                 TreadlingMode::of(settings), loom);
    SaveFile file(QCoreApplication::translate("DraftPrintout", "De binding"));
    const bool saved = file.write(fileName, printout.document(DraftPrintout::formFor(fileName)));
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
