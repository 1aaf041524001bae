// How long the engineer waits for each window: the first showing of step 1,
// each "下一步" hand-over, the way back, the first opening of each dialog, and
// the showing again of a window made before. The windows and dialogs not
// shown yet are made in idle time while the engineer types; the test gives
// that time before each hand-over. A first showing happens once in a process,
// while QBENCHMARK runs its body a second time after a warm-up pass: those
// figures are taken by hand, from the first pass, and handed to the benchmark
// log. Only a gross regression fails the test. The figures with the release
// build are kept in bench/README.md.
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "dialogs/SaveFileDialog.h"
#include "entries/SharedLookStyle.h"
#include "pictures/ReferencePicture.h"
#include "shell/QtInteraction.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

class TestWindowTimings : public QObject {
    Q_OBJECT

private:
    ScriptedInteraction interaction;
    // The seam with Qt's own dialogs, for the save dialog.
    QtInteraction engineer;
    std::unique_ptr<Shell> shell;
    QHash<QByteArray, qreal> firstTimes;

    // True when this slot runs again after its timed first pass: then it
    // only reports the figure of that pass.
    bool timedBefore() {
        const auto found = firstTimes.constFind(QTest::currentTestFunction());
        if (found == firstTimes.constEnd()) {
            return false;
        }
        QTest::setBenchmarkResult(*found, QTest::WalltimeMilliseconds);
        return true;
    }
    // Runs the step once and reports its wall time in milliseconds.
    template <class Step> bool timeOnce(Step step) {
        QElapsedTimer timer;
        timer.start();
        const bool done = step();
        report(timer.nsecsElapsed() / 1e6);
        return done;
    }
    void report(qreal ms) {
        firstTimes.insert(QTest::currentTestFunction(), ms);
        QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
        // The result line rounds to whole milliseconds: bench/windows.sh reads this.
        qInfo("first pass %s %.2f ms", QTest::currentTestFunction(), ms);
    }
    // A hand-over or a dialog's first showing that only shows what was made
    // ahead takes a few milliseconds: one over this bound has lost that (the
    // goals themselves are figures in bench/README.md, not checks).
    static constexpr qreal kGrossMs = 100;
    bool timedWithin(const std::function<bool()>& step) {
        if (!timeOnce(step)) {
            return false;
        }
        const qreal ms = firstTimes.value(QTest::currentTestFunction());
        if (ms > kGrossMs) {
            qWarning("%s took %.1f ms", QTest::currentTestFunction(), ms);
            return false;
        }
        return true;
    }

    StepWindow* step(int k) { return shell->window(k); }
    QLineEdit* entry(int k, const char* name) {
        return step(k)->findChild<QLineEdit*>(QString::fromUtf8(name));
    }

