#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QFile;

// A design file is a page of text; anything larger than this is not one. The
// application and the batch tool read no more than this of any input.
inline constexpr qint64 kLargestDesignFile = 1 << 20;

// The bytes of the design file `path`. Only a regular file is read: a folder,
// a pipe or a device is refused before a byte is read, so that neither a FIFO
// without a writer nor an endless device can hold the reader. nullopt with
// `error` ("PATH: 无法读取：…", "PATH: 文件过大，不是设计文件") when it cannot be used.
std::optional<QByteArray> readDesignFile(const QString& path, QString* error);

// The same for a stream already open (standard input), named `name` in errors.
std::optional<QByteArray> readDesignStream(QFile& stream, const QString& name, QString* error);

// Why reading failed, as the engineer reads it: for the common causes a Chinese
// sentence followed by the system's own text in brackets.
QString readFailureCause(int errorNumber);
