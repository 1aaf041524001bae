#include "outputs/CalculationSheetOutput.h"

#include "modules/SheetModule.h"
#include "report/WholeFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr SheetFormat kForms[] = {SheetFormat::Html, SheetFormat::Odt, SheetFormat::Pdf};

// The form a file name asks for by its extension; else the form of the filter chosen.
SheetFormat formOf(const QString& path, int filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"html" || suffix == u"htm") {
        return SheetFormat::Html;
    }
    if (suffix == u"odt") {
        return SheetFormat::Odt;
    }
    if (suffix == u"pdf") {
        return SheetFormat::Pdf;
    }
    return filter >= 0 && filter < 3 ? kForms[filter] : SheetFormat::Html;
}

} // namespace

CalculationSheetOutput::CalculationSheetOutput(Interaction& interaction)
    : interaction_(interaction), fileName_(QCoreApplication::translate(
                                     "CalculationSheetOutput", "蜗杆传动设计计算说明书.html")) {}

bool CalculationSheetOutput::save(QWidget* parent, const DesignResult& design) {
    Interaction::SaveRequest request;
    request.initialName = fileName_;
    request.filters = QStringList{
        QCoreApplication::translate("CalculationSheetOutput", "计算说明书 (*.html)"),
        QCoreApplication::translate("CalculationSheetOutput", "OpenDocument 文本 (*.odt)"),
        QCoreApplication::translate("CalculationSheetOutput", "PDF 文件 (*.pdf)")};
    request.selectedFilter = 0;
    request.defaultSuffix = QStringLiteral("html");
    request.title = QCoreApplication::translate("CalculationSheetOutput", "保存计算说明书");
    request.filtersAreForms = true;
    const Interaction::SaveChoice choice = interaction_.saveFile(parent, request);
    const QString path = choice.path;
    if (path.isEmpty()) {
        return false;
    }
    fileName_ = path;
    QString error;
    if (!module_.load(&error)) {
        interaction_.message(parent, {MessageStyle::Critical, toUtf8(error)});
        return false;
    }
    const QByteArray bytes = module_.bytes(design, formOf(path, choice.filter));
    if (bytes.isEmpty()) {
        error = QCoreApplication::translate("CalculationSheetOutput", "%1：无法生成计算说明书。")
                    .arg(path);
    } else if (saveWholeFile(path, bytes, &error)) {
        return true;
    }
    interaction_.message(parent, {MessageStyle::Critical,
                                  toUtf8(QCoreApplication::translate("CalculationSheetOutput",
                                                                     "无法保存文件：\r\n") +
                                         error)});
    return false;
}
