/*
 * Composes the part drawings of one closed drive and checks their texts. The Chinese output must
 * match a stored dump byte for byte. The English output must contain no Han characters and must
 * include a set of expected labels. In both languages every text must lie inside the frame, and
 * only frame-layer texts may sit on the title block. cleanup() removes the English texts after
 * each test, so every test starts from the Chinese ones unless it installs English itself.
 */
#include "InterfaceLanguage.h"
#include "ShownText.h"
#include "drawing/PartDrawings.h"
#include "drawing/SheetFrame.h"
#include "report/DrawingFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cmath>

// The texts of the part drawings in both languages: the Chinese sheets as
// they have always been, the English ones with no Chinese left, every text
// within the frame and the texts of the views off the title block.

namespace {

// The same drive as the geometry tests' closed drive, marked Complete, with the wheel, worm and
// hardness texts taken as given.
DesignResult closedDrive(const char* wheelMaterial, const char* wormMaterial,
                         const char* hardness) {
    DesignRecord r;
    r.m = 8;
    r.d1 = 80;
    r.z1 = 2;
    r.z2 = 40;
    r.P1 = 5.5f;
    r.n1 = 1440;
    r.n2 = 72;
    r.eta = 0.855f;
    r.v2 = 1.21f;
    r.wormHardness = hardness;
    DesignResult result;
    result.outcome = DesignOutcome::Complete;
    result.record = r;
    result.choices.wheelMaterial = wheelMaterial;
    result.choices.wormMaterial = wormMaterial;
    return result;
}

std::vector<DrawingSheet> sheets(const DesignResult& result) {
    // Always passes nullopt and the same date string, so repeated runs produce identical sheets
    // for the stored dump.
    return ComposePartDrawings(result, std::nullopt, "2026-12-13", shownDrawingText);
}

// Every text of the sheets, one a line: sheet, layer, position, height, text.
QByteArray textDump(const std::vector<DrawingSheet>& all) {
    // One line per text: sheet name, layer as an int, x, y and height to three decimals, and the
    // raw UTF-8 text. Any shift of 0.001 or more changes the dump.
    QByteArray out;
    for (const DrawingSheet& sheet : all) {
        for (const DrawingText& t : sheet.texts) {
            out += QByteArray::fromStdString(sheet.name) + ' ' +
                   QByteArray::number(static_cast<int>(t.layer)) + ' ' +
                   QByteArray::number(t.at.x, 'f', 3) + ' ' + QByteArray::number(t.at.y, 'f', 3) +
                   ' ' + QByteArray::number(t.height, 'f', 3) + ' ' +
                   QByteArray::fromStdString(t.text) + '\n';
        }
    }
    return out;
}

// A text's left and right ends on the sheet.
std::pair<double, double> extent(const DrawingText& t) {
    // Left-aligned text starts at x, centred text half a width before it, and anything else a full
    // width before it. For example, width 20 centred at 100 spans 90 to 110.
    const double width = TextWidth(t.text, t.height);
    const double left = t.align == TextAlign::Left     ? t.at.x
                        : t.align == TextAlign::Centre ? t.at.x - width / 2
                                                       : t.at.x - width;
    return {left, left + width};
}

const QRegularExpression& chinese() {
    // Covers U+3400–U+9FFF. As a function-local static it is compiled once and reused for every
    // text.
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}]"));
    return han;
}

} // namespace

