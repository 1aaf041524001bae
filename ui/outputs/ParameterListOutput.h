#pragma once

#include "modules/PrintModule.h"

#include <QString>
#include <memory>

class Interaction;
class QPrinter;
class QWidget;

// Saving and printing the finished parameter list through the save and print
// dialogs. Keeps what those dialogs keep for the run: the file name chosen
// last and the printer with its settings, the copies chosen last included.
class ParameterListOutput {
public:
    explicit ParameterListOutput(Interaction& interaction);
    ~ParameterListOutput();

    // Asks for a file and writes the list there in GBK. Cancel does nothing;
    // a file that cannot be written is named in a critical message and any
    // file already there stays as it was. True when the list was written.
    bool save(QWidget* parent, const QString& list);

    // Asks for a printer and the number of copies, then prints the list that
    // many times in one job. Cancel prints nothing. Printed to a file, the file
    // is written whole or not at all; a print that fails is reported.
    void print(QWidget* parent, const QString& list);

    // The name the save dialog offers next.
    QString offeredFileName() const { return fileName_; }

private:
    using Printer = std::unique_ptr<QPrinter, DeletePrinterFunction>;

    Interaction& interaction_;
    QString fileName_;
    PrintModule module_;                // loaded at the first print
    Printer printer_{nullptr, nullptr}; // made by the module at the first print
};
