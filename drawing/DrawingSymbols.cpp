/*
 * Draws three drawing symbols straight onto a sheet in sheet millimetres by appending thin lines,
 * filled arrow triangles and texts to the sheet's lists. The anonymous helpers do the geometry:
 * polar steps a length along a direction in degrees, box outlines a rectangle with four thin
 * lines, and arrowhead builds a triangle pointing along a direction. The public functions use no
 * state besides the sheet, so they may be called in any order, and each call only adds to the
 * sheet.
 */
#include "DrawingSymbols.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Angles run counter-clockwise from the positive x axis, so polar({0, 0}, 3, 90) gives (0, 3) up
// to rounding.
DrawingPoint polar(DrawingPoint from, double length, double degrees) {
    return {from.x + length * std::cos(degrees * kPi / 180),
            from.y + length * std::sin(degrees * kPi / 180)};
}

void thin(DrawingSheet& sheet, DrawingPoint a, DrawingPoint b) {
    sheet.lines.push_back({a, b, DrawingLayer::Thin});
}

void box(DrawingSheet& sheet, double left, double bottom, double width, double height) {
    thin(sheet, {left, bottom}, {left + width, bottom});
    thin(sheet, {left + width, bottom}, {left + width, bottom + height});
    thin(sheet, {left + width, bottom + height}, {left, bottom + height});
    thin(sheet, {left, bottom + height}, {left, bottom});
}

// The tail lies 3 mm behind the tip, and the base corners sit 0.5 mm either side of it, so the
// triangle is 3 mm long and 1 mm wide; it is stored as the tip, then the two corners.
void arrowhead(DrawingSheet& sheet, DrawingPoint tip, double direction) {
    const DrawingPoint tail = polar(tip, 3, direction + 180);
    sheet.arrows.push_back(
        {tip, polar(tail, 0.5, direction + 90), polar(tail, 0.5, direction - 90)});
}

} // namespace

void DrawRoughness(DrawingSheet& sheet, DrawingPoint tip, const std::string& requirement) {
    constexpr double h = 5;
    // Both legs leave the tip at 60° from the horizontal, the short one rising h to the left and
    // the long one 2h to the right: with h = 5, shortEnd is about (tip.x − 2.89, tip.y + 5) and
    // longEnd about (tip.x + 5.77, tip.y + 10).
    const DrawingPoint shortEnd{tip.x - h / std::tan(60 * kPi / 180), tip.y + h};
    const DrawingPoint longEnd{tip.x + 2 * h / std::tan(60 * kPi / 180), tip.y + 2 * h};
    thin(sheet, tip, shortEnd);
    thin(sheet, tip, longEnd);
    // The bar from the short leg runs right for half the long leg's horizontal run, about 2.89 mm,
    // so it ends above the tip and closes the triangle.
    thin(sheet, shortEnd, {shortEnd.x + (longEnd.x - tip.x) / 2, shortEnd.y});
    // A 14 mm horizontal extension carries the requirement, which is set 1 mm to the right of the
    // leg's end and 4 mm below it, at 2.5 mm high.
    thin(sheet, longEnd, {longEnd.x + 14, longEnd.y});
    sheet.texts.push_back({{longEnd.x + 1, longEnd.y - 4},
                           2.5,
                           requirement,
                           TextAlign::Left,
                           0,
                           DrawingLayer::Dimension});
}

void DrawRunoutFrame(DrawingSheet& sheet, DrawingPoint corner, const std::string& value,
                     const std::string& datum, DrawingPoint target) {
    constexpr double h = 7;
    const double valueWidth = 16;
    // The three cells are each 7 mm high: a 7 mm square for the symbol, 16 mm for the value and a
    // 7 mm square for the datum letter.
    box(sheet, corner.x, corner.y, h, h);
    box(sheet, corner.x + h, corner.y, valueWidth, h);
    box(sheet, corner.x + h + valueWidth, corner.y, h, h);
    // The runout symbol: an arrow up to the right.
    const DrawingPoint from{corner.x + 2, corner.y + 1.5};
    const DrawingPoint to{corner.x + h - 2, corner.y + h - 1.5};
    thin(sheet, from, to);
    // The arrow's angle follows from the cell's diagonal: with h = 7, to − from is (3, 4), which
    // gives about 53°.
    const double direction = std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
    // This head is smaller than the one arrowhead() makes, 1.5 mm long and 0.8 mm wide, so it fits
    // inside the 7 mm cell.
    sheet.arrows.push_back({to, polar(polar(to, 1.5, direction + 180), 0.4, direction + 90),
                            polar(polar(to, 1.5, direction + 180), 0.4, direction - 90)});
    sheet.texts.push_back({{corner.x + h + valueWidth / 2, corner.y + 2},
                           3.5,
                           value,
                           TextAlign::Centre,
                           0,
                           DrawingLayer::Dimension});
    sheet.texts.push_back({{corner.x + h + valueWidth + h / 2, corner.y + 2},
                           3.5,
                           datum,
                           TextAlign::Centre,
                           0,
                           DrawingLayer::Dimension});
    // The leader runs horizontally from the middle of the frame's left side to the target's
    // abscissa, then vertically to the target.
    const DrawingPoint start{corner.x, corner.y + h / 2};
    const DrawingPoint bend{target.x, start.y};
    thin(sheet, start, bend);
    thin(sheet, bend, target);
    // When the target lies within 0.1 mm of the horizontal leg, there is no vertical leg to end in
    // an arrow, so no head is drawn; otherwise the head points down (270) or up (90) toward the
    // target.
    if (std::fabs(bend.y - target.y) > 0.1) {
        arrowhead(sheet, target, target.y < bend.y ? 270 : 90);
    }
}

void DrawDatum(DrawingSheet& sheet, DrawingPoint foot, double direction,
               const std::string& letter) {
    // The triangle's base is 3.6 mm wide across foot, with its apex 3 mm along direction. The line
    // then runs 5 mm further, and the axis-aligned 7 mm box is centred 3.5 mm beyond its end, so
    // the box touches the line's end when direction is a multiple of 90°.
    const DrawingPoint left = polar(foot, 1.8, direction + 90);
    const DrawingPoint right = polar(foot, 1.8, direction - 90);
    const DrawingPoint apex = polar(foot, 3, direction);
    sheet.arrows.push_back({apex, left, right});
    const DrawingPoint end = polar(apex, 5, direction);
    thin(sheet, apex, end);
    const DrawingPoint centre = polar(end, 3.5, direction);
    box(sheet, centre.x - 3.5, centre.y - 3.5, 7, 7);
    // The letter is centred horizontally and placed 1.75 mm, half its 3.5 mm height, below the box
    // centre.
    sheet.texts.push_back(
        {{centre.x, centre.y - 1.75}, 3.5, letter, TextAlign::Centre, 0, DrawingLayer::Dimension});
}
