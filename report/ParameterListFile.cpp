/*
 * Turns the parameter list into file bytes, GBK unless UTF-8 is asked for, and writes them through
 * saveWholeFile.
 */
#include "ParameterListFile.h"

#include "WholeFile.h"

#include <QFileInfo>
#include <QStringEncoder>

QByteArray parameterListBytes(const QString& list) {
    QStringEncoder encoder("GBK");
    Q_ASSERT(encoder.isValid());
    return encoder.encode(list);
}

bool saveParameterList(const QString& path, const QString& list, QString* error, bool utf8) {
    if (utf8) {
        return saveWholeFile(path, list.toUtf8(), error);
    }
    QStringEncoder encoder("GBK");
    // Without a GBK codec nothing is written, and the error names the file by its absolute path.
    if (!encoder.isValid()) {
        if (error) {
            *error = QStringLiteral("%1: GBK encoding is not available")
                         .arg(QFileInfo(path).absoluteFilePath());
        }
        return false;
    }
    return saveWholeFile(path, encoder.encode(list), error);
}
