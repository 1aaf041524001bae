#include "calc/ReferenceTables.h"
#include "pictures/ReferencePicture.h"
#include "pictures/TablePainter.h"

#include <QCoreApplication>

#include <string>

namespace {
QString fromTable(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The material names of the ZE table, for the translation tools (the table
// itself is calc's): a column's name may take two lines of its head, a row's
// name has one line.
[[maybe_unused]] constexpr const char* kColumnNames[] = {
    QT_TRANSLATE_NOOP("ElasticCoefficientColumn", "钢"),
    QT_TRANSLATE_NOOP("ElasticCoefficientColumn", "铸钢"),
    QT_TRANSLATE_NOOP("ElasticCoefficientColumn", "球墨铸铁"),
    QT_TRANSLATE_NOOP("ElasticCoefficientColumn", "灰铸铁"),
    QT_TRANSLATE_NOOP("ElasticCoefficientColumn", "锡青铜"),
    QT_TRANSLATE_NOOP("ElasticCoefficientColumn", "铸锡青铜"),
    QT_TRANSLATE_NOOP("ElasticCoefficientColumn", "铸铝青铜"),
    QT_TRANSLATE_NOOP("ElasticCoefficientColumn", "尼龙")};
[[maybe_unused]] constexpr const char* kRowNames[] = {
    QT_TRANSLATE_NOOP("ElasticCoefficientRow", "钢"),
    QT_TRANSLATE_NOOP("ElasticCoefficientRow", "铸钢"),
    QT_TRANSLATE_NOOP("ElasticCoefficientRow", "球墨铸铁"),
    QT_TRANSLATE_NOOP("ElasticCoefficientRow", "灰铸铁")};

QString material(const char* context, std::string_view name) {
    return QCoreApplication::translate(context, std::string(name).c_str());
}

// Elastic coefficient ZE by the materials of the two wheels; an empty text is
// an empty cell.
void drawElasticCoefficientTable(TablePainter& table) {
    table.setFont(14);
    table.text(QRect(0, 0, 460, 20),
               QCoreApplication::translate("ReferencePicture", "弹性系数 Z<sub>E</sub>"));

    table.setFont(12);
    const TableGrid grid(QPoint(2, 22), {74, 40, 44, 54, 48, 48, 54, 54, 40}, {34, 18, 18, 18, 18});
    table.splitCell(grid.cell(0, 0), QCoreApplication::translate("ReferencePicture", "轮2材料"),
                    QCoreApplication::translate("ReferencePicture", "轮1材料"));
    QStringList columns;
    for (const std::string_view column : kElasticCoefficientColumns)
        columns.append(material("ElasticCoefficientColumn", column));
    table.row(grid, 0, 1, columns);
    int at = 1;
    for (const ElasticCoefficientRow& row : kElasticCoefficients) {
        QStringList cells{material("ElasticCoefficientRow", row.material)};
        for (const std::string_view value : row.values)
            cells.append(fromTable(value));
        table.row(grid, at++, 0, cells);
    }
}

constexpr int wormParameterCount = int(kWormParameters.size());

// The table is printed in two halves side by side; the left half takes the
// rows up to the second one of module 6.3, the right half the rest and one
// empty row.
constexpr int halfRows = 27;
constexpr int headHeight = 44;
constexpr int rowHeight = 17;

// One half: its head, then the rows [first, first + halfRows), a module cell
// spanning the rows of its module within the half.
void drawWormParameterHalf(TablePainter& table, QPoint topLeft, int first) {
    QList<int> rowHeights{headHeight};
    rowHeights.append(QList<int>(halfRows, rowHeight));
    const TableGrid grid(topLeft, {30, 42, 66, 43, 46}, rowHeights);
    table.row(grid, 0, 0,
              {QCoreApplication::translate("ReferencePicture", "模数\nm/mm"),
               QCoreApplication::translate("ReferencePicture", "蜗杆\n直径\nd<sub>1</sub>/mm"),
               QCoreApplication::translate("ReferencePicture", "蜗杆头数\nz<sub>1</sub>"),
               QCoreApplication::translate("ReferencePicture", "直径\n系数\nq"),
               QStringLiteral("m<sup>3</sup>q")});

    for (int row = 0; row < halfRows;) {
        const int index = first + row;
        if (index >= wormParameterCount) {
            table.row(grid, 1 + row, 0, {QString(), QString(), QString(), QString(), QString()});
            ++row;
            continue;
        }
        const std::string_view module = kWormParameters[std::size_t(index)].m;
        int span = 1;
        while (row + span < halfRows && index + span < wormParameterCount &&
               kWormParameters[std::size_t(index + span)].m == module)
            ++span;
        table.cell(grid.cell(1 + row, 0, span, 1), fromTable(module));
        for (int i = 0; i < span; ++i) {
            const WormParameterRow& parameters = kWormParameters[std::size_t(index + i)];
            table.row(grid, 1 + row + i, 1,
                      {fromTable(parameters.d1), fromTable(parameters.threads),
                       fromTable(parameters.q), fromTable(parameters.m3q)});
        }
        row += span;
    }
}

void drawWormParameterTable(TablePainter& table) {
    table.setFont(14);
    table.text(QRect(0, 132, 460, 20),
               QCoreApplication::translate("ReferencePicture", "蜗杆基本参数（轴交角90°）"));

    table.setFont(12);
    constexpr int top = 154;
    drawWormParameterHalf(table, QPoint(2, top), 0);
    drawWormParameterHalf(table, QPoint(231, top), halfRows);

    const int noteTop = top + headHeight + halfRows * rowHeight + 3;
    table.text(QRect(2, noteTop, 456, 16),
               QCoreApplication::translate("ReferencePicture", "注：带括号的蜗杆直径尽可能不用。"),
               Qt::AlignLeft | Qt::AlignVCenter);
}

QPixmap drawContactSizing() {
    TablePainter table(460, 680);
    drawElasticCoefficientTable(table);
    drawWormParameterTable(table);
    return table.picture();
}
} // namespace

QPixmap ReferencePicture::contactSizing() {
    static const QPixmap picture = drawContactSizing();
    return picture;
}
