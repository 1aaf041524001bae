#include "SheetModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

bool SheetModule::load(QString* error) {
    // No application object exists yet: the executable's folder comes from the system.
    const QString executableFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QStringList tried;
    // Beside the program in the build; in an installed tree, relative to the
    // program (a moved tree), then where it was installed.
    const QStringList folders{executableFolder,
                              executableFolder +
                                  QStringLiteral("/../" WORMDRIVE_SHEET_MODULE_RELATIVE_DIR),
                              QStringLiteral(WORMDRIVE_SHEET_MODULE_DIR)};
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(QStringLiteral("wormdrive-sheet")));
        if (!library.load()) {
            tried << library.errorString();
            continue;
        }
        application_ =
            reinterpret_cast<SheetApplicationFunction>(library.resolve(kSheetApplicationSymbol));
        bytes_ = reinterpret_cast<SheetBytesFunction>(library.resolve(kSheetBytesSymbol));
        drawing_ = reinterpret_cast<DrawingBytesFunction>(library.resolve(kDrawingBytesSymbol));
        if (application_ && bytes_ && drawing_) {
            return true;
        }
        tried << library.errorString();
    }
    if (error) {
        *error = QStringLiteral("无法载入计算说明书模块：%1").arg(tried.join(QStringLiteral("；")));
    }
    return false;
}
