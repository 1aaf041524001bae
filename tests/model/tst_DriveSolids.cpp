// The worm and the wheel as solids, measured with the kernel: sizes, the
// teeth on the pitch circle, the thread on d1, and the mesh at four angles;
// and the model's reason for a failure, naming its part.

#include "DesignedDrive.h"
#include "DriveSolidsFixture.h"
#include "HandGeometry.h"
#include "model/DriveSolids.h"
#include "model/ModelFailure.h"
#include "model/SolidTools.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>

#include <QTest>

#include <numbers>

// Declared before the first table of drives uses it.
Q_DECLARE_METATYPE(DriveGeometry)

namespace {

constexpr double kPi = std::numbers::pi;

// The closed drive and drives of one, four and six threads, each built once.
// The mesh of the largest (z2 = 61, two to three minutes of the kernel's
// distances on two cores) is measured on asking, with the variable
// WORMDRIVE_MODEL_ALL_DRIVES set.
void AddDrives(bool forMesh = false) {
    QTest::addColumn<DriveGeometry>("geometry");
    QTest::newRow("closed drive m8 d80 z1=2 z2=40") << DesignedClosedDrive();
    QTest::newRow("m5 d50 z1=1 z2=31") << HandGeometry(5, 50, 1, 31);
    QTest::newRow("m6.3 d63 z1=4 z2=41") << HandGeometry(6.3, 63, 4, 41);
    if (!forMesh || !qEnvironmentVariableIsEmpty("WORMDRIVE_MODEL_ALL_DRIVES")) {
        QTest::newRow("m10 d90 z1=6 z2=61") << HandGeometry(10, 90, 6, 61);
    }
}

const Built& Current() {
    QFETCH(DriveGeometry, geometry);

    return BuiltDrive(QString::fromUtf8(QTest::currentDataTag()), geometry);
}

// The exact bounding box, worked out on the faces that reach the rough
// box's sides only: the optimal box of hundreds of spline faces is slow.
Bnd_Box Box(const TopoDS_Shape& shape) {
    Bnd_Box rough;
    BRepBndLib::Add(shape, rough);
    double x0, y0, z0, x1, y1, z1;
    rough.Get(x0, y0, z0, x1, y1, z1);
    const double margin = 2.0;
    Bnd_Box box;
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
        Bnd_Box faceBox;
        BRepBndLib::Add(f.Current(), faceBox);
        double a0, b0, c0, a1, b1, c1;
        faceBox.Get(a0, b0, c0, a1, b1, c1);
        if (a0 < x0 + margin || b0 < y0 + margin || c0 < z0 + margin || a1 > x1 - margin ||
            b1 > y1 - margin || c1 > z1 - margin) {
            BRepBndLib::AddOptimal(f.Current(), box, Standard_False, Standard_False);
        }
    }
    return box;
}

// The tube between two radii about an axis, over a length.
TopoDS_Shape Tube(const gp_Ax2& axis, double inner, double outer, double length) {
    const TopoDS_Shape out = BRepPrimAPI_MakeCylinder(axis, outer, length).Shape();
    const TopoDS_Shape in = BRepPrimAPI_MakeCylinder(axis, inner, length).Shape();
    return BRepAlgoAPI_Cut(out, in).Shape();
}

double CommonVolume(const TopoDS_Shape& a, const TopoDS_Shape& b) {
    BRepAlgoAPI_Common common(a, b);
    if (!common.IsDone() || common.HasErrors()) {
        return -1;
    }
    return ShapeVolume(common.Shape());
}

// The lengths of the pieces of an edge inside a solid.
std::vector<double> InsideLengths(const TopoDS_Shape& edge, const TopoDS_Shape& solid) {
    BRepAlgoAPI_Common common(edge, solid);
    std::vector<double> lengths;
    for (TopExp_Explorer e(common.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
        GProp_GProps props;
        BRepGProp::LinearProperties(e.Current(), props);
        lengths.push_back(props.Mass());
    }
    return lengths;
}

// The shortest distance between the faces of two solids that lie near the
// other solid (faces farther off cannot hold the shortest gap once a near
// pair is found); -1 when the kernel finds none.
double BoundaryDistance(const TopoDS_Shape& a, const TopoDS_Shape& b) {
    auto near = [](const TopoDS_Shape& shape, const TopoDS_Shape& other) {
        Bnd_Box around;
        BRepBndLib::Add(other, around);
        around.Enlarge(1.0);
        BRep_Builder builder;
        TopoDS_Compound faces;
        builder.MakeCompound(faces);
        for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
            Bnd_Box box;
            BRepBndLib::Add(f.Current(), box);
            if (!box.IsOut(around)) {
                builder.Add(faces, f.Current());
            }
        }
        return faces;
    };
    BRepExtrema_DistShapeShape distance;
    distance.SetMultiThread(Standard_True);
    distance.LoadS1(near(a, b));
    distance.LoadS2(near(b, a));
    distance.Perform();
    return distance.IsDone() ? distance.Value() : -1;
}

