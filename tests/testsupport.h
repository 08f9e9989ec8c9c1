#pragma once

// What several tests need alike: failures that show texts as texts, the sample files, and
// colours written as the program writes them.
#include <QDir>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <ostream>

// Failures show the texts themselves.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *out) {
    *out << '[' << list.join(QStringLiteral("|")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace zelk {

// A file of the tests' data folder, and one of its WIF samples.
inline QString dataFile(const char *name) {
    return QDir(qEnvironmentVariable("ZELK_TEST_DATA")).filePath(QLatin1String(name));
}
inline QString wifFile(const char *name) {
    return QDir(qEnvironmentVariable("ZELK_TEST_DATA"))
        .filePath(QStringLiteral("wif/") + QLatin1String(name));
}

// A colour as "#rrggbb", without its alpha.
inline QString hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace zelk
