#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace zelk {

// What reading a file gave: the whole checked value, or a Dutch text on why not and, where one
// line is at fault, its number. There is no value to reach on failure, so a half-read file can't
// be taken for a good one.
template <typename T>
class ReadResult {
  public:
    // Nothing read yet: not ok, and without a text.
    ReadResult() = default;

    static ReadResult success(T value) {
        ReadResult result;
        result.value_ = std::move(value);
        return result;
    }
    static ReadResult failure(QString errorString, int badLine = 0) {
        ReadResult result;
        result.error_ = std::move(errorString);
        result.badLine_ = badLine;
        return result;
    }

    bool ok() const { return value_.has_value(); }
    // Only after a success.
    const T &value() const {
        Q_ASSERT(ok());
        return *value_;
    }
    // Why nothing can be used; empty after a success.
    const QString &errorString() const { return error_; }
    // The first line found wrong, 0 when the fault lies in no one line (unreadable, too large).
    int badLine() const { return badLine_; }

  private:
    std::optional<T> value_;
    QString error_;
    int badLine_ = 0;
};

} // namespace zelk
