// [σH] and ZE in step 3: the range check of [σH] on the way into ZE, ZE emptied or with [σH] 0,
// their "查表" buttons, and the candidate table closing when [σH] changes.

#include "Formm3qFixture.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
const QString kOutOfRange = QStringLiteral("蜗轮许用接触应力[σH]取值不在规定范围内！");
} // namespace

class TestFormm3qSigmaHZE : public QObject, private Formm3qFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void rejectedSigmaHClosesZeUntilSigmaHChanges();
    void zeroDivisorIsRefusedWithoutAMinimum();
    void emptiedZeShowsZero();
    void lookUpSigmaHTypesTheLowerEnd();
    void lookUpZEShowsTheRequiredMinimum();
    void lookUpZEChecksSigmaHFirst();
    void lookUpZEActsOnlyAfterTheCheckPassedWhileABoxIsShown_data();
    void lookUpZEActsOnlyAfterTheCheckPassedWhileABoxIsShown();
    void candidateTableClosesWhenSigmaHChanges();
    void zeTypedAfterAFocusFromAnotherWindowChecksSigmaH();
    void refusedLookUpsLeaveTheEntries();
    void lookUpButtonsLook_data();
    void lookUpButtonsLook();
};

void TestFormm3qSigmaHZE::rejectedSigmaHClosesZeUntilSigmaHChanges() {
    QTest::keyClicks(entry("TextσH"), "140");
    focusZEByTab();
    QTest::keyClicks(entry("TextZE"), "160");
    QVERIFY(isWhite(entry("Textm3q1")));

    // 152 is above the range of the tin bronze.
    entry("TextσH")->selectAll();
    QTest::keyClicks(entry("TextσH"), "152");
    interaction.expectMessage(MessageStyle::Exclamation, kOutOfRange);
    focusZEByTab();
    QCOMPARE(record.sigmaH, 152.0f);
    QCOMPARE(QApplication::focusWidget(), entry("TextσH"));
    QCOMPARE(entry("TextσH")->selectedText(), QStringLiteral("152"));
    QVERIFY(!entry("TextZE")->isEnabled());
    QVERIFY(!isWhite(entry("TextZE")));
    QVERIFY(!isWhite(entry("Textm3q1")));
    // The minimum of the former [σH] went with it; the worm entries, once
    // opened, stay open.
    QVERIFY(entry("Textm3q1")->text().isEmpty());
    QVERIFY(entry("Textm")->isEnabled());
    // The box is shown once: nothing loops back into the check.
    settle();
    QCOMPARE(interaction.calls.size(), 1);

    // Tab from [σH] now skips the closed ZE entry: no check, no box.
    focusZEByTab();
    QCOMPARE(interaction.calls.size(), 1);

    // A new value still outside the range: ZE opens, entering it refuses again.
    entry("TextσH")->selectAll();
    QTest::keyClicks(entry("TextσH"), "125");
    QVERIFY(entry("TextZE")->isEnabled());
    interaction.expectMessage(MessageStyle::Exclamation, kOutOfRange);
    focusZEByTab();
    QVERIFY(!entry("TextZE")->isEnabled());

    // Inside the range: ZE is reached without a box.
    entry("TextσH")->selectAll();
    QTest::keyClicks(entry("TextσH"), "126");
    focusZEByTab();
    QCOMPARE(QApplication::focusWidget(), entry("TextZE"));
    QVERIFY(entry("TextZE")->isEnabled());
    QCOMPARE(record.sigmaH, 126.0f);
}

void TestFormm3qSigmaHZE::zeroDivisorIsRefusedWithoutAMinimum() {
    navigator.choices.wheelMaterialIndex = 0; // no material: any [σH] passes, 0 too
    QTest::keyClicks(entry("TextσH"), "1");
    QTest::keyClick(entry("TextσH"), Qt::Key_Backspace);
    focusZEByTab();
    QCOMPARE(QApplication::focusWidget(), entry("TextZE"));
    QCOMPARE(record.sigmaH, 0.0f);

    interaction.expectMessage(MessageStyle::Exclamation,
                              QStringLiteral("蜗轮许用接触应力[σH]为0，无法计算m³q！"));
    QTest::keyClicks(entry("TextZE"), "1");
    QCOMPARE(entry("Textm3q1")->text(), QString());
    QVERIFY(!isWhite(entry("Textm3q1")));
    QVERIFY(!entry("Textm3q")->isEnabled());
    QCOMPARE(record.ZE, 0.0f);
    QCOMPARE(record.m3qMin, 0.0f);
}

