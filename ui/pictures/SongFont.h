#pragma once

#include <QFont>

// The windows and pictures are set in "宋体" (SimSun). Where that face is not
// installed, a Song/Ming face of the system stands in for it.
void registerSongFontSubstitutes();

// "宋体" at the given size (registering the stand-ins on first use).
QFont songFont(qreal pointSize, bool bold = false);
