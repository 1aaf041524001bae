#include "modules/ModelModule.h"

#include <QCoreApplication>

#include "modules/ModuleLibrary.h"

#include <QLibrary>

// Looks for the wormdrive-model library in the given folders and accepts it only if the STEP entry
// point resolves.
bool ModelModule::load(QString* error, const QStringList& folders) {
    ModuleSearch search;
    const bool loaded = loadModule(
        QStringLiteral("wormdrive-model"),
        [this](QLibrary& library) {
            step_ = reinterpret_cast<ModelStepFunction>(library.resolve(kModelStepSymbol));
            // A library that loads but lacks the symbol counts as not loaded, which leaves step_
            // null.
            return step_ != nullptr;
        },
        &search, folders);
    if (loaded) {
        return true;
    }
    // Tells a library that was found but failed to load, listing every attempt, apart from one
    // that is absent altogether.
    if (error && search.present) {
        *error =
            QCoreApplication::translate("ModelModule", "无法载入三维模型模块 wormdrive-model：%1")
                .arg(search.tried.join(QStringLiteral("；")));
    } else if (error) {
        *error = QCoreApplication::translate(
            "ModelModule", "未安装三维模型模块（软件包 wormdrive-model），无法生成三维模型。");
    }
    return false;
}
