#include "shell/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance() : SingleInstance(defaultLockPath()) {}

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
    // Only a lock whose process is gone is stale, never one that is merely old:
    // an instance may run for days.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::tryLock() {
    return lock_.isLocked() || lock_.tryLock(0);
}

QString SingleInstance::defaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return QDir(folder).filePath(QStringLiteral("wormdrive.lock"));
}
