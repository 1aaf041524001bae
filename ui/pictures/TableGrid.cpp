/*
 * Turns pixel sizes into running edges and answers cell rectangles, merged ones included, from
 * those edges.
 */
#include "pictures/TableGrid.h"

#include <QtGlobal>

namespace {
// n sizes give n + 1 edges, each the sum of the start and the sizes before it: start 3 with {88,
// 36} gives {3, 91, 127}.
QList<int> edges(int start, const QList<int>& sizes) {
    QList<int> result{start};
    for (int size : sizes)
        result.append(result.last() + size);
    return result;
}
} // namespace

TableGrid::TableGrid(QPoint topLeft, QList<int> columnWidths, QList<int> rowHeights)
    : columnEdges_(edges(topLeft.x(), columnWidths)), rowEdges_(edges(topLeft.y(), rowHeights)) {}

QRect TableGrid::cell(int row, int column, int rowSpan, int columnSpan) const {
    Q_ASSERT(row >= 0 && rowSpan >= 1 && row + rowSpan <= rowCount());
    Q_ASSERT(column >= 0 && columnSpan >= 1 && column + columnSpan <= columnCount());
    const int left = columnEdges_[column];
    const int top = rowEdges_[row];
    // The size reaches the edge after the span: row 0, column 0 spanning two columns of {3, 91,
    // 127} is 124 wide. The assertions hold only in debug builds.
    return QRect(left, top, columnEdges_[column + columnSpan] - left,
                 rowEdges_[row + rowSpan] - top);
}

QRect TableGrid::bounds() const {
    return cell(0, 0, rowCount(), columnCount());
}
