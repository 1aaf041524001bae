// Designs kept in files: "保存设计" in every step window writes the design as the windows hold
// it, and "打开设计" and a file named at start walk it through fresh windows to the same list.

#include "DesignKeeperFixture.h"
#include "design/Design.h"
#include "report/WholeFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// The exact text a save at step 3 must write after typeUpToStepThree: the heading carries
// WORMDRIVE_VERSION, each step's keys sit under their own heading, and d1 and m end in " = " with
// nothing after it because step 3 has not worked them yet.
const QString kStepThreeDesign = QStringLiteral("# 圆柱蜗杆传动设计计算 wormdrive %1 设计文件\n"
                                                "\n# 第1步\n"
                                                "P1 = 5.5\n"
                                                "ratio = 20\n"
                                                "n1 = 1440\n"
                                                "lifeYears = 10\n"
                                                "hoursPerDay = 8\n"
                                                "workingCondition = 闭式传动\n"
                                                "loadCharacter = 载荷均匀\n"
                                                "wheelMaterial = CuSn10P1砂型\n"
                                                "wormMaterial = 40 45 40Cr 40CrNi 42SiMn 表面淬火\n"
                                                "\n# 第2步\n"
                                                "z1 = 2\n"
                                                "eta1d = 0.89\n"
                                                "eta2d = 0.99\n"
                                                "eta3d = 0.96\n"
                                                "KA = 1\n"
                                                "Kv = 1.05\n"
                                                "Kbeta = 1\n"
                                                "\n# 第3步\n"
                                                "sigmaH = 140\n"
                                                "ZE = 160\n"
                                                "m3q = 5120\n"
                                                "q = 10\n"
                                                "d1 = \n"
                                                "m = \n")
                                     .arg(QStringLiteral(WORMDRIVE_VERSION));

} // namespace

// Slots reach shell, interaction, dir and the helpers through the fixture; init gives every test a
// freshly started shell, and cleanup fails the test if a scripted box was never shown.
class TestDesignKeeper : public QObject, private DesignKeeperFixture {
    Q_OBJECT

private:
    // Steps 1 and 2 of the closed drive and the first four entries of step 3, typed by hand.
    void typeUpToStepThree() {
        // Texts are set directly, not keyed in; the windows must take a changed text as typed
        // work.
        entry(1, "TextP1")->setText("5.5");
        entry(1, "Texti")->setText("20");
        entry(1, "Textn1")->setText("1440");
        entry(1, "TextYear")->setText("10");
        entry(1, "Texth")->setText("8");
        // Each list leaves index 0; the step 1 save test shows that material lists left at index 0
        // are not written at all.
        choose(in<QComboBox>(1, "Combo3"), 1);
        choose(in<QComboBox>(1, "Combo1"), 1);
        choose(in<QComboBox>(1, "Combo2"), 1);
        // cmdCan works step 1 before cmdNext leaves it, and step 2 follows the same order; cmdNext
        // on an unworked step would not reach the next window.
        button(1, "cmdCan")->click();
        button(1, "cmdNext")->click();
        entry(2, "Textz1")->setText("2");
        button(2, "cmdT2")->click();
        entry(2, "TextKA")->setText("1");
        entry(2, "TextKv")->setText("1.05");
        entry(2, "TextKβ")->setText("1");
        button(2, "cmdK")->click();
        button(2, "cmdCan")->click();
        button(2, "cmdNext")->click();
        // [σH] is set before focus leaves its entry, so the check that runs as ZE gains focus sees
        // 140.
        entry(3, "TextσH")->setText("140");
        // [σH] is judged as the engineer enters ZE.
        shell->window(3)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shell->window(3)));
        entry(3, "TextσH")->setFocus();
        // MouseFocusReason makes the move look like the engineer clicking into ZE.
        entry(3, "TextZE")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), entry(3, "TextZE"));
        // The one-millisecond wait lets the queued focus handling run before ZE's text arrives.
        QTest::qWait(1);
        entry(3, "TextZE")->setText("160");
        entry(3, "Textm3q")->setText("5120");
        entry(3, "Textq")->setText("10");
    }

