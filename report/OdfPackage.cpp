/*
 * Builds an OpenDocument package in memory. add() collects members in order, and bytes() writes
 * them as a ZIP archive through libzip functions looked up at run time. The archive holds the
 * uncompressed "mimetype" first, then each member in the order it was added, then
 * META-INF/manifest.xml. manifest() writes that file with one entry for the package root and one
 * for each member. Members whose media type starts with "image/" are stored and all others
 * deflated. The archive is written into a memory source that outlives the closed archive and is
 * then read back into the returned bytes; any failure of the library yields an empty array.
 */
#include "OdfPackage.h"

#include <QXmlStreamWriter>

#include <zip.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// libzip is loaded the first time an archive is written, not with the
// program: the windows then start without it and the libraries it brings
// (bzip2, OpenSSL's crypto).
struct Zip {
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_error_init) errorInit = nullptr;
    decltype(&::zip_error_fini) errorFini = nullptr;
    decltype(&::zip_source_buffer) sourceBuffer = nullptr;
    decltype(&::zip_source_buffer_create) sourceBufferCreate = nullptr;
    decltype(&::zip_source_keep) sourceKeep = nullptr;
    decltype(&::zip_source_free) sourceFree = nullptr;
    decltype(&::zip_source_open) sourceOpen = nullptr;
    decltype(&::zip_source_read) sourceRead = nullptr;
    decltype(&::zip_source_close) sourceClose = nullptr;
    decltype(&::zip_file_add) fileAdd = nullptr;
    decltype(&::zip_set_file_compression) setFileCompression = nullptr;
    decltype(&::zip_open_from_source) openFromSource = nullptr;
    decltype(&::zip_close) close = nullptr;
};

// The library's functions; null when it cannot be loaded.
const Zip* zipLibrary() {
    // Built once, on the first call, as a function-local static. A missing library or any missing
    // symbol leaves it null for the rest of the run, and no later call tries to load it again.
    static const std::unique_ptr<const Zip> library = []() -> std::unique_ptr<const Zip> {
        void* handle = ::dlopen(WORMDRIVE_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            return nullptr;
        }
        auto zip = std::make_unique<Zip>();
        bool found = true;
        const auto resolve = [&](auto& function, const char* name) {
            // Each field's type comes from libzip's header declaration, so every pointer is called
            // with the signature that header gives.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                ::dlsym(handle, name));
            // found stays false once any lookup fails. The remaining symbols are still looked up,
            // but the whole table is then dropped.
            found = found && function;
        };
        resolve(zip->discard, "zip_discard");
        resolve(zip->errorInit, "zip_error_init");
        resolve(zip->errorFini, "zip_error_fini");
        resolve(zip->sourceBuffer, "zip_source_buffer");
        resolve(zip->sourceBufferCreate, "zip_source_buffer_create");
        resolve(zip->sourceKeep, "zip_source_keep");
        resolve(zip->sourceFree, "zip_source_free");
        resolve(zip->sourceOpen, "zip_source_open");
        resolve(zip->sourceRead, "zip_source_read");
        resolve(zip->sourceClose, "zip_source_close");
        resolve(zip->fileAdd, "zip_file_add");
        resolve(zip->setFileCompression, "zip_set_file_compression");
        resolve(zip->openFromSource, "zip_open_from_source");
        resolve(zip->close, "zip_close");
        return found ? std::move(zip) : nullptr;
    }();
    return library.get();
}

// Adds `bytes` as `path`; the archive keeps its own copy until it is closed.
bool addMember(const Zip& zip, zip_t* archive, const QString& path, const QByteArray& bytes,
               bool compress) {
    // At least one byte is allocated because malloc(0) may return null, and that would read as a
    // failure for an empty member.
    void* copy = std::malloc(static_cast<std::size_t>(std::max<qsizetype>(bytes.size(), 1)));
    if (!copy) {
        return false;
    }
    std::memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    zip_source_t* source =
        zip.sourceBuffer(archive, copy, static_cast<zip_uint64_t>(bytes.size()), 1);
    if (!source) {
        std::free(copy);
        return false;
    }
    const zip_int64_t index =
        zip.fileAdd(archive, path.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // A source that zip_file_add did not take stays with the caller, so it is freed here.
        zip.sourceFree(source);
        return false;
    }
    // index is the new entry's place in the archive. The result is true only when the compression
    // method could be set on it.
    return zip.setFileCompression(archive, static_cast<zip_uint64_t>(index),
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
    // Declares the manifest namespace with the prefix "manifest", so every element and attribute
    // below is written as manifest:….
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
    // The root entry "/" carries the package's own media type. The mimetype and manifest members
    // are not listed; only members given to add() are.
    entry(QStringLiteral("/"), QString::fromUtf8(mimeType_));
    for (const Member& member : members_) {
        entry(member.path, member.mediaType);
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

QByteArray OdfPackage::bytes() const {
    const Zip* library = zipLibrary();
    if (!library) {
        return {};
    }
    const Zip& zip = *library;
    zip_error_t error;
    zip.errorInit(&error);
    // An empty, growable buffer source that the archive is written into.
    zip_source_t* memory = zip.sourceBufferCreate(nullptr, 0, 0, &error);
    if (!memory) {
        zip.errorFini(&error);
        return {};
    }
    zip.sourceKeep(memory); // read back after the archive is closed
    // keep drops the extra reference taken by sourceKeep when bytes() returns, on every path.
    const std::unique_ptr<zip_source_t, decltype(zip.sourceFree)> keep(memory, zip.sourceFree);
    std::unique_ptr<zip_t, decltype(zip.discard)> archive(
        zip.openFromSource(memory, ZIP_TRUNCATE, &error), zip.discard);
    zip.errorFini(&error);
    if (!archive) {
        zip.sourceFree(memory); // not taken by the archive
        return {};
    }
    // The mimetype first and stored, as readers look for it at a fixed place.
    bool added = addMember(zip, archive.get(), QStringLiteral("mimetype"), mimeType_, false);
    for (const Member& member : members_) {
        // added short-circuits, so no further member is added after the first failure.
        added = added && addMember(zip, archive.get(), member.path, member.bytes,
                                   !member.mediaType.startsWith(u"image/"));
    }
    added = added && addMember(zip, archive.get(), QStringLiteral("META-INF/manifest.xml"),
                               manifest(), true);
    // When a member failed, archive still owns the archive and discards it on return, so nothing
    // is written out.
    if (!added || zip.close(archive.get()) != 0) {
        return {};
    }
    archive.release(); // zip_close freed it
    // Reopened for reading: after zip_close the source holds the finished archive.
    if (zip.sourceOpen(memory) != 0) {
        return {};
    }
    QByteArray result;
    char chunk[65536];
    zip_int64_t got = 0;
    // Reading stops at the end (0) or on an error (negative); the last value of got tells which.
    while ((got = zip.sourceRead(memory, chunk, sizeof chunk)) > 0) {
        result.append(chunk, static_cast<qsizetype>(got));
    }
    zip.sourceClose(memory);
    return got < 0 ? QByteArray() : result;
}
