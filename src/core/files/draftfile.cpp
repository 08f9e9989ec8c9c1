#include "draftfile.h"

namespace zelk {

QString projectNameOf(const QString &fileName) {
    QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    name.chop(4);
    return name;
}

QString shownProjectName(const QString &projnaam) {
    if (projnaam.size() > 1 && projnaam.endsWith(QLatin1Char('.')))
        return projnaam.chopped(1);
    return projnaam;
}

bool fitsVersion1(const Settings &settings, const DraftModel &model) {
    namespace v1 = version1;
    if (settings.liftplan || settings.aantalschachten > v1::shafts ||
        settings.aantaltrappers > v1::treadles || settings.aantaldraden > v1::ends ||
        settings.aantalinslagen != v1::picks)
        return false;
    for (int p = 0; p < warpPositions; ++p) {
        const WarpEnd &end = model.draad[p];
        if (p < v1::warpPositions ? end.shaft < 0 || end.shaft >= v1::shafts : end != WarpEnd{})
            return false;
    }
    for (int k = 0; k < weftSlots; ++k) {
        const WeftPick &pick = model.inslag[k];
        // One treadle a pick: the first layout has a single number for it.
        if (k < v1::weftSlots
                ? soleTreadle(pick.treadles) < 0 || soleTreadle(pick.treadles) >= v1::treadles
                : pick != WeftPick{})
            return false;
    }
    for (int r = 0; r < tieUpRows; ++r)
        for (int c = 0; c < tieUpColumns; ++c)
            if (model.trapper[r][c] && (r >= v1::tieUpRows || c >= v1::tieUpColumns))
                return false;
    return true;
}

BlockDesign blockDesignOf(const ProfileContent &profile, const DraftModel &draft) {
    BlockDesign design;
    design.aside = draft;
    design.aside.draad = profile.draad;
    design.aside.inslag = profile.inslag;
    design.aside.trapper = profile.trapper;
    design.asideSettings = profile.settings;
    design.choices = profile.choices;
    return design;
}

void applyDraftFile(const DraftFileContent &content, DraftModel &model) {
    model.draadEigensch = content.draadEigensch;
    if (content.kind != DraftFileKind::Pattern)
        return;
    model.draad = content.draad;
    model.inslag = content.inslag;
    model.trapper = content.trapper;
}

} // namespace zelk
