// How long the engineer waits for each window: the first creation and showing
// of every step window and dialog, and each "下一步" hand-over, and the
// showing again of a window made before. A first creation happens once in a
// process, while QBENCHMARK runs its body a second time after a warm-up pass:
// those figures are taken by hand, from the first pass, and handed to the
// benchmark log. The figures with the release build are kept in
// bench/README.md.
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "pictures/ReferencePicture.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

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
#include <QWindow>
#include <memory>

class TestWindowTimings : public QObject {
    Q_OBJECT

private:
    ScriptedInteraction interaction;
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
        const qreal ms = timer.nsecsElapsed() / 1e6;
        firstTimes.insert(QTest::currentTestFunction(), ms);
        QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
        return done;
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

    // Dialog k, never made before, opened and shown once, then closed again.
    void timeFirstShowingOfDialog(int k) {
        QVERIFY(!shell->dialog(k));
        QVERIFY(timeOnce([&] {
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
    void initTestCase() { shell = std::make_unique<Shell>(interaction); }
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

        QVERIFY(timeOnce([&] {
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

        QVERIFY(timeOnce([&] {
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

        QVERIFY(timeOnce([&] {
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
        QVERIFY(timeOnce([&] {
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

    // Once created, a window shown again costs only its showing.
    void stepTwoShownAgain() {
        step(5)->hide();
        QBENCHMARK {
            step(2)->show();
            QVERIFY(onScreen(step(2)));
            step(2)->hide();
        }
        step(5)->show();
    }
};

QTEST_MAIN(TestWindowTimings)
#include "tst_WindowTimings.moc"
