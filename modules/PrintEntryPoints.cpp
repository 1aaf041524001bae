// The entry points of the wormdrive-print module (PrintModule.h).

#include "modules/PrintModule.h"
#include "report/ParameterListPrinter.h"
#include "report/WholeFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The PDF is made in memory with the printer's page settings, then saved as
// every file is: whole or not at all. The printer itself never opens the file,
// so a failure leaves it as it was for the next print.
bool printToFile(const QPrinter& printer, const QString& list, int copies, QString* error) {
    const QString path = printer.outputFileName();
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (!printParameterList(writer, list, copies)) {
            *error = QCoreApplication::translate("ParameterListOutput", "%1: 无法生成打印文件。")
                         .arg(path);
            return false;
        }
    }
    return saveWholeFile(path, pdf, error);
}

} // namespace

extern "C" Q_DECL_EXPORT QPrinter* wormdriveNewPrinter() {
    return new QPrinter;
}

extern "C" Q_DECL_EXPORT void wormdriveDeletePrinter(QPrinter* printer) {
    delete printer;
}

extern "C" Q_DECL_EXPORT void wormdrivePrintList(QWidget* parent, Interaction& interaction,
                                                 QPrinter& printer, const QString& list) {
    // Every print dialog offers the whole list, whatever range was chosen before.
    printer.setPrintRange(QPrinter::AllPages);
    int copies = 1;
    if (!interaction.print(parent, printer, copies)) {
        return;
    }
    QString error;
    if (printer.outputFileName().isEmpty()) {
        if (!printParameterList(printer, list, copies)) {
            error = QCoreApplication::translate("ParameterListOutput", "%1: 无法开始打印。")
                        .arg(printer.printerName());
        }
    } else {
        printToFile(printer, list, copies, &error);
    }
    // The list is printed copy by copy; the next dialog offers the copies chosen last.
    printer.setCopyCount(copies);
    if (!error.isEmpty()) {
        interaction.message(parent, {MessageStyle::Critical,
                                     toUtf8(QCoreApplication::translate("ParameterListOutput",
                                                                        "无法打印参数表：\r\n") +
                                            error)});
    }
}

extern "C" Q_DECL_EXPORT bool wormdrivePrintDialog(QWidget* parent, QPrinter& printer,
                                                   int& copies) {
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    copies = printer.copyCount();
    return true;
}
