/*
 * Loads the print module once and keeps its four entry points in PrintModule's public fields,
 * which callers use directly; a set printList marks a complete load.
 */
#include "modules/PrintModule.h"

#include "modules/ModuleLibrary.h"

#include <QCoreApplication>
#include <QLibrary>

bool PrintModule::load(QString* error) {
    if (printList) {
        return true;
    }
    ModuleSearch search;
    const bool loaded = loadModule(
        QStringLiteral("wormdrive-print"),
        [this](QLibrary& library) {
            newPrinter = reinterpret_cast<NewPrinterFunction>(library.resolve(kNewPrinterSymbol));
            deletePrinter =
                reinterpret_cast<DeletePrinterFunction>(library.resolve(kDeletePrinterSymbol));
            dialog = reinterpret_cast<PrintDialogFunction>(library.resolve(kPrintDialogSymbol));
            printList = reinterpret_cast<PrintListFunction>(library.resolve(kPrintListSymbol));
            // All four must resolve; printList is cleared so that a partial set never passes the
            // check at the top, and loadModule goes on to the next folder.
            if (!(newPrinter && deletePrinter && dialog && printList)) {
                printList = nullptr;
                return false;
            }
            return true;
        },
        &search);
    if (!loaded && error) {
        *error = QCoreApplication::translate("PrintModule", "无法载入打印模块：%1")
                     .arg(search.tried.join(QStringLiteral("；")));
    }
    return loaded;
}
