#pragma once

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The fonts of a window set in "宋体": labels and entries 10.5 pt, buttons and
// the list box 10.5 pt bold, frame captions 9 pt bold (their controls keep
// their own fonts). Primes in captions sit close to their symbol.
void applyWindowFonts(QWidget* window);

// An entry opened (enabled, window background) or closed (disabled, button face).
void setEntryOpen(QLineEdit* entry, bool open);

// The list box of a step window: read-only, on the button face.
void showAsListBox(QPlainTextEdit* box);

// Labels that size themselves to their caption.
void fitLabels(QWidget* window);
