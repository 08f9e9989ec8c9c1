#pragma once

class QWidget;

namespace zelk {

// Keeps a top-level window, frame and all, inside the available area of the screen it opens on:
// made smaller where it is larger, and moved in where it reaches past an edge. Done when it is
// shown, and once more when a window manager has framed it; the weaver may move it freely after.
void keepOnScreen(QWidget *window);

// The same, once, now.
void fitOnScreen(QWidget *window);

} // namespace zelk
