#pragma once

#include "modules/SheetModule.h"

#include <QString>

class Interaction;
class QWidget;
struct DesignResult;

// Saving the calculation sheet of the finished design through the save
// dialog, as HTML, ODT or PDF by the filter chosen, unless the name typed
// has the extension of another of them. Keeps the name chosen
// last for the next save of the run.
class CalculationSheetOutput {
public:
    explicit CalculationSheetOutput(Interaction& interaction);

    // Asks for a file and writes the sheet there whole. Cancel does nothing; a
    // file that cannot be written is named in a critical message and any file
    // already there stays as it was.
    bool save(QWidget* parent, const DesignResult& design);

    // The name the save dialog offers next.
    QString offeredFileName() const { return fileName_; }

private:
    Interaction& interaction_;
    QString fileName_;
    SheetModule module_; // loaded at the first sheet
};
