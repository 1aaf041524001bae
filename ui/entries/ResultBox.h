#pragma once

class QLineEdit;
class QWidget;

// The background of a disabled result box tells its state.
enum class ResultState {
    Current, // a current result: the window background
    None,    // no result: the button face
    Refused, // the z2 box after a rejected z1: the scroll-bar colour
};

void setResultState(QLineEdit* box, ResultState state);

// Sets up the system colours of a window, for the disabled group too (result
// boxes are disabled), so that the states above read as described.
void applySystemColours(QWidget* window);

// The colours every window shares, set once on the application: disabled
// text (the result boxes) in a dark grey that reads on the window background
// and on the button face alike.
void applyApplicationColours();
