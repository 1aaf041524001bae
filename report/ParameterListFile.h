#pragma once

#include <QByteArray>
#include <QString>

// The parameter list as the saved file holds it: GBK, no byte-order mark,
// the list's own CR LF line ends.
QByteArray parameterListBytes(const QString& list);

// Writes the list to `path` as a whole or not at all: an existing file is
// replaced only once the new one is completely written. On failure returns
// false and, when `error` is given, a text naming the file and the cause.
bool saveParameterList(const QString& path, const QString& list, QString* error = nullptr);
