/*
 * Loads wormdrive-sheet through loadModule; a library is kept only when all three entry points
 * resolve, else each place's failure is joined into `error`.
 */
#include "SheetModule.h"

#include "ModuleLibrary.h"

#include <QLibrary>

bool SheetModule::load(QString* error) {
    QStringList tried;
    const bool loaded = loadModule(
        QStringLiteral("wormdrive-sheet"),
        [this](QLibrary& library) {
            application_ = reinterpret_cast<SheetApplicationFunction>(
                library.resolve(kSheetApplicationSymbol));
            bytes_ = reinterpret_cast<SheetBytesFunction>(library.resolve(kSheetBytesSymbol));
            drawing_ = reinterpret_cast<DrawingBytesFunction>(library.resolve(kDrawingBytesSymbol));
            return application_ && bytes_ && drawing_;
        },
        &tried);
    if (loaded) {
        return true;
    }
    // A null `error` is allowed: the reason is then dropped.
    if (error) {
        *error = QStringLiteral("无法载入计算说明书模块：%1").arg(tried.join(QStringLiteral("；")));
    }
    return false;
}
