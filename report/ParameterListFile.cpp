#include "ParameterListFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

QByteArray parameterListBytes(const QString& list) {
    QStringEncoder encoder("GBK");
    Q_ASSERT(encoder.isValid());
    return encoder.encode(list);
}

bool saveParameterList(const QString& path, const QString& list, QString* error) {
    const auto fail = [&](const QString& cause) {
        if (error) {
            *error = QStringLiteral("%1: %2").arg(QFileInfo(path).absoluteFilePath(), cause);
        }
        return false;
    };
    QStringEncoder encoder("GBK");
    if (!encoder.isValid()) {
        return fail(QStringLiteral("GBK encoding is not available"));
    }
    const QByteArray bytes = encoder.encode(list);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        return fail(cause);
    }
    if (!file.commit()) {
        return fail(file.errorString());
    }
    return true;
}
