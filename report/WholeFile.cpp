#include "WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    const auto fail = [&](const QString& cause) {
        if (error) {
            *error = QStringLiteral("%1: %2").arg(QFileInfo(path).absoluteFilePath(), cause);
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
