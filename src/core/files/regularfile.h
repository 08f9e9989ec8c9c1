#pragma once

#include <QByteArray>
#include <QString>

namespace zelk {

// What reading a file the user chose gave: its bytes, or why not.
struct RegularFileRead {
    enum class Fault {
        None,
        Folder,   // a folder, not a file
        NotAFile, // a named pipe, a device, a socket: nothing to read a draft from
        Open,     // could not be opened; systemError says why
        Read,     // failed while reading; systemError says why
        TooLarge, // more than the limit
    };
    Fault fault = Fault::None;
    QString systemError;
    QByteArray bytes; // the whole file when fault is None
};

// Reads a file the user chose, of at most limit bytes. Only a regular file, or a link to one, is
// opened: anything else is refused before opening, so a named pipe without a writer cannot keep
// the program waiting and a device cannot feed it without end. On Unix the file is also opened
// without waiting and checked again once open, for a file swapped in between.
RegularFileRead readRegularFile(const QString &fileName, qint64 limit);

// The Dutch reason for a Folder or NotAFile fault, a sentence ending in a full stop.
QString notAFileReason(RegularFileRead::Fault fault);

} // namespace zelk
