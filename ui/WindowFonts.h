#pragma once

class QWidget;

// The fonts of a step window, all "宋体": entries and labels 10.5 pt, frame
// captions and drop-down lists 9 pt bold, buttons and the list box 10.5 pt bold.
void applyStepWindowFonts(QWidget* window);
