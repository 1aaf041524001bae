#pragma once

#include "model/ModelEntry.h"

#include <QString>

// The solid model lives in a module of its own (wormdrive-model), with Open
// CASCADE behind it: the batch tool loads it only when a model is asked for,
// so that the list formats start as fast as before.
class ModelModule {
public:
    // Loads the module from beside the executable, else from where it is
    // installed; false, with `error` saying why, when it cannot.
    bool load(QString* error);

    ModelStepResult step(const DriveGeometry& geometry, const ModelStepRequest& request) const {
        return step_(geometry, request);
    }

private:
    ModelStepFunction step_ = nullptr;
};
