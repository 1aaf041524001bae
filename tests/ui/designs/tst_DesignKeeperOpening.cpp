// Designs opened that stop on the way: where each kind of stop leaves the engineer, the answers
// a file gives, an unusable file changing nothing, and the question before typed work is dropped.

#include "DesignKeeperFixture.h"
#include "design/Design.h"
#include "report/WholeFile.h"
#include "session/Text.h"

#include <QTest>

namespace {

// The message a refused batch run names on standard error, as the window's box shows it.
QString refusalMessage(const QString& design) {
    // Drops everything up to and including the first ": ", trims, and turns LF into CR LF; with no
    // ": " at all, indexOf gives -1 and mid(1) drops only the first character.
    QString text = QString::fromUtf8(readFile(batchData(design + QStringLiteral(".stderr"))));
    text = text.mid(text.indexOf(QStringLiteral(": ")) + 2).trimmed();
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

// The same fixture as the save tests: a fresh shell per test and every scripted box checked at
// cleanup.
class TestDesignKeeperOpening : public QObject, private DesignKeeperFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void init() { startShell(); }
    void cleanup() { closeShell(); }

    // A design whose step 1 is complete but step 2 not begun stops in step 2, the focus on z1.
    void aMissingKeyLeavesTheEngineerAtItsEntry() {
        const QString path = dir.filePath("step1.design");
        // The lists are given as index numbers, and the file stops after step 1's keys.
        QVERIFY(saveWholeFile(path, "P1 = 5.5\nratio = 20\nn1 = 1440\nlifeYears = 10\n"
                                    "hoursPerDay = 8\nworkingCondition = 0\nloadCharacter = 0\n"
                                    "wheelMaterial = 1\nwormMaterial = 1\n"));
        QVERIFY(shell->openDesignFile(path));
        QCOMPARE(shownStep(), 2);
        QCOMPARE(shell->window(2)->focusWidget(), entry(2, "Textz1"));
        QVERIFY(entry(2, "Textz1")->text().isEmpty());
        // Step 2 has worked nothing, so its list matches step 1's.
        QCOMPARE(shell->window(2)->listText(), shell->window(1)->listText());
    }

    void eachKindOfStopLeavesTheEngineerWhereTheWindowsWould_data() {
        QTest::addColumn<QString>("design");
        // The message style is stored as an int and cast back in the test.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("closed");
        QTest::addColumn<QStringList>("open");
        // A refusal of one value names where the file gives it; a button's does not.
        QTest::addColumn<QString>("source");
        // A value's refusal is prefixed with file, line and key; the rows with an empty source
        // stop at a button instead.
        QTest::newRow("[σH] out of range")
            << "refused/sigmaH_out_of_range" << int(MessageStyle::Exclamation) << 3 << "TextσH"
            << QStringList{"TextZE", "cmdCan", "cmdNext"} << QStringList{"TextσH"}
            << "sigmaH_out_of_range.design 第15行 sigmaH：";
        QTest::newRow("Kv refused in step 4")
            << "refused/Kv_unusable" << int(MessageStyle::Critical) << 2 << "TextKv"
            << QStringList{"cmdCan", "cmdNext"} << QStringList{"cmdK", "cmdT2"} << "";
        QTest::newRow("bending failed")
            << "refused/bending_failed" << int(MessageStyle::Critical) << 1 << ""
            << QStringList{"cmdNext"} << QStringList{"cmdCan"} << "";
        QTest::newRow("KA checked as it is left")
            << "refused/KA_above" << int(MessageStyle::Exclamation) << 2 << "TextKA"
            << QStringList{"cmdCan", "cmdNext"} << QStringList{"cmdT2"}
            << "KA_above.design 第12行 KA：";
        QTest::newRow("heavy shock")
            << "refused/heavy_shock" << int(MessageStyle::Information) << 1 << "" << QStringList{}
            << QStringList{} << "heavy_shock.design 第8行 loadCharacter：";
        QTest::newRow("daily hours above 24")
            << "refused/hours_above_24" << int(MessageStyle::Exclamation) << 1 << "Texth"
            << QStringList{} << QStringList{} << "hours_above_24.design 第6行 hoursPerDay：";
    }
    void eachKindOfStopLeavesTheEngineerWhereTheWindowsWould() {
        QFETCH(QString, design);
        QFETCH(int, style);
        QFETCH(int, step);
        QFETCH(QString, focus);
        QFETCH(QStringList, closed);
        QFETCH(QStringList, open);
        QFETCH(QString, source);
        // Scripted before opening, since the box appears while the file is walked.
        interaction.expectMessage(static_cast<MessageStyle>(style),
                                  source + refusalMessage(design));
        // Opening still succeeds: the file is usable and the design just stops.
        QVERIFY(shell->openDesignFile(batchData(design + QStringLiteral(".design"))));
        QCOMPARE(shownStep(), step);
        if (!focus.isEmpty()) {
            // in() without a type gives a QWidget, comparable with focusWidget.
            QCOMPARE(shell->window(step)->focusWidget(), in(step, focus));
        }
        for (const QString& name : closed) {
            QVERIFY2(!in(step, name)->isEnabled(), qPrintable(name));
        }
        for (const QString& name : open) {
            QVERIFY2(in(step, name)->isEnabled(), qPrintable(name));
        }
    }

    void heavyShockFallsBackAsTheListDoes() {
        interaction.expectMessage(MessageStyle::Information,
                                  QStringLiteral("heavy_shock.design 第8行 loadCharacter：") +
                                      refusalMessage("refused/heavy_shock"));
        QVERIFY(shell->openDesignFile(batchData("refused/heavy_shock.design")));
        // The load list falls back to index 0 and step 2 is never created.
        QCOMPARE(in<QComboBox>(1, "Combo4")->currentIndex(), 0);
        QVERIFY(!shell->window(2));
    }

    void efficiencyNotCloseReturnsToTheEstimate() {
        // The file's own answer stops the design: said as the batch tool says it.
        interaction.expectMessage(
            MessageStyle::Exclamation,
            QString::fromUtf8(readFile(batchData("refused/efficiency_not_close.stderr")))
                .trimmed()
                .replace(u'\n', QStringLiteral("\r\n")));
        QVERIFY(shell->openDesignFile(batchData("refused/efficiency_not_close.design")));
        QCOMPARE(shownStep(), 2);
        QCOMPARE(shell->window(2)->focusWidget(), entry(2, "Textη1d"));
        QVERIFY(!button(2, "cmdNext")->isEnabled());
        // The answer is kept: the design saved now stops there again.
        QVERIFY(saveDesignFrom(2, "no.design").contains("\nefficiencyClose = no\n"));
    }

    void temperatureWithinLimitsIsAnsweredFromTheFile() {
        QVERIFY(shell->openDesignFile(batchData("closed_drive_within_limits.design")));
        QCOMPARE(shownStep(), 5);
        QVERIFY(button(5, "cmdEnd")->isEnabled());
        // The file answers yes, so the design runs through to step 5 without a box.
        QVERIFY(saveDesignFrom(5, "yes.design").contains("\ntemperatureAccepted = yes\n"));
    }

    void anUnusableFileChangesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("why");
        const QString repeated = batchData("unusable/repeated_key.design");
        QTest::newRow("repeated key")
            << repeated << repeated + QStringLiteral(":25: 键“P1”：重复的键，第2行已经给出");
        const QString unknown = batchData("unusable/unknown_key.design");
        // No text given: the test builds it from Design::parse's own error.
        QTest::newRow("unknown key") << unknown << QString();
        const QString mixed = batchData("unusable/auto_q_typed_with_m.design");
        QTest::newRow("auto mixed with a typed row")
            << mixed
            << QString::fromUtf8(readFile(batchData("unusable/auto_q_typed_with_m.stderr")))
                   .trimmed()
                   .replace(QStringLiteral("auto_q_typed_with_m.design"), mixed);
        const QString missing = QString(WORMDRIVE_TEST_DATA) + QStringLiteral("/no such.design");
        QTest::newRow("a file that is not there")
            << missing
            << missing + QStringLiteral(": 无法读取：找不到该文件。（No such file or directory）");
        QTest::newRow("a folder") << QString(WORMDRIVE_TEST_DATA)
                                  << QString(WORMDRIVE_TEST_DATA) +
                                         QStringLiteral(": 无法读取：这是一个文件夹");
    }
    void anUnusableFileChangesNothing() {
        QFETCH(QString, path);
        QFETCH(QString, why);
        if (why.isEmpty()) {
            std::string error;
            // The file must fail to parse here too; its error becomes the expected text.
            QVERIFY(!Design::parse(readFile(path).toStdString(), toUtf8(path), &error));
            why = toQt(error);
        }
        // Typed work and a changed list make the question come, and the snapshot is taken before
        // the open.
        entry(1, "TextP1")->setText("7.5");
        choose(in<QComboBox>(1, "Combo1"), 3);
        const StepWindow* before = shell->window(1);
        const QStringList typed = controlsOf(before);
        // Three boxes in order: the question answered Yes, the open dialog returning path, then
        // the refusal.
        interaction.expectMessage(MessageStyle::Question,
                                  QStringLiteral("当前设计尚未保存，是否放弃并打开新的设计？"),
                                  Interaction::Answer::Yes);
        interaction.expectOpen(path);
        interaction.expectMessage(MessageStyle::Exclamation,
                                  QStringLiteral("无法打开设计文件：\r\n") + why);
        button(1, "cmdOpenDesign")->click();
        // The same window and the same controls: nothing was rebuilt, and the record still holds
        // 7.5.
        QCOMPARE(shell->window(1), before);
        QCOMPARE(controlsOf(shell->window(1)), typed);
        QCOMPARE(shell->record().P1, 7.5f);
        QVERIFY(!shell->window(2));
    }