// Emptied, ZE withdraws the minimum: no minimum of 0 that any worm row passes.
void TestFormm3qSigmaHZE::emptiedZeShowsZero() {
    QTest::keyClicks(entry("TextσH"), "140");
    focusZEByTab();
    QTest::keyClicks(entry("TextZE"), "16");
    QTest::keyClicks(entry("Textm"), "8");
    QVERIFY(window->showButton()->isEnabled());
    QTest::keyClick(entry("TextZE"), Qt::Key_Backspace);
    QTest::keyClick(entry("TextZE"), Qt::Key_Backspace);
    QVERIFY(entry("Textm3q1")->text().isEmpty());
    QVERIFY(!isWhite(entry("Textm3q1")));
    QVERIFY(!window->showButton()->isEnabled());
    QTest::keyClicks(entry("TextZE"), "160");
    QCOMPARE(entry("Textm3q1")->text(), QStringLiteral("4897.72"));
    QVERIFY(window->showButton()->isEnabled());
}

// "查表" of [σH] types the lower end of the tin-bronze range, as if typed: ZE opens.
void TestFormm3qSigmaHZE::lookUpSigmaHTypesTheLowerEnd() {
    QVERIFY(lookUp("cmdChaBiaoσH")->isEnabled());
    QVERIFY(!lookUp("cmdChaBiaoZE")->isEnabled());
    press(lookUp("cmdChaBiaoσH"));
    QCOMPARE(entry("TextσH")->text(), QStringLiteral("126"));
    QVERIFY(entry("TextZE")->isEnabled());
    QVERIFY(lookUp("cmdChaBiaoZE")->isEnabled());
    QVERIFY(!window->nextButton()->isEnabled());
}

// "查表" of ZE enters ZE (the [σH] check passes), types 160 and the window
// shows the required minimum and opens the four entries, as for typing.
void TestFormm3qSigmaHZE::lookUpZEShowsTheRequiredMinimum() {
    QTest::keyClicks(entry("TextσH"), "140");
    press(lookUp("cmdChaBiaoZE"));
    settle();
    QCOMPARE(entry("TextZE")->text(), QStringLiteral("160"));
    QCOMPARE(record.ZE, 160.0f);
    QCOMPARE(entry("Textm3q1")->text(), QStringLiteral("4897.72"));
    QVERIFY(isWhite(entry("Textm3q1")));
    QVERIFY(entry("Textm")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), entry("TextZE"));
}

// With [σH] outside the range, entering ZE refuses [σH] as it does for the
// engineer's click: the box, the focus back on [σH], ZE closed and not typed.
void TestFormm3qSigmaHZE::lookUpZEChecksSigmaHFirst() {
    QTest::keyClicks(entry("TextσH"), "152");
    interaction.expectMessage(MessageStyle::Exclamation, kOutOfRange);
    press(lookUp("cmdChaBiaoZE"));
    settle();
    QVERIFY(entry("TextZE")->text().isEmpty());
    QVERIFY(!entry("TextZE")->isEnabled());
    QVERIFY(!lookUp("cmdChaBiaoZE")->isEnabled());
    QVERIFY(entry("Textm3q1")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), entry("TextσH"));
}

// A real box runs the event loop while it is shown: nothing the look-up
// queued may type into ZE behind it, and with [σH] empty a single box says why.
void TestFormm3qSigmaHZE::lookUpZEActsOnlyAfterTheCheckPassedWhileABoxIsShown_data() {
    QTest::addColumn<QString>("sigmaH");
    QTest::newRow("above the range") << "200";
    QTest::newRow("empty") << "";
}

void TestFormm3qSigmaHZE::lookUpZEActsOnlyAfterTheCheckPassedWhileABoxIsShown() {
    QFETCH(QString, sigmaH);
    interaction.modalMilliseconds = 60;
    QTest::keyClicks(entry("TextσH"), "1");
    QTest::keyClick(entry("TextσH"), Qt::Key_Backspace);
    QTest::keyClicks(entry("TextσH"), sigmaH);
    interaction.expectMessage(MessageStyle::Exclamation, kOutOfRange);
    QTest::mouseClick(lookUp("cmdChaBiaoZE"), Qt::LeftButton);
    QTest::qWait(200);
    QCOMPARE(interaction.calls.size(), 1);
    QVERIFY(entry("TextZE")->text().isEmpty());
    QVERIFY(entry("Textm3q1")->text().isEmpty());
    QVERIFY(!entry("Textm")->isEnabled());
    QVERIFY(!lookUp("cmdCandidates")->isEnabled());
    QVERIFY(!session->checks.passed("sigmaH"));
    QCOMPARE(QApplication::focusWidget(), entry("TextσH"));
}

