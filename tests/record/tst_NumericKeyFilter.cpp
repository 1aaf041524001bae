/*
 * Checks FilterNumericKey, which decides whether a key code typed into a field holding the given
 * text is accepted. Digits are always accepted. A point (46) is accepted only when the text
 * already holds a digit and no point. Backspace (8 and 127) is always accepted. Everything else is
 * refused, including signs, letters, blanks, comma, the copy, cut and paste control codes, return
 * and tab.
 */
#include "record/NumericKeyFilter.h"
#include "tests/CoreCheck.h"

// Registers KeyVerdict as a metatype so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(KeyVerdict)

class tst_NumericKeyFilter : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
};

void tst_NumericKeyFilter::decision_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<KeyVerdict>("expected");

    const auto accept = KeyVerdict::Accept;
    const auto refuse = KeyVerdict::Refuse;

    QTest::newRow("digit into empty") << "" << int('5') << accept;
    QTest::newRow("zero digit") << "12" << int('0') << accept;
    QTest::newRow("nine digit") << "1.5" << int('9') << accept;
    // A point needs a digit before it, so it is refused in empty text.
    QTest::newRow("point into empty") << "" << 46 << refuse;
    QTest::newRow("point after digits") << "12" << 46 << accept;
    QTest::newRow("point after zero") << "0" << 46 << accept;
    QTest::newRow("second point") << "1.5" << 46 << refuse;
    // A trailing point already counts as the one point.
    QTest::newRow("point after a trailing point") << "5." << 46 << refuse;
    QTest::newRow("point into a lone point") << "." << 46 << refuse;
    QTest::newRow("backspace") << "12" << 8 << accept;
    QTest::newRow("backspace into empty") << "" << 8 << accept;
    QTest::newRow("control backspace") << "1.5" << 127 << accept;
    QTest::newRow("letter") << "12" << int('a') << refuse;
    QTest::newRow("capital letter") << "" << int('E') << refuse;
    QTest::newRow("blank") << "12" << int(' ') << refuse;
    QTest::newRow("minus") << "" << int('-') << refuse;
    QTest::newRow("plus") << "1" << int('+') << refuse;
    QTest::newRow("comma") << "1" << int(',') << refuse;
    // The slash and the colon lie just below and just above the digits, and both are refused.
    QTest::newRow("slash below the digits") << "1" << int('/') << refuse;
    QTest::newRow("colon above the digits") << "1" << int(':') << refuse;
    QTest::newRow("control V") << "1" << 22 << refuse;
    QTest::newRow("control X") << "1" << 24 << refuse;
    QTest::newRow("control C") << "1" << 3 << refuse;
    QTest::newRow("return") << "1" << 13 << refuse;
    QTest::newRow("tab") << "1" << 9 << refuse;
}

void tst_NumericKeyFilter::decision() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(KeyVerdict, expected);
    QCOMPARE(FilterNumericKey(text.toStdString(), key), expected);
}

QTEST_APPLESS_MAIN(tst_NumericKeyFilter)
#include "tst_NumericKeyFilter.moc"
