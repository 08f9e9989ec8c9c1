#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <variant>

namespace zelk {

// What an edit that may not apply to this draft gave: the value it made, or a Dutch text on why
// it was refused. There is no value to reach after a refusal, so a refused edit can't be taken
// for a done one. Outcome<> carries no value: done, or refused and why.
template <typename T = std::monostate>
class Outcome {
  public:
    static Outcome done(T value = {}) {
        Outcome outcome;
        outcome.value_ = std::move(value);
        return outcome;
    }
    static Outcome refused(QString why) {
        Outcome outcome;
        outcome.refusal_ = std::move(why);
        return outcome;
    }

    bool ok() const { return value_.has_value(); }
    // Only when done.
    const T &value() const {
        Q_ASSERT(ok());
        return *value_;
    }
    T &value() {
        Q_ASSERT(ok());
        return *value_;
    }
    // Why the edit does not apply; empty when done.
    const QString &refusal() const { return refusal_; }

  private:
    Outcome() = default;

    std::optional<T> value_;
    QString refusal_;
};

} // namespace zelk
