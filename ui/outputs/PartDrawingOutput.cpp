#include "outputs/PartDrawingOutput.h"

#include "drawing/PartDrawings.h"
#include "report/DrawingFile.h"
#include "report/WholeFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace {

constexpr DrawingForm kForms[] = {DrawingForm::Dxf, DrawingForm::Pdf, DrawingForm::Svg};

// The form a file name asks for by its extension; else the form of the filter chosen.
DrawingForm formOf(const QString& path, int filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf") {
        return DrawingForm::Pdf;
    }
    if (suffix == u"svg") {
        return DrawingForm::Svg;
    }
    if (suffix == u"dxf") {
        return DrawingForm::Dxf;
    }
    return filter >= 0 && filter < 3 ? kForms[filter] : DrawingForm::Dxf;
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
    fileName_ = path;
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QByteArray bytes =
        drawingBytes(ComposePartDrawings(design, std::nullopt, toUtf8(date), shownDrawingText),
                     formOf(path, choice.filter));
    QString error;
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
