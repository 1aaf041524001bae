#include "ModelModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

bool ModelModule::load(QString* error) {
    const QString executableFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QStringList tried;
    const QStringList folders{executableFolder,
                              executableFolder +
                                  QStringLiteral("/../" WORMDRIVE_SHEET_MODULE_RELATIVE_DIR),
                              QStringLiteral(WORMDRIVE_SHEET_MODULE_DIR)};
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(QStringLiteral("wormdrive-model")));
        if (!library.load()) {
            tried << library.errorString();
            continue;
        }
        step_ = reinterpret_cast<ModelStepFunction>(library.resolve(kModelStepSymbol));
        if (step_) {
            return true;
        }
        tried << library.errorString();
    }
    if (error) {
        *error = QStringLiteral("无法载入三维模型模块（wormdrive-model 未安装？）：%1")
                     .arg(tried.join(QStringLiteral("；")));
    }
    return false;
}
