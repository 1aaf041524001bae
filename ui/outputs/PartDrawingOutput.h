#pragma once

#include "modules/SheetModule.h"

#include <QString>

class Interaction;
class QWidget;
struct DesignResult;

// Saving the part drawings of the finished design (the worm wheel and the
// worm, A3) through the save dialog, as DXF, PDF or SVG by the name's
// extension. Keeps the name chosen last for the next save of the run.
class PartDrawingOutput {
public:
    explicit PartDrawingOutput(Interaction& interaction);

    // Asks for a file and writes both drawings there whole. Cancel does
    // nothing; a file that cannot be written is named in a critical message
    // and any file already there stays as it was.
    void save(QWidget* parent, const DesignResult& design);

    QString offeredFileName() const { return fileName_; }

private:
    Interaction& interaction_;
    QString fileName_;
    SheetModule module_; // loaded at the first drawing
};
