// A closed-drive design walked through every window as the engineer works it:
// keys typed into the entries, lists picked, buttons clicked, the focus moved
// with Tab, every message box answered, the list saved at the end.

#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The saved list of the design below, worked out by hand from the rules.
QByteArray goldenFile() {
    return readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/ui/closed_drive_design.gbk"));
}

// The golden list up to and including step k (each later step opens with a separator).
QString goldenListUpTo(int step) {
    QStringDecoder gbk("GBK");
    const QString text = gbk.decode(goldenFile());
    const QString separator = QStringLiteral("≡≡≡≡≡≡≡≡≡≡≡≡≡≡\r\n");
    qsizetype end = 0;
    for (int k = 1; k <= step; ++k) {
        end = text.indexOf(separator, end + 1);
        if (end < 0) {
            return text;
        }
    }
    return text.left(end);
}

const QString kInvalid = QStringLiteral("无效的参数！");

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private:
    ScriptedInteraction interaction;
    std::unique_ptr<Shell> shell;
    QTemporaryDir dir;
    int quits = 0;

    StepWindow* step(int k) const { return shell->window(k); }
    template <class T = QLineEdit> T* control(QWidget* window, const char* name) const {
        T* found = window->findChild<T*>(QString::fromUtf8(name));
        if (!found) {
            qFatal("no control %s in %s", name, qPrintable(window->objectName()));
        }
        return found;
    }
    template <class T = QLineEdit> T* control(int k, const char* name) const {
        return control<T>(step(k), name);
    }
    QPushButton* button(QWidget* window, const char* name) const {
        return control<QPushButton>(window, name);
    }
    QString label(int k, const char* name) const { return control<QLabel>(k, name)->text(); }

    // Clicks a button that must be enabled at this point of the walk.
    static void click(QPushButton* button) {
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + " is disabled"));
        press(button);
    }
    // Types into the entry that has the focus; it must be the one named.
    void typeHere(const char* name, const char* keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->objectName() == QString::fromUtf8(name),
                 qPrintable(QStringLiteral("focus on %1 instead of %2")
                                .arg(focus ? focus->objectName() : QStringLiteral("nothing"),
                                     QString::fromUtf8(name))));
        QTest::keyClicks(focus, QString::fromUtf8(keys));
        settle();
    }
    // Tabs on; the focus must arrive at the control named.
    static void tabTo(const char* name) {
        QWidget* now = tabOn();
        QCOMPARE(now ? now->objectName() : QString(), QString::fromUtf8(name));
    }
    // Clicks into an entry with the mouse and types.
    void clickAndType(QLineEdit* entry, const char* keys) {
        QTest::mouseClick(entry, Qt::LeftButton);
        settle();
        QCOMPARE(QApplication::focusWidget(), entry);
        QTest::keyClicks(entry, QString::fromUtf8(keys));
        settle();
    }
    void waitForStep(int k) {
        QVERIFY(step(k));
        QVERIFY(QTest::qWaitForWindowActive(step(k)));
        for (int other = 1; other <= 5; ++other) {
            if (other != k && step(other)) {
                QVERIFY2(!step(other)->isVisible(), qPrintable(QString::number(other)));
            }
        }
    }

    // Step 1: operating data, closed drive, uniform load, tin bronze on a hardened steel worm.
    void walkStepOne() {
        waitForStep(1);
        QCOMPARE(QApplication::focusWidget(), control(1, "TextP1"));
        typeHere("TextP1", "5.5");
        tabTo("Texti");
        typeHere("Texti", "20");
        tabTo("Textn1");
        typeHere("Textn1", "1440");
        tabTo("TextYear");
        typeHere("TextYear", "10");
        tabTo("Texth");
        typeHere("Texth", "8");
        tabTo("Combo3"); // leaving Texth checks the daily hours: 8 passes
        choose(control<QComboBox>(1, "Combo3"), 1);
        choose(control<QComboBox>(1, "Combo4"), 0);
        choose(control<QComboBox>(1, "Combo1"), 1);
        QVERIFY(!step(1)->showButton()->isEnabled());
        choose(control<QComboBox>(1, "Combo2"), 1);
        click(step(1)->showButton());
        QCOMPARE(control(1, "Textn2")->text(), QStringLiteral("72"));
        QCOMPARE(step(1)->listText(), goldenListUpTo(1));
        click(step(1)->nextButton());
    }

    // Step 2: z1, the torque with the default efficiencies, KA, Kv and Kβ.
    void walkStepTwo(const char* kv) {
        waitForStep(2);
        QCOMPARE(step(2)->listText(), goldenListUpTo(1));
        QTRY_COMPARE(QApplication::focusWidget(), control(2, "Textz1"));
        typeHere("Textz1", "2");
        QCOMPARE(control(2, "Textz2")->text(), QStringLiteral("40"));
        click(button(step(2), "cmdT2"));
        QCOMPARE(control(2, "TextT2")->text(), QStringLiteral("617063.7N·mm"));
        QCOMPARE(label(2, "Label8"), QStringLiteral("载荷稳定时，应取Kβ=1。"));
        clickAndType(control(2, "TextKA"), "1");
        tabTo("TextKv"); // leaving KA checks it: 1 passes
        typeHere("TextKv", kv);
        tabTo("TextKβ");
        typeHere("TextKβ", "1");
        click(button(step(2), "cmdK"));
        QCOMPARE(control(2, "TextK")->text(), QString::fromUtf8(kv));
        click(step(2)->showButton());
        click(step(2)->nextButton());
    }

    // Step 3: [σH] inside the hinted range, ZE of tin bronze on steel, a table row.
    void walkStepThree(const char* minimum) {
        waitForStep(3);
        QCOMPARE(step(3)->listText(), step(2)->listText());
        QCOMPARE(label(3, "Label2"),
                 QStringLiteral("蜗轮许用接触应力[σH]应该在区间(126～151)MPa选取"));
        QVERIFY(!control(3, "TextZE")->isEnabled());
        clickAndType(control(3, "TextσH"), "140");
        tabTo("cmdChaBiaoσH"); // "查表" of [σH] stands right after its entry
        tabTo("TextZE");       // entering ZE checks [σH]: 140 lies in 126 to 151
        typeHere("TextZE", "160");
        QCOMPARE(control(3, "Textm3q1")->text(), QString::fromUtf8(minimum));
        tabTo("cmdChaBiaoZE");
        tabTo("Textm3q");
        typeHere("Textm3q", "5120");
        tabTo("Textq");
        typeHere("Textq", "10");
        tabTo("Textd1");
        typeHere("Textd1", "80");
        tabTo("Textm");
        typeHere("Textm", "8");
        click(step(3)->showButton());
        click(step(3)->nextButton());
    }

    // Step 4 up to the passed Kv check.
    void arriveAtStepFour() {
        waitForStep(4);
        QCOMPARE(step(4)->listText(), step(3)->listText());
        QCOMPARE(label(4, "Labelv2"), QStringLiteral("蜗轮圆周速度V2=1.21m/s"));
        QCOMPARE(label(4, "Labelγ"), QStringLiteral("蜗杆分度圆柱导程角γ=11.31°"));
        QCOMPARE(label(4, "Labelvs"), QStringLiteral("蜗杆的滑动速度Vs=6.17m/s"));
        QVERIFY(!step(4)->nextButton()->isEnabled());
    }

    // Step 4 from the Kv check on: material, ρ′ interpolated between vs 5 and 8, η.
    void walkStepFour() {
        interaction.expectMessage(MessageStyle::Information,
                                  QStringLiteral("由于V2 ≤ 3m/s，选取Kv=1.05可用。"));
        click(button(step(4), "cmdJKv"));
        interaction.expectMessage(MessageStyle::Information,
                                  QStringLiteral("由于Vs < 12m/s，蜗轮材料选择CuSn10P1砂型可用。"));
        click(button(step(4), "cmdJCai"));

        click(button(step(4), "cmdcha"));
        QDialog* dialog = shell->dialog(4);
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(step(4)->isVisible());
        QTest::keyClicks(control(dialog, "TextFvs"), "5");
        QTest::keyClicks(control(dialog, "TextBvs"), "8");
        QTest::keyClicks(control(dialog, "TextFρ1D"), "1");
        QTest::keyClicks(control(dialog, "TextFρ1F"), "16");
        QTest::keyClicks(control(dialog, "TextBρ1D"), "1");
        QVERIFY(!control(dialog, "TextJvs")->isEnabled());
        QTest::keyClicks(control(dialog, "TextBρ1F"), "2");
        QTest::keyClicks(control(dialog, "TextJvs"), "6.17");
        click(button(dialog, "cmdJS"));
        QCOMPARE(control(dialog, "TextJρ1")->text(), QStringLiteral("1.176°"));
        click(button(dialog, "cmdEnd"));
        QTRY_VERIFY(!shell->dialog(4));
        QTRY_COMPARE(QApplication::focusWidget(), control(4, "Textρ1"));
        QVERIFY(control(4, "Textρ1")->text().isEmpty());

        typeHere("Textρ1", "1.176");
        QCOMPARE(control(4, "Textη1")->text(), QStringLiteral("0.9"));
        QCOMPARE(control(4, "Textη2")->text(), QStringLiteral("0.99"));
        QCOMPARE(control(4, "Textη3")->text(), QStringLiteral("0.96"));
        interaction.expectMessage(
            MessageStyle::Question,
            QStringLiteral("实际传动效率η=0.855与初定效率η=0.846是否接近？\r\n"
                           "如果不够接近，请重新估取η1、η2、η3。"),
            Interaction::Answer::Yes);
        click(button(step(4), "cmdη"));
        QCOMPARE(control(4, "Textη")->text(), QStringLiteral("0.855"));
        click(step(4)->showButton());
        QCOMPARE(step(4)->listText(), goldenListUpTo(4));
        click(step(4)->nextButton());
    }

    // Step 5: YF interpolated at Zv 42.42, the bending check, h 15, the list saved.
    void walkStepFiveAndSave() {
        waitForStep(5);
        QCOMPARE(step(5)->listText(), goldenListUpTo(4));
        QCOMPARE(label(5, "Label3"), QStringLiteral("蜗轮分度圆直径d2=320mm"));
        QCOMPARE(label(5, "Label6"), QStringLiteral("蜗杆传动的中心距a=200mm"));
        QCOMPARE(label(5, "Label7"), QStringLiteral("蜗轮当量齿数Zv=42.42"));
        QCOMPARE(label(5, "Label8"), QStringLiteral("蜗轮螺旋角系数Yγ=0.92"));
        QVERIFY(!step(5)->endButton()->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), control(5, "TextYF"));

        click(button(step(5), "cmdcha"));
        QDialog* dialog = shell->dialog(5);
        QVERIFY(dialog && dialog->isVisible());
        QTest::keyClicks(control(dialog, "TextFZv"), "40");
        QTest::keyClicks(control(dialog, "TextBZv"), "45");
        QTest::keyClicks(control(dialog, "TextFYF"), "1.76");
        QTest::keyClicks(control(dialog, "TextBYF"), "1.68");
        QTest::keyClicks(control(dialog, "TextJZv"), "42.42");
        click(button(dialog, "cmdJS"));
        QCOMPARE(control(dialog, "TextJYF")->text(), QStringLiteral("1.721"));
        click(button(dialog, "cmdEnd"));
        QTRY_VERIFY(!shell->dialog(5));
        QTRY_COMPARE(QApplication::focusWidget(), control(5, "TextYF"));

        typeHere("TextYF", "1.721");
        QCOMPARE(control(5, "TextσF")->text(), QStringLiteral("8.21MPa"));
        interaction.expectMessage(
            MessageStyle::Information,
            QStringLiteral("蜗轮实际弯曲应力σF=8.21MPa小于许用弯曲应力[σF]=32.05MPa，验算合格。"));
        click(button(step(5), "cmdσFX"));
        QCOMPARE(control(5, "TextσFX")->text(), QStringLiteral("32.05MPa"));
        QCOMPARE(label(5, "Label12"), QStringLiteral("估算箱体散热面积A=1.11m·m"));
        QVERIFY(!step(5)->showButton()->isEnabled());

        clickAndType(control(5, "Texth"), "15");
        interaction.expectMessage(
            MessageStyle::Information,
            QStringLiteral("润滑油的温升Δt=47.9℃小于55～70℃，蜗杆传动工作正常。"));
        click(button(step(5), "cmdΔt"));
        QCOMPARE(control(5, "TextΔt")->text(), QStringLiteral("47.9℃"));
        click(step(5)->showButton());

        const QString path = dir.filePath(QStringLiteral("design.Txt"));
        interaction.expectSave(path);
        click(button(step(5), "cmdSave"));
        const QByteArray golden = goldenFile();
        QVERIFY(!golden.isEmpty());
        QCOMPARE(readFile(path), golden);

        click(step(5)->endButton());
        QCOMPARE(quits, 1);
    }