private slots:
    // Every file path below comes from dir, so without a valid temporary folder no test can save.
    void initTestCase() { QVERIFY(dir.isValid()); }
    void init() { startShell(); }
    void cleanup() { closeShell(); }

    void closedDriveRoundTrip() {
        // A complete design walks through fresh windows to step 5 and returns true.
        QVERIFY(shell->openDesignFile(batchData("closed_drive.design")));
        QCOMPARE(shownStep(), 5);
        QString golden = QString::fromUtf8(readFile(batchData("closed_drive.txt")));
        // The golden list is stored with LF line ends, while listText gives CR LF, so the golden
        // is converted before comparing.
        QCOMPARE(shell->window(5)->listText(), golden.replace(u'\n', QStringLiteral("\r\n")));
        QVERIFY(button(5, "cmdEnd")->isEnabled());

        // Saved at step 5: a design the batch tool runs to the bytes "保存参数" writes.
        const QByteArray saved = saveDesignFrom(5, "closed.design");
        // Only the start of the heading is checked, because the version follows it.
        QVERIFY(saved.startsWith("# 圆柱蜗杆传动设计计算 wormdrive "));
        const QString listPath = dir.filePath("list.txt");
        // The save dialog's answer is scripted before the click, because the click asks for the
        // path at once.
        interaction.expectSave(listPath);
        button(5, "cmdSave")->click();
        // closed_drive.gbk holds the list bytes cmdSave must write for this design.
        QCOMPARE(readFile(listPath), readFile(batchData("closed_drive.gbk")));
        QProcess batch;
        // The batch tool is run on the design the windows just saved; its GBK output must match
        // the list file byte for byte.
        batch.start(
            QStringLiteral(WORMDRIVE_BATCH),
            {QStringLiteral("--format"), QStringLiteral("gbk"), dir.filePath("closed.design")});
        // Ten seconds at most; a hang fails the test instead of blocking it.
        QVERIFY(batch.waitForFinished(10000));
        QCOMPARE(batch.exitCode(), 0);
        QCOMPARE(batch.readAllStandardOutput(), readFile(listPath));

        // Reopened (nothing typed since the save: no question) and saved again: the same bytes.
        const StepWindow* before = shell->window(1);
        // Nothing was typed after the save, so no question is scripted; an unexpected box would
        // fail at cleanup.
        openDesign(dir.filePath("closed.design"));
        // A different pointer proves the windows were rebuilt from the file, not reused.
        QVERIFY(shell->window(1) != before);
        QCOMPARE(shownStep(), 5);
        QCOMPARE(saveDesignFrom(5, "again.design"), saved);
        // The last scripted call is the save just made; its dialog offers only design files and
        // suggests the file last opened.
        const Interaction::SaveRequest request = interaction.calls.constLast().request;
        QCOMPARE(request.filters, QStringList{QStringLiteral("设计文件 (*.design)")});
        QCOMPARE(request.defaultSuffix, QStringLiteral("design"));
        QCOMPARE(request.initialName, dir.filePath("closed.design"));
    }

    // "auto" is typed as the look-up gives it, as the batch tool does.
    void valuesLeftToTheTablesAreLookedUp() {
        // This design leaves values to the tables, and opening it must look each one up.
        QVERIFY(shell->openDesignFile(batchData("auto_closed_drive.design")));
        QCOMPARE(shownStep(), 5);
        QString golden = QString::fromUtf8(readFile(batchData("auto_closed_drive.txt")));
        QCOMPARE(shell->window(5)->listText(), golden.replace(u'\n', QStringLiteral("\r\n")));
        const QList<std::pair<int, QString>> entries{{3, "TextσH"}, {3, "TextZE"}, {3, "Textm3q"},
                                                     {3, "Textq"},  {3, "Textd1"}, {3, "Textm"},
                                                     {4, "Textρ1"}, {5, "TextYF"}};
        QStringList typed;
        for (const auto& [step, name] : entries) {
            typed << entry(step, name)->text();
        }
        // The texts are compared exactly, so the formatting counts: q shows as "9.000" while m
        // shows as "10".
        QCOMPARE(typed, QStringList({"126", "160", "9000", "9.000", "90", "10", "1.114", "1.712"}));
        // Saved, the design holds the texts typed: the same as the batch tool's typed design.
        const QByteArray saved = saveDesignFrom(5, "typed.design");
        // One error string serves both parses; whichever fails fills it for QVERIFY2.
        std::string error;
        const auto expected = Design::parse(
            readFile(batchData("auto_closed_drive_typed.design")).toStdString(), "typed", &error);
        const auto written = Design::parse(saved.toStdString(), "saved", &error);
        QVERIFY2(expected && written, error.c_str());
        // Only the texts are compared, key by key; Textρ1 is saved under rho and TextYF under YF.
        for (const char* key : {"sigmaH", "ZE", "m3q", "q", "d1", "m", "rho", "YF"}) {
            QCOMPARE(written->value(key)->text, expected->value(key)->text);
        }
    }

    // The values typed from the tables name their tables in the sheet, as the
    // batch tool's sheet of the same design does; one the engineer retypes is
    // the engineer's choice, until it is looked up again.
    void sheetNamesTheTablesOfTheValuesLookedUp() {
        QVERIFY(shell->openDesignFile(batchData("auto_closed_drive.design")));
        QCOMPARE(shownStep(), 5);
        // Scripts the save path, clicks cmdSheet and returns the bytes written, so each sheet
        // lands in its own file.
        const auto sheet = [this](const QString& name) {
            const QString path = dir.filePath(name);
            interaction.expectSave(path);
            button(5, "cmdSheet")->click();
            return readFile(path);
        };
        QProcess batch;
        // The batch tool's sheet of the same design is the golden, produced at test time with a 30
        // second limit.
        batch.start(QStringLiteral(WORMDRIVE_BATCH),
                    {QStringLiteral("--format"), QStringLiteral("sheet-html"),
                     batchData("auto_closed_drive.design")});
        QVERIFY(batch.waitForFinished(30000));
        QCOMPARE(batch.exitCode(), 0);
        const QByteArray looked = sheet("looked.html");
        QCOMPARE(looked, batch.readAllStandardOutput());
        // Each phrase names a table one value came from; QVERIFY2 prints the phrase that is
        // missing.
        for (const char* source : {"查弹性系数表（钢—锡青铜）", "由Vs=", "查齿形系数表插值",
                                   "查蜗杆基本参数表（Z1=", "取许用接触应力范围"}) {
            QVERIFY2(looked.contains(source), source);
        }

        QLineEdit* yf = entry(5, "TextYF");
        // Real key events rather than setText: the same value 1.712 retyped by hand still turns YF
        // into the engineer's choice.
        yf->setFocus();
        yf->selectAll();
        QTest::keyClick(yf, Qt::Key_Backspace);
        QTest::keyClicks(yf, "1.712");
        // The new YF withdraws the bending verdict and the list until they are
        // worked again; the rise accepted for h 15 stands.
        QVERIFY(!button(5, "cmdSheet")->isEnabled());
        // Scripted before cmdσFX, whose bending check shows this box; cmdCan then gives the sheet
        // back.
        interaction.expectMessage(
            MessageStyle::Information,
            QStringLiteral("蜗轮实际弯曲应力σF=4.6MPa小于许用弯曲应力[σF]=32.05MPa，验算合格。"));
        button(5, "cmdσFX")->click();
        button(5, "cmdCan")->click();
        const QByteArray typed = sheet("typed.html");
        // YF's table phrase is gone and the sheet marks YF as the designer's choice, while ZE
        // keeps its table.
        QVERIFY(!typed.contains("查齿形系数表插值"));
        QVERIFY(typed.contains("<b>蜗轮齿形系数YF</b>（设计者选取）"));
        QVERIFY(typed.contains("查弹性系数表（钢—锡青铜）"));

        // The look-up gives the same 1.712, and the 30 ms wait lets it settle; the sheet then
        // names the table again.
        button(5, "cmdChaBiaoYF")->click();
        QTest::qWait(30);
        QCOMPARE(yf->text(), QStringLiteral("1.712"));
        QVERIFY(sheet("again.html").contains("YF=1.712 由Zv="));
    }

    void everyStepWindowHasTheButtonInOnePlace() {
        QVERIFY(shell->openDesignFile(batchData("closed_drive.design")));
        for (int step = 1; step <= 5; ++step) {
            QPushButton* save = button(step, "cmdSaveDesign");
            QCOMPARE(save->text(), QStringLiteral("保存设计"));
            // In line with the buttons above it: step 5's print and sheet buttons.
            QCOMPARE(save->geometry(), QRect(step == 5 ? 523 : 529, 467, 80, 21));
            if (step == 5) {
                QCOMPARE(save->x(), button(5, "cmdSheet")->x());
                QCOMPARE(save->x(), button(5, "cmdPrint")->x());
            }
            QVERIFY(save->isEnabled());
            QCOMPARE(save->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(save->font().family(), QStringLiteral("宋体"));
            QVERIFY(save->font().bold());
            QVERIFY(!save->toolTip().isEmpty());
            // Nothing else of the window lies under it.
            for (const QWidget* other : shell->window(step)->findChildren<QWidget*>()) {
                if (other != save && other->parentWidget() == save->parentWidget() &&
                    other->isVisibleTo(shell->window(step))) {
                    QVERIFY2(!other->geometry().intersects(save->geometry()),
                             qPrintable(other->objectName()));
                }
            }
        }
        // Only step 1 has the open button: 609 is 529 plus the 80-wide save button, so the two
        // touch with no gap.
        QCOMPARE(button(1, "cmdOpenDesign")->geometry(), QRect(609, 467, 80, 21));
    }

    void savedInStepThreeReopensThere() {
        typeUpToStepThree();
        // typeUpToStepThree can only return on failure, so the test stops here instead of saving a
        // half-typed design.
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(shownStep(), 3);
        QStringList typed;
        // Snapshot of every control in steps 1 to 3, to be matched after reopening.
        for (int step = 1; step <= 3; ++step) {
            typed << controlsOf(shell->window(step));
        }
        const QByteArray saved = saveDesignFrom(3, "step3.design");
        // Split on line ends so a mismatch shows the lines that differ.
        QCOMPARE(QString::fromUtf8(saved).split(u'\n'), kStepThreeDesign.split(u'\n'));

        openDesign(dir.filePath("step3.design"));
        QCOMPARE(shownStep(), 3);
        // The file stops in step 3, so window 4 is never created.
        QVERIFY(!shell->window(4));
        QStringList walked;
        for (int step = 1; step <= 3; ++step) {
            walked << controlsOf(shell->window(step));
        }
        QCOMPARE(walked, typed);
        // Reopened, focus rests on Textm in step 3.
        QCOMPARE(shell->window(3)->focusWidget(), entry(3, "Textm"));
        // Saving the reopened design gives back the same bytes.
        QCOMPARE(saveDesignFrom(3, "step3again.design"), saved);
    }
    void aSaveThatFailsIsReportedAndWritesNothing() {
        const QString folder = dir.filePath("folder.design");
        // A folder under a .design name makes any write to that path fail.
        QVERIFY(QDir().mkpath(folder));
        QString error;
        // Called directly to learn the exact error the box must append.
        QVERIFY(!saveWholeFile(folder, "x", &error));
        interaction.expectSave(folder);
        interaction.expectMessage(MessageStyle::Critical,
                                  QStringLiteral("无法保存设计文件：\r\n") + error);
        button(1, "cmdSaveDesign")->click();
        // Still a folder: the failed save replaced nothing.
        QVERIFY(QFileInfo(folder).isDir());
        // Not kept: typed work still asks before it is dropped.
        entry(1, "TextP1")->setText("7.5");
        interaction.expectMessage(MessageStyle::Question,
                                  QStringLiteral("当前设计尚未保存，是否放弃并打开新的设计？"),
                                  Interaction::Answer::No);
        button(1, "cmdOpenDesign")->click();
    }

    void aDesignSavedInStepOneIsValidForTheBatchTool() {
        entry(1, "TextP1")->setText("5.5");
        const QByteArray saved = saveDesignFrom(1, "first.design");
        std::string error;
        // A design holding only P1 must still parse.
        QVERIFY2(Design::parse(saved.toStdString(), "first.design", &error), error.c_str());
        // The material lists still on their headings are no choice yet.
        QVERIFY(!saved.contains("wheelMaterial"));
        // The working condition list is written even at index 0, unlike the material lists.
        QVERIFY(saved.contains("\nworkingCondition = 开式传动\n"));
    }
};

QTEST_MAIN(TestDesignKeeper)
#include "tst_DesignKeeper.moc"
