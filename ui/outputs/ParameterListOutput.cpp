#include "outputs/ParameterListOutput.h"

#include "report/ParameterListFile.h"
#include "report/ParameterListPrinter.h"
#include "report/WholeFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include "InterfaceLanguage.h"
#include "ShownText.h"

#include <QCoreApplication>

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

ParameterListOutput::ParameterListOutput(Interaction& interaction)
    : interaction_(interaction), fileName_(QCoreApplication::translate(
                                     "ParameterListOutput", "圆柱蜗杆传动设计计算参数表.Txt")) {}

ParameterListOutput::~ParameterListOutput() = default;

bool ParameterListOutput::save(QWidget* parent, const QString& list) {
    Interaction::SaveRequest request;
    request.initialName = fileName_;
    request.filters =
        QStringList{QStringLiteral("All Files (*.*)"), QStringLiteral("Text Files(*.txt)"),
                    QStringLiteral("Batch Files (*.bat)")};
    request.selectedFilter = 1;
    request.defaultSuffix = QStringLiteral("Txt");
    const QString path = interaction_.saveFileName(parent, request);
    if (path.isEmpty()) {
        return false;
    }
    fileName_ = path;
    QString error;
    if (!saveParameterList(path, shownList(list), &error, englishInterface())) {
        interaction_.message(parent, {MessageStyle::Critical,
                                      toUtf8(QCoreApplication::translate("ParameterListOutput",
                                                                         "无法保存文件：\r\n") +
                                             error)});
        return false;
    }
    return true;
}

void ParameterListOutput::print(QWidget* parent, const QString& list) {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>();
    }
    // Every print dialog offers the whole list, whatever range was chosen before.
    printer_->setPrintRange(QPrinter::AllPages);
    int copies = 1;
    if (!interaction_.print(parent, *printer_, copies)) {
        return;
    }
    QString error;
    if (printer_->outputFileName().isEmpty()) {
        if (!printParameterList(*printer_, shownList(list), copies)) {
            error = QCoreApplication::translate("ParameterListOutput", "%1: 无法开始打印。")
                        .arg(printer_->printerName());
        }
    } else {
        printToFile(shownList(list), copies, &error);
    }
    // The list is printed copy by copy; the next dialog offers the copies chosen last.
    printer_->setCopyCount(copies);
    if (!error.isEmpty()) {
        interaction_.message(parent, {MessageStyle::Critical,
                                      toUtf8(QCoreApplication::translate("ParameterListOutput",
                                                                         "无法打印参数表：\r\n") +
                                             error)});
    }
}

// The PDF is made in memory with the printer's page settings, then saved as
// every file is: whole or not at all. The printer itself never opens the file,
// so a failure leaves it as it was for the next print.
bool ParameterListOutput::printToFile(const QString& list, int copies, QString* error) {
    const QString path = printer_->outputFileName();
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(printer_->resolution());
        writer.setPageLayout(printer_->pageLayout());
        writer.setTitle(printer_->docName());
        writer.setCreator(printer_->creator());
        if (!printParameterList(writer, list, copies)) {
            *error = QCoreApplication::translate("ParameterListOutput", "%1: 无法生成打印文件。")
                         .arg(path);
            return false;
        }
    }
    return saveWholeFile(path, pdf, error);
}
