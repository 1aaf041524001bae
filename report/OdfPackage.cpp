#include "OdfPackage.h"

#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// Adds `bytes` as `path`; the archive keeps its own copy until it is closed.
bool addMember(zip_t* archive, const QString& path, const QByteArray& bytes, bool compress) {
    void* copy = std::malloc(static_cast<std::size_t>(std::max<qsizetype>(bytes.size(), 1)));
    if (!copy) {
        return false;
    }
    std::memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    zip_source_t* source =
        zip_source_buffer(archive, copy, static_cast<zip_uint64_t>(bytes.size()), 1);
    if (!source) {
        std::free(copy);
        return false;
    }
    const zip_int64_t index =
        zip_file_add(archive, path.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                    compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
}

} // namespace

void OdfPackage::add(const QString& path, const QString& mediaType, QByteArray bytes) {
    members_.push_back({path, mediaType, std::move(bytes)});
}

QByteArray OdfPackage::manifest() const {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"),
                     QStringLiteral("manifest"));
    const QString ns = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    w.writeStartElement(ns, QStringLiteral("manifest"));
    w.writeAttribute(ns, QStringLiteral("version"), QStringLiteral("1.2"));
    const auto entry = [&](const QString& path, const QString& type) {
        w.writeEmptyElement(ns, QStringLiteral("file-entry"));
        w.writeAttribute(ns, QStringLiteral("full-path"), path);
        w.writeAttribute(ns, QStringLiteral("media-type"), type);
    };
    entry(QStringLiteral("/"), QString::fromUtf8(mimeType_));
    for (const Member& member : members_) {
        entry(member.path, member.mediaType);
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

QByteArray OdfPackage::bytes() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memory) {
        zip_error_fini(&error);
        return {};
    }
    zip_source_keep(memory); // read back after the archive is closed
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(memory, &zip_source_free);
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(memory, ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(memory); // not taken by the archive
        return {};
    }
    // The mimetype first and stored, as readers look for it at a fixed place.
    bool added = addMember(archive.get(), QStringLiteral("mimetype"), mimeType_, false);
    for (const Member& member : members_) {
        added = added && addMember(archive.get(), member.path, member.bytes,
                                   !member.mediaType.startsWith(u"image/"));
    }
    added = added &&
            addMember(archive.get(), QStringLiteral("META-INF/manifest.xml"), manifest(), true);
    if (!added || zip_close(archive.get()) != 0) {
        return {};
    }
    archive.release(); // zip_close freed it
    if (zip_source_open(memory) != 0) {
        return {};
    }
    QByteArray result;
    char chunk[65536];
    zip_int64_t got = 0;
    while ((got = zip_source_read(memory, chunk, sizeof chunk)) > 0) {
        result.append(chunk, static_cast<qsizetype>(got));
    }
    zip_source_close(memory);
    return got < 0 ? QByteArray() : result;
}
