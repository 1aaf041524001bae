/*
 * Draws the step 1 reference sheet, a strength table of wheel materials above a table of worm
 * materials on one 480 × 305 TablePainter sheet, and lets that drawing run ahead on a worker
 * thread. drawMaterialsAhead starts at most one thread, which writes the image into a
 * function-local DrawingAhead and then sets its flag with release ordering; materialsAtHand reads
 * the flag with acquire ordering. materials() joins the thread on its first call, takes the sheet
 * or draws one in the caller when none was drawn, and keeps the pixmap for the run.
 */
#include "pictures/ReferencePicture.h"
#include "pictures/TablePainter.h"

#include <QCoreApplication>
#include <QImage>
#include <atomic>
#include <thread>
#include <utility>

namespace {
// Strength limits of the wheel materials by casting method, in MPa.
void drawStrengthTable(TablePainter& table) {
    table.setFont(14);
    table.text(QRect(0, 0, 480, 20),
               QCoreApplication::translate("ReferencePicture", "常用蜗轮材料的强度极限"));
    table.setFont(12);
    // The grid's rules run from x 3 to 476 (3 plus the eleven widths, 473), so the unit note ends
    // flush with the table's right rule.
    table.text(QRect(0, 0, 476, 20), QStringLiteral("(MPa)"), Qt::AlignRight | Qt::AlignVCenter);

    // Sand-cast columns are narrower than the others, whose heads are three
    // characters wide.
    const TableGrid grid(QPoint(3, 21), {88, 36, 41, 36, 41, 41, 36, 41, 41, 36, 36},
                         {30, 18, 20, 20, 20, 32});
    // Spans rows 0 and 1 of column 0, beside both the alloy heads and the casting methods.
    table.cell(grid.cell(0, 0, 2, 1),
               QCoreApplication::translate("ReferencePicture", "材料强度极限"));
    // The alloy heads span their casting columns: 1–2, 3–5 and 6–8; the two cast irons take one
    // column each, 9 and 10, in row 0 only.
    table.cell(grid.cell(0, 1, 1, 2), QStringLiteral("CuSn10P1"));
    table.cell(grid.cell(0, 3, 1, 3), QStringLiteral("CuSn5Pb5Zn5"));
    table.cell(grid.cell(0, 6, 1, 3), QStringLiteral("CuAl10Fe3\nCuAl10Fe3Mn2"));
    table.row(grid, 0, 9, {QStringLiteral("HT200"), QStringLiteral("HT150")});

    const QString sand = QCoreApplication::translate("ReferencePicture", "砂型");
    const QString metal = QCoreApplication::translate("ReferencePicture", "金属型");
    const QString centrifugal = QCoreApplication::translate("ReferencePicture", "离心铸");
    // Ten methods for columns 1 to 10, matching the spans above: two, three, three, then one each.
    table.row(grid, 1, 1,
              {sand, metal, sand, metal, centrifugal, sand, metal, centrifugal, sand, sand});
    table.row(grid, 2, 0,
              {QCoreApplication::translate("ReferencePicture", "抗拉强度 σ<sub>b</sub>"),
               QStringLiteral("220"), QStringLiteral("250"), QStringLiteral("180"),
               QStringLiteral("200"), QStringLiteral("200"), QStringLiteral("400"),
               QStringLiteral("500"), QStringLiteral("500"), QStringLiteral("200"),
               QStringLiteral("150")});
    // Empty texts still rule their cells; TablePainter::text draws nothing for them.
    table.row(grid, 3, 0,
              {QCoreApplication::translate("ReferencePicture", "屈服点 σ<sub>s</sub>"),
               QStringLiteral("140"), QStringLiteral("200"), QStringLiteral("80"),
               QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("200"),
               QStringLiteral("200"), QString(), QString(), QString()});
    table.row(grid, 4, 0,
              {QCoreApplication::translate("ReferencePicture", "抗弯强度 σ<sub>bb</sub>"),
               QString(), QString(), QString(), QString(), QString(), QString(), QString(),
               QString(), QStringLiteral("400"), QStringLiteral("330")});
    // The row is 32 pixels high, room for this head's two lines with their sub- and superscript.
    table.cell(grid.cell(5, 0),
               QCoreApplication::translate("ReferencePicture",
                                           "适用滑动速度\nv<sub>s</sub>/(m·s<sup>-1</sup>)"));
    table.row(grid, 5, 1, {QStringLiteral("≤12"), QStringLiteral("≤26"), QStringLiteral("≤10")});
    table.cell(grid.cell(5, 4, 1, 2), QStringLiteral("≤12"));
    table.cell(grid.cell(5, 6, 1, 3), QStringLiteral("≤8"));
    // The last values span the columns of their alloys, as the heads of row 0 do.
    table.cell(grid.cell(5, 9, 1, 2), QStringLiteral("≤2"));
}

// Worm materials with their heat treatment, hardness and surface roughness.
void drawWormMaterialTable(TablePainter& table) {
    table.setFont(14);
    table.text(QRect(0, 166, 480, 20),
               QCoreApplication::translate("ReferencePicture", "蜗杆材料及工艺要求"));

    table.setFont(12);
    // Starts at y 188, below the title at 166; 98 pixels of rows end at 286, inside the 305-pixel
    // sheet.
    const TableGrid grid(QPoint(3, 188), {170, 100, 100, 104}, {23, 25, 25, 25});
    table.row(grid, 0, 0,
              {QCoreApplication::translate("ReferencePicture", "蜗杆材料"),
               QCoreApplication::translate("ReferencePicture", "热处理"),
               QCoreApplication::translate("ReferencePicture", "硬度"),
               QCoreApplication::translate("ReferencePicture", "表面粗糙度/μm")});
    table.row(grid, 1, 0,
              {QStringLiteral("40 45 40Cr 40CrNi 42SiMn"),
               QCoreApplication::translate("ReferencePicture", "表面淬火"),
               QStringLiteral("(45～55) HRC"), QStringLiteral("Ra=1.60～0.80")});
    table.row(grid, 2, 0,
              {QStringLiteral("20Cr 20CrMnTi 12CrNi3A"),
               QCoreApplication::translate("ReferencePicture", "表面渗碳淬火"),
               QStringLiteral("(58～63) HRC"), QStringLiteral("Ra=1.60～0.80")});
    table.row(grid, 3, 0,
              {QStringLiteral("45"), QCoreApplication::translate("ReferencePicture", "调质"),
               QStringLiteral("≤270HBS"), QStringLiteral("Ra=6.3")});
}

// The sheet drawn on a thread of its own while step 1 is built.
struct DrawingAhead {
    // Joinable from the start of the drawing until materials() or the destructor joins it.
    std::thread thread;
    QImage sheet;
    // Stored after the sheet is written; the release store paired with acquire loads means a
    // reader that sees true also sees the finished sheet.
    std::atomic<bool> drawn{false};
    // A still-joinable std::thread would call std::terminate when destroyed at exit, so the
    // destructor waits for it.
    ~DrawingAhead() {
        if (thread.joinable()) {
            thread.join();
        }
    }
};

DrawingAhead& drawingAhead() {
    // Built on the first call, with C++'s thread-safe initialization of local statics.
    static DrawingAhead drawing;
    return drawing;
}
} // namespace

