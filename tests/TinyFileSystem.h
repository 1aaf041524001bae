#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// A file system of a few pages (tmpfs) mounted on a temporary folder, for
// failures that no permission can make for the super-user: a disk that is
// full, a file system that is read-only. Mounting needs the super-user (CI
// runs as root); where it is impossible, `problem` says why and the test skips.
//
//     TinyFileSystem disk;
//     if (!disk.mounted()) QSKIP(qPrintable(disk.problem));
//     disk.write("old.Txt", "old list");
//     QVERIFY(disk.fill());
class TinyFileSystem {
public:
    TinyFileSystem() {
        if (!folder_.isValid()) {
            problem = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray where = QFile::encodeName(folder_.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k,nr_inodes=64,mode=0755") !=
            0) {
            problem =
                QStringLiteral("cannot mount a tmpfs here (%1): the test needs the super-user")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
    }
    ~TinyFileSystem() {
        if (mounted_) {
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
        }
    }
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    bool write(const QString& name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }
    QByteArray read(const QString& name) const {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The names of the files there, the filler left out.
    QStringList files() const {
        QStringList names = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QString::fromLatin1(kFiller));
        return names;
    }

    // Takes every free byte, so that the next write fails for lack of space
    // (a new, empty file can still be made). True once a single byte no longer fits.
    bool fill() const {
        QFile filler(filePath(QString::fromLatin1(kFiller)));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
        filler.close();
        QFile probe(filePath(QStringLiteral("probe")));
        const bool full =
            probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && probe.write("p", 1) != 1;
        probe.remove();
        return full;
    }

    // Mounts the file system again, read-only.
    bool makeReadOnly() const {
        return ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    QString problem;

private:
    static constexpr const char* kFiller = "filler";
    QTemporaryDir folder_;
    bool mounted_ = false;
};
