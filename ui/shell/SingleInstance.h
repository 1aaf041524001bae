#pragma once

#include <QLockFile>
#include <QString>

// Whether this is the only running instance of the application for the user:
// a lock file held for the life of the process. A lock left behind by a
// process that no longer runs is taken over.
class SingleInstance {
public:
    // The lock file in the user's runtime folder (the temporary folder where
    // there is none).
    SingleInstance();
    explicit SingleInstance(const QString& lockPath);

    // True when no other instance holds the lock; it is then held until this
    // object is destroyed.
    bool tryLock();

    static QString defaultLockPath();

private:
    QLockFile lock_;
};
