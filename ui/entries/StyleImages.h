#pragma once

// Reads ahead, as PNG, the picture the style draws every group box's frame
// from, into the cache Qt looks it up in. Left to the style, the first frame
// painted would have Qt open every image plug-in installed (and the SVG
// library with one of them) only to ask each whether it reads PNG: time and
// memory spent in the first paint of step 1 for nothing drawn. Where the
// cache is not found as expected, the style reads the picture itself.
void readStyleImagesAhead();
