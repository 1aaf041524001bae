#pragma once

#include <QByteArray>
#include <QString>

// The one way the product writes a file: `bytes` go to `path` as a whole or
// not at all. The new text is written to a temporary file beside the old one,
// flushed, and only then renamed over it, so a full disk, a read-only folder
// or a path that is a folder leave an existing file as it was. On failure
// returns false and, when `error` is given, a text naming the file and the
// cause.
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
