#pragma once

#include <QString>

namespace zelk {

// Why a system call on a file failed, for a Dutch message: the common causes in Dutch, told by
// the error number, whatever the system's language; the system's own text for the rest (its
// given text, or the C library's when none is given). An error number of 0 gives the given text.
QString systemErrorReason(int error, const QString &systemText = QString());

} // namespace zelk
