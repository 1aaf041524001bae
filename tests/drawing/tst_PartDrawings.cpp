/*
 * Tests the drawings of the worm wheel and the worm. Each design record goes through
 * ComputeDriveGeometry and then DrawWormWheel or DrawWorm, or through ComposePartDrawings for a
 * completed DesignResult. The tests check the resulting DrawingSheet for its dimension texts and
 * values, its free texts, the frame and title-block limits, and the materials carried from the
 * design. A separate table checks ChooseScale against a 200 by 240 drawing area.
 */
#include "drawing/PartDrawings.h"
#include "drawing/SheetFrame.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

// Lets QFETCH carry a whole DesignRecord through the shared data table.
Q_DECLARE_METATYPE(DesignRecord)

namespace {

// Fills only the fields the drawings read, plus a fixed worm hardness; z1 and z2 are narrowed to
// int16 as the record stores them.
DesignRecord design(float m, float d1, int z1, int z2, float P1, float n1, float n2, float eta,
                    float v2) {
    DesignRecord r;
    r.m = m;
    r.d1 = d1;
    r.z1 = std::int16_t(z1);
    r.z2 = std::int16_t(z2);
    r.P1 = P1;
    r.n1 = n1;
    r.n2 = n2;
    r.eta = eta;
    r.v2 = v2;
    r.wormHardness = "(45～55)HRC";
    return r;
}

// Wraps a record as a Complete result with both material choices set, as ComposePartDrawings
// expects of a finished design.
DesignResult complete(const DesignRecord& record) {
    DesignResult result;
    result.outcome = DesignOutcome::Complete;
    result.record = record;
    result.choices.wheelMaterial = "CuSn10P1砂型";
    result.choices.wormMaterial = "40 45 40Cr 40CrNi 42SiMn 表面淬火";
    return result;
}

// The 1e-6 slack keeps a point lying exactly on an edge from failing through floating-point error.
bool inside(DrawingPoint p, double left, double bottom, double right, double top) {
    constexpr double kSlack = 1e-6;
    return p.x >= left - kSlack && p.x <= right + kSlack && p.y >= bottom - kSlack &&
           p.y <= top + kSlack;
}

// True for points right of the title block's left edge and below its top, which is the block's
// area in the frame's lower right corner.
bool inTitleBlock(DrawingPoint p) {
    return p.x > kFrameRight - kTitleBlockWidth + 1e-6 && p.y < kFrameBottom + kTitleBlockHeight;
}

// Whether the sheet states the size: a dimension whose value is within the
// rounding of its text.
bool dimensioned(const DrawingSheet& sheet, const QString& text, double value) {
    // The text must match exactly and the value must agree to 1e-9, so the caller passes both the
    // formatted text and the unrounded size.
    for (const DrawingDimension& d : sheet.dimensions) {
        if (QString::fromStdString(d.text) == text && std::fabs(d.value - value) < 1e-9) {
            return true;
        }
    }
    return false;
}

QStringList texts(const DrawingSheet& sheet) {
    QStringList all;
    for (const DrawingText& t : sheet.texts) {
        all << QString::fromStdString(t.text);
    }
    return all;
}

} // namespace

// Three of the tests share the seven designs of drawings_data through their _data slots;
// closedDriveSheets, materialsFromTheDesign and scales use fixed inputs.
class tst_PartDrawings : public QObject {
    Q_OBJECT

private slots:
    void drawings_data();
    void wheelStatesItsSizes();
    void wheelStatesItsSizes_data() { drawings_data(); }
    void wormStatesItsSizes();
    void wormStatesItsSizes_data() { drawings_data(); }
    void viewsStayInTheFrame();
    void viewsStayInTheFrame_data() { drawings_data(); }
    void closedDriveSheets();
    void materialsFromTheDesign();
    void scales_data();
    void scales();
};

