#include "floatcommand.h"

#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"
#include "core/model/loomlimits.h"
#include "core/views/floatcheck.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

namespace zelk {

namespace {

const auto limitKey = QStringLiteral("flotteringen/grens");
const char *const limitQuestion =
    QT_TRANSLATE_NOOP("FloatCommand", "Markeer flotteringen langer dan (aantal draden):");
constexpr int firstLimit = 5;
constexpr int largestLimit = maxEnds; // no float is longer than the widest draft

} // namespace

std::optional<QString> markFloats(Patroonvormer &designer) {
    QSettings settings;
    bool ok = false;
    int last = settings.value(limitKey, firstLimit).toInt(&ok);
    if (!ok || last < 1 || last > largestLimit)
        last = firstLimit;
    const std::optional<int> answer = designer.dialogs().askNumber(
        QString::fromLatin1(floatTitle), QCoreApplication::translate("FloatCommand", limitQuestion),
        last, 1, largestLimit);
    if (!answer)
        return std::nullopt;
    const int limit = std::clamp(*answer, 1, largestLimit);
    settings.setValue(limitKey, limit);
    return floatSummary(designer.flotteringen(limit), limit);
}

} // namespace zelk
