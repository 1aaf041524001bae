// The first paint of a window with group boxes reads the style's frame
// picture without an image plug-in: read ahead as PNG, it is found in the
// pixmap cache, where Qt would otherwise open every plug-in installed (and
// the SVG library with one of them) only to ask each whether it reads PNG.
#include "entries/StyleImages.h"

#include <QFile>
#include <QGroupBox>
#include <QTest>
#include <QWidget>

namespace {
// The image plug-ins this process has mapped.
QStringList mappedImagePlugIns() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no /proc/self/maps)")};
    }
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLatin1(line.mid(line.lastIndexOf(' ') + 1));
        if (path.contains(QLatin1String("imageformats/")) && !found.contains(path)) {
            found << path;
        }
    }
    return found;
}
} // namespace

class TestStyleImages : public QObject {
    Q_OBJECT

private slots:
    void groupBoxesPaintWithoutImagePlugIns() {
        QVERIFY(mappedImagePlugIns().isEmpty());
        readStyleImagesAhead();
        QWidget window;
        window.resize(300, 200);
        auto* frame = new QGroupBox(QStringLiteral("传动类型"), &window);
        frame->setGeometry(10, 10, 200, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        QCOMPARE(mappedImagePlugIns(), QStringList());
    }
};

QTEST_MAIN(TestStyleImages)
#include "tst_StyleImages.moc"
