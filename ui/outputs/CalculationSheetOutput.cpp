/*
 * Saves the design's calculation sheet. It asks Interaction for a path, offering three form
 * filters, and picks the form from the path's extension or else the filter chosen. It then
 * composes the sheet with today's date, converts it to bytes and writes the file whole. Any
 * failure is reported in a critical message. The chosen path becomes the next offered name even
 * when writing fails.
 */
#include "outputs/CalculationSheetOutput.h"

#include "design/CalculationSheet.h"
#include "report/SheetFile.h"
#include "report/SheetText.h"
#include "report/WholeFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace {

constexpr SheetForm kForms[] = {SheetForm::Html, SheetForm::Odt, SheetForm::Pdf};

// The form a file name asks for by its extension; else the form of the filter chosen.
SheetForm formOf(const QString& path, int filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"html" || suffix == u"htm") {
        return SheetForm::Html;
    }
    if (suffix == u"odt") {
        return SheetForm::Odt;
    }
    if (suffix == u"pdf") {
        return SheetForm::Pdf;
    }
    // The filter order matches kForms; an index outside 0 to 2, such as -1, falls back to HTML.
    // For example, "a.pdf" with filter 0 gives Pdf.
    return filter >= 0 && filter < 3 ? kForms[filter] : SheetForm::Html;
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
    // The first filter and the html suffix match the default name offered.
    request.selectedFilter = 0;
    request.defaultSuffix = QStringLiteral("html");
    request.title = QCoreApplication::translate("CalculationSheetOutput", "保存计算说明书");
    request.filtersAreForms = true;
    const Interaction::SaveChoice choice = interaction_.saveFile(parent, request);
    const QString path = choice.path;
    // An empty path means the dialog was cancelled: nothing is written and no message is shown.
    if (path.isEmpty()) {
        return false;
    }
    fileName_ = path;
    const QString date = sheetDate(QDate::currentDate());
    const QByteArray bytes =
        sheetBytes(ComposeCalculationSheet(design, toUtf8(date)), formOf(path, choice.filter));
    QString error;
    // Empty bytes count as a failed conversion, reported with the path in place of a write error.
    if (bytes.isEmpty()) {
        error = QCoreApplication::translate("CalculationSheetOutput", "%1：无法生成计算说明书。")
                    .arg(path);
    } else if (saveWholeFile(path, bytes, &error)) {
        // Only a successful write returns true; otherwise the error text filled in by
        // saveWholeFile follows the message heading.
        return true;
    }
    interaction_.message(parent, {MessageStyle::Critical,
                                  toUtf8(QCoreApplication::translate("CalculationSheetOutput",
                                                                     "无法保存文件：\r\n") +
                                         error)});
    return false;
}
