#pragma once

#include "drawing/Drawing.h"

#include <QPainter>
#include <QPointF>

// Paints one sheet with Qt's painter at `pixelsPerMm`, the sheet's lower-left
// corner at `origin` (device pixels, the sheet's top-left corner when
// `origin` is (0, 0) and y grows downwards).
class DrawingPainter {
public:
    DrawingPainter(QPainter& painter, double pixelsPerMm, QPointF origin = {})
        : painter_(painter), k_(pixelsPerMm), origin_(origin) {}

    void paint(const DrawingSheet& sheet);

private:
    QPointF at(DrawingPoint p, double sheetHeight) const {
        return {origin_.x() + p.x * k_, origin_.y() + (sheetHeight - p.y) * k_};
    }
    QPen pen(DrawingLayer layer) const;

    QPainter& painter_;
    double k_;
    QPointF origin_;
};
