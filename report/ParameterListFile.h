#pragma once

#include <QByteArray>
#include <QString>

// The parameter list as the saved file holds it: GBK, no byte-order mark,
// the list's own CR LF line ends.
QByteArray parameterListBytes(const QString& list);

// Writes the list to `path` as a whole or not at all: an existing file is
// replaced only once the new one is completely written. On failure returns
// false and, when `error` is given, a text naming the file and the cause.
// The list is GBK, as the Chinese list has always been saved; an English
// list (`utf8`) is saved as UTF-8.
bool saveParameterList(const QString& path, const QString& list, QString* error = nullptr,
                       bool utf8 = false);
