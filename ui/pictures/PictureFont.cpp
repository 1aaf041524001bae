/*
 * Gives the pictures' Song font at a pixel size: unsmoothed from 12 pixels up, smoothed and bold
 * below, never merged with other faces.
 */
#include "pictures/PictureFont.h"

#include "pictures/SongFont.h"

QFont pictureFont(int pixelSize) {
    QFont font = songFont(9);
    font.setPixelSize(pixelSize);
    const bool bitmapSize = pixelSize >= 12;
    font.setStyleStrategy(QFont::StyleStrategy(
        (bitmapSize ? QFont::NoAntialias : QFont::PreferAntialias) | QFont::NoFontMerging));
    font.setBold(!bitmapSize);
    return font;
}
