/*
 * Turns named, coloured solids into STEP file contents. Each part becomes a top-level label in a
 * fresh XCAF document carrying its UTF-8 name and a generic sRGB colour. The writer runs under a
 * process-wide mutex, because the settings it reads are global; it writes to a temporary file that
 * is read back into a string and then removed. Any failure along the way ends in an empty string,
 * which is thrown as ModelFailure.
 */
#include "model/StepFile.h"
#include "model/ModelFailure.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

StepPart WormStepPart(const TopoDS_Shape& worm, const std::string& name) {
    // Colour components are fractions from 0 to 1, read as sRGB by StepBytes.
    return {worm, name, 0.62, 0.64, 0.67};
}

StepPart WheelStepPart(const TopoDS_Shape& wheel, const std::string& name) {
    return {wheel, name, 0.80, 0.50, 0.20};
}

namespace {

// The writer's settings are global to the kernel.
std::mutex writerSettings;

} // namespace

std::string StepBytes(const std::vector<StepPart>& parts) {
    Handle(XCAFApp_Application) application = XCAFApp_Application::GetApplication();
    Handle(TDocStd_Document) document;
    application->NewDocument("MDTV-XCAF", document);
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(document->Main());
    for (const StepPart& part : parts) {
        // False keeps a compound from being expanded into an assembly, so each part stays one
        // label that its name and colour attach to.
        const TDF_Label label = shapes->AddShape(part.solid, Standard_False);
        // True makes the extended string decode the bytes as UTF-8 instead of taking each byte as
        // one character.
        TDataStd_Name::Set(label, TCollection_ExtendedString(part.name.c_str(), Standard_True));
        colours->SetColor(label, Quantity_Color(part.red, part.green, part.blue, Quantity_TOC_sRGB),
                          XCAFDoc_ColorGen);
    }
    // The kernel writes to a named file only: a private one in the temporary folder.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("wormdrive-model-" + std::to_string(getpid()) + "-" +
         std::to_string(reinterpret_cast<std::uintptr_t>(&parts)) + ".step");
    // Starts as a failure so that a failed Transfer, which skips Write, reads nothing back.
    IFSelect_ReturnStatus status = IFSelect_RetFail;
    {
        std::lock_guard<std::mutex> lock(writerSettings);
        // The writer's reports go to standard output, which may be the file itself.
        Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
        // Set inside the lock so that no other thread can change the schema or unit between here
        // and Write.
        Interface_Static::SetCVal("write.step.schema", "AP214IS");
        Interface_Static::SetCVal("write.step.unit", "MM");
        STEPCAFControl_Writer writer;
        writer.SetNameMode(Standard_True);
        writer.SetColorMode(Standard_True);
        if (writer.Transfer(document, STEPControl_AsIs)) {
            status = writer.Write(path.c_str());
        }
    }
    // The document is closed whatever the outcome, before the file is read.
    application->Close(document);
    std::string bytes;
    if (status == IFSelect_RetDone) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        bytes = out.str();
    }
    // Removal errors are ignored: the file may never have been created when the transfer failed.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    // Catches both a failed write and a file that turned out empty or unreadable.
    if (bytes.empty()) {
        throw ModelFailure(WD_TR("core", "无法写出 STEP 数据"));
    }
    return bytes;
}
