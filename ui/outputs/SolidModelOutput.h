#pragma once

#include "model/ModelEntry.h"

#include <QString>
#include <functional>

class Interaction;
class QWidget;
struct DesignResult;

// Finds the model module's entry point when a model is asked for; null,
// with `error` saying why (in Chinese), when the module cannot be loaded.
using ModelLoader = std::function<ModelStepFunction(QString* error)>;

// The module where it is installed (ModelModule).
ModelStepFunction loadInstalledModelModule(QString* error);

// Saving the solid model of the finished design's worm and wheel in mesh as
// STEP through the save dialog. The model module (Open CASCADE) is loaded
// only now; it builds the model in a worker thread under a modal progress
// dialog, while the windows go on painting. Keeps the name chosen last for
// the next save of the run.
class SolidModelOutput {
public:
    explicit SolidModelOutput(Interaction& interaction,
                              ModelLoader loader = loadInstalledModelModule);

    // Without the module, says so and does nothing else. Else asks for a
    // file, builds the model and writes it there whole, then reports the
    // volume and mass of each part. Cancel, in the dialog or while building,
    // writes nothing; a model that cannot be built or a file that cannot be
    // written is reported in a critical message and any file already there
    // stays as it was. True when the file was written.
    bool save(QWidget* parent, const DesignResult& design);

    QString offeredFileName() const { return fileName_; }

private:
    // The model built by `step` under the progress dialog; `cancelled` set
    // when the engineer stopped it.
    ModelStepResult build(QWidget* parent, ModelStepFunction step, const DriveGeometry& geometry,
                          ModelStepRequest request);

    Interaction& interaction_;
    ModelLoader loader_;
    QString fileName_;
};