    void typedWorkIsDroppedOnlyWhenTheEngineerSaysSo() {
        entry(1, "TextP1")->setText("7.5");
        interaction.expectMessage(MessageStyle::Question,
                                  QStringLiteral("当前设计尚未保存，是否放弃并打开新的设计？"),
                                  Interaction::Answer::No);
        // Answer No with no open scripted: a dialog shown here would fail the test.
        button(1, "cmdOpenDesign")->click();
        QCOMPARE(entry(1, "TextP1")->text(), QStringLiteral("7.5"));

        interaction.expectMessage(MessageStyle::Question,
                                  QStringLiteral("当前设计尚未保存，是否放弃并打开新的设计？"),
                                  Interaction::Answer::Yes);
        // This time Yes, and openDesign scripts the dialog that follows.
        openDesign(batchData("closed_drive.design"));
        QCOMPARE(shownStep(), 5);
        QCOMPARE(entry(1, "TextP1")->text(), QStringLiteral("5.5"));
    }

    void nothingTypedOpensWithoutAQuestion() {
        // Typed and taken back again: still nothing to lose.
        entry(1, "TextP1")->setText("7");
        // Back to empty: the entry is as it started, so nothing counts as typed.
        entry(1, "TextP1")->clear();
        // An empty path stands for the dialog being cancelled, so the shell stays in step 1.
        interaction.expectOpen(QString());
        button(1, "cmdOpenDesign")->click();
        QCOMPARE(shownStep(), 1);
    }
};

QTEST_MAIN(TestDesignKeeperOpening)
#include "tst_DesignKeeperOpening.moc"
