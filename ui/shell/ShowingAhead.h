#pragma once

class QWidget;

// The part of a window's first showing that can be done while it stays
// hidden, so that showing it costs no more than showing it again. Nothing
// here shows the window, moves the focus or runs a rule of it.

// Polishes the window and its controls (style, fonts, palettes) and makes its
// native window, still unmapped.
void polishAhead(QWidget* window);

// Paints band `band` of `bands` horizontal bands of the window once into an
// image thrown away: the glyphs of its texts and the style's pictures are
// then at hand for its first paint on the screen.
void paintAhead(QWidget* window, int band, int bands);
