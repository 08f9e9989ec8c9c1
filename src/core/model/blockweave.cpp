#include "blockweave.h"

#include <QCoreApplication>

namespace zelk {

namespace {

// Also the names the pattern file stores.
const char *dutchName(BlockWeave weave) {
    switch (weave) {
    case BlockWeave::ZomerEnWinter:
        return QT_TRANSLATE_NOOP("BlockWeave", "Zomer en winter");
    case BlockWeave::MsEnOs:
        return QT_TRANSLATE_NOOP("BlockWeave", "M's en O's");
    case BlockWeave::Huck:
        return QT_TRANSLATE_NOOP("BlockWeave", "Huck");
    case BlockWeave::Bronson:
        return QT_TRANSLATE_NOOP("BlockWeave", "Bronson");
    case BlockWeave::GekeerdeKeper:
        return QT_TRANSLATE_NOOP("BlockWeave", "Gekeerde keper");
    case BlockWeave::Dubbelweefsel:
        return QT_TRANSLATE_NOOP("BlockWeave", "Dubbelweefsel");
    case BlockWeave::Overshot:
        return QT_TRANSLATE_NOOP("BlockWeave", "Overshot");
    case BlockWeave::Crackle:
        return QT_TRANSLATE_NOOP("BlockWeave", "Crackle");
    }
    return "";
}

} // namespace

QString blockWeaveName(BlockWeave weave) {
    return QString::fromUtf8(dutchName(weave));
}

QString shownBlockWeaveName(BlockWeave weave) {
    return QCoreApplication::translate("BlockWeave", dutchName(weave));
}

bool blockWeaveNamed(const QString &name, BlockWeave &weave) {
    for (BlockWeave candidate : allBlockWeaves)
        if (blockWeaveName(candidate) == name) {
            weave = candidate;
            return true;
        }
    return false;
}

QString blockLetter(int block) {
    QString letter;
    // Past Z the letters go on as in a spreadsheet: AA, AB, …
    for (int n = block + 1; n > 0; n = (n - 1) / 26)
        letter.prepend(QChar(u'A' + (n - 1) % 26));
    return letter;
}

bool weavesInRuns(BlockWeave weave) {
    return weave == BlockWeave::Overshot || weave == BlockWeave::Crackle;
}

bool asksTabby(BlockWeave weave) {
    return weave == BlockWeave::ZomerEnWinter || weavesInRuns(weave);
}

bool asksUnitOrder(BlockWeave weave) {
    return weave == BlockWeave::ZomerEnWinter;
}

bool asksRuns(BlockWeave weave) {
    return weavesInRuns(weave);
}

} // namespace zelk
