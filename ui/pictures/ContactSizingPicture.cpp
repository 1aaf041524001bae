#include "ReferencePicture.h"
#include "TablePainter.h"

#include <iterator>

namespace {
// Elastic coefficient ZE by the materials of the two wheels; an empty text is
// an empty cell.
void drawElasticCoefficientTable(TablePainter& table) {
    table.setFont(14);
    table.text(QRect(0, 0, 460, 20), QStringLiteral("弹性系数 Z<sub>E</sub>"));

    table.setFont(12);
    const TableGrid grid(QPoint(2, 22), {74, 40, 44, 54, 48, 48, 54, 54, 40}, {34, 18, 18, 18, 18});
    table.splitCell(grid.cell(0, 0), QStringLiteral("轮2材料"), QStringLiteral("轮1材料"));
    const QString steel = QStringLiteral("钢");
    const QString castSteel = QStringLiteral("铸钢");
    const QString nodularIron = QStringLiteral("球墨铸铁");
    const QString greyIron = QStringLiteral("灰铸铁");
    table.row(grid, 0, 1,
              {steel, castSteel, nodularIron, greyIron, QStringLiteral("锡青铜"),
               QStringLiteral("铸锡青铜"), QStringLiteral("铸铝青铜"), QStringLiteral("尼龙")});
    table.row(grid, 1, 0,
              {steel, QStringLiteral("190"), QStringLiteral("189"), QStringLiteral("182"),
               QStringLiteral("164"), QStringLiteral("160"), QStringLiteral("155"),
               QStringLiteral("156"), QStringLiteral("56.4")});
    table.row(grid, 2, 0,
              {castSteel, QString(), QStringLiteral("188"), QStringLiteral("181"),
               QStringLiteral("162"), QString(), QString(), QString(), QString()});
    table.row(grid, 3, 0,
              {nodularIron, QString(), QString(), QStringLiteral("174"), QStringLiteral("157"),
               QString(), QString(), QString(), QString()});
    table.row(grid, 4, 0,
              {greyIron, QString(), QString(), QString(), QStringLiteral("145"), QString(),
               QString(), QString(), QString()});
}

// The basic worm parameters: module m, worm diameter d1, thread numbers z1,
// diameter factor q and m³q.
struct WormParameters {
    const char* module;
    const char* diameter;
    const char* threads;
    const char* diameterFactor;
    const char* m3q;
};

const WormParameters wormParameters[] = {
    {"1", "18", "1", "18.000", "18"},
    {"1.25", "20", "1", "16.000", "31"},
    {"1.25", "22.4", "1", "17.920", "35"},
    {"1.6", "20", "1、2、4", "12.500", "51"},
    {"1.6", "28", "1", "17.500", "72"},
    {"2", "(18)", "1、2、4", "9.000", "72"},
    {"2", "22.4", "1、2、4", "11.200", "90"},
    {"2", "(28)", "1、2、4", "14.000", "112"},
    {"2", "35.5", "1", "17.750", "142"},
    {"2.5", "(22.4)", "1、2、4", "8.960", "140"},
    {"2.5", "28", "1、2、4、6", "11.200", "175"},
    {"2.5", "(35.5)", "1、2、4", "14.200", "222"},
    {"2.5", "45", "1", "18.000", "281"},
    {"3.15", "(28)", "1、2、4", "8.889", "278"},
    {"3.15", "35.5", "1、2、4、6", "11.270", "352"},
    {"3.15", "(45)", "1、2、4", "14.286", "447"},
    {"3.15", "56", "1", "17.778", "556"},
    {"4", "(31.5)", "1、2、4", "7.875", "504"},
    {"4", "40", "1、2、4、6", "10.000", "640"},
    {"4", "(50)", "1、2、4", "12.500", "800"},
    {"4", "71", "1", "17.750", "1136"},
    {"5", "(40)", "1、2、4", "8.000", "1000"},
    {"5", "50", "1、2、4、6", "10.000", "1250"},
    {"5", "(63)", "1、2、4", "12.600", "1575"},
    {"5", "90", "1", "18.000", "2250"},
    {"6.3", "(50)", "1、2、4", "7.936", "1984"},
    {"6.3", "63", "1、2、4、6", "10.000", "2500"},
    {"6.3", "(80)", "1、2、4", "12.698", "3175"},
    {"6.3", "112", "1", "17.778", "4445"},
    {"8", "(63)", "1、2、4", "7.875", "4032"},
    {"8", "80", "1、2、4、6", "10.000", "5120"},
    {"8", "(100)", "1、2、4", "12.500", "6400"},
    {"8", "140", "1", "17.500", "8960"},
    {"10", "(71)", "1、2、4", "7.100", "7100"},
    {"10", "90", "1、2、4、6", "9.000", "9000"},
    {"10", "(112)", "1、2、4", "11.200", "11200"},
    {"10", "160", "1", "16.000", "16000"},
    {"12.5", "(90)", "1、2、4", "7.200", "14062"},
    {"12.5", "112", "1、2、4", "8.960", "17500"},
    {"12.5", "(140)", "1、2、4", "11.200", "21875"},
    {"12.5", "200", "1", "16.000", "31250"},
    {"16", "(112)", "1、2、4", "7.000", "28672"},
    {"16", "140", "1、2、4", "8.750", "35840"},
    {"16", "(180)", "1、2、4", "11.250", "46080"},
    {"16", "250", "1", "15.625", "64000"},
    {"20", "(140)", "1、2、4", "7.000", "56000"},
    {"20", "160", "1、2、4", "8.000", "64000"},
    {"20", "(224)", "1、2、4", "11.200", "89600"},
    {"20", "315", "1", "15.750", "126000"},
    {"25", "(180)", "1、2、4", "7.200", "112500"},
    {"25", "200", "1、2、4", "8.000", "125000"},
    {"25", "(280)", "1、2、4", "11.200", "175000"},
    {"25", "400", "1", "16.000", "250000"},
};
constexpr int wormParameterCount = int(std::size(wormParameters));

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
              {QStringLiteral("模数\nm/mm"), QStringLiteral("蜗杆\n直径\nd<sub>1</sub>/mm"),
               QStringLiteral("蜗杆头数\nz<sub>1</sub>"), QStringLiteral("直径\n系数\nq"),
               QStringLiteral("m<sup>3</sup>q")});

    for (int row = 0; row < halfRows;) {
        const int index = first + row;
        if (index >= wormParameterCount) {
            table.row(grid, 1 + row, 0, {QString(), QString(), QString(), QString(), QString()});
            ++row;
            continue;
        }
        const char* module = wormParameters[index].module;
        int span = 1;
        while (row + span < halfRows && index + span < wormParameterCount &&
               qstrcmp(wormParameters[index + span].module, module) == 0)
            ++span;
        table.cell(grid.cell(1 + row, 0, span, 1), QString::fromUtf8(module));
        for (int i = 0; i < span; ++i) {
            const WormParameters& parameters = wormParameters[index + i];
            table.row(
                grid, 1 + row + i, 1,
                {QString::fromUtf8(parameters.diameter), QString::fromUtf8(parameters.threads),
                 QString::fromUtf8(parameters.diameterFactor), QString::fromUtf8(parameters.m3q)});
        }
        row += span;
    }
}

void drawWormParameterTable(TablePainter& table) {
    table.setFont(14);
    table.text(QRect(0, 132, 460, 20), QStringLiteral("蜗杆基本参数（轴交角90°）"));

    table.setFont(12);
    constexpr int top = 154;
    drawWormParameterHalf(table, QPoint(2, top), 0);
    drawWormParameterHalf(table, QPoint(231, top), halfRows);

    const int noteTop = top + headHeight + halfRows * rowHeight + 3;
    table.text(QRect(2, noteTop, 456, 16), QStringLiteral("注：带括号的蜗杆直径尽可能不用。"),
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
