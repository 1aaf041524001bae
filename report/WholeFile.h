#pragma once

#include <QByteArray>
#include <QString>

// The one way the product writes a file: `bytes` go to `path` as a whole or
// not at all. The new text is written to a temporary file beside the old one,
// flushed, and only then renamed over it, so a full disk, a read-only folder
// or a path that is a folder leave an existing file as it was. On failure
// returns false and, when `error` is given, a text naming the file and the
// cause (saveFailureCause).
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Why writing `path` failed, as the engineer reads it: for the common causes
// (no space, read-only, no permission, name too long, not found, a folder) a
// Chinese sentence followed by the system's own text in brackets; any other
// cause as the system gives it.
QString saveFailureCause(const QString& path, const QString& systemText);
