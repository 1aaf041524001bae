// A long random walk through the windows: random keys into the open entries,
// random list picks, random button clicks and random answers to every box.
// After every action nothing may have crashed, exactly one step window may be
// shown, every entry holds a plain decimal text and every number of the design
// record is finite. The seed is fixed, so a failure can be replayed: it names
// the seed and the action.

#include "RandomWalker.h"
#include "WindowProbe.h"
#include "design/Design.h"
#include "design/DesignRun.h"
#include "record/RecordFields.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>
#include <cmath>
#include <cstdio>

class TestRandomWalk : public QObject, private RandomWalker {
    Q_OBJECT

private:
    // The parameter list of the step window shown.
    QString shownList() const {
        for (int k = 1; k <= 5; ++k) {
            if (shell->window(k) && shell->window(k)->isVisible()) {
                return shell->window(k)->listText();
            }
        }
        return {};
    }

    // Empty when everything holds after the action.
    QString brokenInvariant() const {
        if (!savedSheet.isEmpty()) {
            // A name without .odt or .pdf gets the HTML form.
            QFile file(savedSheet);
            if (!file.open(QIODevice::ReadOnly) ||
                !file.readAll().startsWith("<!DOCTYPE html>\n<html lang=\"zh-CN\">")) {
                return QStringLiteral("the saved file is not the calculation sheet");
            }
        }
        if (!savedDrawing.isEmpty()) {
            // A name without .pdf or .svg gets the DXF form, both parts.
            QFile file(savedDrawing);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            if (!bytes.startsWith("999\ndxflib") || !bytes.contains("WD-01") ||
                !bytes.contains("WD-02")) {
                return QStringLiteral("the saved file is not the part drawings");
            }
        }
        // A saved design holds the windows as they stand and reads back.
        if (!savedDesign.isEmpty()) {
            QFile file(savedDesign);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            const auto design = Design::parse(bytes.toStdString(), "walk.design", nullptr);
            if (bytes != QByteArray::fromStdString(shell->designs().fileText()) || !design) {
                return QStringLiteral("the saved design differs from the windows");
            }
            // The batch run of the saved design gives the list the window shows:
            // the run goes as far as the design's values take it, the window's
            // list as far as the engineer has shown the parameters.
            const QString batch = QString::fromStdString(runDesign(*design).list);
            const QString shown = shownList();
            if (!batch.startsWith(shown)) {
                return QStringLiteral("the list of the window is not the batch run's:\n"
                                      "window:\n%1\nbatch:\n%2\ndesign:\n%3")
                    .arg(shown, batch, QString::fromUtf8(bytes));
            }
        }
        if (!savedFile.isEmpty()) {
            QFile file(savedFile);
            QStringEncoder gbk("GBK");
            const QString list = shell->window(5) ? shell->window(5)->listText() : QString();
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != QByteArray(gbk.encode(list))) {
                return QStringLiteral("the saved file differs from the list of step 5");
            }
        }
        if (ended) {
            return {};
        }
        int shownSteps = 0;
        for (int k = 1; k <= 5; ++k) {
            if (shell->window(k) && shell->window(k)->isVisible()) {
                ++shownSteps;
            }
        }
        if (shownSteps != 1) {
            return QStringLiteral("%1 step windows shown").arg(shownSteps);
        }
        if (const auto* step3 = qobject_cast<const Formm3q*>(shell->window(3));
            step3 && step3->candidateDialog() && !step3->isVisible()) {
            return QStringLiteral("the candidate table stays open without step 3");
        }
        // The key filter lets nothing but digits and one point into an entry.
        static const QRegularExpression decimal(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
        QList<QWidget*> windows{shell->dialog(4), shell->dialog(5)};
        for (int k = 1; k <= 5; ++k) {
            windows << shell->window(k);
        }
        windows.removeAll(nullptr);
        for (QWidget* window : windows) {
            for (const QLineEdit* entry : window->findChildren<QLineEdit*>()) {
                if (kTypedEntries.contains(entry->objectName()) &&
                    !decimal.match(entry->text()).hasMatch()) {
                    return QStringLiteral("%1 holds \"%2\"").arg(where(entry), entry->text());
                }
            }
        }
        const DesignRecord& record = shell->record();
        for (const RecordField& field : recordFields()) {
            if (const auto* member = std::get_if<float DesignRecord::*>(&field.member)) {
                const float value = record.**member;
                if (!std::isfinite(value)) {
                    return QStringLiteral("%1 = %2")
                        .arg(QLatin1String(field.name.data(), field.name.size()))
                        .arg(value);
                }
            }
        }
        return {};
    }

