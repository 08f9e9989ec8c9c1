#include "draftclipboard.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <bit>

namespace zelk {

namespace {

const auto endsHeader = QStringLiteral("+Zelk draden");
const auto picksHeader = QStringLiteral("+Zelk inslagen");
const auto liftplanHeader = QStringLiteral("+Zelk inslagen liftplan");
const auto threadWord = QStringLiteral("draad");
const auto shaftWord = QStringLiteral("schacht");
const auto noneWord = QStringLiteral("geen");
const auto emptyMark = QStringLiteral("-");

const char *const notOurs =
    QT_TRANSLATE_NOOP("DraftClipboard", "Op het klembord staan geen draden of inslagen van +Zelk.");
const char *const damagedLine = QT_TRANSLATE_NOOP(
    "DraftClipboard",
    "Regel %1 op het klembord is geen %2 van +Zelk: \"%3\". Er is niets geplakt.");
const char *const threadOutOfRange = QT_TRANSLATE_NOOP(
    "DraftClipboard", "Regel %1 op het klembord noemt draad %2; de draden zijn genummerd van 1 tot "
                      "%3. Er is niets geplakt.");
const char *const placeOutOfRange = QT_TRANSLATE_NOOP(
    "DraftClipboard",
    "Regel %1 op het klembord noemt %2 %3; een getouw heeft er hoogstens %4. Er is "
    "niets geplakt.");
const char *const tooMany = QT_TRANSLATE_NOOP(
    "DraftClipboard", "Op het klembord staan meer dan %1 draden of inslagen. Er is niets geplakt.");

// The longest start of a damaged line a refusal quotes.
constexpr qsizetype quotedLength = 60;
// Far longer than any line the text form holds, even with spaces between its words: a longer
// line is damaged without a closer look.
constexpr qsizetype longestLine = 200;

// A number as the text form writes it: digits alone, nothing else.
std::optional<int> number(const QString &word) {
    if (word.isEmpty() || word.size() > 6)
        return std::nullopt;
    int value = 0;
    for (QChar c : word) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QString placesText(Treadles places) {
    if (places == 0)
        return noneWord;
    QStringList numbers;
    forEachTreadle(places, [&](int place) { numbers << QString::number(place + 1); });
    return numbers.join(QLatin1Char('+'));
}

// What one line says, or why it cannot be read.
struct LineRead {
    int thread = 0;
    Treadles places = 0; // the shaft of an end as its one bit, the treadles or shafts of a pick
    QString error;
};

// A damaged line is quoted by its start: another program's text may hold a line of megabytes.
QString quoted(QStringView line) {
    if (line.size() <= quotedLength)
        return line.toString();
    return line.left(quotedLength).toString() + QChar(0x2026);
}

LineRead readLine(QStringView line, int lineNumber, Strand strand, TreadlingMode mode) {
    const QString kind = strand == Strand::Warp
                             ? QCoreApplication::translate("DraftClipboard", "draad")
                             : QCoreApplication::translate("DraftClipboard", "inslag");
    const LineRead damaged{0, 0,
                           QCoreApplication::translate("DraftClipboard", damagedLine)
                               .arg(lineNumber)
                               .arg(kind, quoted(line))};
    if (line == emptyMark)
        return {};
    if (line.size() > longestLine)
        return damaged;
    const QStringList words = line.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool warp = strand == Strand::Warp;
    const QString placeWord = warp ? shaftWord : mode.columnsWord();
    if (words.size() != 4 || words[0] != threadWord || words[2] != placeWord)
        return damaged;
    const std::optional<int> thread = number(words[1]);
    if (!thread)
        return damaged;
    if (*thread < 1 || *thread > maxThreads)
        return {0, 0,
                QCoreApplication::translate("DraftClipboard", threadOutOfRange)
                    .arg(lineNumber)
                    .arg(*thread)
                    .arg(maxThreads)};
    const int most = warp ? maxShafts : mode.mostColumns();
    Treadles places = 0;
    // A pick may press none; an end is always on one shaft.
    if (!warp && words[3] == noneWord)
        return {*thread, 0, {}};
    const QStringList numbers = words[3].split(QLatin1Char('+'));
    if (warp && numbers.size() != 1)
        return damaged;
    for (const QString &word : numbers) {
        const std::optional<int> place = number(word);
        if (!place)
            return damaged;
        if (*place < 1 || *place > most)
            return {0, 0,
                    QCoreApplication::translate("DraftClipboard", placeOutOfRange)
                        .arg(lineNumber)
                        .arg(warp ? QCoreApplication::translate("DraftClipboard", "schacht")
                                  : mode.shownColumnWord())
                        .arg(*place)
                        .arg(most)};
        places |= treadleBit(*place - 1);
    }
    return {*thread, places, {}};
}

} // namespace

int CopiedStrands::highestPlace() const {
    int highest = 0;
    for (const WarpEnd &end : ends)
        if (end.thread != 0)
            highest = std::max(highest, end.shaft + 1);
    for (const WeftPick &pick : picks)
        if (pick.thread != 0)
            highest = std::max(highest, int(std::bit_width(pick.treadles)));
    return highest;
}

QString clipboardText(const CopiedStrands &strands) {
    QStringList lines;
    if (strands.strand == Strand::Warp) {
        lines << endsHeader;
        for (const WarpEnd &end : strands.ends)
            lines << (end.thread == 0 ? emptyMark
                                      : QStringLiteral("%1 %2 %3 %4")
                                            .arg(threadWord)
                                            .arg(end.thread)
                                            .arg(shaftWord)
                                            .arg(end.shaft + 1));
    } else {
        lines << (strands.liftplan ? liftplanHeader : picksHeader);
        for (const WeftPick &pick : strands.picks)
            lines << (pick.thread == 0 ? emptyMark
                                       : QStringLiteral("%1 %2 %3 %4")
                                             .arg(threadWord)
                                             .arg(pick.thread)
                                             .arg(strands.mode().columnsWord())
                                             .arg(placesText(pick.treadles)));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

ReadResult<CopiedStrands> readClipboardText(const QString &text) {
    using Result = ReadResult<CopiedStrands>;
    // Another program may end its lines with "\r\n", or add blank lines at the end.
    QStringView rest(text);
    while (!rest.isEmpty() && rest.back().isSpace())
        rest.chop(1);
    const qsizetype lineCount = rest.count(u'\n') + 1;
    const auto nextLine = [&rest] {
        const qsizetype end = rest.indexOf(u'\n');
        const QStringView line = rest.left(end).trimmed();
        rest = end < 0 ? QStringView() : rest.mid(end + 1);
        return line;
    };
    const QStringView header = nextLine();
    if (lineCount < 2)
        return Result::failure(QCoreApplication::translate("DraftClipboard", notOurs));
    CopiedStrands strands;
    if (header == endsHeader)
        strands.strand = Strand::Warp;
    else if (header == picksHeader || header == liftplanHeader)
        strands = {Strand::Weft, header == liftplanHeader, {}, {}};
    else
        return Result::failure(QCoreApplication::translate("DraftClipboard", notOurs));
    if (lineCount - 1 > maxEnds + 1)
        return Result::failure(
            QCoreApplication::translate("DraftClipboard", tooMany).arg(maxEnds + 1));
    for (int lineNumber = 2; lineNumber <= lineCount; ++lineNumber) {
        const LineRead line = readLine(nextLine(), lineNumber, strands.strand, strands.mode());
        if (!line.error.isEmpty())
            return Result::failure(line.error, lineNumber);
        if (strands.strand == Strand::Warp)
            strands.ends.push_back(
                line.thread == 0 ? WarpEnd{} : WarpEnd{line.thread, std::countr_zero(line.places)});
        else
            strands.picks.push_back(line.thread == 0 ? WeftPick{}
                                                     : WeftPick{line.thread, line.places});
    }
    return Result::success(std::move(strands));
}

CopiedStrands copyStrands(const DraftModel &model, const ChosenBlock &block, TreadlingMode mode) {
    CopiedStrands strands{
        block.strand, block.strand == Strand::Weft && mode.liftplanFlag(), {}, {}};
    if (block.strand == Strand::Warp) {
        const int last = std::min(block.last, warpPositions - 1);
        for (int at = std::max(block.first, 0); at <= last; ++at)
            strands.ends.push_back(model.draad[at].thread == 0 ? WarpEnd{} : model.draad[at]);
    } else {
        const int last = std::min(block.last, weftSlots - 1);
        for (int at = std::max(block.first, 1); at <= last; ++at)
            strands.picks.push_back(model.inslag[at].thread == 0 ? WeftPick{} : model.inslag[at]);
    }
    return strands;
}

void pasteStrands(DraftModel &model, const CopiedStrands &strands, int first, int last) {
    if (strands.strand == Strand::Warp) {
        last = std::min(last, warpPositions - 1);
        for (int i = 0; i < int(strands.ends.size()) && first + i <= last; ++i)
            if (first + i >= 0)
                model.draad[first + i] = strands.ends[i];
    } else {
        last = std::min(last, weftSlots - 1);
        for (int i = 0; i < int(strands.picks.size()) && first + i <= last; ++i)
            if (first + i >= 1)
                model.inslag[first + i] = strands.picks[i];
    }
}

void emptyStrands(DraftModel &model, const ChosenBlock &block) {
    if (block.strand == Strand::Warp) {
        const int last = std::min(block.last, warpPositions - 1);
        for (int at = std::max(block.first, 0); at <= last; ++at)
            model.draad[at] = {};
    } else {
        const int last = std::min(block.last, weftSlots - 1);
        for (int at = std::max(block.first, 1); at <= last; ++at)
            model.inslag[at] = {};
    }
}

} // namespace zelk
