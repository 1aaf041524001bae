// The step 1 picture, drawn on a thread of its own while the window is built,
// is the picture drawn in the interface's thread, pixel for pixel, in both
// languages; asked for twice, it is the same picture.
#include "InterfaceLanguage.h"
#include "pictures/ReferencePicture.h"
#include "pictures/SongFont.h"

#include <QCoreApplication>
#include <QTest>

class TestPictureAhead : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        registerSongFontSubstitutes();
        if (systemLanguage() == InterfaceLanguage::English)
            QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
    }

    void drawnAheadAsInTheInterfacesThread() {
        ReferencePicture::drawMaterialsAhead();
        // Asked for again while it is drawn: one drawing.
        ReferencePicture::drawMaterialsAhead();
        const QPixmap shown = ReferencePicture::materials();
        QCOMPARE(shown.size(), QSize(480, 305));
        QCOMPARE(shown.toImage(), ReferencePicture::drawnMaterials());
        QCOMPARE(ReferencePicture::materials().cacheKey(), shown.cacheKey());
    }
};

QTEST_MAIN(TestPictureAhead)
#include "tst_PictureAhead.moc"