void tst_PartDrawings::drawings_data() {
    QTest::addColumn<DesignRecord>("record");
    // The rows span modules from 1.6 to 12.5, one to six threads and 25 to 80 teeth, so sheet
    // layout and scale are tested over small and large parts.
    QTest::newRow("closed drive m 8 z1 2 z2 40")
        << design(8, 80, 2, 40, 5.5f, 1440, 72, 0.855f, 1.21f);
    QTest::newRow("one thread m 10 z2 30") << design(10, 90, 1, 30, 3, 960, 32, 0.75f, 0.5f);
    QTest::newRow("four threads m 5 z2 41")
        << design(5, 50, 4, 41, 7.5f, 1450, 141.5f, 0.88f, 3.2f);
    QTest::newRow("six threads m 4 z2 31") << design(4, 40, 6, 31, 11, 2900, 561.3f, 0.9f, 8);
    QTest::newRow("small m 1.6 z2 25") << design(1.6f, 20, 2, 25, 0.2f, 1400, 112, 0.8f, 0.2f);
    QTest::newRow("large m 12.5 z2 62") << design(12.5f, 140, 4, 62, 30, 960, 61.9f, 0.85f, 2);
    QTest::newRow("many teeth m 6.3 z2 80") << design(6.3f, 63, 1, 80, 1, 1450, 18.1f, 0.7f, 0.5f);
}

void tst_PartDrawings::wheelStatesItsSizes() {
    QFETCH(DesignRecord, record);
    const DriveGeometry g = ComputeDriveGeometry(record);
    // The input holds the geometry, the wheel material, the worm material, the hardness and a
    // date; the date is only a placeholder here.
    const DrawingSheet sheet = DrawWormWheel({g, "CuSn10P1砂型", "45 调质处理", "≤270HBS", "d"});
    // SizeText formats each size as the drawing does, so the expected text follows any rounding
    // the sheet applies.
    const auto number = [](double v) { return QString::fromStdString(SizeText(v)); };
    QVERIFY(dimensioned(sheet, "⌀" + number(g.de2), g.de2));
    QVERIFY(dimensioned(sheet, "⌀" + number(g.da2), g.da2));
    QVERIFY(dimensioned(sheet, "⌀" + number(g.d2), g.d2));
    QVERIFY(dimensioned(sheet, number(g.b2), g.b2));
    QVERIFY(dimensioned(sheet, "R" + number(g.rg2), g.rg2));
    QVERIFY(dimensioned(sheet, "⌀" + number(g.wheelBore) + "H7", g.wheelBore));
    QVERIFY(g.wheelKey);
    QVERIFY(dimensioned(sheet, number(g.wheelKey->b) + "JS9", g.wheelKey->b));
    // The keyway is dimensioned from the bore to the bottom of the hub groove, that is, bore plus
    // t2.
    QVERIFY(dimensioned(sheet, number(g.wheelBore + g.wheelKey->t2), g.wheelBore + g.wheelKey->t2));
    const QStringList all = texts(sheet);
    QVERIFY(all.contains(QString::fromStdString(g.gammaText)));
    QVERIFY(all.contains(QString::number(g.z2)));
    QVERIFY(all.contains(QStringLiteral("WD-01")));
    QVERIFY(all.contains(QStringLiteral("WD-02")));
    QVERIFY(all.contains(QStringLiteral("配对蜗杆")));
}

void tst_PartDrawings::wormStatesItsSizes() {
    QFETCH(DesignRecord, record);
    const DriveGeometry g = ComputeDriveGeometry(record);
    const DrawingSheet sheet = DrawWorm({g, "CuSn10P1砂型", "45 调质处理", "≤270HBS", "d"});
    const auto number = [](double v) { return QString::fromStdString(SizeText(v)); };
    QVERIFY(dimensioned(sheet, "⌀" + number(g.da1), g.da1));
    QVERIFY(dimensioned(sheet, "⌀" + number(g.df1), g.df1));
    QVERIFY(dimensioned(sheet, "⌀" + number(g.d1), g.d1));
    QVERIFY(dimensioned(sheet, number(g.b1), g.b1));
    QVERIFY(dimensioned(sheet, "⌀" + number(g.wormShaft), g.wormShaft));
    QVERIFY(dimensioned(sheet, number(g.px), g.px));
    QVERIFY(dimensioned(sheet, number(g.sx1), g.sx1));
    QVERIFY(dimensioned(sheet, number(g.h1), g.h1));
    // The 20° dimension is the thread's profile angle, which is the same for every design.
    QVERIFY(dimensioned(sheet, "20°", 20));
    const QStringList all = texts(sheet);
    QVERIFY(all.contains(number(g.pz)));
    QVERIFY(all.contains(number(g.sn1)));
    QVERIFY(all.contains(QStringLiteral("ZA")));
}

