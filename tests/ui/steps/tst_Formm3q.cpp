#include "RecordingNavigator.h"
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "steps/Formm3q.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {
const QString kListOfStep2 = QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\r\n·蜗杆头数Z1=2\r\n");
const QString kStep3Section = QStringLiteral("≡≡≡≡≡≡≡≡≡≡≡≡≡≡\r\n"
                                             "·蜗轮许用接触应力[σH]=140MPa\r\n"
                                             "·弹性系数ZE=160\r\n"
                                             "·蜗杆直径系数q=10\r\n"
                                             "·蜗杆分度圆直径d1=80mm\r\n"
                                             "·蜗杆模数m=8mm\r\n");
const QString kOutOfRange = QStringLiteral("蜗轮许用接触应力[σH]取值不在规定范围内！");
} // namespace

class TestFormm3q : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstArrivalOpensOnlySigmaH();
    void hintReplacesTheCaptionAndNoneKeepsIt();
    void wholeSequenceComposesTheListOnce();
    void rejectedSigmaHClosesZeUntilSigmaHChanges();
    void zeroDivisorIsRefusedWithoutAMinimum();
    void emptiedZeShowsZero();
    void nextIsDisabledByTheseChanges_data();
    void nextIsDisabledByTheseChanges();
    void mAloneEnablesShowParameters();
    void missingWormEntryIsRefusedIntoIt_data();
    void missingWormEntryIsRefusedIntoIt();
    void tabOrderAndLengths();
    void scrollBarMovesThePictureAtOnce();
    void endAsksTheNavigator();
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

