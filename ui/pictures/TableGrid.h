#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// The ruling of a table: columns and rows of given pixel sizes from a top-left
// corner. A cell's rectangle starts on its left and top rules and is as wide
// and as high as the distance to the next rules, so that outlined with a
// one-pixel pen it covers the rules on all four sides, shared with its
// neighbours.
class TableGrid {
public:
    TableGrid(QPoint topLeft, QList<int> columnWidths, QList<int> rowHeights);

    int columnCount() const { return int(columnEdges_.size()) - 1; }
    int rowCount() const { return int(rowEdges_.size()) - 1; }

    // The cell at (row, column), merged over rowSpan rows and columnSpan columns.
    QRect cell(int row, int column, int rowSpan = 1, int columnSpan = 1) const;
    QRect bounds() const;

private:
    QList<int> columnEdges_;
    QList<int> rowEdges_;
};
