// The step 1 picture, drawn on a thread of its own while the window is built,
// is the picture drawn in the interface's thread, pixel for pixel, in both
// languages; asked for twice, it is the same picture; step 1 shows it from
// its first showing on, whether it was made before the picture was done or
// after.
#include "InterfaceLanguage.h"
#include "ScriptedInteraction.h"
#include "pictures/ReferencePicture.h"
#include "pictures/SongFont.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

class TestPictureAhead : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        registerSongFontSubstitutes();
        if (systemLanguage() == InterfaceLanguage::English)
            QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
    }

    // Started as the application starts: the drawing begun just before the
    // window is made, which takes the picture when it is polished.
    void stepOneShowsThePictureFromItsFirstShowing() {
        ReferencePicture::drawMaterialsAhead();
        ScriptedInteraction interaction;
        Shell shell(interaction);
        shell.start();
        StepWindow* window = shell.window(1);
        QVERIFY(window && window->isVisible());
        const auto* picture = window->findChild<QLabel*>(QStringLiteral("Picture1"));
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().toImage(), ReferencePicture::drawnMaterials());
        QCOMPARE(picture->pixmap().cacheKey(), ReferencePicture::materials().cacheKey());
        VERIFY_INTERACTION_DONE(interaction);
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
