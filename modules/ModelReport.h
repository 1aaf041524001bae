#pragma once

#include "model/ModelEntry.h"

#include <QStringList>

// The volume and the mass of each part the model holds, one line a part
// ("蜗杆：体积 1234567 mm³，质量 9.69 kg"), as the batch tool reports them
// on standard error and the application in its completion message.
QStringList modelPartLines(const ModelStepResult& model, bool worm, bool wheel);

// The phase a model's progress names ("蜗杆", "蜗轮", "完成") in the
// interface's language.
QString modelPhaseText(const char* phase);

// Why the model could not be built, in the interface's language: the model's
// own reason translated, the kernel's as the kernel gives it.
QString modelErrorText(const ModelStepResult& model);

// A model request naming the parts in the interface's language.
void nameModelParts(ModelStepRequest& request);
