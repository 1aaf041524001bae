#pragma once

class QFont;
class QPlainTextEdit;
class QString;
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

// Brings the list box of a hidden window to the state its first showing
// would give it, so that the showing finds nothing to do again. A hidden box
// reckons every line but the first beyond its view and makes room for a
// vertical scroll bar; its showing reckons again with the lines in view,
// takes the bar away when they all fit and lays every line out anew for the
// wider view. Here that is done as the showing does it: the box counts as
// shown while its held-back move and resize events are sent and its scroll
// bars and view are laid out, and only then. The window stays hidden and
// paints nothing on the screen; the showing still reckons once more, and a
// box left in any other state is put right there, as before.
void settleListAhead(QPlainTextEdit* list);

// A text is drawn with its glyphs at a quarter pixel's steps: each glyph is
// drawn and cached anew for each quarter it starts at.
inline constexpr int kGlyphQuarters = 4;

// Shapes and draws `text` in `font` into nothing, starting at `quarter`
// quarters of a pixel: the sizes and images of its glyphs there are then at
// hand for the text's first fitting and paint on the screen.
void drawGlyphsAhead(const QFont& font, const QString& text, int quarter);
