#pragma once

#include <QString>

namespace zelk {

// A row of a file dialog's type list.
struct FileType {
    QString label;
    QString extension; // with its dot: ".kzpp"
};

} // namespace zelk
