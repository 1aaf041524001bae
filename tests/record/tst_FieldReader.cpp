/*
 * Checks ReadFieldValue, which stores typed text into a float field or returns a message. Only the
 * exact text "0" is refused: it returns an exclamation message and leaves the field as it was.
 * Every other row returns no message and overwrites the field's 7.25 with the parsed value,
 * including other spellings of zero, empty text and a lone point.
 */
#include "record/FieldReader.h"
#include "tests/CoreCheck.h"

class tst_FieldReader : public QObject {
    Q_OBJECT

private slots:
    void lonelyZeroRefused_data();
    void lonelyZeroRefused();
    void valueStored_data();
    void valueStored();
};

void tst_FieldReader::lonelyZeroRefused_data() {
    QTest::addColumn<float>("before");

    QTest::newRow("field holding a ratio") << 10.0f;
    // A field still at zero is refused all the same, so the refusal depends on the text and not on
    // the field.
    QTest::newRow("field never written") << 0.0f;
}

void tst_FieldReader::lonelyZeroRefused() {
    QFETCH(float, before);
    float field = before;
    const std::optional<Message> message = ReadFieldValue("0", field);
    QVERIFY(message);
    QCOMPARE(*message, (Message{MessageStyle::Exclamation, "无效的参数！"}));
    COMPARE_SINGLE(field, before);
}

void tst_FieldReader::valueStored_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");

    QTest::newRow("double zero") << "00" << 0.0f;
    QTest::newRow("zero and point") << "0." << 0.0f;
    QTest::newRow("zero point zero") << "0.0" << 0.0f;
    QTest::newRow("lone point") << "." << 0.0f;
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("point five") << ".5" << 0.5f;
    QTest::newRow("ten") << "10" << 10.0f;
    QTest::newRow("power") << "5.5" << 5.5f;
    // The leading blank makes the text differ from "0", so it is stored as zero with no message.
    QTest::newRow("zero after a blank") << " 0" << 0.0f;
}

void tst_FieldReader::valueStored() {
    QFETCH(QString, text);
    QFETCH(float, expected);
    float field = 7.25f;
    QCOMPARE(ReadFieldValue(text.toStdString(), field), std::nullopt);
    COMPARE_SINGLE(field, expected);
}

QTEST_APPLESS_MAIN(tst_FieldReader)
#include "tst_FieldReader.moc"
