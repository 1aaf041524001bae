#pragma once

#include "model/ModelEntry.h"
#include "modules/ModuleLibrary.h"

#include <QString>

// The solid model lives in a module of its own (wormdrive-model), with Open
// CASCADE behind it: the batch tool and the application load it only when a
// model is asked for, so that neither starts any slower for it.
class ModelModule {
public:
    // Loads the module from the first of `folders` that holds it; false, with
    // `error` saying why, when it cannot: that it is not installed, or what
    // kept the file there from loading.
    bool load(QString* error, const QStringList& folders = moduleFolders());

    ModelStepResult step(const DriveGeometry& geometry, const ModelStepRequest& request) const {
        return step_(geometry, request);
    }
    // The entry point, once loaded (the module stays loaded for the run).
    ModelStepFunction function() const { return step_; }

private:
    ModelStepFunction step_ = nullptr;
};
