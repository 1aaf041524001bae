#include "modules/ModuleLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QStringList moduleFolders() {
    // No application object may exist yet: the program's folder comes from the system.
    const QString executableFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QStringList folders{executableFolder + QStringLiteral("/../" WORMDRIVE_MODULE_RELATIVE_DIR),
                        QStringLiteral(WORMDRIVE_MODULE_DIR)};
    // Programs that run from a folder of their own in a build tree (the
    // tests) name the build's module folder.
    if (const QString named = qEnvironmentVariable("WORMDRIVE_MODULES"); !named.isEmpty()) {
        folders.prepend(named);
    }
    return folders;
}

bool loadModule(const QString& name, const std::function<bool(QLibrary&)>& resolve,
                ModuleSearch* search, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        QLibrary library(path);
        if (library.load() && resolve(library)) {
            return true;
        }
        search->present = search->present || QFileInfo::exists(path + QStringLiteral(".so"));
        search->tried << library.errorString();
    }
    return false;
}
