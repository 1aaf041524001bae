#include "WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>

namespace {

const QString kReadOnly = QStringLiteral("该位置只读，不能写入。");
const QString kNoPermission = QStringLiteral("没有写入该位置的权限。");
const QString kFolder = QStringLiteral("该名称是一个文件夹，不能作为文件保存。");

// The sentence for what the system reports with `systemText`; empty when the
// cause is none of the common ones.
QString sentenceFor(const QString& path, const QString& systemText) {
    struct Cause {
        int code;
        QString sentence;
    };
    // Qt words a failed call with the system's text for errno (qt_error_string).
    static const Cause causes[] = {
        {ENOSPC, QStringLiteral("磁盘空间不足。")},
        {EDQUOT, QStringLiteral("磁盘配额已用完。")},
        {EROFS, kReadOnly},
        {EACCES, kNoPermission},
        {EPERM, kNoPermission},
        {ENAMETOOLONG, QStringLiteral("文件名太长。")},
        {ENOENT, QStringLiteral("找不到该文件夹。")},
        {EISDIR, kFolder},
        {ENOTDIR, QStringLiteral("路径中有一部分不是文件夹。")},
    };
    for (const Cause& cause : causes) {
        if (systemText.contains(qt_error_string(cause.code))) {
            return cause.sentence;
        }
    }
    // QSaveFile's own checks before it writes.
    if (systemText == QSaveFile::tr("Filename refers to a directory")) {
        return kFolder;
    }
    const QStringList notWritable =
        QSaveFile::tr("Existing file %1 is not writable").split(QStringLiteral("%1"));
    if (notWritable.size() == 2 && systemText.startsWith(notWritable.first()) &&
        systemText.endsWith(notWritable.last())) {
        return QStorageInfo(QFileInfo(path).absolutePath()).isReadOnly() ? kReadOnly
                                                                         : kNoPermission;
    }
    return {};
}

} // namespace

QString saveFailureCause(const QString& path, const QString& systemText) {
    const QString sentence = sentenceFor(path, systemText);
    return sentence.isEmpty() ? systemText
                              : sentence + QStringLiteral("（") + systemText + QStringLiteral("）");
}

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    const auto fail = [&](const QString& cause) {
        if (error) {
            *error = QStringLiteral("%1: %2").arg(QFileInfo(path).absoluteFilePath(),
                                                  saveFailureCause(path, cause));
        }
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(file.errorString());
    }
    // A short text stays in the write buffer until the commit; a disk that is
    // full only says so when it is flushed. Flush first: Qt renames the
    // temporary file over the old one even when the commit's own flush fails.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        return fail(cause);
    }
    if (!file.commit()) {
        return fail(file.errorString());
    }
    return true;
}