    // Shown, exposed and painted once: what the engineer sees. Events are
    // handled until then without the pauses of the waiting helpers, which
    // would count in the figures.
    static bool onScreen(QWidget* window) {
        if (!window) {
            return false;
        }
        QDeadlineTimer deadline(5000);
        while (!(window->windowHandle() && window->windowHandle()->isExposed())) {
            if (deadline.hasExpired()) {
                return false;
            }
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return window->isVisible();
    }

    // The engineer reads and types for a while: the windows and dialogs not
    // shown yet are made in that idle time, as they are while the engineer
    // works, and what the last click changed is painted and seen.
    bool idleWhileTheEngineerTypes() {
        QDeadlineTimer deadline(10000);
        QDeadlineTimer reading(100);
        while (shell->preparingAhead() || !reading.hasExpired()) {
            if (deadline.hasExpired()) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // The save dialog of a design, as "保存设计" asks for it through the
    // engineer's seam: made ahead in idle time (after step 2 painted, and
    // again after each file dialog), shown, timed once on screen, cancelled.
    void timeSaveDialog() {
        QDeadlineTimer deadline(10000);
        while (engineer.preparingAhead()) {
            QVERIFY(!deadline.hasExpired());
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const Interaction::SaveRequest request = shell->designs().saveRequest();
        QElapsedTimer timer;
        qreal ms = -1;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && ms < 0 && onScreen(dialog)) {
                ms = timer.nsecsElapsed() / 1e6;
                watch.stop();
                dialog->reject();
            }
        });
        watch.start();
        timer.start();
        const Interaction::SaveChoice choice = engineer.saveFile(step(2), request);
        QVERIFY(choice.path.isEmpty());
        QVERIFY(ms >= 0);
        report(ms);
    }

    // Dialog k, never opened before, opened and shown once, then closed again.
    void timeFirstShowingOfDialog(int k) {
        QVERIFY(!shell->dialog(k));
        QVERIFY(idleWhileTheEngineerTypes());
        QVERIFY(timedWithin([&] {
            shell->openDialog(k);
            return onScreen(shell->dialog(k));
        }));
        shell->closeDialog(k);
        QVERIFY(!shell->dialog(k));
    }

    // Every picture a window shows is one of the pictures drawn for the run,
    // not one drawn again for that window or for a paint.
    static void showsOnlySharedPictures(QWidget* window) {
        const QSet<qint64> drawn{ReferencePicture::materials().cacheKey(),
                                 ReferencePicture::wormThreads().cacheKey(),
                                 ReferencePicture::applicationFactor().cacheKey(),
                                 ReferencePicture::application().cacheKey(),
                                 ReferencePicture::contactSizing().cacheKey(),
                                 ReferencePicture::frictionAngle().cacheKey(),
                                 ReferencePicture::toothFormFactor().cacheKey()};
        int pictures = 0;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QPixmap shown = label->pixmap();
            if (!shown.isNull()) {
                ++pictures;
                QVERIFY2(drawn.contains(shown.cacheKey()), qPrintable(label->objectName()));
            }
        }
        QVERIFY(pictures > 0);
    }

private slots:
    // The slots run in this order: each step builds on the one before.
    void initTestCase() {
        // The style as the application sets it.
        QApplication::setStyle(new SharedLookStyle);
        shell = std::make_unique<Shell>(interaction);
    }
    void cleanupTestCase() {
        shell->setQuit([] {});
        shell.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }

    void stepOneFirstShown() {
        if (timedBefore()) {
            return;
        }
        QVERIFY(timeOnce([&] {
            shell->start();
            return onScreen(step(1));
        }));
    }

    void nextToStepTwo() {
        if (timedBefore()) {
            return;
        }
        QTest::keyClicks(entry(1, "TextP1"), "5.5");
        QTest::keyClicks(entry(1, "Texti"), "20");
        QTest::keyClicks(entry(1, "Textn1"), "1440");
        QTest::keyClicks(entry(1, "TextYear"), "10");
        QTest::keyClicks(entry(1, "Texth"), "8");
        choose(step(1)->findChild<QComboBox*>("Combo1"), 1);
        choose(step(1)->findChild<QComboBox*>("Combo2"), 1);
        step(1)->showButton()->click();
        QVERIFY(step(1)->nextButton()->isEnabled());
        QVERIFY(!step(2));

        QVERIFY(idleWhileTheEngineerTypes());
        QVERIFY(timedWithin([&] {
            step(1)->nextButton()->click();
            return onScreen(step(2));
        }));
        QVERIFY(!step(1)->isVisible());
    }

    void nextToStepThree() {
        if (timedBefore()) {
            return;
        }
        step(2)->showButton()->setEnabled(true);
        step(2)->showButton()->click();
        QVERIFY(step(2)->nextButton()->isEnabled());
        QVERIFY(!step(3));

        QVERIFY(idleWhileTheEngineerTypes());
        QVERIFY(timedWithin([&] {
            step(2)->nextButton()->click();
            return onScreen(step(3));
        }));
        QVERIFY(!step(2)->isVisible());
    }

    // The candidate table of step 3 (made in idle time once step 3 is shown),
    // first filled and shown: [σH] and ZE looked up as the engineer would.
    void candidateDialogFirstShown() {
        if (timedBefore()) {
            return;
        }
        const auto press = [&](const char* name) {
            step(3)->findChild<QPushButton*>(QString::fromUtf8(name))->click();
            QCoreApplication::processEvents();
        };
        // Step 2 of this walk chose no threads: the values it would give.
        DesignRecord& r = shell->record();
        r.z1 = 2;
        r.z2 = 40;
        r.T2 = 617063.7f;
        r.K = 1.05f;
        r.coefZ1 = 9.26f;
        press("cmdChaBiaoσH");
        press("cmdChaBiaoZE");
        QTRY_VERIFY(!entry(3, "Textm3q1")->text().isEmpty());
        QCoreApplication::processEvents();
        auto* dialog = step(3)->findChild<QDialog*>(QStringLiteral("CandidateDialog"));
        QVERIFY(dialog && !dialog->isVisible());
        QVERIFY(idleWhileTheEngineerTypes());
        QVERIFY(timeOnce([&] {
            press("cmdCandidates");
            return onScreen(dialog);
        }));
        dialog->close();
        // A gross slowness fails; the goal is a figure of the benchmark log.
        QVERIFY(firstTimes.value(QTest::currentTestFunction()) < 200);
    }

