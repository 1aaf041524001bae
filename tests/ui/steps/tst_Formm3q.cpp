// Step 3 as step 2 leaves it: the entries opening one after the other, the list composed once,
// what withdraws it, the worm entries asked for, Tab order, the picture's scroll bar and "结束".

#include "Formm3qFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

namespace {
// This is the section walkToShownParameters appends after step 2's list. Its five values are the
// ones typed there; the 5120 typed for m³q has no line in it.
const QString kStep3Section = QStringLiteral("≡≡≡≡≡≡≡≡≡≡≡≡≡≡\r\n"
                                             "·蜗轮许用接触应力[σH]=140MPa\r\n"
                                             "·弹性系数ZE=160\r\n"
                                             "·蜗杆直径系数q=10\r\n"
                                             "·蜗杆分度圆直径d1=80mm\r\n"
                                             "·蜗杆模数m=8mm\r\n");
} // namespace

// Tests for step 3, built through Formm3qFixture. init opens a window as step 2 leaves it, and
// cleanup closes it. Entries are typed with QTest, so their handlers run as they do for keys.
class TestFormm3q : public QObject, private Formm3qFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void firstArrivalOpensOnlySigmaH();
    void hintReplacesTheCaptionAndNoneKeepsIt();
    void wholeSequenceComposesTheListOnce();
    void nextIsDisabledByTheseChanges_data();
    void nextIsDisabledByTheseChanges();
    void mAloneEnablesShowParameters();
    void missingWormEntryIsRefusedIntoIt_data();
    void missingWormEntryIsRefusedIntoIt();
    void tabOrderAndLengths();
    void scrollBarMovesThePictureAtOnce();
    void endAsksTheNavigator();

private:
    // [σH] 140, ZE 160, q 10, d1 80, m 8 and "显示参数".
    void walkToShownParameters();
};

// Typing order matters: ZE opens only once [σH] holds text, and focusZEByTab passes through the
// [σH] check. 5120 is m³q for m 8 and q 10 (8³ × 10 = 512 × 10), which is above the minimum of
// 4897.72 shown after ZE. d1 of 80 is 8 × 10.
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

// On arrival only [σH] is open and white. Every other entry, and the show and next buttons, are
// off.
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
    // The visible list holds the same text, trimmed, with \n in place of \r\n.
    QCOMPARE(child<QPlainTextEdit>("Textbiao3")->toPlainText(),
             kListOfStep2.trimmed().replace("\r\n", "\n"));

    // One digit in [σH] opens ZE only; Textm3q waits for ZE.
    QTest::keyClicks(entry("TextσH"), "1");
    QVERIFY(entry("TextZE")->isEnabled());
    QVERIFY(isWhite(entry("TextZE")));
    QVERIFY(!entry("Textm3q")->isEnabled());
}

// Label2 shows its object name until arrive passes a hint. std::nullopt leaves the former hint in
// place.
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
    // This is the minimum shown for [σH] 140 and ZE 160, and it is also stored in record.m3qMin.
    QCOMPARE(entry("Textm3q1")->text(), QStringLiteral("4897.72"));
    QVERIFY(isWhite(entry("Textm3q1")));
    QCOMPARE(record.sigmaH, 140.0f);
    QCOMPARE(record.ZE, 160.0f);
    QCOMPARE(record.m3qMin, 4897.72f);
    QCOMPARE(record.q, 10.0f);
    QCOMPARE(record.d1, 80.0f);
    QCOMPARE(record.m, 8.0f);
    // After show, the list is step 2's list with one step 3 section appended.
    QCOMPARE(window->listText(), kListOfStep2 + kStep3Section);
    QVERIFY(window->nextButton()->isEnabled());

    // Shown again: still one step 3 section after the list of step 2.
    QTest::mouseClick(window->showButton(), Qt::LeftButton);
    QCOMPARE(window->listText(), kListOfStep2 + kStep3Section);

    QTest::mouseClick(window->nextButton(), Qt::LeftButton);
    QCOMPARE(navigator.moves, QList<QString>{QStringLiteral("next 3")});
}

// [σH] is the one row whose change also empties the required minimum. So only there does the show
// button go off.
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
    // End then 1 appends a digit, so each value really changes: 140 becomes 1401, 8 becomes 81.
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