private:
    template <typename T> T* child(const char* name) {
        return namedChild<T>(window.get(), QString::fromUtf8(name));
    }
    QLineEdit* entry(const char* name) { return child<QLineEdit>(name); }
    QPushButton* lookUp(const char* name) { return child<QPushButton>(name); }
    bool isWhite(QLineEdit* box) { return closedShowsWhite(box, window.get()); }
    void settle() { QTest::qWait(30); }
    // What the shell does when step 2 is left.
    void arrive(const std::optional<QString>& hint) {
        window->nextButton()->setEnabled(false);
        window->setListText(kListOfStep2);
        window->showHint(hint);
    }
    // From [σH] with Tab over its "查表" into ZE.
    void focusZEByTab() {
        entry("TextσH")->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(entry("TextσH"), Qt::Key_Tab);
        settle();
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>("cmdChaBiaoσH"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    // [σH] 140, ZE 160, q 10, d1 80, m 8 and "显示参数".
    void walkToShownParameters();

    DesignRecord record;
    ScriptedInteraction interaction;
    RecordingNavigator navigator;
    LookedUpEntries lookedUp;
    std::unique_ptr<Session> session;
    std::unique_ptr<Formm3q> window;
};

void TestFormm3q::init() {
    record = {};
    record.z2 = 40;
    record.T2 = 617063.7f;
    record.K = 1.05f;
    record.coefZ1 = 9.26f;
    record.sigmaHLow = 126;
    record.sigmaHHigh = 151;
    interaction.reset();
    navigator = {};
    navigator.choices.wheelMaterialIndex = 1; // a tin bronze
    navigator.lists[2] = kListOfStep2;
    session = std::make_unique<Session>(Session{record, interaction, navigator, lookedUp});
    window = std::make_unique<Formm3q>(*session);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    arrive(std::nullopt);
}

void TestFormm3q::cleanup() {
    window.reset();
    VERIFY_INTERACTION_DONE(interaction);
}

void TestFormm3q::walkToShownParameters() {
    QTest::keyClicks(entry("TextσH"), "140");
    focusZEByTab();
    QTest::keyClicks(entry("TextZE"), "160");
    QTest::keyClicks(entry("Textm3q"), "5120");
    QTest::keyClicks(entry("Textq"), "10");
    QTest::keyClicks(entry("Textd1"), "80");
    QTest::keyClicks(entry("Textm"), "8");
    QTest::mouseClick(window->showButton(), Qt::LeftButton);
}

void TestFormm3q::firstArrivalOpensOnlySigmaH() {
    QVERIFY(entry("TextσH")->isEnabled());
    QVERIFY(isWhite(entry("TextσH")));
    for (const char* name : {"TextZE", "Textm3q1", "Textm3q", "Textq", "Textd1", "Textm"}) {
        QVERIFY2(!entry(name)->isEnabled(), name);
        QVERIFY2(!isWhite(entry(name)), name);
    }
    QVERIFY(!window->showButton()->isEnabled());
    QVERIFY(!window->nextButton()->isEnabled());
    QVERIFY(window->endButton()->isEnabled());
    QCOMPARE(window->listText(), kListOfStep2);
    QCOMPARE(child<QPlainTextEdit>("Textbiao3")->toPlainText(),
             kListOfStep2.trimmed().replace("\r\n", "\n"));

    QTest::keyClicks(entry("TextσH"), "1");
    QVERIFY(entry("TextZE")->isEnabled());
    QVERIFY(isWhite(entry("TextZE")));
    QVERIFY(!entry("Textm3q")->isEnabled());
}

void TestFormm3q::hintReplacesTheCaptionAndNoneKeepsIt() {
    auto* label = child<QLabel>("Label2");
    QCOMPARE(label->text(), QStringLiteral("Label2"));
    const QString hint = QStringLiteral("蜗轮许用接触应力[σH]应该在区间(126～151)MPa");
    arrive(hint);
    QCOMPARE(label->text(), hint);
    QVERIFY(label->width() >= label->sizeHint().width()); // sized to the caption
    arrive(std::nullopt);
    QCOMPARE(label->text(), hint);
}

void TestFormm3q::wholeSequenceComposesTheListOnce() {
    walkToShownParameters();
    QCOMPARE(entry("Textm3q1")->text(), QStringLiteral("4897.72"));
    QVERIFY(isWhite(entry("Textm3q1")));
    QCOMPARE(record.sigmaH, 140.0f);
    QCOMPARE(record.ZE, 160.0f);
    QCOMPARE(record.m3qMin, 4897.72f);
    QCOMPARE(record.q, 10.0f);
    QCOMPARE(record.d1, 80.0f);
    QCOMPARE(record.m, 8.0f);
    QCOMPARE(window->listText(), kListOfStep2 + kStep3Section);
    QVERIFY(window->nextButton()->isEnabled());

    // Shown again: still one step 3 section after the list of step 2.
    QTest::mouseClick(window->showButton(), Qt::LeftButton);
    QCOMPARE(window->listText(), kListOfStep2 + kStep3Section);

    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    QCOMPARE(navigator.moves, QList<QString>{QStringLiteral("next 3")});
}

void TestFormm3q::rejectedSigmaHClosesZeUntilSigmaHChanges() {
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

void TestFormm3q::zeroDivisorIsRefusedWithoutAMinimum() {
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
void TestFormm3q::emptiedZeShowsZero() {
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

void TestFormm3q::nextIsDisabledByTheseChanges_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("showStaysEnabled");
    QTest::newRow("[σH]") << QStringLiteral("TextσH") << false;
    QTest::newRow("ZE") << QStringLiteral("TextZE") << true;
    QTest::newRow("m³q") << QStringLiteral("Textm3q") << true;
    QTest::newRow("q") << QStringLiteral("Textq") << true;
    QTest::newRow("d1") << QStringLiteral("Textd1") << true;
    QTest::newRow("m") << QStringLiteral("Textm") << true;
}

void TestFormm3q::nextIsDisabledByTheseChanges() {
    QFETCH(QString, name);
    QFETCH(bool, showStaysEnabled);
    walkToShownParameters();
    QVERIFY(window->nextButton()->isEnabled());
    auto* changed = window->findChild<QLineEdit*>(name);
    changed->setFocus();
    QTest::keyClick(changed, Qt::Key_End);
    QTest::keyClicks(changed, "1");
    // Every entry the list was computed from withdraws it: "下一步" cannot go
    // on with values the entries no longer hold, and the list is again the one
    // handed on. "显示参数" waits only where the required m³q went too.
    QVERIFY(!window->nextButton()->isEnabled());
    QCOMPARE(window->listText(), navigator.listOf(2));
    QCOMPARE(window->showButton()->isEnabled(), showStaysEnabled);
    QCOMPARE(entry("Textm3q1")->text().isEmpty(), !showStaysEnabled);
}

void TestFormm3q::mAloneEnablesShowParameters() {
    QTest::keyClicks(entry("TextσH"), "140");
    focusZEByTab();
    QTest::keyClicks(entry("TextZE"), "160");
    QVERIFY(!window->showButton()->isEnabled());
    QTest::keyClicks(entry("Textq"), "10");
    QTest::keyClicks(entry("Textd1"), "80");
    QVERIFY(!window->showButton()->isEnabled());
    entry("Textq")->clear();
    entry("Textd1")->clear();
    QTest::keyClicks(entry("Textm"), "8");
    QVERIFY(window->showButton()->isEnabled());
    // Pressed, it asks for the worm entries still missing.
    interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("请输入蜗杆直径系数q。"));
    QTest::mouseClick(window->showButton(), Qt::LeftButton);
    QVERIFY(interaction.verifyDone().isEmpty());
    QCOMPARE(QApplication::focusWidget(), entry("Textq"));
    QVERIFY(!window->nextButton()->isEnabled());
}

void TestFormm3q::missingWormEntryIsRefusedIntoIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("q empty") << "Textq"
                             << ""
                             << "请输入蜗杆直径系数q。";
    QTest::newRow("d1 a point") << "Textd1"
                                << "."
                                << "请输入蜗杆分度圆直径d1。";
    QTest::newRow("m emptied") << "Textm"
                               << ""
                               << "请输入蜗杆模数m。";
    QTest::newRow("m zeros") << "Textm"
                             << "000"
                             << "请输入蜗杆模数m。";
}

// m typed as 8, then Backspace: the way a design once reached step 5 with m 0.
void TestFormm3q::missingWormEntryIsRefusedIntoIt() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, message);
    walkToShownParameters();
    QVERIFY(window->nextButton()->isEnabled());
    const QString list = window->listText();
    window->nextButton()->setEnabled(false);
    QLineEdit* missing = namedChild<QLineEdit>(window.get(), name);
    missing->selectAll();
    QTest::keyClick(missing, Qt::Key_Backspace);
    QTest::keyClicks(missing, text);
    window->endButton()->setFocus();
    interaction.expectMessage(MessageStyle::Exclamation, message);
    QTest::mouseClick(window->showButton(), Qt::LeftButton);
    QVERIFY(interaction.verifyDone().isEmpty());
    QCOMPARE(QApplication::focusWidget(), missing);
    QCOMPARE(missing->selectedText(), missing->text());
    QVERIFY(!window->nextButton()->isEnabled());
    QVERIFY(list.startsWith(navigator.listOf(2)) && list != navigator.listOf(2));
    QCOMPARE(window->listText(), navigator.listOf(2));
    QCOMPARE(record.m, 8.0f);
}