gp_Pnt AnyPoint(const TopoDS_Shape& shape) {
    TopExp_Explorer v(shape, TopAbs_VERTEX);
    return BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
}

bool Holds(const TopoDS_Shape& solid, const gp_Pnt& point) {
    BRepClass3d_SolidClassifier classifier(solid, point, 1e-7);
    return classifier.State() == TopAbs_IN;
}

} // namespace

class DriveSolidsTest : public QObject {
    Q_OBJECT

private slots:
    void closedDriveIsDesigned() {
        const DriveGeometry g = DesignedClosedDrive();
        QCOMPARE(g.m, 8.0);
        QCOMPARE(g.d1, 80.0);
        QCOMPARE(g.z1, 2);
        QCOMPARE(g.z2, 40);
    }

    void solidsAreValidWithPlausibleVolumes_data() { AddDrives(); }
    void solidsAreValidWithPlausibleVolumes() {
        const Built& b = Current();
        QVERIFY(BRepCheck_Analyzer(b.solids.worm).IsValid());
        QVERIFY(BRepCheck_Analyzer(b.solids.wheel).IsValid());
        // The threaded part lies between the root and the tip cylinders:
        // a fuse that lost the core or the threads shows here.
        const DriveGeometry& g = b.g;
        const double core = kPi * g.df1 * g.df1 / 4 * g.b1;
        const double tip = kPi * g.da1 * g.da1 / 4 * g.b1;
        const double threaded = CommonVolume(
            b.solids.worm, BRepPrimAPI_MakeCylinder(
                               gp_Ax2(gp_Pnt(-g.b1 / 2, g.a, 0), gp_Dir(1, 0, 0)), g.da1, g.b1)
                               .Shape());
        QVERIFY2(threaded > core + 0.3 * (tip - core) && threaded < core + 0.7 * (tip - core),
                 qPrintable(QString::number(threaded)));
        // The wheel lies between its blank turned to the smallest root
        // diameter and to the outer diameter, well inside both: no teeth or
        // all teeth show here.
        const double inner = g.df2 / 2 - g.blank.rimThickness;
        const double hub = g.blank.hubDiameter / 2;
        const double bore = g.wheelBore / 2;
        const double centre = kPi * (hub * hub - bore * bore) * g.blank.hubLength +
                              kPi * (inner * inner - hub * hub) * g.blank.webThickness;
        auto ring = [&](double outer) { return kPi * (outer * outer - inner * inner) * g.b2; };
        const double wheel = ShapeVolume(b.solids.wheel);
        const double low = centre + ring(g.df2 / 2);
        const double high = centre + ring(g.de2 / 2);
        QVERIFY2(wheel > low + 0.2 * (high - low) && wheel < low + 0.8 * (high - low),
                 qPrintable(QString::number((wheel - low) / (high - low))));
    }

    void wormSizes_data() { AddDrives(); }
    void wormSizes() {
        const Built& b = Current();
        const DriveGeometry& g = b.g;
        double xmin, ymin, zmin, xmax, ymax, zmax;
        Box(b.solids.worm).Get(xmin, ymin, zmin, xmax, ymax, zmax);
        QVERIFY2(std::abs((ymax - ymin) - g.da1) <= 0.01 * g.m,
                 qPrintable(QString::number(ymax - ymin)));
        QVERIFY2(std::abs((zmax - zmin) - g.da1) <= 0.01 * g.m,
                 qPrintable(QString::number(zmax - zmin)));
        // The threaded length: what lies outside the root and shoulder cylinders.
        const double inner = std::max(g.df1, g.shaft.shoulderDiameter) / 2 + 0.1 * g.m;
        const TopoDS_Shape band =
            Tube(gp_Ax2(gp_Pnt(-g.b1, g.a, 0), gp_Dir(1, 0, 0)), inner, g.da1, 2 * g.b1);
        BRepAlgoAPI_Common thread(b.solids.worm, band);
        Box(thread.Shape()).Get(xmin, ymin, zmin, xmax, ymax, zmax);
        QVERIFY2(std::abs((xmax - xmin) - g.b1) <= 0.01 * g.m,
                 qPrintable(QString::number(xmax - xmin)));
        QVERIFY(std::abs(xmax + xmin) <= 0.01 * g.m);
    }