// The show button needs [σH], ZE and m. q and d1 without m leave it off, while m with the first
// two turns it on.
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
    // Pressed with q and d1 empty, it names q and puts the focus there.
    QTest::mouseClick(window->showButton(), Qt::LeftButton);
    QVERIFY(interaction.verifyDone().isEmpty());
    QCOMPARE(QApplication::focusWidget(), entry("Textq"));
    QVERIFY(!window->nextButton()->isEnabled());
}

// A lone point and 000 are refused as missing, just as an empty text is.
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
    // next is turned off by hand, so the check below shows that the refused press did not turn it
    // back on.
    window->nextButton()->setEnabled(false);
    QLineEdit* missing = namedChild<QLineEdit>(window.get(), name);
    missing->selectAll();
    // selectAll then Backspace empty the entry before the row's text is typed, so the "" rows
    // leave it empty.
    QTest::keyClick(missing, Qt::Key_Backspace);
    QTest::keyClicks(missing, text);
    // The focus is moved away first, so finding it back in the entry shows the refusal put it
    // there.
    window->endButton()->setFocus();
    interaction.expectMessage(MessageStyle::Exclamation, message);
    QTest::mouseClick(window->showButton(), Qt::LeftButton);
    QVERIFY(interaction.verifyDone().isEmpty());
    QCOMPARE(QApplication::focusWidget(), missing);
    QCOMPARE(missing->selectedText(), missing->text());
    QVERIFY(!window->nextButton()->isEnabled());
    // Before the press, the list held step 3's section after step 2's list. The refused press
    // takes it back to step 2's list alone.
    QVERIFY(list.startsWith(navigator.listOf(2)) && list != navigator.listOf(2));
    QCOMPARE(window->listText(), navigator.listOf(2));
    // record.m keeps 8 in every row, the m rows included: the refused m is not written to record.
    QCOMPARE(record.m, 8.0f);
}

void TestFormm3q::tabOrderAndLengths() {
    // Each entry's maxLength, checked before anything is typed.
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
    // Fourteen Tab stops bring the focus back to TextσH. Textm3q1 is not among them, and each 查表
    // button follows its own entry.
    const QStringList expected = {
        "cmdChaBiaoσH",  "TextZE", "cmdChaBiaoZE", "Textm3q", "Textq",         "Textd1", "Textm",
        "cmdCandidates", "cmdCan", "cmdNext",      "cmdEnd",  "cmdSaveDesign", "VSpic",  "TextσH"};
    // next is enabled by hand so that it is a stop too; Qt skips disabled controls.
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
    // Range and steps are in twips, and the picture moves by value ÷ 15 pixels, as the checks
    // below bear out.
    QCOMPARE(bar->maximum(), 5350);
    QCOMPARE(bar->singleStep(), 100);
    QCOMPARE(bar->pageStep(), 500);
    QCOMPARE(picture->parentWidget(), viewport);
    QCOMPARE(picture->y(), 0);

    // 100 / 15 = 6.67, rounded to -7. After a page step the value is 600, and 600 / 15 = 40.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(picture->y(), -7); // 100 twips
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(picture->y(), -40); // 600 twips

    // Dragging the thumb moves the picture while it is dragged.
    bar->setSliderDown(true);
    // 3000 / 15 = 200: the picture follows the slider position while the slider is held down.
    bar->setSliderPosition(3000);
    QCOMPARE(picture->y(), -200);
    bar->setSliderDown(false);

    // At the end the bottom of the picture is in the viewport.
    bar->setValue(bar->maximum());
    // 5350 / 15 = 356.67, rounded to -357. The picture's bottom then lies within 5 pixels above
    // the viewport's bottom.
    QCOMPARE(picture->y(), -357);
    QVERIFY(picture->geometry().bottom() < viewport->height());
    QVERIFY(picture->geometry().bottom() > viewport->height() - 5);
    // The scroll bar lies over the frame's right edge.
    QVERIFY(bar->geometry().intersects(viewport->geometry()));
    // childAt, 50 pixels below the bar's top left, finds the bar, so the bar is the control on top
    // there.
    QCOMPARE(window->childAt(bar->geometry().topLeft() + QPoint(0, 50)), bar);
}

void TestFormm3q::endAsksTheNavigator() {
    // End only asks navigator; the one move recorded is "end".
    QTest::mouseClick(window->endButton(), Qt::LeftButton);
    QCOMPARE(navigator.moves, QList<QString>{QStringLiteral("end")});
    QVERIFY(!window->close()); // only the end of the application closes it
}

QTEST_MAIN(TestFormm3q)
#include "tst_Formm3q.moc"
