#pragma once

#include "design/CalculationSheet.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>

class QPainter;

// The plots of the calculation sheet, drawn from their data: axes with
// ticks and units, the curve, the marks and the design's point.
class SheetPlotPainter {
public:
    // The plot's own size, in points at 96 dpi.
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 340;

    explicit SheetPlotPainter(const SheetPlot& plot) : plot_(plot) {}

    void paint(QPainter& painter, const QRectF& bounds) const;

    // The plot as one <svg> element (no XML declaration), for inline HTML.
    QByteArray svg() const;
    // The plot as a picture `scale` times its own size, for documents that
    // hold pictures only.
    QImage image(qreal scale) const;

private:
    const SheetPlot& plot_;
};
