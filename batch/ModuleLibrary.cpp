/*
 * Tries three folders in order, beside the executable, the relative module folder, then the
 * installed one, and stops at the first that loads and resolves.
 */
#include "ModuleLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

bool loadModule(const QString& name, const std::function<bool(QLibrary&)>& resolve,
                QStringList* tried) {
    // No application object may exist yet: the program's folder comes from the system.
    const QString executableFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QStringList folders{executableFolder,
                              executableFolder +
                                  QStringLiteral("/../" WORMDRIVE_SHEET_MODULE_RELATIVE_DIR),
                              QStringLiteral(WORMDRIVE_SHEET_MODULE_DIR)};
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(name));
        // A library that loads but fails `resolve` falls through to the next folder too; `tried`
        // must not be null, as each failure is appended to it.
        if (library.load() && resolve(library)) {
            return true;
        }
        *tried << library.errorString();
    }
    return false;
}