// Draws into a QImage, which needs no interface thread, so the worker can call it too.
QImage ReferencePicture::drawnMaterials() {
    TablePainter table(480, 305);
    drawStrengthTable(table);
    drawWormMaterialTable(table);
    return table.image();
}

void ReferencePicture::drawMaterialsAhead() {
    DrawingAhead& drawing = drawingAhead();
    // No new thread while one is unjoined, nor once a sheet was drawn; after materials() joins,
    // both tests keep it from starting again.
    if (!drawing.thread.joinable() && !drawing.drawn.load(std::memory_order_acquire)) {
        // The reference to the static stays valid for the thread's life, since the static's
        // destructor joins it.
        drawing.thread = std::thread([&drawing] {
            drawing.sheet = drawnMaterials();
            drawing.drawn.store(true, std::memory_order_release);
        });
    }
}

bool ReferencePicture::materialsAtHand() {
    const DrawingAhead& drawing = drawingAhead();
    // True with no thread to wait for, or once the worker has stored its sheet and only the join
    // is left.
    return !drawing.thread.joinable() || drawing.drawn.load(std::memory_order_acquire);
}

QPixmap ReferencePicture::materials() {
    // Runs once; a concurrent first call waits for this initialization.
    static const QPixmap picture = [] {
        DrawingAhead& drawing = drawingAhead();
        // Joined before the sheet is read, so its write is complete.
        if (drawing.thread.joinable()) {
            drawing.thread.join();
        }
        // A null sheet means no thread drew one; otherwise the sheet is moved out, as nothing
        // reads it again.
        return QPixmap::fromImage(drawing.sheet.isNull() ? drawnMaterials()
                                                         : std::move(drawing.sheet));
    }();
    return picture;
}