// The table shows rows for the [σH] checked: another [σH] closes it, and a
// row cannot carry the former one into the list.
void TestFormm3qSigmaHZE::candidateTableClosesWhenSigmaHChanges() {
    QTest::keyClicks(entry("TextσH"), "126");
    focusZEByTab();
    QTest::keyClicks(entry("TextZE"), "160");
    QTest::mouseClick(lookUp("cmdCandidates"), Qt::LeftButton);
    QVERIFY(window->candidateDialog());
    entry("TextσH")->setFocus();
    entry("TextσH")->selectAll();
    QTest::keyClicks(entry("TextσH"), "151");
    QVERIFY(!window->candidateDialog());
    QVERIFY(entry("Textm3q1")->text().isEmpty());
    QVERIFY(!window->showButton()->isEnabled());
}

// Focus that came into ZE from another window ran no check on entering:
// typing in ZE checks [σH] before any minimum is computed with it.
void TestFormm3qSigmaHZE::zeTypedAfterAFocusFromAnotherWindowChecksSigmaH() {
    QTest::keyClicks(entry("TextσH"), "140");
    focusZEByTab();
    QTest::keyClicks(entry("TextZE"), "160");
    entry("TextσH")->setFocus();
    entry("TextσH")->selectAll();
    QTest::keyClicks(entry("TextσH"), "200");
    // The focus comes back from another window straight into ZE.
    QLineEdit other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    entry("TextZE")->setFocus();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    settle();
    QCOMPARE(QApplication::focusWidget(), entry("TextZE"));
    QVERIFY(interaction.calls.isEmpty());
    interaction.expectMessage(MessageStyle::Exclamation, kOutOfRange);
    QTest::keyClicks(entry("TextZE"), "5");
    QVERIFY(interaction.verifyDone().isEmpty());
    QVERIFY(entry("Textm3q1")->text().isEmpty());
    QCOMPARE(record.sigmaH, 200.0f);
    QVERIFY(!window->showButton()->isEnabled());
}

void TestFormm3qSigmaHZE::refusedLookUpsLeaveTheEntries() {
    navigator.choices.wheelMaterialIndex = 0; // the list heading
    QTest::keyClicks(entry("TextσH"), "140");
    interaction.expectMessage(MessageStyle::Exclamation,
                              QStringLiteral("未选择蜗轮材料，无法确定蜗轮许用接触应力[σH]。"));
    press(lookUp("cmdChaBiaoσH"));
    settle();
    QCOMPARE(entry("TextσH")->text(), QStringLiteral("140"));
    QCOMPARE(QApplication::focusWidget(), entry("TextσH"));
    QCOMPARE(entry("TextσH")->selectedText(), QStringLiteral("140"));
    interaction.expectMessage(MessageStyle::Exclamation,
                              QStringLiteral("未选择蜗轮材料，无法从弹性系数ZE表查取ZE。"));
    press(lookUp("cmdChaBiaoZE"));
    QVERIFY(entry("TextZE")->text().isEmpty());
    QVERIFY(entry("Textm3q1")->text().isEmpty());
}

// The window's button face and height, a tooltip naming the table, over no
// other control.
void TestFormm3qSigmaHZE::lookUpButtonsLook_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("table");
    QTest::newRow("[σH]") << "cmdChaBiaoσH"
                          << "[σH]";
    QTest::newRow("ZE") << "cmdChaBiaoZE"
                        << "弹性系数ZE表";
}

void TestFormm3qSigmaHZE::lookUpButtonsLook() {
    QFETCH(QString, name);
    QFETCH(QString, table);
    QPushButton* button = namedChild<QPushButton>(window.get(), name);
    QCOMPARE(button->text(), QStringLiteral("查表"));
    QCOMPARE(button->font(), window->showButton()->font());
    QCOMPARE(button->height(), 23);
    QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 8);
    QVERIFY2(button->toolTip().contains(table), qPrintable(button->toolTip()));
    QCOMPARE(overlappedControl(button), QString());
    // Wholly inside a frame's border, or beside its title above the border
    // (drawn below the title), or outside the frame; and clear of the list.
    const QRect place = button->geometry();
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (frame->parentWidget() != button->parentWidget() ||
            !frame->geometry().intersects(place)) {
            continue;
        }
        const QRect inside = frame->contentsRect().translated(frame->pos());
        const int borderTop = frame->y() + QFontMetrics(frame->font()).height();
        QVERIFY2(inside.contains(place) || place.bottom() < borderTop,
                 qPrintable(
                     QStringLiteral("%1 crosses the border of %2").arg(name, frame->objectName())));
    }
    const QWidget* list = child<QPlainTextEdit>("Textbiao3");
    QVERIFY2(list->x() - (place.x() + place.width()) >= 8 || place.y() > list->y() + list->height(),
             qPrintable(QStringLiteral("%1 close to the list").arg(name)));
}

QTEST_MAIN(TestFormm3qSigmaHZE)
#include "tst_Formm3qSigmaHZE.moc"
