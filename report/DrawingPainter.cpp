#include "DrawingPainter.h"

#include "SheetFont.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRectF>

QPen DrawingPainter::pen(DrawingLayer layer) const {
    constexpr double kThick = 0.5; // mm
    constexpr double kThin = 0.25;
    QPen pen(Qt::black);
    pen.setCapStyle(Qt::FlatCap);
    pen.setWidthF((layer == DrawingLayer::Outline ? kThick : kThin) * k_);
    if (layer == DrawingLayer::Centre) {
        // Long dash 16 mm, gap 3, dot 2, gap 3, in pen widths.
        pen.setDashPattern({16 / kThin, 3 / kThin, 2 / kThin, 3 / kThin});
    }
    return pen;
}

void DrawingPainter::paint(const DrawingSheet& sheet) {
    const double h = sheet.height;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    for (const DrawingLine& line : sheet.lines) {
        painter_.setPen(pen(line.layer));
        painter_.drawLine(at(line.a, h), at(line.b, h));
    }
    painter_.setBrush(Qt::NoBrush);
    for (const DrawingArc& arc : sheet.arcs) {
        painter_.setPen(pen(arc.layer));
        const QPointF centre = at(arc.centre, h);
        const double r = arc.radius * k_;
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        double span = arc.end - arc.start;
        if (span <= 0) {
            span += 360;
        }
        // Qt's angles run counter-clockwise on the screen, in sixteenths of a degree.
        QPainterPath path;
        path.arcMoveTo(box, arc.start);
        path.arcTo(box, arc.start, span);
        painter_.drawPath(path);
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt::black);
    for (const DrawingArrow& arrow : sheet.arrows) {
        const QPointF points[] = {at(arrow.tip, h), at(arrow.left, h), at(arrow.right, h)};
        painter_.drawPolygon(points, 3);
    }
    painter_.setPen(Qt::black);
    painter_.setBrush(Qt::NoBrush);
    // One face at one size, scaled to each text's height: the font engine
    // lays out and embeds its glyphs once, whatever sizes the sheet takes.
    constexpr int kBasePixels = 100;
    QFont font = sheetFont(10);
    font.setPixelSize(kBasePixels);
    painter_.setFont(font);
    const QFontMetricsF metrics(font);
    for (const DrawingText& text : sheet.texts) {
        const double scale = text.height * k_ / kBasePixels;
        // The diameter sign as Ø, which the Song face holds: ⌀ would send the
        // font engine looking through the system for another face.
        const QString value = QString::fromStdString(text.text).replace(u'⌀', u'Ø');
        const double width = metrics.horizontalAdvance(value);
        const double shift = text.align == TextAlign::Left     ? 0
                             : text.align == TextAlign::Centre ? -width / 2
                                                               : -width;
        painter_.save();
        painter_.translate(at(text.at, h));
        painter_.rotate(-text.angle);
        painter_.scale(scale, scale);
        painter_.drawText(QPointF(shift, 0), value);
        painter_.restore();
    }
    painter_.restore();
}