void TestFormm3q::tabOrderAndLengths() {
    const QList<QPair<const char*, int>> lengths = {{"TextσH", 6}, {"TextZE", 4}, {"Textm3q", 8},
                                                    {"Textq", 6},  {"Textd1", 6}, {"Textm", 5}};
    for (const auto& [name, length] : lengths) {
        QCOMPARE(entry(name)->maxLength(), length);
    }
    // With every entry open, Tab walks the stops in this order.
    QTest::keyClicks(entry("TextσH"), "140");
    focusZEByTab();
    QTest::keyClicks(entry("TextZE"), "160");
    QTest::keyClicks(entry("Textm"), "8");
    // Every entry takes its keys through the numeric rule.
    for (const auto& [name, length] : lengths) {
        const QString before = entry(name)->text();
        entry(name)->end(false);
        QTest::keyClicks(entry(name), "a");
        QCOMPARE(entry(name)->text(), before);
    }
    const QStringList expected = {
        "cmdChaBiaoσH",  "TextZE", "cmdChaBiaoZE", "Textm3q", "Textq",         "Textd1", "Textm",
        "cmdCandidates", "cmdCan", "cmdNext",      "cmdEnd",  "cmdSaveDesign", "VSpic",  "TextσH"};
    window->nextButton()->setEnabled(true);
    entry("TextσH")->setFocus(Qt::TabFocusReason);
    settle();
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void TestFormm3q::scrollBarMovesThePictureAtOnce() {
    auto* bar = child<QScrollBar>("VSpic");
    auto* picture = child<QLabel>("picZEm3q");
    auto* viewport = child<QWidget>("Frame2");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 5350);
    QCOMPARE(bar->singleStep(), 100);
    QCOMPARE(bar->pageStep(), 500);
    QCOMPARE(picture->parentWidget(), viewport);
    QCOMPARE(picture->y(), 0);

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(picture->y(), -7); // 100 twips
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(picture->y(), -40); // 600 twips

    // Dragging the thumb moves the picture while it is dragged.
    bar->setSliderDown(true);
    bar->setSliderPosition(3000);
    QCOMPARE(picture->y(), -200);
    bar->setSliderDown(false);

    // At the end the bottom of the picture is in the viewport.
    bar->setValue(bar->maximum());
    QCOMPARE(picture->y(), -357);
    QVERIFY(picture->geometry().bottom() < viewport->height());
    QVERIFY(picture->geometry().bottom() > viewport->height() - 5);
    // The scroll bar lies over the frame's right edge.
    QVERIFY(bar->geometry().intersects(viewport->geometry()));
    QCOMPARE(window->childAt(bar->geometry().topLeft() + QPoint(0, 50)), bar);
}

