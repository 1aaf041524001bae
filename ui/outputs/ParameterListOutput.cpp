#include "outputs/ParameterListOutput.h"

#include "report/ParameterListFile.h"
#include "report/ParameterListPrinter.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QPrinter>

ParameterListOutput::ParameterListOutput(Interaction& interaction)
    : interaction_(interaction), fileName_(QStringLiteral("圆柱蜗杆传动设计计算参数表.Txt")) {}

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
    if (!saveParameterList(path, list, &error)) {
        interaction_.message(
            parent, {MessageStyle::Critical, toUtf8(QStringLiteral("无法保存文件：\r\n") + error)});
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
    printParameterList(*printer_, list, copies);
    // The list is printed copy by copy; the next dialog offers the copies chosen last.
    printer_->setCopyCount(copies);
}
