#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class HandOverServer;

// Whether this is the only running instance of the application for the user:
// a lock file held for the life of the process. A lock left behind by a
// process that no longer runs is taken over. Beside the lock the running
// instance listens for design files a second start hands over.
class SingleInstance {
public:
    enum class Outcome {
        Only,        // the lock is held: this is the one instance
        AnotherRuns, // another instance holds the lock
        NoLock,      // no folder could hold a lock: run without one (problem() says why)
    };

    // The lock in the first folder where one can be made: the user's runtime
    // folder, the temporary folder, /tmp, the user's cache folder.
    SingleInstance();
    explicit SingleInstance(const QString& lockPath);
    // The lock at the first of `lockPaths` where one can be made.
    explicit SingleInstance(QStringList lockPaths);
    ~SingleInstance();

    Outcome lock();
    // True when no other instance holds the lock; it is then held until this
    // object is destroyed (also when no lock could be made at all).
    bool tryLock() { return lock() != Outcome::AnotherRuns; }

    // The lock file held or found held; empty when none could be made.
    QString lockPath() const { return lockPath_; }
    // Why no lock could be made, naming each folder tried.
    QString problem() const { return problem_; }

    // The instance holding the lock: hands each design file a second start
    // sends to `open`. False when it cannot listen (then a second start
    // shows its message as before).
    bool listen(std::function<void(const QString&)> open);
    // A second start: hands `file` to the instance holding the lock; true once
    // that instance has taken it.
    bool handOver(const QString& file) const;

    static QString defaultLockPath();
    static QStringList defaultLockPaths();

private:
    QString socketPath() const;

    QStringList candidates_;
    std::unique_ptr<QLockFile> lock_;
    QString lockPath_;
    QString problem_;
    bool held_ = false;
    std::unique_ptr<HandOverServer> server_;
};
