#pragma once

#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QByteArray>
#include <QString>

namespace zelk {

// The liftplan as a weaver reads it at a table loom or a dobby: a line per pick that weaves, its
// number and the shafts that rise, "12: 1 3 4". Any draft has one: a pick lifts what its treadles
// lift together.
class LiftplanText {
  public:
    static QByteArray text(const DraftModel &model, const Settings &settings);
    // Written through SaveFile, so a failure leaves any old file whole. Returns false and sets
    // errorString() on failure.
    bool write(const QString &fileName, const DraftModel &model, const Settings &settings);
    const QString &errorString() const { return error_; }

  private:
    QString error_;
};

} // namespace zelk
