#include "draftfilewriter.h"

#include "core/files/filedigest.h"
#include "core/files/savefile.h"

#include <QCoreApplication>
#include <charconv>
#include <iterator>
#include <string>

namespace zelk {

namespace {

const char headerLine[] = "Datafile bij Kovs zelkprogramma patroonfile";
const char version1Line[] = "versie 1.0";
const char version2Line[] = "versie 2.0";
const char patternTag[] = "KZPP";
const char paletteTag[] = "KZPK";
const char fillerLine[] = "XXXXXX";
const char trueLine[] = "True";
const char falseLine[] = "False";

#ifdef Q_OS_WIN
const char lineEnd[] = "\r\n";
#else
const char lineEnd[] = "\n";
#endif

// Appends to a standard string: its appends of a few bytes cost far less than QByteArray's,
// and a big draft makes some hundred thousand of them.
class LineWriter {
  public:
    explicit LineWriter(std::string &out) : out_(out) {}
    void text(const char *line) { out_.append(line).append(lineEnd); }
    void number(int value) {
        digits(value);
        out_.append(lineEnd);
    }
    // "name value", as the second layout names its sizes and counts.
    void named(const char *name, int value) {
        out_.append(name) += ' ';
        number(value);
    }
    // The treadles as "2+5", counted from 0, or "-" for none; ends no line.
    void treadles(Treadles treadles) {
        if (treadles == 0) {
            out_.append(version2::noTreadle);
            return;
        }
        bool first = true;
        forEachTreadle(treadles, [&](int t) {
            if (!first)
                out_ += '+';
            digits(t);
            first = false;
        });
    }
    // A number that the line goes on after, behind a blank.
    void field(int value) {
        digits(value);
        out_ += ' ';
    }
    void end() { out_.append(lineEnd); }
    // Colours are "#" and six hex digits, ASCII by construction.
    void colour(const QString &colour) {
        const QByteArray latin1 = colour.toLatin1();
        out_.append(latin1.constData(), std::size_t(latin1.size())).append(lineEnd);
    }

  private:
    // In place, without a string for each of the thousands of numbers of a big draft.
    void digits(int value) {
        char buffer[16];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        out_.append(buffer, written.ptr - buffer);
    }

