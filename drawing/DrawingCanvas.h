#pragma once

#include "Drawing.h"

#include <string>
#include <vector>

// Draws into a sheet in a view's own coordinates (millimetres of the part,
// about a view origin, at the drawing's scale): lines, arcs, hatches and the
// dimensions, whose values give the part's true sizes.
class DrawingCanvas {
public:
    DrawingCanvas(DrawingSheet& sheet, DrawingPoint origin, double scale)
        : sheet_(sheet), origin_(origin), scale_(scale) {}

    DrawingPoint onSheet(DrawingPoint p) const {
        return {origin_.x + p.x * scale_, origin_.y + p.y * scale_};
    }
    double scale() const { return scale_; }

    void line(DrawingPoint a, DrawingPoint b, DrawingLayer layer = DrawingLayer::Outline);
    void polyline(const std::vector<DrawingPoint>& points, DrawingLayer layer, bool closed = false);
    // Counter-clockwise from `start` to `end`, degrees.
    void arc(DrawingPoint centre, double radius, double start, double end,
             DrawingLayer layer = DrawingLayer::Outline);
    void circle(DrawingPoint centre, double radius, DrawingLayer layer = DrawingLayer::Outline);
    // Section lines at 45° inside a closed outline, 3 mm apart on the sheet.
    void hatch(const std::vector<DrawingPoint>& outline);
    // A text at a part point (height in sheet millimetres).
    void text(DrawingPoint at, const std::string& text, double height = 3.5,
              TextAlign align = TextAlign::Left, double angle = 0);

    // A linear dimension between two part points, measured along the
    // horizontal (`vertical` false) or the vertical, its dimension line at
    // the sheet ordinate (horizontal) or abscissa (vertical) `at`, the value
    // at `textAt` of its length (off the axis of a diameter drawn across a view).
    void linear(DrawingPoint a, DrawingPoint b, bool vertical, double at, const std::string& text,
                double value, double textAt = 0.5);
    // A radius from `centre` to the point at `angle` degrees, the value beside the arrow.
    void radius(DrawingPoint centre, double radius, double angle, const std::string& text,
                double value);
    // An angle between two rays from `centre`, from `start` to `end` degrees, at `radius`.
    void angular(DrawingPoint centre, double radius, double start, double end,
                 const std::string& text, double value);
    // A leader from a part point to a text on the sheet beside it.
    void leader(DrawingPoint from, DrawingPoint textAt, const std::string& text);

private:
    void arrow(DrawingPoint tipOnSheet, double directionDegrees);
    void sheetText(DrawingPoint at, const std::string& text, double height, TextAlign align,
                   double angle, DrawingLayer layer);

    DrawingSheet& sheet_;
    DrawingPoint origin_;
    double scale_;
};
