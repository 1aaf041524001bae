#include "outputs/CalculationSheetOutput.h"

#include "design/CalculationSheet.h"
#include "report/SheetFile.h"
#include "report/WholeFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QDate>
#include <QFileInfo>

namespace {

// The form a file name asks for by its extension; HTML for any other name.
SheetForm formOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"odt") {
        return SheetForm::Odt;
    }
    if (suffix == u"pdf") {
        return SheetForm::Pdf;
    }
    return SheetForm::Html;
}

} // namespace

CalculationSheetOutput::CalculationSheetOutput(Interaction& interaction)
    : interaction_(interaction), fileName_(QStringLiteral("蜗杆传动设计计算说明书.html")) {}

bool CalculationSheetOutput::save(QWidget* parent, const DesignResult& design) {
    Interaction::SaveRequest request;
    request.initialName = fileName_;
    request.filters = QStringList{QStringLiteral("计算说明书 (*.html)"),
                                  QStringLiteral("OpenDocument 文本 (*.odt)"),
                                  QStringLiteral("PDF 文件 (*.pdf)")};
    request.selectedFilter = 0;
    request.defaultSuffix = QStringLiteral("html");
    const QString path = interaction_.saveFileName(parent, request);
    if (path.isEmpty()) {
        return false;
    }
    fileName_ = path;
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy年M月d日"));
    const QByteArray bytes =
        sheetBytes(ComposeCalculationSheet(design, toUtf8(date)), formOf(path));
    QString error;
    if (bytes.isEmpty()) {
        error = QStringLiteral("%1：无法生成计算说明书。").arg(path);
    } else if (saveWholeFile(path, bytes, &error)) {
        return true;
    }
    interaction_.message(
        parent, {MessageStyle::Critical, toUtf8(QStringLiteral("无法保存文件：\r\n") + error)});
    return false;
}
