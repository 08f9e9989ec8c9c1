#include "draftfilewriter.h"

#include "core/files/savefile.h"

namespace zelk {

namespace {

const char headerLine[] = "Datafile bij Kovs zelkprogramma patroonfile";
const char versionLine[] = "versie 1.0";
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

class LineWriter {
  public:
    explicit LineWriter(QByteArray &out) : out_(out) {}
    void text(const char *line) { out_.append(line).append(lineEnd); }
    void number(int value) { out_.append(QByteArray::number(value)).append(lineEnd); }
    // Colours are "#" and six hex digits, ASCII by construction.
    void colour(const QString &colour) { out_.append(colour.toLatin1()).append(lineEnd); }

  private:
    QByteArray &out_;
};

} // namespace

QByteArray DraftFileWriter::text(DraftFileKind kind, const Settings &settings,
                                 const DraftModel &model) {
    namespace v1 = version1;
    const bool pattern = kind == DraftFileKind::Pattern;
    QByteArray out;
    out.reserve(pattern ? 8 * 1024 : 512);
    LineWriter line(out);
    line.text(headerLine);
    line.text(versionLine);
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
        return out;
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
    return out;
}

bool DraftFileWriter::write(const QString &fileName, DraftFileKind kind, const Settings &settings,
                            const DraftModel &model) {
    SaveFile file(kind == DraftFileKind::Pattern ? QStringLiteral("Het patroon")
                                                 : QStringLiteral("Het kleurpalet"));
    const bool saved = file.write(fileName, text(kind, settings, model));
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
