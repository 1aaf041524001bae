// ρ′ reads as one symbol in captions, list boxes and print: the prime's ink
// follows the ink of ρ with no more than a pixel or two between them.

#include "entries/PrimeLook.h"
#include "entries/WindowLook.h"
#include "pictures/SongFont.h"
#include "report/TightPrimes.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

namespace {
// The widest run of blank columns between the first and the last dark one.
int widestInnerGap(const QImage& image) {
    QList<bool> inked;
    for (int x = 0; x < image.width(); ++x) {
        bool dark = false;
        for (int y = 0; y < image.height() && !dark; ++y) {
            // A column counts as dark if any of its pixels is darker than gray level 160;
            // antialiased edges lighter than that count as blank.
            dark = qGray(image.pixel(x, y)) < 160;
        }
        inked << dark;
    }
    // Columns before the first dark one and after the last are never walked, so margins around the
    // text never count as a gap.
    const qsizetype first = inked.indexOf(true);
    const qsizetype last = inked.lastIndexOf(true);
    int widest = 0;
    int run = 0;
    for (qsizetype x = first; first >= 0 && x <= last; ++x) {
        // A dark column ends a run and a blank one lengthens it. For columns dark, blank, blank,
        // dark, the runs go 0, 1, 2, 0 and the widest is 2.
        run = inked.at(x) ? 0 : run + 1;
        widest = qMax(widest, run);
    }
    // -1 means no ink or a single dark column; callers reject it through gap >= 0, so a blank
    // picture cannot pass as having no gap.
    return first < 0 || first == last ? -1 : widest;
}

const QString kRhoPrime = QStringLiteral("ρ′");
// The largest blank run, in pixels, allowed between ρ and its prime.
constexpr int kCloseEnough = 2;
} // namespace

class TestPrimeLook : public QObject {
    Q_OBJECT

private slots:
    void caption() {
        QWidget window;
        auto* label = new QLabel(kRhoPrime, &window);
        // Fonts are applied through the parent window; adjustSize then fits the label to that
        // font, so the grab holds the text with little else.
        applyWindowFonts(&window);
        label->adjustSize();
        const int gap = widestInnerGap(label->grab().toImage());
        QVERIFY2(gap >= 0 && gap <= kCloseEnough, qPrintable(QString::number(gap)));
        // The last character of kRhoPrime, the prime, must still be in the label's text after the
        // fonts were applied.
        QVERIFY(label->text().contains(kRhoPrime.back()));
    }

    // A message in Qt's box keeps its lines and blanks.
    void captionKeepsLinesAndBlanks() {
        QLabel label(QStringLiteral("当量摩擦角ρ′须大于0\n  且不大于10°"));
        tightenPrimes(&label);
        QTextDocument shown;
        // Reading the label's text as HTML gives what is displayed; its plain text must keep the
        // line break and both leading blanks.
        shown.setHtml(label.text());
        QCOMPARE(shown.toPlainText(), QStringLiteral("当量摩擦角ρ′须大于0\n  且不大于10°"));
    }

    void listBox() {
        QPlainTextEdit box;
        box.setFont(songFont(10.5, true));
        box.resize(120, 60);
        // With no frame, the grabbed viewport has no border lines that would count as ink.
        box.setFrameShape(QFrame::NoFrame);
        box.setPlainText(kRhoPrime);
        tightenPrimes(&box);
        QCOMPARE(box.toPlainText(), kRhoPrime);
        const int gap = widestInnerGap(box.viewport()->grab().toImage());
        QVERIFY2(gap >= 0 && gap <= kCloseEnough, qPrintable(QString::number(gap)));
    }

    void print_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("ρ′") << kRhoPrime;
        QTest::newRow("minutes") << QStringLiteral("6′");
    }
    void print() {
        QFETCH(QString, text);
        QImage image(120, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(songFont(9));
        drawWithTightPrimes(painter, QPoint(4, 30), text);
        painter.end();
        const int gap = widestInnerGap(image);
        QVERIFY2(gap >= 0 && gap <= kCloseEnough, qPrintable(QString::number(gap)));
    }
};

QTEST_MAIN(TestPrimeLook)
#include "tst_PrimeLook.moc"
