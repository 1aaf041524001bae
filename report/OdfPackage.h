#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// An OpenDocument package: the ZIP archive whose first member is the
// uncompressed "mimetype", then the XML parts and the pictures, with a
// manifest listing every member.
class OdfPackage {
public:
    explicit OdfPackage(QByteArray mimeType) : mimeType_(std::move(mimeType)) {}

    // A member at `path` ("content.xml", "Pictures/plot1.png") of `mediaType`.
    void add(const QString& path, const QString& mediaType, QByteArray bytes);

    // The archive; empty when the ZIP library fails.
    QByteArray bytes() const;

private:
    QByteArray manifest() const;

    struct Member {
        QString path;
        QString mediaType;
        QByteArray bytes;
    };
    QByteArray mimeType_;
    std::vector<Member> members_;
};
