#pragma once

class QFileDialog;

// The look of the save and open dialogs alike: Qt's own dialog, the same on
// every desktop, in its details view, sized for long Chinese file names and
// whole dates, the name column wide and the others as wide as their texts.
void giveFileDialogItsLook(QFileDialog& dialog);
