// The "查表" of ρ′ in step 4: open with the entry after the material check, typing the angle
// interpolated for Vs, refused beyond the table or without a column, and its look.

#include "FormvFixture.h"

#include <QFontMetrics>
#include <QtTest>

class TestFormvRhoLookUp : public QObject, private FormvFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void lookUpRhoOpensWithTheEntry();
    void lookUpRhoTypesTheInterpolatedAngle();
    void refusedRhoLeavesTheEntry();
    void lookUpRhoLooksLikeTheSmallButtons();
};

// "查表" of ρ′ opens and closes with the ρ′ entry: after the material check.
void TestFormvRhoLookUp::lookUpRhoOpensWithTheEntry() {
    QVERIFY(!button("cmdChaBiaoρ1")->isEnabled());
    verify();
    QVERIFY(button("cmdChaBiaoρ1")->isEnabled());
}

// Vs 6.17 on tin bronze and a hardened worm: rows 5.0 (1°16′) and 8.0 (1°02′)
// give 1.176; the window computes η1 as for typing.
void TestFormvRhoLookUp::lookUpRhoTypesTheInterpolatedAngle() {
    verify();
    click(button("cmdChaBiaoρ1"));
    settle();
    QCOMPARE(entry("Textρ1")->text(), QStringLiteral("1.176"));
    QCOMPARE(record.rho, 1.176f);
    QCOMPARE(entry("Textη1")->text(), QStringLiteral("0.9"));
    QVERIFY(button("cmdη")->isEnabled());
    QVERIFY(!window->showButton()->isEnabled());
}

void TestFormvRhoLookUp::refusedRhoLeavesTheEntry() {
    verify();
    QTest::keyClicks(entry("Textρ1"), "1.5");
    record.vs = 25.3f;
    interaction.expectMessage(
        MessageStyle::Exclamation,
        QStringLiteral(
            "滑动速度Vs=25.3m/s超出当量摩擦角ρ′表的范围（0.25～24m/s），请自行选取ρ′。"));
    click(button("cmdChaBiaoρ1"));
    settle();
    QCOMPARE(entry("Textρ1")->text(), QStringLiteral("1.5"));
    QCOMPARE(record.rho, 1.5f);
    // A worm below 45HRC on an aluminium-iron bronze: the table has no column.
    navigator.choices.wheelMaterialIndex = 6;
    navigator.choices.wormMaterialIndex = 3;
    record.vs = 2;
    interaction.expectMessage(
        MessageStyle::Exclamation,
        QStringLiteral("当量摩擦角ρ′表中没有无锡青铜蜗轮配硬度<45HRC蜗杆的数值，"
                       "请自行选取ρ′。"));
    click(button("cmdChaBiaoρ1"));
    settle();
    QCOMPARE(entry("Textρ1")->text(), QStringLiteral("1.5"));
    // The message asks the engineer to choose ρ′: the focus is in the entry.
    QCOMPARE(window->focusWidget(), entry("Textρ1"));
    QCOMPARE(entry("Textρ1")->selectedText(), QStringLiteral("1.5"));
}

void TestFormvRhoLookUp::lookUpRhoLooksLikeTheSmallButtons() {
    QPushButton* lookUp = button("cmdChaBiaoρ1");
    QCOMPARE(lookUp->text(), QStringLiteral("查表"));
    QCOMPARE(lookUp->font(), button("cmdcha")->font());
    QCOMPARE(lookUp->height(), button("cmdcha")->height());
    QVERIFY(lookUp->width() >= lookUp->fontMetrics().horizontalAdvance(lookUp->text()) + 8);
    QVERIFY(lookUp->toolTip().contains(QStringLiteral("当量摩擦角ρ′表")));
    QCOMPARE(overlappedControl(lookUp), QString());
}

QTEST_MAIN(TestFormvRhoLookUp)
#include "tst_FormvRhoLookUp.moc"
