#pragma once

#include "pictures/TableGrid.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

// Draws a reference table, black on white like a printed one, on a sheet of
// the given pixel size: ruled cells, merged cells and centred texts of one or
// more lines. Texts may mark subscripts, superscripts and italic symbols (see
// MarkedText); unmarked texts wrap at the cell's width. Any thread may draw.
class TablePainter {
public:
    TablePainter(int width, int height);

    // The Song face at the given pixel size, for the texts that follow.
    void setFont(int pixelSize);
    void setTextColor(const QColor& color);

    // A ruled cell with its text.
    void cell(const QRect& cell, const QString& text = {},
              Qt::Alignment alignment = Qt::AlignCenter);
    // The cells of one row of the grid, from the given column on, one text each.
    void row(const TableGrid& grid, int row, int firstColumn, const QStringList& texts);
    // A ruled cell split by a diagonal from its top-left corner, one text above it
    // at the right, one below it at the left.
    void splitCell(const QRect& cell, const QString& upperText, const QString& lowerText);
    // A text without rules.
    void text(const QRect& area, const QString& text, Qt::Alignment alignment = Qt::AlignCenter);
    // A rule of the given width in pixels along a line of the grid.
    void rule(const QPoint& from, const QPoint& to, int width = 1);

    // Ends the drawing and gives the finished sheet.
    QPixmap picture();
    // The same as an image: a sheet drawn outside the interface's thread.
    QImage image();

private:
    void wrappedText(const QRect& area, const QString& text, Qt::Alignment alignment);
    // A warning when a text needs more room than its cell gives it.
    static void warnIfCut(const QRect& area, const QSize& size, const QString& text);

    QImage sheet_;
    QPainter painter_;
    QFont font_;
    QColor textColor_ = Qt::black;
};
