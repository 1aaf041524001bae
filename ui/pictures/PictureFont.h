#pragma once

#include <QFont>

// The Song face at a pixel size as the pictures use it: from 12 pixels up the
// face's own bitmaps, which are the sharpest at those sizes; smaller sizes
// (indices, small notes) smoothed from the outlines and emboldened, since the
// thin strokes of the face fade at those sizes.
QFont pictureFont(int pixelSize);

// Pixels between the lines of one text: at the face's own spacing its lines touch.
constexpr int pictureLeading = 2;
