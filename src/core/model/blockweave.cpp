#include "blockweave.h"

namespace zelk {

QString blockWeaveName(BlockWeave weave) {
    switch (weave) {
    case BlockWeave::ZomerEnWinter:
        return QStringLiteral("Zomer en winter");
    case BlockWeave::MsEnOs:
        return QStringLiteral("M's en O's");
    case BlockWeave::Huck:
        return QStringLiteral("Huck");
    case BlockWeave::Bronson:
        return QStringLiteral("Bronson");
    case BlockWeave::GekeerdeKeper:
        return QStringLiteral("Gekeerde keper");
    case BlockWeave::Dubbelweefsel:
        return QStringLiteral("Dubbelweefsel");
    case BlockWeave::Overshot:
        return QStringLiteral("Overshot");
    case BlockWeave::Crackle:
        return QStringLiteral("Crackle");
    }
    return {};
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
