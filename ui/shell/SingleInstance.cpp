/*
 * Takes a per-user lock file in the first candidate folder that can hold one, tells whether
 * another instance already holds it, and derives a socket path beside the lock so a second start
 * can hand a design file to the running instance. lock() must run first: listen() and handOver()
 * both work from the lock path it records. Only the instance that took the lock listens, while a
 * second start that found it held uses the same path to reach that listener.
 */
#include "shell/SingleInstance.h"

#include "shell/HandOverServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// What the running instance answers once it has taken a file.
constexpr char kTaken[] = "taken\n";
// How long, in milliseconds, a second start waits for the running instance to answer a hand-over.
constexpr int kWaitMs = 5000;

// The user's id is in the name so that users sharing a folder such as /tmp each get their own
// lock.
QString lockName() {
    return QStringLiteral("wormdrive-%1.lock").arg(::getuid());
}

// Why `lock` could not be made, in a few words.
QString lockFailure(const QLockFile& lock) {
    // lock() returns before calling this on LockFailedError, so those two cases only fall through
    // to an empty text.
    switch (lock.error()) {
    case QLockFile::PermissionError:
        return QCoreApplication::translate("SingleInstance", "没有写入权限或该位置不可用");
    case QLockFile::UnknownError:
        return QCoreApplication::translate("SingleInstance", "无法创建文件");
    case QLockFile::LockFailedError:
    case QLockFile::NoError:
        break;
    }
    return {};
}

} // namespace

SingleInstance::SingleInstance() : SingleInstance(defaultLockPaths()) {}

SingleInstance::SingleInstance(const QString& lockPath) : SingleInstance(QStringList{lockPath}) {}

SingleInstance::SingleInstance(QStringList lockPaths) : candidates_(std::move(lockPaths)) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::lock() {
    // A repeated call gives the first outcome again: held_ is set both when the lock was taken and
    // when none could be made, and an empty lockPath_ tells the two apart. After AnotherRuns held_
    // stays false, so a later call tries every folder again.
    if (held_) {
        return lockPath_.isEmpty() ? Outcome::NoLock : Outcome::Only;
    }
    QStringList failures;
    for (const QString& path : std::as_const(candidates_)) {
        auto lock = std::make_unique<QLockFile>(path);
        // Only a lock whose process is gone is stale, never one that is merely
        // old: an instance may run for days.
        lock->setStaleLockTime(0);
        // A zero timeout: the lock is taken now or not at all, never waited for.
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            lockPath_ = path;
            held_ = true;
            return Outcome::Only;
        }
        // The first folder where the lock is found held ends the search; later folders are not
        // tried even if a lock could be made there.
        if (lock->error() == QLockFile::LockFailedError) {
            lockPath_ = path;
            return Outcome::AnotherRuns;
        }
        // This folder cannot hold a lock (read-only, full, missing): the next may.
        failures
            << QStringLiteral("%1（%2）").arg(QDir::toNativeSeparators(path), lockFailure(*lock));
    }
    // With no folder left, the process runs without a lock, and a repeated call returns NoLock at
    // once.
    problem_ = failures.join(QStringLiteral("；"));
    held_ = true;
    return Outcome::NoLock;
}

QString SingleInstance::socketPath() const {
    // The socket sits beside the lock, so both instances derive the same path: "…/wormdrive.lock"
    // becomes "…/wormdrive.socket".
    QString path = lockPath_;
    path.chop(QStringLiteral(".lock").size());
    return path + QStringLiteral(".socket");
}

bool SingleInstance::listen(std::function<void(const QString&)> open) {
    // After AnotherRuns the path is set but lock_ is null, so only the holder listens.
    if (lockPath_.isEmpty() || !lock_) {
        return false;
    }
    server_ = std::make_unique<HandOverServer>(QByteArray(kTaken), std::move(open));
    if (!server_->listen(socketPath())) {
        server_.reset();
        return false;
    }
    return true;
}

bool SingleInstance::handOver(const QString& file) const {
    if (lockPath_.isEmpty()) {
        return false;
    }
    // The path is made absolute because the running instance may have another working folder; the
    // newline ends the request, and only the exact answer kTaken counts as taken.
    return HandOverServer::ask(socketPath(), QFileInfo(file).absoluteFilePath().toUtf8() + '\n',
                               kWaitMs) == kTaken;
}

// Empty locations are skipped and a path met twice is kept once, as when the temporary folder is
// /tmp itself.
QStringList SingleInstance::defaultLockPaths() {
    QStringList folders;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        folders << runtime;
    }
    folders << QDir::tempPath() << QStringLiteral("/tmp")
            << QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QStringList paths;
    for (const QString& folder : std::as_const(folders)) {
        if (folder.isEmpty()) {
            continue;
        }
        const QString path = QDir(folder).filePath(
            folder == runtime ? QStringLiteral("wormdrive.lock") : lockName());
        if (!paths.contains(path)) {
            paths << path;
        }
    }
    return paths;
}

QString SingleInstance::defaultLockPath() {
    // Empty when no folder gives a path.
    return defaultLockPaths().value(0);
}