    void nextToStepFour() {
        if (timedBefore()) {
            return;
        }
        // The basic worm parameters of a small design, as if chosen in step 3.
        shell->record().m = 5;
        shell->record().q = 10;
        shell->record().d1 = 50;
        shell->record().z1 = 2;
        shell->record().z2 = 40;
        QVERIFY(!step(4));

        QVERIFY(idleWhileTheEngineerTypes());
        QVERIFY(timedWithin([&] {
            shell->nextStep(3);
            return onScreen(step(4));
        }));
        QVERIFY(!step(3)->isVisible());
    }

    void frictionDialogFirstShown() {
        if (timedBefore()) {
            return;
        }
        timeFirstShowingOfDialog(4);
    }

    void nextToStepFive() {
        if (timedBefore()) {
            return;
        }
        QVERIFY(!step(5));
        QVERIFY(idleWhileTheEngineerTypes());
        QVERIFY(timedWithin([&] {
            shell->nextStep(4);
            return onScreen(step(5));
        }));
        QVERIFY(!step(4)->isVisible());
    }

    void formFactorDialogFirstShown() {
        if (timedBefore()) {
            return;
        }
        timeFirstShowingOfDialog(5);
    }

    // Checked last: asking for the pictures draws any not drawn yet.
    void windowsShowOnlyTheSharedPictures() {
        for (int k = 1; k <= 5; ++k) {
            showsOnlySharedPictures(step(k));
        }
    }

    // Once created, a window shown again costs only its showing: the floor
    // of each hand-over to it.
    void stepShownAgain_data() {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 5; ++k) {
            QTest::addRow("step %d", k) << k;
        }
    }
    void stepShownAgain() {
        QFETCH(int, k);
        step(5)->hide();
        QBENCHMARK {
            step(k)->show();
            QVERIFY(onScreen(step(k)));
            step(k)->hide();
        }
        step(5)->show();
        QVERIFY(onScreen(step(5)));
    }

    // The bending check sends the engineer back from step 5 to step 1, shown before.
    void wayBackToStepOne() {
        if (timedBefore()) {
            return;
        }
        QVERIFY(idleWhileTheEngineerTypes());
        QVERIFY(timedWithin([&] {
            shell->goBack(WayBack::BendingFailed);
            return onScreen(step(1));
        }));
        QVERIFY(!step(5)->isVisible());
    }

    // "下一步" again: the window of step 2 was shown before.
    void nextAgainToStepTwo() {
        if (timedBefore()) {
            return;
        }
        QVERIFY(timedWithin([&] {
            shell->nextStep(1);
            return onScreen(step(2));
        }));
        QVERIFY(!step(1)->isVisible());
    }

    // The save dialog of a design, the first one of the process. The
    // engineer's seam hears of step 2 as the shell's does when it shows.
    void saveDialogFirstShown() {
        if (timedBefore()) {
            return;
        }
        engineer.windowShown(step(2), shell->designs().saveRequest());
        step(2)->update();
        QVERIFY(idleWhileTheEngineerTypes());
        timeSaveDialog();
    }

    // A later save dialog: made anew in idle time after the first closed.
    void saveDialogShownAgain() {
        if (timedBefore()) {
            return;
        }
        timeSaveDialog();
    }

    // The save dialog itself shown again, modal as "保存设计" shows it: the
    // floor of its showings, as showing a step window again is of the
    // hand-overs. A larger window than a step's, with a list of files.
    void sameSaveDialogShownAgain() {
        SaveFileDialog dialog(step(2), shell->designs().saveRequest(),
                              [](QWidget*, const QString&) { return false; });
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(onScreen(&dialog));
        dialog.hide();
        QBENCHMARK {
            dialog.show();
            QVERIFY(onScreen(&dialog));
            dialog.hide();
        }
    }
};

QTEST_MAIN(TestWindowTimings)
#include "tst_WindowTimings.moc"