private slots:
    void init() {
        quits = 0;
        shell = std::make_unique<Shell>(interaction);
        shell->setQuit([this] { ++quits; });
        shell->start();
    }
    void cleanup() {
        shell.reset();
        settle();
        VERIFY_INTERACTION_DONE(interaction);
    }

    void closedDriveFromFirstKeyToSavedFile() {
        walkStepOne();
        walkStepTwo("1.05");
        walkStepThree("4897.72");
        arriveAtStepFour();
        walkStepFour();
        walkStepFiveAndSave();
        QCOMPARE(interaction.calls.size(),
                 6); // four verdicts, the efficiency question, the save dialog
    }

    void backFromTheKvCheckAndForwardAgain() {
        walkStepOne();
        walkStepTwo("1.15");
        walkStepThree("5364.17");
        arriveAtStepFour();
        const QString stepThreeList = step(3)->listText();
        const QString stepFourList = step(4)->listText();
        QVERIFY(stepThreeList.contains(QStringLiteral("·载荷系数K=1.15\r\n")));

        // V2 1.21 m/s allows Kv 1 to 1.1 only: back to step 2 at the Kv entry.
        interaction.expectMessage(MessageStyle::Critical,
                                  QStringLiteral("由于V2 ≤ 3m/s，选取Kv=1.15不可用！\r\n"
                                                 "请重新选取动载荷系数Kv。"));
        click(button(step(4), "cmdJKv"));
        waitForStep(2);
        QTRY_COMPARE(QApplication::focusWidget(), control(2, "TextKv"));
        QVERIFY(!step(2)->showButton()->isEnabled());
        QVERIFY(!step(2)->nextButton()->isEnabled());
        QVERIFY(button(step(2), "cmdK")->isEnabled());
        QVERIFY(!button(step(4), "cmdJCai")->isEnabled());

        // The engineer selects the entry and types the new Kv over it.
        QTest::keyClick(control(2, "TextKv"), Qt::Key_A, Qt::ControlModifier);
        typeHere("TextKv", "1.05");
        QCOMPARE(control(2, "TextKv")->text(), QStringLiteral("1.05"));
        click(button(step(2), "cmdK"));
        QCOMPARE(control(2, "TextK")->text(), QStringLiteral("1.05"));
        click(step(2)->showButton());
        QCOMPARE(step(2)->listText(), goldenListUpTo(2));
        // The later lists stay as they were until the forward path composes them again.
        QCOMPARE(step(3)->listText(), stepThreeList);
        QCOMPARE(step(4)->listText(), stepFourList);

        click(step(2)->nextButton());
        waitForStep(3);
        QCOMPARE(step(3)->listText(), goldenListUpTo(2));
        QCOMPARE(step(4)->listText(), stepFourList);
        QVERIFY(!step(3)->nextButton()->isEnabled());
        // Step 3 keeps its entries; the minimum worked with K 1.15 is withdrawn
        // with the [σH] check, and entering ZE works both again with K 1.05.
        QCOMPARE(control(3, "TextσH")->text(), QStringLiteral("140"));
        QCOMPARE(control(3, "Textm")->text(), QStringLiteral("8"));
        QVERIFY(control(3, "Textm3q1")->text().isEmpty());
        QVERIFY(!step(3)->showButton()->isEnabled());
        QTest::mouseClick(control(3, "TextZE"), Qt::LeftButton);
        QTRY_COMPARE(control(3, "Textm3q1")->text(), QStringLiteral("4897.72"));
        QVERIFY(step(3)->showButton()->isEnabled());
        click(step(3)->showButton());
        QCOMPARE(step(3)->listText(), goldenListUpTo(3));
        click(step(3)->nextButton());

        arriveAtStepFour();
        QCOMPARE(step(4)->listText(), goldenListUpTo(3));
        QVERIFY(!button(step(4), "cmdJCai")->isEnabled());
        walkStepFour();
        walkStepFiveAndSave();
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_EndToEnd.moc"