    QString failureText(const QString& problem) const {
        QStringList lines{
            QStringLiteral("seed %1, action %2: %3").arg(kSeed).arg(action).arg(problem),
            QStringLiteral("the last actions:")};
        for (const QString& each : recent) {
            lines << QStringLiteral("  ") + each;
        }
        return lines.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        interaction = std::make_unique<RandomInteraction>(random, dir.path());
        // A paste must be refused by every entry; if it were not, this would land.
        QGuiApplication::clipboard()->setText(QStringLiteral("987654.321e38"));
        watchForCrashes();
    }
    void cleanupTestCase() {
        shell.reset();
        settle();
    }

    void walk() {
        qInfo("seed %u, %d actions", kSeed, kActions);
        startShell();
        for (action = 0; action < kActions; ++action) {
            std::snprintf(crashNote, sizeof crashNote, "\ncrashed in seed %u, action %d\n", kSeed,
                          action);
            if (ended) {
                startShell();
            }
            ++actionsInRun;
            savedFile.clear();
            savedSheet.clear();
            savedDrawing.clear();
            const QString done = oneAction();
            settle();
            if (done.startsWith(QLatin1String("click CandidateDialog.cmdChoose"))) {
                ++candidatesChosen;
            }
            if (!done.isEmpty()) {
                recent.push_back(QString::number(action) + QLatin1String(": ") + done);
                if (recent.size() > 12) {
                    recent.pop_front();
                }
            }
            for (int k = 1; k <= 5 && !ended; ++k) {
                if (shell->window(k) && shell->window(k)->isVisible()) {
                    ++actionsIn[k];
                }
            }
            for (int k = 5; k > deepest; --k) {
                if (!ended && shell->window(k)) {
                    deepest = k;
                }
            }
            const QString problem = brokenInvariant();
            if (!problem.isEmpty()) {
                QFAIL(qPrintable(failureText(problem)));
            }
            if (const QString kept = ended ? QString() : keepOrOpenTheDesign(); !kept.isEmpty()) {
                settle();
                ++designActions;
                recent.push_back(QString::number(action) + QLatin1String(": ") + kept);
                savedFile.clear();
                const QString broken = brokenInvariant();
                if (!broken.isEmpty()) {
                    QFAIL(qPrintable(failureText(broken)));
                }
                savedDesign.clear();
            }
        }
        qInfo("%d presses of the design buttons", designActions);
        qInfo("deepest step %d, %d runs, %d boxes, %d saves, %d prints", deepest, runs,
              interaction->messages, interaction->saves, interaction->prints);
        qInfo("actions in steps 1 to 5: %d %d %d %d %d", actionsIn[1], actionsIn[2], actionsIn[3],
              actionsIn[4], actionsIn[5]);
        qInfo("%d candidate rows chosen", candidatesChosen);
        QVERIFY(candidatesChosen > 0);
        // The walk is worth its time only if it reaches the later windows.
        QVERIFY2(deepest == 5 && interaction->saves > 0,
                 qPrintable(failureText(QStringLiteral("the walk stays shallow"))));
        // Every "查表" button of steps 3 to 5 was pressed along the way.
        QStringList pressed = lookUpPresses.keys();
        pressed.sort();
        QCOMPARE(pressed,
                 QStringList({QStringLiteral("cmdChaBiaoYF"), QStringLiteral("cmdChaBiaoZE"),
                              QStringLiteral("cmdChaBiaoρ1"), QStringLiteral("cmdChaBiaoσH")}));
    }
};

// The offscreen platform warns at every raise() of a window, thousands of
// times in a long walk: no limit on warnings, so the summary still shows.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestRandomWalk test;
    QStringList arguments = application.arguments();
    arguments << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, arguments);
}
#include "tst_RandomWalk.moc"