    std::string &out_;
};

QByteArray bytesOf(const std::string &out) {
    return QByteArray(out.data(), qsizetype(out.size()));
}

QByteArray version1Text(DraftFileKind kind, const Settings &settings, const DraftModel &model) {
    namespace v1 = version1;
    const bool pattern = kind == DraftFileKind::Pattern;
    std::string out;
    out.reserve(pattern ? 8 * 1024 : 512);
    LineWriter line(out);
    line.text(headerLine);
    line.text(version1Line);
    line.text(pattern ? patternTag : paletteTag);
    if (pattern)
        line.number(v1::patternFileLines);
    else
        line.text(fillerLine);
    for (int k = 5; k < v1::firstSettingLine; ++k)
        line.text(fillerLine);
    line.number(settings.aantalschachten);
    line.number(settings.aantaltrappers);
    line.number(settings.aantaldraden);
    line.number(settings.vakgr);
    for (const ThreadEntry &thread : model.draadEigensch) {
        line.colour(thread.colour);
        line.number(thread.thickness);
    }
    if (!pattern)
        return bytesOf(out);
    // Written whole, the position past the last end, slot 0 and the unreachable tie-up cells
    // included.
    for (int p = 0; p < v1::warpPositions; ++p) {
        line.number(model.draad[p].thread);
        line.number(model.draad[p].shaft);
    }
    for (int k = 0; k < v1::weftSlots; ++k) {
        line.number(model.inslag[k].thread);
        line.number(soleTreadle(model.inslag[k].treadles));
    }
    for (int r = 0; r < v1::tieUpRows; ++r)
        for (int c = 0; c < v1::tieUpColumns; ++c)
            line.text(model.trapper[r][c] ? trueLine : falseLine);
    return bytesOf(out);
}

// The entries up to the last that is not empty; an empty one is as a new draft has it, and an
// empty tie-up row lifts nothing.
template <typename Entries>
int storedCount(const Entries &entries) {
    int count = int(entries.size());
    while (count > 0 && entries[count - 1] == typename Entries::value_type{})
        --count;
    return count;
}

// The threading, treadling and tie-up sections, each up to its last entry that is not empty.
void writeSections(LineWriter &line, const DraftModel &model) {
    namespace v2 = version2;
    const int ends = storedCount(model.draad);
    const int picks = storedCount(model.inslag);
    const int rows = storedCount(model.trapper);
    line.named(v2::threadingName, ends);
    for (int p = 0; p < ends; ++p) {
        line.field(model.draad[p].thread);
        line.number(model.draad[p].shaft);
    }
    line.named(v2::treadlingName, picks);
    for (int k = 0; k < picks; ++k) {
        line.field(model.inslag[k].thread);
        line.treadles(model.inslag[k].treadles);
        line.end();
    }
    // A row is the treadles that lift its shaft.
    line.named(v2::tieUpName, rows);
    for (int r = 0; r < rows; ++r) {
        Treadles lifting = 0;
        for (int c = 0; c < tieUpColumns; ++c)
            if (model.trapper[r][c])
                lifting |= treadleBit(c);
        line.treadles(lifting);
        line.end();
    }
}

int sectionLines(const DraftModel &model) {
    return 3 + storedCount(model.draad) + storedCount(model.inslag) + storedCount(model.trapper);
}

int profileLines(const DraftSides &sides) {
    if (!sides.profile)
        return 0;
    return version2::profileHeaderLines + sectionLines(*sides.profile) +
           (sides.profileSettings->liftplan ? 1 : 0);
}

void writeProfile(LineWriter &line, const DraftSides &sides) {
    namespace v2 = version2;
    const BlockChoices &c = *sides.choices;
    const Settings &s = *sides.profileSettings;
    const QByteArray weave = blockWeaveName(c.weave).toLatin1();
    std::string header = std::string(v2::profileName) + ' ' + weave.constData();
    line.text(header.c_str());
    header = std::string(v2::unitName) + ' ' +
             (c.order == UnitOrder::Mirrored ? v2::mirroredUnit : v2::alternatingUnit);
    line.text(header.c_str());
    line.named(v2::tabbyName, c.tabby ? 1 : 0);
    line.named(v2::patternThreadName, c.patternThread);
    line.named(v2::tabbyThreadName, c.tabbyThread);
    for (int block = 0; block < runBlocks; ++block)
        line.named(v2::runNames[block], c.runs[block]);
    const int sizes[] = {s.aantalschachten, s.aantaltrappers, s.aantaldraden, s.aantalinslagen};
    for (std::size_t n = 0; n < std::size(sizes); ++n)
        line.named(v2::sizeNames[n], sizes[n]);
    writeSections(line, *sides.profile);
    if (s.liftplan)
        line.text(v2::liftplanLine);
}

QByteArray version2Text(const Settings &settings, const DraftModel &model,
                        const DraftSides &sides) {
    namespace v2 = version2;
    std::string out;
    out.reserve(64 * 1024);
    LineWriter line(out);
    line.text(headerLine);
    line.text(version2Line);
    line.text(patternTag);
    line.number(v2::fewestLines - 3 + sectionLines(model) + (settings.liftplan ? 1 : 0) +
                profileLines(sides));
    const int sizes[] = {settings.aantalschachten, settings.aantaltrappers, settings.aantaldraden,
                         settings.aantalinslagen, settings.vakgr};
    static_assert(std::size(sizes) == std::size(v2::sizeNames));
    for (std::size_t n = 0; n < std::size(sizes); ++n)
        line.named(v2::sizeNames[n], sizes[n]);
    for (const ThreadEntry &thread : model.draadEigensch) {
        line.colour(thread.colour);
        line.number(thread.thickness);
    }
    writeSections(line, model);
    if (settings.liftplan)
        line.text(v2::liftplanLine);
    if (sides.profile)
        writeProfile(line, sides);
    line.text(v2::endLine);
    return bytesOf(out);
}

} // namespace

DraftSides DraftSides::of(const Settings &settings, const DraftModel &model,
                          const BlockDesign *blocks) {
    if (!blocks)
        return {&settings, &model};
    // The full draft is the file's draft, whichever of the two the grids show.
    if (blocks->profileShown)
        return {&blocks->asideSettings, &blocks->aside, &settings, &model, &blocks->choices};
    return {&settings, &model, &blocks->asideSettings, &blocks->aside, &blocks->choices};
}

QByteArray DraftFileWriter::text(DraftFileKind kind, const Settings &settings,
                                 const DraftModel &model, const BlockDesign *blocks) {
    const DraftSides sides = DraftSides::of(settings, model, blocks);
    // A palette keeps the first layout whatever the draft: the settings as they are, the
    // threads, nothing of the loom's size beyond them. Both sides share the grids' threads.
    if (kind == DraftFileKind::Palette || (!blocks && fitsVersion1(settings, model)))
        return version1Text(kind, settings, model);
    DraftModel draft = *sides.draft;
    draft.draadEigensch = model.draadEigensch;
    return version2Text(*sides.settings, draft, sides);
}

bool DraftFileWriter::write(const QString &fileName, DraftFileKind kind, const Settings &settings,
                            const DraftModel &model, const DiskState *seen,
                            const BlockDesign *blocks) {
    SaveFile file(kind == DraftFileKind::Pattern
                      ? QCoreApplication::translate("DraftFileWriter", "Het patroon")
                      : QCoreApplication::translate("DraftFileWriter", "Het kleurpalet"));
    if (seen)
        file.replaceOnlyIf(*seen);
    const QByteArray bytes = text(kind, settings, model, blocks);
    const bool saved = file.write(fileName, bytes);
    error_ = file.errorString();
    digest_ = saved ? contentDigest(bytes) : QByteArray();
    return saved;
}

} // namespace zelk
