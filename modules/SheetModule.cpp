/*
 * Loads the sheet module once and keeps its three entry points in SheetModule's private pointers,
 * which the inline wrappers call; a set bytes_ marks a loaded module.
 */
#include "modules/SheetModule.h"

#include "modules/ModuleLibrary.h"

#include <QCoreApplication>
#include <QLibrary>

bool SheetModule::load(QString* error) {
    if (bytes_) {
        return true;
    }
    ModuleSearch search;
    const bool loaded = loadModule(
        QStringLiteral("wormdrive-sheet"),
        [this](QLibrary& library) {
            application_ = reinterpret_cast<SheetApplicationFunction>(
                library.resolve(kSheetApplicationSymbol));
            bytes_ = reinterpret_cast<SheetBytesFunction>(library.resolve(kSheetBytesSymbol));
            drawing_ = reinterpret_cast<DrawingBytesFunction>(library.resolve(kDrawingBytesSymbol));
            return application_ && bytes_ && drawing_;
        },
        &search);
    if (loaded) {
        return true;
    }
    // The reasons from every folder tried are joined into one message; a null error only skips
    // writing it.
    if (error) {
        *error = QCoreApplication::translate("SheetModule", "无法载入计算说明书模块：%1")
                     .arg(search.tried.join(QStringLiteral("；")));
    }
    return false;
}
