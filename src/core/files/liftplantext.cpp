#include "liftplantext.h"

#include "core/files/savefile.h"
#include <QCoreApplication>

namespace zelk {

QByteArray LiftplanText::text(const DraftModel &model, const Settings &settings) {
    const int shafts = std::min(settings.aantalschachten, maxShafts);
    const int picks = std::min(settings.aantalinslagen, lastPick);
    QByteArray out;
    for (int p = 1; p <= picks; ++p) {
        const WeftPick &pick = model.inslag[p];
        if (pick.thread == 0)
            continue;
        out.append(QByteArray::number(p)).append(':');
        for (int s = 1; s <= shafts; ++s)
            if (lifts(model.trapper, s, pick.treadles))
                out.append(' ').append(QByteArray::number(s));
        out.append('\n');
    }
    return out;
}

bool LiftplanText::write(const QString &fileName, const DraftModel &model,
                         const Settings &settings) {
    SaveFile file(QCoreApplication::translate("LiftplanText", "Het liftplan"));
    const bool saved = file.write(fileName, text(model, settings));
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