    void wheelSizes_data() { AddDrives(); }
    void wheelSizes() {
        const Built& b = Current();
        const DriveGeometry& g = b.g;
        double xmin, ymin, zmin, xmax, ymax, zmax;
        Box(b.solids.wheel).Get(xmin, ymin, zmin, xmax, ymax, zmax);
        const double largest = std::max(xmax - xmin, ymax - ymin);
        QVERIFY2(std::abs(largest - g.de2) <= 0.01 * g.m, qPrintable(QString::number(largest)));
        // The rim's width: along a line across it below the tooth roots.
        const double r = (g.df2 / 2 - g.blank.rimThickness + g.df2 / 2 - g.m) / 2;
        const std::vector<double> across =
            InsideLengths(BRepBuilderAPI_MakeEdge(gp_Pnt(0, -r, -g.b2), gp_Pnt(0, -r, g.b2)).Edge(),
                          b.solids.wheel);
        QCOMPARE(int(across.size()), 1);
        QVERIFY2(std::abs(across[0] - g.b2) <= 0.01 * g.m, qPrintable(QString::number(across[0])));
    }

    void teethOnThePitchCircle_data() { AddDrives(); }
    void teethOnThePitchCircle() {
        const Built& b = Current();
        const DriveGeometry& g = b.g;
        // The circle starts in the middle of the space on +Y.
        const gp_Circ circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)), g.d2 / 2);
        const std::vector<double> teeth =
            InsideLengths(BRepBuilderAPI_MakeEdge(circle).Edge(), b.solids.wheel);
        QCOMPARE(int(teeth.size()), g.z2); // 2·z2 flank points
        for (double s : teeth) {
            QVERIFY2(s >= 0.40 * kPi * g.m && s <= 0.50 * kPi * g.m,
                     qPrintable(QString::number(s / (kPi * g.m))));
        }
    }

    void threadThicknessOnD1_data() { AddDrives(); }
    void threadThicknessOnD1() {
        const Built& b = Current();
        const DriveGeometry& g = b.g;
        // The line of d1 in the axial plane z = 0, on the wheel's side.
        const double y = g.a - g.d1 / 2;
        const TopoDS_Shape line =
            BRepBuilderAPI_MakeEdge(gp_Pnt(-g.b1 / 2 - g.m, y, 0), gp_Pnt(g.b1 / 2 + g.m, y, 0));
        int whole = 0;
        for (double s : InsideLengths(line, b.solids.worm)) {
            if (s < 0.9 * g.sx1) {
                continue; // a thread cut by the end of the threaded length
            }
            QVERIFY2(std::abs(s - g.sx1) <= 0.02 * g.m, qPrintable(QString::number(s)));
            ++whole;
        }
        QVERIFY(whole >= int(g.b1 / g.px) - 1);
    }

    // The solids' boundaries stay apart at every angle (no interference:
    // the common volume is zero, since neither holds a point of the other)
    // and come within 0.05·m (the teeth engage). Where they do meet, the
    // common volume is measured and held to 0.02·m³.
    void meshWithoutInterference_data() { AddDrives(true); }
    void meshWithoutInterference() {
        if (!qEnvironmentVariableIsEmpty("WORMDRIVE_MODEL_SKIP_MESH")) {
            QSKIP("the mesh is measured in the debug run");
        }
        const Built& b = Current();
        const DriveGeometry& g = b.g;
        for (int degrees : {0, 90, 180, 270}) {
            const double phi = degrees * kPi / 180;
            const TopoDS_Shape worm = TurnedWorm(g, b.solids.worm, phi);
            const TopoDS_Shape wheel = TurnedWheel(g, b.solids.wheel, phi);
            const double gap = BoundaryDistance(worm, wheel);
            const QString where = QStringLiteral("φ %1°: ").arg(degrees);
            QVERIFY2(gap >= 0, qPrintable(where + QStringLiteral("no distance")));
            QVERIFY2(gap <= 0.05 * g.m, qPrintable(where + QString::number(gap) + " mm"));
            if (gap > 1e-6) {
                QVERIFY(!Holds(wheel, AnyPoint(worm)));
                QVERIFY(!Holds(worm, AnyPoint(wheel)));
            } else {
                const double common = CommonVolume(worm, wheel);
                QVERIFY2(common >= 0 && common <= 0.02 * g.m * g.m * g.m,
                         qPrintable(where + QString::number(common) + " mm³"));
            }
        }
    }

    // The model's own reason keeps the template and the part it concerns, so
    // that a front end shows it in its language; the Chinese text as before.
    void failureNamesItsPart() {
        try {
            OnlySolid(TopoDS_Shape(), WD_TR("core", "蜗杆螺纹"));
            QFAIL("no failure for a shape without a solid");
        } catch (const ModelFailure& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()),
                     QStringLiteral("蜗杆螺纹得到 0 个实体，应为 1 个"));
            QCOMPARE(QString::fromUtf8(failure.source()),
                     QStringLiteral("%1得到 %2 个实体，应为 1 个"));
            QCOMPARE(failure.args(), (std::vector<std::string>{"蜗杆螺纹", "0"}));
        }
    }
};

QTEST_GUILESS_MAIN(DriveSolidsTest)
#include "tst_DriveSolids.moc"
