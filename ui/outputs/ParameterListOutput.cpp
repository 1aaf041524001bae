/*
 * Saves the parameter list to a file chosen in the save dialog, and prints it through a print
 * module that is loaded when printing is asked for. The chosen path and the printer are remembered
 * between calls. Both ways pass the list through shownList before it leaves the program, and both
 * report failures as critical messages through the Interaction.
 */
#include "outputs/ParameterListOutput.h"

#include "report/ParameterListFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include "InterfaceLanguage.h"
#include "ShownText.h"

#include <QCoreApplication>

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
    // Index 1 preselects the text filter, the second of the three.
    request.selectedFilter = 1;
    request.defaultSuffix = QStringLiteral("Txt");
    const QString path = interaction_.saveFileName(parent, request);
    if (path.isEmpty()) {
        return false;
    }
    // The name is kept before writing, so a failed write still offers the same path next time.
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
    QString error;
    // Loading is asked for on each print, and a load that fails ends the print with its own
    // message.
    if (!module_.load(&error)) {
        interaction_.message(parent, {MessageStyle::Critical, toUtf8(error)});
        return;
    }
    if (!printer_) {
        // The printer is made only once and kept with the module's deleter, so the settings chosen
        // carry over to the next print.
        printer_ = Printer(module_.newPrinter(), module_.deletePrinter);
    }
    module_.printList(parent, interaction_, *printer_, shownList(list));
}
