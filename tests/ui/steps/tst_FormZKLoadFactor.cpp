// Step 2's load factor: KA checked once on leaving it, whether for another entry, an efficiency
// box or a button, and a rejected or emptied Kv or Kβ withdrawing K and what was shown with it.

#include "FormZKFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestFormZKLoadFactor : public QObject, private FormZKFixture {
    Q_OBJECT

private:
    // z1, the torque and the list, after K: "下一步" opens.
    void showParametersWithTorque() {
        QTest::keyClick(entry("Textz1"), '1');
        button("cmdT2")->click();
        button("cmdCan")->click();
        QVERIFY(button("cmdNext")->isEnabled());
    }
    void computeLoadFactor() {
        QTest::keyClicks(entry("TextKA"), "1.25");
        QTest::keyClicks(entry("TextKv"), "1.15");
        QTest::keyClicks(entry("TextKβ"), "1.1");
        button("cmdK")->click();
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void leavingApplicationFactorIsCheckedOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("below") << "0.79" << true;
        QTest::newRow("above") << "2.26" << true;
        QTest::newRow("lowest") << "0.8" << false;
        QTest::newRow("highest") << "2.25" << false;
    }
    void leavingApplicationFactorIsCheckedOnce() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        showActive();
        computeLoadFactor();
        showParametersWithTorque();
        retype("TextKA", typed);
        if (refused) {
            interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        }
        QTest::keyClick(entry("TextKA"), Qt::Key_Tab);
        QTest::qWait(50);
        QCOMPARE(interaction.calls.size(), refused ? 1 : 0);
        // Another KA withdraws the K computed with the former one, accepted or not.
        QVERIFY(!button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
        QVERIFY(entry("TextK")->text().isEmpty());
        QCOMPARE(background(entry("TextK")), buttonFace(window.get()));
        if (refused) {
            QTRY_COMPARE(QApplication::focusWidget(), entry("TextKA"));
            QCOMPARE(entry("TextKA")->selectedText(), typed);
        } else {
            QCOMPARE(QApplication::focusWidget(), entry("TextKv"));
        }
    }

    // Leaving KA for an efficiency box runs both: the check of KA, and the
    // selection of the box entered only when KA was accepted.
    void leavingApplicationFactorForAnEfficiencyBoxIsChecked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("accepted") << "1.25" << false;
    }
    void leavingApplicationFactorForAnEfficiencyBoxIsChecked() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        showActive();
        retype("TextKA", typed);
        if (refused) {
            interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        }
        QTest::mouseClick(entry("Textη2d"), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(interaction.calls.size(), refused ? 1 : 0);
        QLineEdit* focus = refused ? entry("TextKA") : entry("Textη2d");
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(focus->selectedText(), focus->text());
    }

    // "结束" pressed while KA is refused is not done: the box comes, the
    // focus goes back to KA.
    void aClickLeavingARefusedApplicationFactorIsNotDone() {
        showActive();
        retype("TextKA", "3");
        interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        QTest::mouseClick(button("cmdEnd"), Qt::LeftButton);
        QTRY_COMPARE(interaction.calls.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), entry("TextKA"));
        QVERIFY(navigator.moves.isEmpty());
    }

    void rejectedDynamicFactorDropsTheLoadFactor() {
        showActive();
        computeLoadFactor();
        showParametersWithTorque();
        // A first zero is rejected at once; the focus goes back to Kv.
        interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        retype("TextKv", "0");
        QTRY_COMPARE(QApplication::focusWidget(), entry("TextKv"));
        QCOMPARE(entry("TextKv")->selectedText(), QStringLiteral("0"));
        QCOMPARE(record.Kv, 0.0f);
        QVERIFY(!button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
        QCOMPARE(background(entry("TextK")), buttonFace(window.get()));
        // "载荷系数K" stays, but computes nothing with the rejected value: it
        // refuses it again and puts the focus into it.
        QVERIFY(button("cmdK")->isEnabled());
        button("cmdEnd")->setFocus();
        interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        button("cmdK")->click();
        QVERIFY(interaction.verifyDone().isEmpty());
        QCOMPARE(QApplication::focusWidget(), entry("TextKv"));
        QVERIFY(entry("TextK")->text().isEmpty());
        QVERIFY(!button("cmdCan")->isEnabled());
        retype("TextKv", "1.1");
        button("cmdK")->click();
        QCOMPARE(entry("TextK")->text(), QStringLiteral("1.5125"));
        QVERIFY(button("cmdCan")->isEnabled());
    }

    void rejectedDistributionFactorTakesTheLoadFactorButtonToo() {
        showActive();
        computeLoadFactor();
        interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        retype("TextKβ", "1.31");
        QCOMPARE(entry("TextKβ")->selectedText(), QStringLiteral("1.31"));
        QCOMPARE(record.Kbeta, 1.31f);
        QVERIFY(!button("cmdK")->isEnabled());
        QVERIFY(!button("cmdCan")->isEnabled());
        QCOMPARE(background(entry("TextK")), buttonFace(window.get()));
        QCOMPARE(QApplication::focusWidget(), entry("TextKβ"));
    }

    void emptyDistributionFactorRefusesTheLoadFactorSilently() {
        showActive();
        computeLoadFactor();
        showParametersWithTorque();
        retype("TextKβ", "");
        QVERIFY(button("cmdK")->isEnabled());
        button("cmdK")->setFocus();
        button("cmdK")->click();
        QVERIFY(entry("TextK")->text().isEmpty());
        QCOMPARE(background(entry("TextK")), buttonFace(window.get()));
        QVERIFY(!button("cmdK")->isEnabled());
        QVERIFY(!button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), entry("TextKβ"));
        QCOMPARE(record.K, 1.58125f); // K keeps its value
    }
};

QTEST_MAIN(TestFormZKLoadFactor)
#include "tst_FormZKLoadFactor.moc"