class tst_DrawingTexts : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { removeEnglishTexts(); }

    // The Chinese sheets of the closed drive, text for text and place for
    // place, as they were before their texts became translatable.
    void chineseUnchanged() {
        // WORMDRIVE_TEST_DATA is a build-time macro; the dump must equal the file exactly,
        // including its final newline.
        QFile golden(QStringLiteral(WORMDRIVE_TEST_DATA "/drawing/closed_drive_texts.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QByteArray expected = golden.readAll();
        const QByteArray actual = textDump(sheets(
            closedDrive("CuSn10P1砂型", "40 45 40Cr 40CrNi 42SiMn 表面淬火", "(45～55)HRC")));
        QCOMPARE(actual, expected);
    }

    void materials_data() {
        QTest::addColumn<QString>("wheel");
        QTest::addColumn<QString>("worm");
        QTest::addColumn<QString>("hardness");
        QTest::newRow("tin bronze, hardened steels") << "CuSn10P1砂型"
                                                     << "40 45 40Cr 40CrNi 42SiMn 表面淬火"
                                                     << "(45～55)HRC";
        QTest::newRow("aluminium bronze centrifugal, carburized")
            << "CuAl10Fe3Mn2离心型"
            << "20Cr 20CrMnTi 12CrNi3A表面渗碳淬火"
            << "(56～63)HRC";
        QTest::newRow("chill cast, quenched and tempered") << "CuSn5Pb5Zn5金属型"
                                                           << "45 调质处理"
                                                           << "≤270HBS";
        QTest::newRow("grey iron") << "HT150砂型"
                                   << "45 调质处理"
                                   << "≤270HBS";
    }

    // In English: no Chinese left, the English texts in their places.
    void englishTexts() {
        QFETCH(QString, wheel);
        QFETCH(QString, worm);
        QFETCH(QString, hardness);
        // installEnglishTexts works on the running QCoreApplication, which QTEST_GUILESS_MAIN
        // provides.
        QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
        const std::vector<DrawingSheet> all = sheets(closedDrive(
            wheel.toUtf8().constData(), worm.toUtf8().constData(), hardness.toUtf8().constData()));
        QStringList texts;
        for (const DrawingSheet& sheet : all) {
            for (const DrawingText& t : sheet.texts) {
                const QString text = QString::fromStdString(t.text);
                QVERIFY2(!text.contains(chinese()), qPrintable(text));
                texts << text;
            }
        }
        for (const char* expected :
             {"Technical requirements", "Wheel", "Worm", "Mating worm", "Mating wheel",
              "Lead angle", "Right", "Sheet 1", "Scale", "WD-01", "Worm drive design"}) {
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        }
        // The sheet order is fixed, with the wheel first.
        QCOMPARE(QString::fromStdString(all[0].name), QStringLiteral("Wheel"));
        QVERIFY2(texts.contains(QStringLiteral("4. Accuracy grade 8 (GB/T 10089).")),
                 qPrintable(texts.join(u'|')));
    }
    // Reuses the four material rows so both tests cover the same combinations.
    void englishTexts_data() { materials_data(); }

    // Every text within the frame, in either language, and the texts of the
    // views, tables and requirements off the title block.
    void textsStayInTheFrame_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("wheel");
        QTest::addColumn<QString>("worm");
        // Every material pair is run in both languages; addRow builds each row name from the
        // format string.
        for (const bool english : {false, true}) {
            const char* language = english ? "English" : "Chinese";
            QTest::addRow("%s, tin bronze, hardened", language)
                << english << "CuSn10P1砂型"
                << "40 45 40Cr 40CrNi 42SiMn 表面淬火";
            QTest::addRow("%s, aluminium bronze, carburized", language)
                << english << "CuAl10Fe3Mn2离心型"
                << "20Cr 20CrMnTi 12CrNi3A表面渗碳淬火";
        }
    }
    void textsStayInTheFrame() {
        QFETCH(bool, english);
        QFETCH(QString, wheel);
        QFETCH(QString, worm);
        // The Chinese rows rely on cleanup() having removed any English texts left by an earlier
        // row.
        if (english) {
            QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
        }
        for (const DrawingSheet& sheet : sheets(closedDrive(
                 wheel.toUtf8().constData(), worm.toUtf8().constData(), "(56～63)HRC"))) {
            for (const DrawingText& t : sheet.texts) {
                // Horizontal bounds come from the width and alignment. Vertically the text runs
                // from at.y up to at.y + height.
                const auto [left, right] = extent(t);
                const QString what = QString::fromStdString(t.text);
                QVERIFY2(left >= kFrameLeft && right <= kFrameRight && t.at.y >= kFrameBottom &&
                             t.at.y + t.height <= kFrameTop,
                         qPrintable(what + QStringLiteral(" leaves the frame")));
                // The title block occupies the bottom-right corner. A text counts as on it when
                // its right end reaches into that width and its base lies below the block's top.
                const bool onTitleBlock = right > kFrameRight - kTitleBlockWidth &&
                                          t.at.y < kFrameBottom + kTitleBlockHeight;
                QVERIFY2(t.layer == DrawingLayer::Frame || !onTitleBlock,
                         qPrintable(what + QStringLiteral(" lands on the title block")));
                // Frame-layer texts must be at least 1.8 high.
                if (t.layer == DrawingLayer::Frame) {
                    QVERIFY2(t.height >= 1.8, qPrintable(what + QStringLiteral(" too small")));
                }
            }
        }
    }
};

// Unlike the other files, this main() creates a QCoreApplication, because installEnglishTexts
// needs one.
QTEST_GUILESS_MAIN(tst_DrawingTexts)
#include "tst_DrawingTexts.moc"
