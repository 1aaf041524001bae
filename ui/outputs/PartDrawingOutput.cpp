/*
 * Saves both part drawings of a design to a file chosen in the save dialog. The format comes from
 * the file's extension, or else from the filter chosen. The sheet module is loaded only after a
 * path is chosen; it renders the bytes, saveWholeFile writes them, and any failure ends in one
 * critical message.
 */
#include "outputs/PartDrawingOutput.h"

#include "modules/SheetModule.h"
#include "report/WholeFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// In the order of the dialog's filters, so a filter index picks its format.
constexpr DrawingFormat kForms[] = {DrawingFormat::Dxf, DrawingFormat::Pdf, DrawingFormat::Svg};

// The form a file name asks for by its extension; else the form of the filter chosen.
DrawingFormat formOf(const QString& path, int filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf") {
        return DrawingFormat::Pdf;
    }
    if (suffix == u"svg") {
        return DrawingFormat::Svg;
    }
    if (suffix == u"dxf") {
        return DrawingFormat::Dxf;
    }
    // An extension outside the three, say "a.txt" with filter 1, falls back to the filter:
    // kForms[1] is Pdf. An index outside 0..2, such as -1, gives Dxf.
    return filter >= 0 && filter < 3 ? kForms[filter] : DrawingFormat::Dxf;
}

} // namespace

PartDrawingOutput::PartDrawingOutput(Interaction& interaction)
    : interaction_(interaction),
      fileName_(QCoreApplication::translate("PartDrawingOutput", "蜗杆传动零件图.dxf")) {}

void PartDrawingOutput::save(QWidget* parent, const DesignResult& design) {
    Interaction::SaveRequest request;
    request.initialName = fileName_;
    request.filters =
        QStringList{QCoreApplication::translate("PartDrawingOutput", "DXF 图形 (*.dxf)"),
                    QCoreApplication::translate("PartDrawingOutput", "PDF 文件 (*.pdf)"),
                    QCoreApplication::translate("PartDrawingOutput", "SVG 图形 (*.svg)")};
    request.selectedFilter = 0;
    request.defaultSuffix = QStringLiteral("dxf");
    request.title = QCoreApplication::translate("PartDrawingOutput", "保存零件图");
    request.filtersAreForms = true;
    const Interaction::SaveChoice choice = interaction_.saveFile(parent, request);
    const QString& path = choice.path;
    if (path.isEmpty()) {
        return;
    }
    // Kept even if the drawing then fails, so the dialog offers it again.
    fileName_ = path;
    QString error;
    if (!module_.load(&error)) {
        interaction_.message(parent, {MessageStyle::Critical, toUtf8(error)});
        return;
    }
    const QByteArray bytes =
        module_.drawingBytes(design, formOf(path, choice.filter), DrawingParts::Both);
    // Empty bytes from the module count as a failed drawing and are reported with the path; only a
    // successful whole write returns without a message.
    if (bytes.isEmpty()) {
        error = QCoreApplication::translate("PartDrawingOutput", "%1：无法生成零件图。").arg(path);
    } else if (saveWholeFile(path, bytes, &error)) {
        return;
    }
    interaction_.message(
        parent,
        {MessageStyle::Critical,
         toUtf8(QCoreApplication::translate("PartDrawingOutput", "无法保存文件：\r\n") + error)});
}
