#pragma once

class QWidget;

// True once "结束" has begun to unload the windows: only then may a window close.
bool applicationEnding();
void setApplicationEnding();

// The setup every window makes when it loads: no icon of its own, no close
// box (title, minimise only), a fixed size, the system colours; Return and
// Enter press the focused button.
void prepareWindow(QWidget* window);
