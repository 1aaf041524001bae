// The solids written as a STEP file: read back as two valid solids of the same volumes, named
// and coloured through the XDE reader, and parts named otherwise.

#include "DesignedDrive.h"
#include "DriveSolidsFixture.h"
#include "model/SolidTools.h"
#include "model/StepFile.h"

#include <BRepCheck_Analyzer.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <QTest>

// Writes the closed drive's worm and wheel solids to a STEP file. The plain STEP reader then
// checks the geometry, and the XDE reader checks the names and colours, so a fault in either path
// fails the test.
class DriveStepFileTest : public QObject {
    Q_OBJECT

private slots:
    void stepFileReadsBack() {
        const Built& b =
            BuiltDrive(QStringLiteral("closed drive m8 d80 z1=2 z2=40"), DesignedClosedDrive());
        const std::string bytes =
            StepBytes({WormStepPart(b.solids.worm), WheelStepPart(b.solids.wheel)});
        QVERIFY(bytes.find("AUTOMOTIVE_DESIGN") != std::string::npos); // AP214
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("drive.step"));
        {
            // The inner scope closes the file and flushes every byte before either reader opens
            // the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes.data(), qint64(bytes.size()));
        }
        STEPControl_Reader reader;
        // The readers take a C string, so the path goes in as local 8-bit bytes.
        QCOMPARE(reader.ReadFile(path.toLocal8Bit().constData()), IFSelect_RetDone);
        reader.TransferRoots();
        std::vector<TopoDS_Shape> solids;
        // The explorer collects every solid in the transferred shape, nested ones included. The
        // loop below compares them in found order against worm then wheel.
        for (TopExp_Explorer e(reader.OneShape(), TopAbs_SOLID); e.More(); e.Next()) {
            solids.push_back(e.Current());
        }
        QCOMPARE(int(solids.size()), 2);
        // The tolerance is 0.1% of the written volume. For example, 1000 mm³ accepts anything from
        // 999 to 1001.
        const double volumes[] = {ShapeVolume(b.solids.worm), ShapeVolume(b.solids.wheel)};
        for (int i = 0; i < 2; ++i) {
            QVERIFY(BRepCheck_Analyzer(solids[i]).IsValid());
            const double read = ShapeVolume(solids[i]);
            QVERIFY2(std::abs(read - volumes[i]) <= 0.001 * volumes[i],
                     qPrintable(QStringLiteral("%1 against %2").arg(read).arg(volumes[i])));
        }
        // The names through the XDE reader.
        Handle(TDocStd_Document) document;
        XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
        STEPCAFControl_Reader named;
        // Name mode puts each product name into a TDataStd_Name attribute on its label. Without it
        // the lookup in the loop finds no name.
        named.SetNameMode(Standard_True);
        QVERIFY(named.Perform(path.toLocal8Bit().constData(), document));
        TDF_LabelSequence labels;
        // Free shapes are the top-level labels. The sorted comparison after the loop requires that
        // they be exactly the two parts.
        XCAFDoc_DocumentTool::ShapeTool(document->Main())->GetFreeShapes(labels);
        Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(document->Main());
        QStringList names;
        for (const TDF_Label& label : labels) {
            Handle(TDataStd_Name) name;
            QVERIFY(label.FindAttribute(TDataStd_Name::GetID(), name));
            const TCollection_ExtendedString& text = name->Get();
            // The extended string holds UTF-16 code units, which are reinterpreted as char16_t
            // with their length.
            names << QString::fromUtf16(reinterpret_cast<const char16_t*>(text.ToExtString()),
                                        text.Length());
            // The colour as a viewer shows it (sRGB): steel grey, bronze.
            Quantity_Color colour;
            // The surface colour is tried first and the general colour is the fallback. Either one
            // being present is enough.
            QVERIFY(colours->GetColor(label, XCAFDoc_ColorSurf, colour) ||
                    colours->GetColor(label, XCAFDoc_ColorGen, colour));
            double r, g, b;
            // The colour is converted to sRGB so it can be compared with the red, green and blue
            // fields of StepPart.
            colour.Values(r, g, b, Quantity_TOC_sRGB);
            // The expected colour comes from a part built on an empty solid, since only its colour
            // fields are used. Any name other than the worm's is checked against the wheel's
            // colour, and the final name comparison catches an unknown name.
            const StepPart part =
                names.last() == QStringLiteral("蜗杆") ? WormStepPart({}) : WheelStepPart({});
            QVERIFY2(std::abs(r - part.red) < 0.01 && std::abs(g - part.green) < 0.01 &&
                         std::abs(b - part.blue) < 0.01,
                     qPrintable(names.last() + QStringLiteral(": %1 %2 %3").arg(r).arg(g).arg(b)));
        }
        // Sorting makes the comparison independent of the order in which the labels come back.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("蜗杆"), QStringLiteral("蜗轮")}));
    }

    // A part named otherwise keeps its colour and carries its name into the file.
    void stepPartsTakeTheirNames() {
        // The second argument replaces the default name.
        QCOMPARE(WormStepPart({}, "Worm").name, std::string("Worm"));
        QCOMPARE(WheelStepPart({}, "Wheel").name, std::string("Wheel"));
        // Renaming leaves the colour as it is.
        QCOMPARE(WheelStepPart({}, "Wheel").red, WheelStepPart({}).red);
    }
};

// Creates a QCoreApplication only, with no GUI.
QTEST_GUILESS_MAIN(DriveStepFileTest)
#include "tst_DriveStepFile.moc"
