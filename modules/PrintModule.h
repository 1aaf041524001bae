#pragma once

#include <QString>

class Interaction;
class QPrinter;
class QWidget;

// Printing the parameter list lives in a module of its own (wormdrive-print),
// with QtPrintSupport and the print dialog behind it: the windows load it at
// the first print, so that they start without it.

// The module's entry points, looked up by name.
using NewPrinterFunction = QPrinter* (*)();
using DeletePrinterFunction = void (*)(QPrinter*);
// Asks through `interaction` for a printer and the copies, then prints `list`
// on `printer` (the one made by NewPrinterFunction, kept for the run) or to
// the file the dialog named; a print that fails is reported through
// `interaction`.
using PrintListFunction = void (*)(QWidget* parent, Interaction& interaction, QPrinter& printer,
                                   const QString& list);
// Qt's print dialog on `printer`: false when cancelled; else the copies asked.
using PrintDialogFunction = bool (*)(QWidget* parent, QPrinter& printer, int& copies);
inline constexpr const char* kNewPrinterSymbol = "wormdriveNewPrinter";
inline constexpr const char* kDeletePrinterSymbol = "wormdriveDeletePrinter";
inline constexpr const char* kPrintListSymbol = "wormdrivePrintList";
inline constexpr const char* kPrintDialogSymbol = "wormdrivePrintDialog";

class PrintModule {
public:
    // Loads the module from where the other modules are found; false, with
    // `error` saying why, when it cannot. Loading again once loaded does nothing.
    bool load(QString* error);

    NewPrinterFunction newPrinter = nullptr;
    DeletePrinterFunction deletePrinter = nullptr;
    PrintListFunction printList = nullptr;
    PrintDialogFunction dialog = nullptr;
};
