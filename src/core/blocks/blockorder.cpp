#include "blockorder.h"

#include "core/blocks/blockprofile.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace zelk {

namespace {

const char *const emptyOrder = QT_TRANSLATE_NOOP(
    "BlockOrder",
    "Er is geen blokvolgorde getypt. Schrijf groepen als A4 B2 C: vier draden van blok A, twee "
    "van blok B, één van blok C.");
const char *const notAGroup = QT_TRANSLATE_NOOP(
    "BlockOrder",
    "\"%1\" is geen groep van een blokvolgorde: schrijf de letter van een blok en een aantal, "
    "zoals A4.");
const char *const noSuchBlock =
    QT_TRANSLATE_NOOP("BlockOrder", "In \"%1\" staat blok %2; het getouw heeft blokken A tot %3.");
const char *const zeroCount = QT_TRANSLATE_NOOP(
    "BlockOrder", "In \"%1\" is het aantal 0; een groep telt minstens één draad.");
const char *const countTooLarge =
    QT_TRANSLATE_NOOP("BlockOrder", "In \"%1\" is het aantal groter dan %2.");

bool isSeparator(QChar c) {
    return c.isSpace() || c == QLatin1Char(',');
}

using BlockOrder = ReadResult<std::vector<BlockGroup>>;

// One group, "A4" or "c": the letter, then digits or nothing.
BlockOrder readGroup(const QString &group, int blocks) {
    const QChar letter = group[0].toUpper();
    if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
        return BlockOrder::failure(QCoreApplication::translate("BlockOrder", notAGroup).arg(group));
    const QString digits = group.mid(1);
    int count = 1;
    if (!digits.isEmpty()) {
        bool number =
            std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
        if (!number || digits.size() > 6)
            return BlockOrder::failure(
                number ? QCoreApplication::translate("BlockOrder", countTooLarge)
                             .arg(group)
                             .arg(maxEnds)
                       : QCoreApplication::translate("BlockOrder", notAGroup).arg(group));
        count = digits.toInt();
    }
    const int block = letter.unicode() - u'A';
    if (block >= blocks)
        return BlockOrder::failure(QCoreApplication::translate("BlockOrder", noSuchBlock)
                                       .arg(group, QString(letter), blockLetter(blocks - 1)));
    if (count == 0)
        return BlockOrder::failure(QCoreApplication::translate("BlockOrder", zeroCount).arg(group));
    if (count > maxEnds)
        return BlockOrder::failure(
            QCoreApplication::translate("BlockOrder", countTooLarge).arg(group).arg(maxEnds));
    return BlockOrder::success({{block, count}});
}

} // namespace

ReadResult<std::vector<BlockGroup>> readBlockOrder(const QString &text, int blocks) {
    std::vector<BlockGroup> groups;
    QString word;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !isSeparator(text[at])) {
            word += text[at];
            continue;
        }
        if (word.isEmpty())
            continue;
        const BlockOrder group = readGroup(word, blocks);
        if (!group.ok())
            return group;
        groups.push_back(group.value().front());
        word.clear();
    }
    if (groups.empty())
        return BlockOrder::failure(QCoreApplication::translate("BlockOrder", emptyOrder));
    return BlockOrder::success(std::move(groups));
}

QString blockOrderText(const std::vector<BlockGroup> &groups) {
    QStringList parts;
    for (const BlockGroup &group : groups)
        parts << (group.count == 1 ? blockLetter(group.block)
                                   : blockLetter(group.block) + QString::number(group.count));
    return parts.join(QLatin1Char(' '));
}

int blockOrderLength(const std::vector<BlockGroup> &groups) {
    long long length = 0;
    for (const BlockGroup &group : groups)
        length += group.count;
    return int(std::min<long long>(length, maxEnds + 1));
}

void layBlockOrder(DraftModel &model, const ChosenBlock &block,
                   const std::vector<BlockGroup> &groups, bool repeat, int thread) {
    if (groups.empty())
        return;
    const bool warp = block.strand == Strand::Warp;
    const int last =
        std::min(block.last, warp ? int(model.draad.size()) - 1 : int(model.inslag.size()) - 1);
    std::size_t group = 0;
    int laid = 0;
    for (int at = std::max(block.first, warp ? 0 : 1); at <= last; ++at) {
        if (warp) {
            model.draad[at].shaft = groups[group].block;
            if (model.draad[at].thread == 0)
                model.draad[at].thread = thread;
        } else {
            model.inslag[at].treadles = treadleBit(groups[group].block);
            if (model.inslag[at].thread == 0)
                model.inslag[at].thread = thread;
        }
        if (++laid < groups[group].count)
            continue;
        laid = 0;
        if (++group == groups.size()) {
            if (!repeat)
                return;
            group = 0;
        }
    }
}

} // namespace zelk
