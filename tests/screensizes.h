#pragma once

// The screens of the offscreen configuration the window tests run on, side by side.
#include <QGuiApplication>
#include <QScreen>
#include <QSize>

namespace zelk {

inline QScreen *screenOfSize(QSize size) {
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->size() == size)
            return screen;
    return nullptr;
}

// The last is low as the area a panel leaves of a 720-pixel screen: there the buttons and the
// palette beside the canvas need more height than canvas and status bar.
inline constexpr QSize screenSizes[] = {{1920, 1080}, {1366, 768}, {1280, 720}, {1280, 680}};

} // namespace zelk