// Every view, dimension and table lies within the frame and off the title block.
void tst_PartDrawings::viewsStayInTheFrame() {
    QFETCH(DesignRecord, record);
    const DriveGeometry g = ComputeDriveGeometry(record);
    const PartDrawingInput input{g, "CuSn10P1砂型", "45 调质处理", "≤270HBS", "2026-12-13"};
    for (const DrawingSheet& sheet : {DrawWormWheel(input), DrawWorm(input)}) {
        for (const DrawingLine& line : sheet.lines) {
            // Frame lines make up the border and title block themselves, so they are not held to
            // those limits.
            if (line.layer == DrawingLayer::Frame) {
                continue;
            }
            for (const DrawingPoint p : {line.a, line.b}) {
                QVERIFY2(inside(p, kFrameLeft, kFrameBottom, kFrameRight, kFrameTop),
                         qPrintable(QStringLiteral("%1: (%2, %3) outside the frame")
                                        .arg(QString::fromStdString(sheet.name))
                                        .arg(p.x)
                                        .arg(p.y)));
                // Lines on the other layers, apart from the frame, may reach into the title block.
                // Hatch, centre and dimension lines must stay clear of it.
                if (line.layer == DrawingLayer::Hatch || line.layer == DrawingLayer::Centre ||
                    line.layer == DrawingLayer::Dimension) {
                    QVERIFY2(!inTitleBlock(p),
                             qPrintable(QStringLiteral("%1: (%2, %3) on the "
                                                       "title block")
                                            .arg(QString::fromStdString(sheet.name))
                                            .arg(p.x)
                                            .arg(p.y)));
                }
            }
        }
        // Only arc centres are checked, so an arc's sweep may still pass beyond the frame.
        for (const DrawingArc& arc : sheet.arcs) {
            QVERIFY(inside(arc.centre, kFrameLeft, kFrameBottom, kFrameRight, kFrameTop));
        }
    }
}

void tst_PartDrawings::closedDriveSheets() {
    DesignResult result = complete(design(8, 80, 2, 40, 5.5f, 1440, 72, 0.855f, 1.21f));
    // With no part given, both sheets come back, wheel first and worm second.
    const std::vector<DrawingSheet> both = ComposePartDrawings(result, std::nullopt, "2026-12-13");
    QCOMPARE(both.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(both[0].name), QStringLiteral("蜗轮"));
    QCOMPARE(QString::fromStdString(both[1].name), QStringLiteral("蜗杆"));
    const QStringList wheel = texts(both[0]);
    QVERIFY(wheel.contains(QStringLiteral("1:2")));
    QVERIFY(wheel.contains(QStringLiteral("2026-12-13")));
    // With z1 = 2, m = 8 and d1 = 80, γ = atan(16/80) = atan(0.2) ≈ 11.31°, which gives 11°18′36″.
    QVERIFY(wheel.contains(QStringLiteral("11°18′36″")));
    QVERIFY(wheel.contains(QStringLiteral("8 GB/T 10089")));
    // ⌀348 and R32 match de2 = floor(336 + 1.5·8) and rg2 = a − da2/2 = 200 − 168.
    QVERIFY(dimensioned(both[0], QStringLiteral("⌀348"), 348));
    QVERIFY(dimensioned(both[0], QStringLiteral("R32"), 32));
    QVERIFY(dimensioned(both[0], QStringLiteral("⌀50H7"), 50));
    QVERIFY(dimensioned(both[0], QStringLiteral("14JS9"), 14));
    // 53.8 is the 50 bore plus a hub-groove depth of 3.8.
    QVERIFY(dimensioned(both[0], QStringLiteral("53.8"), 53.8));
    QVERIFY(dimensioned(both[1], QStringLiteral("108"), 108));
    QVERIFY(dimensioned(both[1], QStringLiteral("⌀20"), 20));
    // pz = z1·π·m = 2·π·8 ≈ 50.265. sn1 ≈ 12.322 is sx1 = π·8/2 ≈ 12.566 times cos γ ≈ 0.9806.
    QVERIFY(texts(both[1]).contains(QStringLiteral("50.265")));
    QVERIFY(texts(both[1]).contains(QStringLiteral("12.322")));
    const std::vector<DrawingSheet> worm =
        ComposePartDrawings(result, DrawingPart::Worm, "2026-12-13");
    QCOMPARE(worm.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(worm[0].name), QStringLiteral("蜗杆"));
}

