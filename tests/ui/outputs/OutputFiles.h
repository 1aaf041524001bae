#pragma once

#include "design/Design.h"
#include "design/DesignRun.h"
#include "report/WholeFile.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

// What the tests of the outputs share: files read and written whole, the
// closed drive worked to the end, and the message of a save that fails.
namespace outputs {

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline DesignResult closedDrive() {
    const QByteArray bytes =
        readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/batch/closed_drive.design"));
    std::string error;
    const auto design = Design::parse(bytes.toStdString(), "closed_drive.design", &error);
    return design ? runDesign(*design) : DesignResult{};
}

// The critical message of a save of a whole output that fails at `path`.
inline QString saveFailure(const QString& path) {
    QString error;
    if (saveWholeFile(path, QByteArray(200000, 'x'), &error)) {
        return {};
    }
    return QStringLiteral("无法保存文件：\r\n") + error;
}

// Mounts a file system of 64 KiB at `folder`: too small for a whole output.
inline bool mountSmallDisk(const QString& folder) {
    return QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                              QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) == 0;
}

} // namespace outputs
