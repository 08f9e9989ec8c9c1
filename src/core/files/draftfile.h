#pragma once

#include "core/model/blockdesign.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QByteArray>
#include <QString>

#include <iterator>
#include <optional>

namespace zelk {

// A pattern file holds the whole draft; a palette file only the settings and the threads, and
// is the first lines of the same layout.
enum class DraftFileKind { Pattern, Palette };

// The first layout, "versie 1.0", is fixed to the loom of its day. A draft that loom can hold is
// still written in it, byte for byte, so every stored file and every program reading them keeps
// working.
namespace version1 {

inline constexpr int shafts = 12;
inline constexpr int treadles = 10;
inline constexpr int ends = 400;
inline constexpr int picks = 150;
// It stores whole arrays: the position past the last end, slot 0 and tie-up cells no loom of
// its day reaches.
inline constexpr int warpPositions = ends + 1;
inline constexpr int weftSlots = picks + 1;
inline constexpr int tieUpRows = 21;
inline constexpr int tieUpColumns = 12;

inline constexpr int paletteFileLines = 57;
inline constexpr int patternFileLines = 1413;

// Line numbers of the layout, counted from 1.
inline constexpr int tagLine = 3;
inline constexpr int lineCountLine = 4;
inline constexpr int firstSettingLine = 12;
inline constexpr int firstThreadLine = 16;    // colour of thread n on 16 + 2n, thickness on 17 + 2n
inline constexpr int firstThreadingLine = 58; // thread of end p on 58 + 2p, shaft on 59 + 2p
inline constexpr int firstTreadlingLine = 860; // thread of slot k on 860 + 2k, treadle on 861 + 2k
inline constexpr int firstTieUpLine = 1162;    // cell [r][c] on 1162 + 12r + c

static_assert(firstThreadingLine == firstThreadLine + 2 * threadCount &&
                  firstTreadlingLine == firstThreadingLine + 2 * warpPositions &&
                  firstTieUpLine == firstTreadlingLine + 2 * weftSlots &&
                  patternFileLines == firstTieUpLine - 1 + tieUpRows * tieUpColumns &&
                  paletteFileLines == firstThreadingLine - 1,
              "the first layout's line numbers no longer add up");
static_assert(warpPositions <= zelk::warpPositions && weftSlots <= zelk::weftSlots &&
                  tieUpRows <= zelk::tieUpRows && tieUpColumns <= zelk::tieUpColumns,
              "the draft holds everything the first layout stores");

} // namespace version1

// The second layout, "versie 2.0", for any draft the first cannot hold. Its first three lines
// are those of the first; then come the line count, the sizes and the threads on fixed lines,
// three counted sections of one line per entry, whose entries past the count are empty, and
// an end line. Every line says what it holds, so a reader can check each one.
namespace version2 {

inline constexpr int lineCountLine = 4;
inline constexpr int firstSizeLine = 5; // the sizes, in the order of sizeNames
inline constexpr const char *sizeNames[] = {"schachten", "trappers", "draden", "inslagen",
                                            "vakgrootte"};
inline constexpr int firstThreadLine = 10; // colour of thread n on 10 + 2n, thickness on 11 + 2n
inline constexpr int threadingCountLine = firstThreadLine + 2 * threadCount;
// The sections' names, each followed by its count on the line that opens it.
inline constexpr const char threadingName[] = "inrijging";
inline constexpr const char treadlingName[] = "trapvolgorde";
inline constexpr const char tieUpName[] = "opbinding";
// A pick or a tie-up row that no treadle works.
inline constexpr const char noTreadle[] = "-";
// Before the end line of a draft whose treadling is a liftplan, and only there.
inline constexpr const char liftplanLine[] = "liftplan";
// The last line: a file cut short anywhere, even inside a line, lacks it.
inline constexpr const char endLine[] = "einde";

inline constexpr int fewestLines = threadingCountLine + 3;
// A profile kept with the draft follows the draft's sections, before the end line: its
// structure, the structure's choices, its sizes, and three sections as the draft's.
inline constexpr const char profileName[] = "profiel";
inline constexpr const char unitName[] = "eenheid";
inline constexpr const char mirroredUnit[] = "xyyx";
inline constexpr const char alternatingUnit[] = "xyxy";
inline constexpr const char tabbyName[] = "tabby";
inline constexpr const char patternThreadName[] = "patroondraad";
inline constexpr const char tabbyThreadName[] = "tabbydraad";
inline constexpr const char *runNames[] = {"loopA", "loopB", "loopC", "loopD"};
inline constexpr int profileHeaderLines = 5 + int(std::size(runNames)) + 4;
// The liftplan lines are the lines that a file may have or not.
inline constexpr int mostLines = fewestLines + warpPositions + weftSlots + tieUpRows + 1 +
                                 profileHeaderLines + 3 + warpPositions + weftSlots + tieUpRows + 1;

// The longest line: a pick of the last thread pressing every treadle ("20 0+1+…+31"), with a
// CR LF. No line is longer in a file this program writes.
inline constexpr int longestLine = [] {
    int length = 2 + 1 + (maxTreadles - 1) + 2;
    for (int t = 0; t < maxTreadles; ++t)
        length += t < 10 ? 1 : 2;
    return length;
}();
// Every line of the biggest draft and its profile as long as the longest: anything larger is
// no pattern file and is not read into memory.
inline constexpr qint64 largestFile = qint64(mostLines) * longestLine;

static_assert(firstThreadLine == firstSizeLine + int(std::size(sizeNames)),
              "the second layout's line numbers no longer add up");

} // namespace version2

// Whether the first layout holds the draft whole: the settings within the loom of its day and
// nothing stored where it has no lines.
bool fitsVersion1(const Settings &settings, const DraftModel &model);

inline const auto patternExtension = QStringLiteral(".kzpp");
inline const auto paletteExtension = QStringLiteral(".kzpk");

// The profile a pattern file keeps with its draft (see BlockDesign): its threads are the
// draft's.
struct ProfileContent {
    Settings settings;
    Threading draad{};
    Treadling inslag{};
    TieUp trapper{};
    BlockChoices choices;
};

// What a draft file holds, read and checked whole before any of it reaches the draft.
struct DraftFileContent {
    DraftFileKind kind = DraftFileKind::Palette;
    Settings settings;                     // as stored, before any screen limit
    ThreadTable draadEigensch;             // shade colours follow from the colours read
    Threading draad{};                     // pattern files only
    Treadling inslag{};                    // pattern files only
    TieUp trapper{};                       // pattern files only
    std::optional<ProfileContent> profile; // pattern files of the second layout only
    // The fingerprint of the bytes read from disk (see contentDigest); empty for parsed bytes.
    QByteArray digest;
};

// Names are told apart by their exact, case-sensitive ending.
inline bool isPatternFileName(const QString &fileName) {
    return fileName.endsWith(patternExtension);
}
inline bool isDraftFileName(const QString &fileName) {
    return isPatternFileName(fileName) || fileName.endsWith(paletteExtension);
}

// The part after the last "/" without its last four characters: "C:/ontwerpen/test.kzpp"
// gives "test.". A name without any "/" is taken whole.
QString projectNameOf(const QString &fileName);

// The profile a file keeps, with the threads of the draft it goes with; the full draft shown.
BlockDesign blockDesignOf(const ProfileContent &profile, const DraftModel &draft);
// The project name as titles, pages and other programs' files show it: without the dot that
// the name rule leaves at its end ("test." shows as "test"). The stored name keeps it.
QString shownProjectName(const QString &projnaam);

// Overwrites the settings-free part of the draft in place: the threads, and for a pattern file
// the threading, treadling and tie-up. The containers stay the same objects.
void applyDraftFile(const DraftFileContent &content, DraftModel &model);

} // namespace zelk
