// "结束" with typed work that was never kept asks before it ends; with
// nothing to lose it ends at once.

#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "report/WholeFile.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The exact text the shell must show with MessageStyle::SaveFirst; every test that types before
// ending expects this question word for word, so a change to the prompt must be made here too.
const QString kQuestion = QStringLiteral("当前设计尚未保存，是否保存后再退出？");

} // namespace

// Each test builds a fresh Shell on a ScriptedInteraction, types into step 1's TextP1 or leaves it
// empty, scripts the expected questions and save paths, presses cmdEnd and counts how often the
// quit callback ran.
class TestEndApplication : public QObject {
    Q_OBJECT

private:
    // Answers the shell's questions and save prompts as scripted by expectMessage and expectSave;
    // cleanup checks with VERIFY_INTERACTION_DONE that the script was used up.
    ScriptedInteraction interaction;
    // Held in a unique_ptr so init can build a new shell for each test and cleanup can destroy it
    // before deferred deletes are delivered.
    std::unique_ptr<Shell> shell;
    // Folder for the design files the save tests write; it is kept for all tests of this object.
    QTemporaryDir dir;
    // Raised by the quit callback set in init: 0 means the shell stayed, 1 means it ended once.
    int quits = 0;

    // Looks the entry up by object name on each call, so it always reaches the window of the shell
    // built in the current init.
    QLineEdit* entryP1() {
        return namedChild<QLineEdit>(shell->window(1), QStringLiteral("TextP1"));
    }
    // The end path a user takes; the tests check quits right after the click, so the whole end
    // flow, questions and save included, runs within it.
    void pressEnd() {
        namedChild<QPushButton>(shell->window(1), QStringLiteral("cmdEnd"))->click();
    }

private slots:
    // The script is reset before the new Shell takes it, and setQuit comes before start.
    void init() {
        quits = 0;
        interaction.reset();
        shell = std::make_unique<Shell>(interaction);
        shell->setQuit([this] { ++quits; });
        shell->start();
    }

    // The script is checked while the shell still exists; then the shell is destroyed and
    // DeferredDelete events are delivered so widgets released with deleteLater are gone before the
    // next init.
    void cleanup() {
        VERIFY_INTERACTION_DONE(interaction);
        shell.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // No message is scripted here, so ending must not ask anything.
    void nothingTypedEndsAtOnce() {
        pressEnd();
        QCOMPARE(quits, 1);
    }

    // Cancel keeps the application running, step 1 shown and the typed text intact.
    void cancelStays() {
        entryP1()->setText("7.5");
        interaction.expectMessage(MessageStyle::SaveFirst, kQuestion, Interaction::Answer::Cancel);
        pressEnd();
        QCOMPARE(quits, 0);
        QVERIFY(shell->window(1)->isVisible());
        QCOMPARE(entryP1()->text(), QStringLiteral("7.5"));
    }

    void noEndsWithoutSaving() {
        entryP1()->setText("7.5");
        interaction.expectMessage(MessageStyle::SaveFirst, kQuestion, Interaction::Answer::No);
        pressEnd();
        QCOMPARE(quits, 1);
    }

    // Yes followed by a path: the design is written there before quitting, with the entry as its
    // own line "P1 = 7.5".
    void yesSavesTheDesignThenEnds() {
        entryP1()->setText("7.5");
        const QString path = dir.filePath(QStringLiteral("ending.design"));
        interaction.expectMessage(MessageStyle::SaveFirst, kQuestion, Interaction::Answer::Yes);
        interaction.expectSave(path);
        pressEnd();
        QCOMPARE(quits, 1);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\nP1 = 7.5\n"));
    }

    // A save not made (cancelled or failed) keeps the engineer in the windows.
    void yesWithTheSaveCancelledStays() {
        entryP1()->setText("7.5");
        interaction.expectMessage(MessageStyle::SaveFirst, kQuestion, Interaction::Answer::Yes);
        // An empty path from the save prompt is a cancelled save.
        interaction.expectSave(QString());
        pressEnd();
        QCOMPARE(quits, 0);
        QCOMPARE(entryP1()->text(), QStringLiteral("7.5"));
    }

    void yesWithTheSaveFailedStays() {
        entryP1()->setText("7.5");
        // A folder with a design name cannot be written as a file, which gives a real save
        // failure.
        const QString folder = dir.filePath(QStringLiteral("folder.design"));
        QVERIFY(QDir().mkpath(folder));
        interaction.expectMessage(MessageStyle::SaveFirst, kQuestion, Interaction::Answer::Yes);
        interaction.expectSave(folder);
        // saveWholeFile is run on the folder first to get the exact error text the shell will
        // report, so the expected Critical message matches the platform's wording.
        QString error;
        QVERIFY(!saveWholeFile(folder, "x", &error));
        // The Critical message is a fixed prefix, CRLF, then that error.
        interaction.expectMessage(MessageStyle::Critical,
                                  QStringLiteral("无法保存设计文件：\r\n") + error);
        pressEnd();
        QCOMPARE(quits, 0);
    }

    // Saving through cmdSaveDesign marks the design kept, so ending asks nothing.
    void keptAsADesignEndsAtOnce() {
        entryP1()->setText("7.5");
        interaction.expectSave(dir.filePath(QStringLiteral("kept.design")));
        namedChild<QPushButton>(shell->window(1), QStringLiteral("cmdSaveDesign"))->click();
        pressEnd();
        QCOMPARE(quits, 1);
    }

    // The list or the sheet saved keeps the design too.
    void keptAsAListEndsAtOnce() {
        entryP1()->setText("7.5");
        shell->designKept();
        pressEnd();
        QCOMPARE(quits, 1);
    }

    // Changed again after it was kept: asks again.
    void changedAfterKeptAsks() {
        entryP1()->setText("7.5");
        shell->designKept();
        // A change after designKept makes the design unkept again.
        entryP1()->setText("8");
        interaction.expectMessage(MessageStyle::SaveFirst, kQuestion, Interaction::Answer::Cancel);
        pressEnd();
        QCOMPARE(quits, 0);
    }
};

QTEST_MAIN(TestEndApplication)
#include "tst_EndApplication.moc"
