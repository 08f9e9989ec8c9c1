#include "clipboardreader.h"

#include "ui/designer/x11clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zelk {

std::optional<QString> clipboardText(std::chrono::milliseconds patience) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Our own copy is answered by this very thread, which the X11 reader would keep waiting.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || clipboard->ownsClipboard())
        return clipboard->text();
    const QByteArray display = qgetenv("DISPLAY");
    const X11ClipboardText read = readX11Clipboard(display.constData(), patience);
    switch (read.status) {
    case X11ClipboardText::Status::Text:
        return read.latin1 ? QString::fromLatin1(read.bytes) : QString::fromStdString(read.bytes);
    case X11ClipboardText::Status::NoOwner:
    case X11ClipboardText::Status::NoText:
        return QString();
    case X11ClipboardText::Status::NoAnswer:
        return std::nullopt;
    case X11ClipboardText::Status::NoServer:
        break;
    }
    return clipboard->text();
}

} // namespace zelk
