#pragma once

class QWidget;

// The part of a window's first showing that can be done while it stays
// hidden, so that showing it costs no more than showing it again. Nothing
// here shows the window, moves the focus or runs a rule of it.

// Polishes the window and its controls (style, fonts, palettes) and makes its
// native window, still unmapped, and the image it is painted into.
void polishAhead(QWidget* window);

// Paints band `band` of `bands` horizontal bands of a hidden window (into its
// own image) or of a control (into an image thrown away): the glyphs of its
// texts, the layout of its lines and the style's pictures are then at hand
// for its first paint on the screen.
void paintAhead(QWidget* widget, int band, int bands);
