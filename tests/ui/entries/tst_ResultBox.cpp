// Result boxes are disabled entries: their text must read on every
// background a result box shows.

#include "WindowProbe.h"
#include "entries/ResultBox.h"
#include "entries/WindowLook.h"
#include "steps/StepWindow.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cmath>

// Needed so the ResultState column can be declared and fetched in the data-driven test.
Q_DECLARE_METATYPE(ResultState)

namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        value /= 255;
        // Turns an sRGB channel from 0..255 into linear 0..1; values up to 0.03928 lie on the
        // straight part of the curve.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestResultBox : public QObject {
    Q_OBJECT

private slots:
    // Application colours are set once, before any test runs, so every palette read below derives
    // from them.
    void initTestCase() { applyApplicationColours(); }

    void disabledTextReadsOnEveryBackground_data() {
        QTest::addColumn<ResultState>("state");
        QTest::newRow("current: window background") << ResultState::Current;
        QTest::newRow("none: button face") << ResultState::None;
        QTest::newRow("refused: scroll-bar colour") << ResultState::Refused;
    }
    void disabledTextReadsOnEveryBackground() {
        QFETCH(ResultState, state);
        QWidget window;
        window.resize(200, 60);
        auto* box = new QLineEdit(QStringLiteral("88.88"), &window);
        box->setGeometry(10, 10, 100, 21);
        applyWindowFonts(&window);
        prepareWindow(&window);
        box->setEnabled(false);
        // The state picks the background; both colours are then read from the Disabled group, the
        // one a disabled box draws with.
        setResultState(box, state);

        const QColor base = box->palette().color(QPalette::Disabled, QPalette::Base);
        const QColor text = box->palette().color(QPalette::Disabled, QPalette::Text);
        // 4.5 : 1 is the least contrast the test accepts, both for the palette pair here and for
        // the drawn pixels below.
        QVERIFY2(contrast(text, base) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3 : 1")
                                .arg(text.name(), base.name())
                                .arg(contrast(text, base), 0, 'f', 2)));

        // As drawn: the darkest pixel of the digits against the box's background.
        const QImage image = box->grab().toImage();
        QColor darkest = Qt::white;
        // Three pixels are skipped on each side to keep the box's frame out of the search, so only
        // the digits and background are measured.
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (luminance(pixel) < luminance(darkest)) {
                    darkest = pixel;
                }
            }
        }
        // The pixel four in from the right edge at mid-height must be the palette's Base, showing
        // that this is the colour actually painted behind the digits.
        QCOMPARE(image.pixelColor(image.width() - 4, image.height() / 2), base);
        QVERIFY2(contrast(darkest, base) >= 4.5,
                 qPrintable(QStringLiteral("drawn %1 on %2").arg(darkest.name(), base.name())));
        QVERIFY(!box->isEnabled());
    }
};

QTEST_MAIN(TestResultBox)
#include "tst_ResultBox.moc"
