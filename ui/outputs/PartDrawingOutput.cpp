#include "outputs/PartDrawingOutput.h"

#include "drawing/PartDrawings.h"
#include "report/DrawingFile.h"
#include "report/WholeFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QDate>
#include <QFileInfo>

namespace {

// The form a file name asks for by its extension; DXF for any other name.
DrawingForm formOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf") {
        return DrawingForm::Pdf;
    }
    if (suffix == u"svg") {
        return DrawingForm::Svg;
    }
    return DrawingForm::Dxf;
}

} // namespace

PartDrawingOutput::PartDrawingOutput(Interaction& interaction)
    : interaction_(interaction), fileName_(QStringLiteral("蜗杆传动零件图.dxf")) {}

void PartDrawingOutput::save(QWidget* parent, const DesignResult& design) {
    Interaction::SaveRequest request;
    request.initialName = fileName_;
    request.filters =
        QStringList{QStringLiteral("DXF 图形 (*.dxf)"), QStringLiteral("PDF 文件 (*.pdf)"),
                    QStringLiteral("SVG 图形 (*.svg)")};
    request.selectedFilter = 0;
    request.defaultSuffix = QStringLiteral("dxf");
    const QString path = interaction_.saveFileName(parent, request);
    if (path.isEmpty()) {
        return;
    }
    fileName_ = path;
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QByteArray bytes =
        drawingBytes(ComposePartDrawings(design, std::nullopt, toUtf8(date)), formOf(path));
    QString error;
    if (bytes.isEmpty()) {
        error = QStringLiteral("%1：无法生成零件图。").arg(path);
    } else if (saveWholeFile(path, bytes, &error)) {
        return;
    }
    interaction_.message(
        parent, {MessageStyle::Critical, toUtf8(QStringLiteral("无法保存文件：\r\n") + error)});
}
