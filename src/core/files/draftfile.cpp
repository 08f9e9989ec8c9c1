#include "draftfile.h"

namespace zelk {

QString projectNameOf(const QString &fileName) {
    QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    name.chop(4);
    return name;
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
