/*
 * Loads wormdrive-model through loadModule and keeps its single STEP entry point; a library counts
 * only when that symbol resolves, else each place's failure is joined into `error`.
 */
#include "ModelModule.h"

#include "ModuleLibrary.h"

#include <QLibrary>

bool ModelModule::load(QString* error) {
    QStringList tried;
    const bool loaded = loadModule(
        QStringLiteral("wormdrive-model"),
        [this](QLibrary& library) {
            step_ = reinterpret_cast<ModelStepFunction>(library.resolve(kModelStepSymbol));
            return step_ != nullptr;
        },
        &tried);
    if (loaded) {
        return true;
    }
    if (error) {
        *error = QStringLiteral("无法载入三维模型模块（wormdrive-model 未安装？）：%1")
                     .arg(tried.join(QStringLiteral("；")));
    }
    return false;
}
