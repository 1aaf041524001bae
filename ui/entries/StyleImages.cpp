#include "entries/StyleImages.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>
#include <cstring>

namespace {

// The pictures the style reads by file name while painting step 1.
constexpr const char* kStyleImages[] = {":/qt-project.org/styles/commonstyle/images/"
                                        "fusion_groupbox.png"};

// A value as Qt writes it into a pixmap's cache key: its bytes in memory
// order, the low digit of each first.
template <class T> QString hexInKey(T value) {
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    QString text;
    for (const unsigned char byte : bytes) {
        text += QChar(kDigits[byte & 0xf]);
        text += QChar(kDigits[byte >> 4]);
    }
    return text;
}

// The key QPixmap::load() files a picture read from `path` under.
QString pixmapKey(const QFileInfo& file) {
    constexpr unsigned kPixmapType = 0;
    return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
           hexInKey(static_cast<unsigned>(file.lastModified().toSecsSinceEpoch())) +
           hexInKey(static_cast<quint64>(file.size())) + hexInKey(kPixmapType);
}

} // namespace

void readStyleImagesAhead() {
    for (const char* path : kStyleImages) {
        const QFileInfo file(QString::fromLatin1(path));
        if (!file.exists()) {
            continue;
        }
        QImageReader reader(file.filePath(), "png");
        // Only the built-in PNG reader: no plug-in is asked.
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) {
            QPixmapCache::insert(pixmapKey(file), QPixmap::fromImage(image));
        }
    }
}
