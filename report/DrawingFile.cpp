/*
 * Turns the part drawings into file bytes. drawingBytes either takes the DXF from DrawingDxf or
 * paints every sheet through DrawingPainter into a PDF writer or an SVG generator that writes to
 * an in-memory buffer. Both painted forms draw at 1:1 by giving the painter a
 * pixels-per-millimetre scale.
 */
#include "DrawingFile.h"

#include "DrawingDxf.h"
#include "DrawingPainter.h"
#include "ShownText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

QString drawingsTitle() {
    return QCoreApplication::translate("DrawingFile", "蜗杆传动零件图");
}

constexpr int kPdfResolution = 600; // dots per inch
constexpr double kSvgPixelsPerMm = 10;

QByteArray pdf(const std::vector<DrawingSheet>& sheets) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setTitle(drawingsTitle());
        writer.setCreator(QCoreApplication::translate("DrawingFile", "圆柱蜗杆传动设计计算"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        // At 600 dots per inch one millimetre is 600 / 25.4 ≈ 23.6 pixels; every sheet but the
        // first starts a new page.
        const double k = kPdfResolution / 25.4;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            if (i > 0) {
                writer.newPage();
            }
            DrawingPainter(painter, k).paint(sheets[i]);
        }
        painter.end();
    }
    return buffer.data();
}

QByteArray svg(const std::vector<DrawingSheet>& sheets) {
    double width = 0;
    double height = 0;
    for (const DrawingSheet& sheet : sheets) {
        // Widths add up with a gap between sheets, and the height is the tallest: sheets of 420 ×
        // 297 and 297 × 210 give 737 × 297 mm, 7370 × 2970 pixels at 10 per mm.
        width += (width > 0 ? kSheetGap : 0) + sheet.width;
        height = std::max(height, sheet.height);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSize size(qRound(width * kSvgPixelsPerMm), qRound(height * kSvgPixelsPerMm));
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(qRound(kSvgPixelsPerMm * 25.4));
    generator.setTitle(drawingsTitle());
    QPainter painter;
    if (!painter.begin(&generator)) {
        return {};
    }
    painter.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);
    double left = 0;
    for (const DrawingSheet& sheet : sheets) {
        // Sheets share their bottom edge: the 210 mm sheet above is placed 87 mm, or 870 pixels,
        // down from the top.
        DrawingPainter(painter, kSvgPixelsPerMm,
                       QPointF(left * kSvgPixelsPerMm, (height - sheet.height) * kSvgPixelsPerMm))
            .paint(sheet);
        left += sheet.width + kSheetGap;
    }
    painter.end();
    return buffer.data();
}

} // namespace

std::string shownDrawingText(const char* source, const std::vector<std::string>& args) {
    return shownText(source, args).toStdString();
}

QByteArray drawingBytes(const std::vector<DrawingSheet>& sheets, DrawingForm form) {
    switch (form) {
    case DrawingForm::Dxf:
        return drawingDxf(sheets);
    case DrawingForm::Pdf:
        return pdf(sheets);
    case DrawingForm::Svg:
        return svg(sheets);
    }
    return {};
}
