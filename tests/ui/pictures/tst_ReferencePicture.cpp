#include "InterfaceLanguage.h"
#include "pictures/ReferencePicture.h"
#include "pictures/SongFont.h"

#include <QDir>
#include <QImage>
#include <QtTest>

using Picture = QPixmap (*)();
Q_DECLARE_METATYPE(Picture)

// The reference pictures: each has the size of the box that shows it, carries
// a drawn table (black on white, inside its edges) and is drawn only once.
class tst_ReferencePicture : public QObject {
    Q_OBJECT

private:
    void addPictureRows();

private slots:
    void initTestCase();
    void init();
    void sizeAndContent_data() { addPictureRows(); }
    void sizeAndContent();
    void drawnOnce_data() { addPictureRows(); }
    void drawnOnce();
    void colours_data() { addPictureRows(); }
    void colours();
    void picturesAreDistinct();
    void savePictures_data() { addPictureRows(); }
    void savePictures();
};

namespace {
bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 160 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

bool isColoured(QRgb pixel) {
    return qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel);
}

int count(const QImage& image, bool (*test)(QRgb)) {
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found += test(image.pixel(x, y)) ? 1 : 0;
    return found;
}

// Whether the outermost frame of pixels is free of ink: a rule or a text
// running over the picture's edge would be cut off there.
bool clearEdges(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        if (isDark(image.pixel(x, 0)) || isDark(image.pixel(x, image.height() - 1)))
            return false;
    for (int y = 0; y < image.height(); ++y)
        if (isDark(image.pixel(0, y)) || isDark(image.pixel(image.width() - 1, y)))
            return false;
    return true;
}
} // namespace

void tst_ReferencePicture::addPictureRows() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hasRedNote");
    QTest::newRow("materials") << Picture(&ReferencePicture::materials) << QSize(480, 305) << false;
    QTest::newRow("wormThreads") << Picture(&ReferencePicture::wormThreads) << QSize(450, 50)
                                 << false;
    QTest::newRow("applicationFactor")
        << Picture(&ReferencePicture::applicationFactor) << QSize(450, 157) << true;
    QTest::newRow("application") << Picture(&ReferencePicture::application) << QSize(450, 157)
                                 << true;
    QTest::newRow("contactSizing")
        << Picture(&ReferencePicture::contactSizing) << QSize(460, 680) << false;
    QTest::newRow("frictionAngle")
        << Picture(&ReferencePicture::frictionAngle) << QSize(450, 261) << false;
    QTest::newRow("toothFormFactor")
        << Picture(&ReferencePicture::toothFormFactor) << QSize(404, 118) << false;
}

// The pictures are drawn in the language the system asks for, as the
// application draws them: the English tables have to fit their cells too.
void tst_ReferencePicture::initTestCase() {
    registerSongFontSubstitutes();
    if (systemLanguage() == InterfaceLanguage::English)
        QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
}

// Drawing warns of every text that needs more room than its cell gives it.
void tst_ReferencePicture::init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_ReferencePicture::sizeAndContent() {
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    const QImage image = picture().toImage();
    QCOMPARE(image.size(), size);

    // A printed table: mostly white paper, with rules and figures covering a
    // good part of it, and nothing running over the picture's edges.
    const int pixels = size.width() * size.height();
    const int dark = count(image, isDark);
    QVERIFY2(dark > pixels * 2 / 25, qPrintable(QStringLiteral("only %1 dark pixels").arg(dark)));
    QVERIFY2(dark < pixels / 2, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    QVERIFY(clearEdges(image));
}

void tst_ReferencePicture::drawnOnce() {
    QFETCH(Picture, picture);
    const QPixmap first = picture();
    const QPixmap second = picture();
    QCOMPARE(second.cacheKey(), first.cacheKey());
}

// Black on white like a printed table; only the two step 2 tables end in a
// note in red.
void tst_ReferencePicture::colours() {
    QFETCH(Picture, picture);
    QFETCH(bool, hasRedNote);
    const QImage image = picture().toImage();
    const int red = count(image, isRed);
    if (hasRedNote)
        QVERIFY2(red > 100, qPrintable(QStringLiteral("only %1 red pixels").arg(red)));
    else
        QCOMPARE(count(image, isColoured), 0);
}

void tst_ReferencePicture::picturesAreDistinct() {
    const QList<QPixmap> pictures{
        ReferencePicture::materials(),         ReferencePicture::wormThreads(),
        ReferencePicture::applicationFactor(), ReferencePicture::application(),
        ReferencePicture::contactSizing(),     ReferencePicture::frictionAngle(),
        ReferencePicture::toothFormFactor()};
    // The two step 2 pictures of one size must still be different tables.
    QVERIFY(pictures[2].toImage() != pictures[3].toImage());
    QSet<qint64> keys;
    for (const QPixmap& picture : pictures)
        keys.insert(picture.cacheKey());
    QCOMPARE(keys.size(), pictures.size());
}

// With WORMDRIVE_PICTURE_DIR set, the pictures are saved there as PNG files to
// be looked at.
void tst_ReferencePicture::savePictures() {
    QFETCH(Picture, picture);
    const QString directory = qEnvironmentVariable("WORMDRIVE_PICTURE_DIR");
    if (directory.isEmpty())
        QSKIP("WORMDRIVE_PICTURE_DIR not set");
    QVERIFY(QDir().mkpath(directory));
    const QString name = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png");
    QVERIFY(picture().save(QDir(directory).filePath(name)));
}

QTEST_MAIN(tst_ReferencePicture)
#include "tst_ReferencePicture.moc"
