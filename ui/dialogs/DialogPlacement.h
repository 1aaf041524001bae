#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where an interpolation dialog goes, all rectangles in screen pixels and
// frames included: beside its step window, on the right where the screen has
// room, else on the left, level with the window's top; where neither side
// has room, over `spare`, the part of the window the dialog may cover. The
// dialog is kept wholly on the screen.
QPoint dialogPlace(const QRect& windowFrame, const QSize& dialogFrame, const QRect& spare,
                   const QRect& screen);

// Moves `dialog` (not shown yet) to its place beside `window`; it may cover
// the control `spare` of the window.
void placeBeside(QWidget* dialog, const QWidget* window, const QWidget* spare);