void TestFormm3q::endAsksTheNavigator() {
    QTest::mouseClick(window->endButton(), Qt::LeftButton);
    QCOMPARE(navigator.moves, QList<QString>{QStringLiteral("end")});
    QVERIFY(!window->close()); // only the end of the application closes it
}

QTEST_MAIN(TestFormm3q)
#include "tst_Formm3q.moc"

// "查表" of [σH] types the lower end of the tin-bronze range, as if typed: ZE opens.
void TestFormm3q::lookUpSigmaHTypesTheLowerEnd() {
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
void TestFormm3q::lookUpZEShowsTheRequiredMinimum() {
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
void TestFormm3q::lookUpZEChecksSigmaHFirst() {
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
void TestFormm3q::lookUpZEActsOnlyAfterTheCheckPassedWhileABoxIsShown_data() {
    QTest::addColumn<QString>("sigmaH");
    QTest::newRow("above the range") << "200";
    QTest::newRow("empty") << "";
}

void TestFormm3q::lookUpZEActsOnlyAfterTheCheckPassedWhileABoxIsShown() {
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
void TestFormm3q::candidateTableClosesWhenSigmaHChanges() {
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
void TestFormm3q::zeTypedAfterAFocusFromAnotherWindowChecksSigmaH() {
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

void TestFormm3q::refusedLookUpsLeaveTheEntries() {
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
void TestFormm3q::lookUpButtonsLook_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("table");
    QTest::newRow("[σH]") << "cmdChaBiaoσH"
                          << "[σH]";
    QTest::newRow("ZE") << "cmdChaBiaoZE"
                        << "弹性系数ZE表";
}

void TestFormm3q::lookUpButtonsLook() {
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
