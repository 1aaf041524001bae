/*
 * Reads a design file's bytes under a size limit and turns failures into texts for the engineer.
 * readDesignFile opens the path without blocking, checks that it is a regular file, then hands the
 * descriptor to a QFile; readDesignStream skips those checks for a stream already open. Both end
 * in readLimited, which enforces kLargestDesignFile. Every refusal goes through refuse, which
 * fills error only when the caller passed one.
 */
#include "DesignFileRead.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString failure(const QString& name, const QString& cause) {
    return QCoreApplication::translate("DesignFileRead", "%1: 无法读取：%2").arg(name, cause);
}

std::optional<QByteArray> refuse(QString* error, const QString& text) {
    if (error) {
        *error = text;
    }
    return std::nullopt;
}

// At most one byte more than the limit, so that a larger input shows itself.
std::optional<QByteArray> readLimited(QFile& file, const QString& name, QString* error) {
    // A pipe hands its bytes over in pieces: read on to its end.
    QByteArray bytes;
    // Each read asks only for what is left up to limit + 1, so at most 1048577 bytes are ever
    // held; an empty piece ends the loop, at the end of input or on an error.
    while (bytes.size() <= kLargestDesignFile) {
        const QByteArray piece = file.read(kLargestDesignFile + 1 - bytes.size());
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    // The error is checked before the size, so a read that failed is reported as a read failure
    // even when it went past the limit.
    if (file.error() != QFileDevice::NoError) {
        return refuse(error, failure(name, file.errorString()));
    }
    if (bytes.size() > kLargestDesignFile) {
        return refuse(
            error,
            QCoreApplication::translate("DesignFileRead", "%1: 文件过大，不是设计文件").arg(name));
    }
    return bytes;
}

} // namespace

QString readFailureCause(int errorNumber) {
    QString sentence;
    switch (errorNumber) {
    case ENOENT:
        sentence = QCoreApplication::translate("DesignFileRead", "找不到该文件。");
        break;
    case ENAMETOOLONG:
        sentence = QCoreApplication::translate("DesignFileRead", "文件名太长。");
        break;
    case ELOOP:
        sentence = QCoreApplication::translate("DesignFileRead", "符号链接的层数过多。");
        break;
    case EACCES:
    case EPERM:
        sentence = QCoreApplication::translate("DesignFileRead", "没有读取该文件的权限。");
        break;
    case ENOTDIR:
        sentence = QCoreApplication::translate("DesignFileRead", "路径中有一部分不是文件夹。");
        break;
    case EISDIR:
        sentence = QCoreApplication::translate("DesignFileRead", "这是一个文件夹。");
        break;
    default:
        // Causes without a sentence of their own get the system's text alone, with no brackets.
        return qt_error_string(errorNumber);
    }
    return QCoreApplication::translate("DesignFileRead", "%1（%2）")
        .arg(sentence, qt_error_string(errorNumber));
}

std::optional<QByteArray> readDesignFile(const QString& path, QString* error) {
    // Opened without waiting: a FIFO with no writer would hold a blocking open
    // forever. What was opened is then looked at before anything is read.
    const QByteArray native = QFile::encodeName(path);
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return refuse(error, failure(path, readFailureCause(errno)));
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        // errno is saved first because close may set it again.
        const int cause = errno;
        ::close(descriptor);
        return refuse(error, failure(path, readFailureCause(cause)));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return refuse(
            error,
            failure(path, S_ISDIR(status.st_mode)
                              ? QCoreApplication::translate("DesignFileRead", "这是一个文件夹")
                              : QCoreApplication::translate("DesignFileRead",
                                                            "这不是普通文件（管道、设备等）")));
    }
    QFile file;
    // With AutoCloseHandle the QFile closes the descriptor when it is destroyed; only if adopting
    // fails is it closed by hand here.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refuse(error, failure(path, file.errorString()));
    }
    return readLimited(file, path, error);
}

std::optional<QByteArray> readDesignStream(QFile& stream, const QString& name, QString* error) {
    return readLimited(stream, name, error);
}
