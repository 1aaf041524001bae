/*
 * Draws one sheet plot with QPainter into any bounds: white background, grid, ticks and tick
 * labels, axes, axis titles, the curve, labelled marks and the highlighted design point. All
 * lengths are written in the plot's own 560 × 340 units and multiplied by `unit`, so the same
 * `paint` serves the SVG of `svg` at size 1 and the raster of `image` at any scale.
 */
#include "SheetPlotPainter.h"

#include "SheetFont.h"
#include "SheetText.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cmath>

namespace {

// A tick step of 1, 2 or 5 times a power of ten giving at most `most` steps.
double tickStep(double span, int most) {
    // Example: span 37 with at most 8 steps gives raw 4.625 and power 1; 1 and 2 are below raw, so
    // the step is 5, giving 7.4 steps.
    const double raw = span / most;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw) {
            return factor * power;
        }
    }
    return 10 * power;
}

QString tickText(double value) {
    return QString::number(value, 'g', 6);
}

} // namespace

void SheetPlotPainter::paint(QPainter& painter, const QRectF& bounds) const {
    const SheetPlot& p = plot_;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(bounds, Qt::white);

    // The scale from the plot's own units to the bounds: 1 for the SVG, 3 for an image at scale 3.
    const qreal unit = bounds.width() / kWidth;
    // Margins of 64 left, 16 top, 20 right and 52 bottom units leave room for tick labels and the
    // axis titles outside the plotting area.
    const QRectF area = bounds.adjusted(64 * unit, 16 * unit, -20 * unit, -52 * unit);
    // Maps data to the area linearly, with y flipped so that yMin is at the bottom.
    const auto at = [&](const SheetPoint& point) {
        return QPointF(area.left() + (point.x - p.xMin) / (p.xMax - p.xMin) * area.width(),
                       area.bottom() - (point.y - p.yMin) / (p.yMax - p.yMin) * area.height());
    };
    QFont font = sheetFont(9);
    // The pixel size follows the unit so text scales with the picture; at least 1 pixel.
    font.setPixelSize(qMax(1, qRound(12 * unit)));
    painter.setFont(font);

    // Grid and ticks.
    const QPen gridPen(QColor(0xd8, 0xd8, 0xd8), 0.8 * unit);
    const QPen axisPen(Qt::black, 1.2 * unit);
    const double xStep = tickStep(p.xMax - p.xMin, 8);
    const double yStep = tickStep(p.yMax - p.yMin, 6);
    // Ticks start at xMin itself, not at a rounded multiple of the step; the small tolerance keeps
    // the last tick at xMax despite the rounding of repeated additions.
    for (double x = p.xMin; x <= p.xMax + xStep * 1e-6; x += xStep) {
        const QPointF bottom = at({x, p.yMin});
        painter.setPen(gridPen);
        painter.drawLine(bottom, at({x, p.yMax}));
        painter.setPen(axisPen);
        painter.drawLine(bottom, bottom + QPointF(0, 4 * unit));
        painter.drawText(
            QRectF(bottom.x() - 30 * unit, bottom.y() + 6 * unit, 60 * unit, 14 * unit),
            Qt::AlignHCenter | Qt::AlignTop, tickText(x));
    }
    for (double y = p.yMin; y <= p.yMax + yStep * 1e-6; y += yStep) {
        const QPointF left = at({p.xMin, y});
        painter.setPen(gridPen);
        painter.drawLine(left, at({p.xMax, y}));
        painter.setPen(axisPen);
        painter.drawLine(left, left - QPointF(4 * unit, 0));
        painter.drawText(QRectF(left.x() - 60 * unit, left.y() - 7 * unit, 54 * unit, 14 * unit),
                         Qt::AlignRight | Qt::AlignVCenter, tickText(y));
    }
    painter.setPen(axisPen);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());

    // Axis titles.
    painter.drawText(QRectF(area.left(), area.bottom() + 24 * unit, area.width(), 18 * unit),
                     Qt::AlignHCenter | Qt::AlignTop, sheetText(p.xAxis));
    painter.save();
    // The y title is drawn rotated a quarter turn counter-clockwise, centred on the area's height,
    // 12 units from the left edge.
    painter.translate(bounds.left() + 12 * unit, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -8 * unit, area.height(), 18 * unit),
                     Qt::AlignCenter, sheetText(p.yAxis));
    painter.restore();

    // The curve, clipped to the plot area.
    painter.save();
    // The clip is 1 unit wider than the area on every side so a curve running along an axis is not
    // cut in half.
    painter.setClipRect(area.adjusted(-1, -1, 1, 1));
    QPainterPath path;
    for (std::size_t i = 0; i < p.curve.size(); ++i) {
        if (i == 0) {
            path.moveTo(at(p.curve[i]));
        } else {
            path.lineTo(at(p.curve[i]));
        }
    }
    painter.setPen(QPen(QColor(0x1f, 0x4e, 0x9c), 1.6 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // Table points show every data point of the curve as a filled dot.
    if (p.tablePoints) {
        painter.setBrush(QColor(0x1f, 0x4e, 0x9c));
        for (const SheetPoint& point : p.curve) {
            painter.drawEllipse(at(point), 2.5 * unit, 2.5 * unit);
        }
    }
    painter.restore();

    // Marks: small open circles on the curve, labelled downwards where there
    // is room for the label beside the one before.
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1 * unit));
    painter.setBrush(Qt::white);
    // Starts far to the left so the first mark is always labelled.
    qreal lastLabel = -1e9;
    const qreal lineHeight = painter.fontMetrics().height();
    for (const SheetMark& mark : p.marks) {
        const QPointF point = at(mark.at);
        painter.drawEllipse(point, 2.5 * unit, 2.5 * unit);
        // A mark closer than one line height to the last labelled mark keeps its circle but loses
        // its label, so the turned labels do not overlap.
        if (point.x() - lastLabel < lineHeight) {
            continue;
        }
        lastLabel = point.x();
        painter.save();
        // The label is turned a quarter turn clockwise and starts just below the circle, so it
        // reads downwards.
        painter.translate(point + QPointF(-lineHeight / 3, 6 * unit));
        painter.rotate(90);
        painter.drawText(QPointF(0, 0), QString::fromStdString(mark.label));
        painter.restore();
    }

    // The design's point.
    const QPointF design = at(p.design.at);
    painter.setPen(QPen(QColor(0xc0, 0x10, 0x10), 1.2 * unit));
    painter.setBrush(QColor(0xc0, 0x10, 0x10));
    painter.drawEllipse(design, 4.5 * unit, 4.5 * unit);
    const QString label = QString::fromStdString(p.design.label);
    const qreal labelWidth = painter.fontMetrics().horizontalAdvance(label);
    // The design label goes right of the point unless it would pass the area's right edge, then
    // left of it.
    const bool leftOfPoint = design.x() + 8 * unit + labelWidth > area.right();
    const QPointF labelAt = leftOfPoint ? design + QPointF(-8 * unit - labelWidth, -8 * unit)
                                        : design + QPointF(8 * unit, -8 * unit);
    // A nearly opaque white backdrop keeps the label readable over the grid and curve.
    painter.fillRect(QRectF(labelAt + QPointF(-2 * unit, -lineHeight + 3 * unit),
                            QSizeF(labelWidth + 4 * unit, lineHeight)),
                     QColor(255, 255, 255, 220));
    painter.drawText(labelAt, label);
    painter.restore();
}

QByteArray SheetPlotPainter::svg() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kWidth, kHeight));
    generator.setViewBox(QRect(0, 0, kWidth, kHeight));
    generator.setTitle(sheetText(plot_.caption));
    {
        QPainter painter(&generator);
        paint(painter, QRectF(0, 0, kWidth, kHeight));
    }
    QByteArray bytes = buffer.data();
    // Drops what the generator writes before the svg element, the XML declaration among it, so the
    // element can go straight into HTML.
    return bytes.mid(bytes.indexOf("<svg"));
}

QImage SheetPlotPainter::image(qreal scale) const {
    // The picture has no alpha channel and is filled white before painting.
    QImage picture(QSize(kWidth, kHeight) * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint(painter, QRectF(0, 0, kWidth * scale, kHeight * scale));
    return picture;
}
