#pragma once

#include <functional>

class QWidget;

namespace zelk {

// Shows a widget's texts now and again each time the interface changes language, for as long as
// the widget lives: `show` sets them through tr().
void followLanguage(QWidget *widget, std::function<void()> show);

} // namespace zelk