void tst_PartDrawings::materialsFromTheDesign() {
    const DriveGeometry g =
        ComputeDriveGeometry(design(8, 80, 2, 40, 5.5f, 1440, 72, 0.855f, 1.21f));
    // The wheel material ends in a casting-method suffix, and the worm material is a
    // space-separated list of grades followed by its treatment.
    const PartDrawingInput input{g, "CuAl10Fe3Mn2离心型", "20Cr 20CrMnTi 12CrNi3A表面渗碳淬火",
                                 "(56～63)HRC", "2026-12-13"};
    const QStringList wheel = texts(DrawWormWheel(input));
    // The suffix is split off: the material cell shows only the alloy, and the note names the
    // casting method.
    QVERIFY(wheel.contains(QStringLiteral("CuAl10Fe3Mn2")));
    QVERIFY(wheel.contains(QStringLiteral("1. 材料CuAl10Fe3Mn2，离心铸造。")));
    const QStringList worm = texts(DrawWorm(input));
    // The worm's grades are joined with slashes in the table and listed in the first note as
    // alternatives; the treatment becomes the note's last clause.
    QVERIFY(worm.contains(QStringLiteral("20Cr/20CrMnTi/12CrNi3A")));
    QVERIFY2(worm.contains(
                 QStringLiteral("1. 材料20Cr、20CrMnTi、12CrNi3A（选用其一），表面渗碳淬火。")),
             qPrintable(worm.join(u'|')));
    QVERIFY(worm.contains(QStringLiteral("2. 齿面硬度(56～63)HRC。")));
}

void tst_PartDrawings::scales_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("scale");
    // Each row sits just across one boundary of the 200 by 240 area. 200.5 is over the width by
    // 0.5, and 380/240 ≈ 1.58 is too much for 1:1.5. 90×100 fits when doubled to 180×200, and
    // 10×10 fits at 5:1 as 50×50.
    QTest::newRow("fits at 1:1") << 200.0 << 240.0 << "1:1";
    QTest::newRow("just over: 1:1.5") << 200.5 << 100.0 << "1:1.5";
    QTest::newRow("closed wheel: 1:2") << 155.0 << 380.0 << "1:2";
    QTest::newRow("small: 2:1") << 90.0 << 100.0 << "2:1";
    QTest::newRow("tiny: 5:1") << 10.0 << 10.0 << "5:1";
}

void tst_PartDrawings::scales() {
    QFETCH(double, width);
    QFETCH(double, height);
    // QTEST compares the chosen scale's text against the row's "scale" column.
    QTEST(QString::fromStdString(ChooseScale(width, height, 200, 240).text), "scale");
}

// No QApplication is created, since the drawing code is tested without any GUI.
QTEST_APPLESS_MAIN(tst_PartDrawings)
#include "tst_PartDrawings.moc"
