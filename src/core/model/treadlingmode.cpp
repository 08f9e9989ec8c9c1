#include "treadlingmode.h"

#include "core/model/loomlimits.h"

#include <QCoreApplication>
#include <array>

namespace zelk {

namespace {

// Every mode's answers, a row each in the order of TreadlingMode::Kind.
struct Meaning {
    bool columnsAreShafts; // aantaltrappers stays the loom's treadles while the grid shows these
    const char *columnWord;
    const char *columnsWord;
    bool picksLiftShafts;
    bool tieUpEditable;
    bool tieUpShown;
    bool treadlesLimitSheds;
    bool clickToggles;
    const char *adding;
    const char *removing;
    const char *loomWords; // "%1" is the loom's treadles
};

constexpr std::array<Meaning, 2> meanings{{
    {false, QT_TRANSLATE_NOOP("TreadlingMode", "trapper"),
     QT_TRANSLATE_NOOP("TreadlingMode", "trappers"), false, true, true, true, false,
     QT_TRANSLATE_NOOP("TreadlingMode", "inslag %1 trapper %2 erbij"),
     QT_TRANSLATE_NOOP("TreadlingMode", "inslag %1 trapper %2 eraf"),
     QT_TRANSLATE_NOOP("TreadlingMode", "%1 trappers")},
    // A liftplan's tie-up is the direct one, and stays so.
    {true, QT_TRANSLATE_NOOP("TreadlingMode", "schacht"),
     QT_TRANSLATE_NOOP("TreadlingMode", "schachten"), true, false, false, false, true,
     QT_TRANSLATE_NOOP("TreadlingMode", "inslag %1 schacht %2 omhoog"),
     QT_TRANSLATE_NOOP("TreadlingMode", "inslag %1 schacht %2 omlaag"),
     QT_TRANSLATE_NOOP("TreadlingMode", "liftplan")},
}};

const Meaning &meaningOf(TreadlingMode::Kind kind) {
    return meanings[std::size_t(kind)];
}

} // namespace

TreadlingMode TreadlingMode::of(const Settings &settings) {
    return ofLiftplanFlag(settings.liftplan);
}

TreadlingMode TreadlingMode::ofLiftplanFlag(bool liftplan) {
    return TreadlingMode(liftplan ? Kind::Liftplan : Kind::Treadles);
}

int TreadlingMode::columns(const Settings &settings) const {
    return meaningOf(kind_).columnsAreShafts ? settings.aantalschachten : settings.aantaltrappers;
}

int TreadlingMode::mostColumns() const {
    return meaningOf(kind_).columnsAreShafts ? maxShafts : maxTreadles;
}

QString TreadlingMode::columnWord() const {
    return QString::fromUtf8(meaningOf(kind_).columnWord);
}

QString TreadlingMode::columnsWord() const {
    return QString::fromUtf8(meaningOf(kind_).columnsWord);
}

QString TreadlingMode::shownColumnWord() const {
    return QCoreApplication::translate("TreadlingMode", meaningOf(kind_).columnWord);
}

QString TreadlingMode::shownColumnsWord() const {
    return QCoreApplication::translate("TreadlingMode", meaningOf(kind_).columnsWord);
}

bool TreadlingMode::picksLiftShafts() const {
    return meaningOf(kind_).picksLiftShafts;
}

bool TreadlingMode::tieUpEditable() const {
    return meaningOf(kind_).tieUpEditable;
}

bool TreadlingMode::tieUpShown() const {
    return meaningOf(kind_).tieUpShown;
}

bool TreadlingMode::treadlesLimitSheds() const {
    return meaningOf(kind_).treadlesLimitSheds;
}

bool TreadlingMode::clickToggles() const {
    return meaningOf(kind_).clickToggles;
}

QString TreadlingMode::toggleStepName(bool adding) const {
    const Meaning &m = meaningOf(kind_);
    return QCoreApplication::translate("TreadlingMode", adding ? m.adding : m.removing);
}

QString TreadlingMode::loomWords(int treadles) const {
    const QString words = QCoreApplication::translate("TreadlingMode", meaningOf(kind_).loomWords);
    return words.contains(QLatin1String("%1")) ? words.arg(treadles) : words;
}

} // namespace zelk
