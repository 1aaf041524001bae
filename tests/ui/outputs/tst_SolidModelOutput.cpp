/*
 * Tests how SolidModelOutput saves a 3D model: it asks for a STEP file through the scripted
 * interaction, runs the step function its loader returns under a modal progress dialog, and then
 * writes the bytes or reports a failure in a message box. Most tests pass `fakeLoader`, whose
 * `FakeModule` keeps its settings and the requests it saw in static members. `init` resets those
 * members before each test. Each test scripts the save and message boxes it expects on
 * `interaction`. `cleanup` then checks that no modal window is left and that every scripted box
 * was shown, and unmounts any small disk a test mounted.
 */
#include "OutputFiles.h"
#include "ScriptedInteraction.h"
#include "modules/ModelModule.h"
#include "outputs/ModelProgressDialog.h"
#include "outputs/SolidModelOutput.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include <unistd.h>

using namespace outputs;

namespace {

// A module that stands in for the real one: it builds nothing, but answers
// as the real one does, quickly or slowly, and keeps what it was asked.
struct FakeModule {
    // Counts step runs; a save cancelled in the file dialog must leave it at 0. These members are
    // atomics so they can be read and written from different threads.
    static inline std::atomic<int> calls{0};
    static inline std::atomic<double> wheelDensity{0};
    static inline std::atomic<int> progressCalls{0};
    static inline std::atomic<bool> slow{false};
    static inline std::string error;
    static inline std::atomic<int> padding{0}; // bytes added to the file

    // Runs before every test, so slowness, an error or padding set by one test or data row never
    // carries over to the next.
    static void reset() {
        calls = 0;
        wheelDensity = 0;
        progressCalls = 0;
        slow = false;
        error.clear();
        padding = 0;
    }

    // Steps of 10 ms, telling the progress each time, for at most 20 s when
    // slow; the volumes are 1000 and 2000 mm³.
    static ModelStepResult step(const DriveGeometry&, const ModelStepRequest& request) {
        // The call and the density are recorded before any progress report, so a cancelled run is
        // still counted.
        ++calls;
        wheelDensity = request.wheelDensity;
        ModelStepResult result;
        // Fast runs take 3 steps. Slow runs take 2000 steps of 10 ms each, which is the 20 s
        // ceiling.
        const int steps = slow ? 2000 : 3;
        for (int i = 0; i < steps; ++i) {
            ++progressCalls;
            // The percentage is i * 100 / steps, so 3 steps report 0, 33 and 66, never 100. With 3
            // steps, steps / 2 is 1, so only step 0 is labelled 蜗杆. A false answer from the
            // callback ends the run with `cancelled` set and no bytes or error.
            if (request.progress &&
                !request.progress(i * 100 / steps, i < steps / 2 ? "蜗杆" : "蜗轮",
                                  request.context)) {
                result.cancelled = true;
                return result;
            }
            if (slow) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        // The error is returned only after every step has reported progress, so the failure test
        // still sees the progress dialog run to the end.
        if (!error.empty()) {
            result.error = error;
            return result;
        }
        result.bytes = "ISO-10303-21;\nfake model\nEND-ISO-10303-21;\n";
        // Padding is appended as spaces after the END line, making the file as large as a test
        // needs.
        result.bytes.append(std::size_t(padding.load()), ' ');
        result.wormVolume = 1000;
        result.wheelVolume = 2000;
        result.wormMass = 1000 * kWormDensity * 1e-6;
        // Volumes are in mm³, so multiplying by 1e-6 gives kg. For example, 2000 × 8.8 × 1e-6 =
        // 0.0176.
        result.wheelMass = 2000 * request.wheelDensity * 1e-6;
        return result;
    }
};

// Never fails, so the error pointer is left untouched.
ModelStepFunction fakeLoader(QString*) {
    return FakeModule::step;
}

// The module as built beside the test, found where ModelModule looks.
ModelStepFunction builtLoader(QString* error) {
    // Returns null when loading fails, with `load` having filled `error`.
    ModelModule module;
    return module.load(error, {QStringLiteral(WORMDRIVE_MODEL_MODULE_DIR)}) ? module.function()
                                                                            : nullptr;
}

// Builds the message expected after a fake save, using CR LF line breaks. The worm line is fixed
// because the fake worm mass does not depend on the request. The wheel mass is shown to two
// places: 8.8 gives 0.0176, shown as "0.02", and 7.2 gives 0.0144, shown as "0.01".
QString fakeReport(const QString& path, double wheelDensity) {
    return QStringLiteral("三维模型已保存：%1\r\n"
                          "蜗杆：体积 1000 mm³，质量 0.01 kg\r\n"
                          "蜗轮：体积 2000 mm³，质量 %2 kg")
        .arg(path, QString::number(2000 * wheelDensity * 1e-6, 'f', 2));
}

// Null when no modal widget is active or when it is not the progress dialog.
ModelProgressDialog* shownProgress() {
    return qobject_cast<ModelProgressDialog*>(QApplication::activeModalWidget());
}

// A STEP file as two writings of the same model compare: without its
// header's FILE_NAME, which holds the time it was written, and with the
// colours given to the solids as a sorted list, since the kernel writes them
// in an order of its own.
QByteArray comparableStep(const QByteArray& step) {
    // Everything before the styling section is compared line by line, except the FILE_NAME line.
    const qsizetype styles =
        step.indexOf("MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION");
    QList<QByteArray> body = step.left(styles).split('\n');
    body.removeIf([](const QByteArray& line) { return line.startsWith("FILE_NAME("); });
    QStringList colours;
    const QRegularExpression styled(QStringLiteral("STYLED_ITEM\\('color',\\(#\\d+\\),(#\\d+)\\)"));
    const QRegularExpression colour(QStringLiteral("COLOUR_RGB\\('',([^)]*)\\)"));
    QString solid;
    // Each STYLED_ITEM line names a solid in capture 1. The COLOUR_RGB lines that follow are tied
    // to the solid seen last, giving entries such as "#12 r,g,b". Once sorted, these no longer
    // depend on the order in which the solids were written.
    for (const QByteArray& line : step.mid(styles).split('\n')) {
        if (const auto match = styled.match(QString::fromLatin1(line)); match.hasMatch()) {
            solid = match.captured(1);
        } else if (const auto match = colour.match(QString::fromLatin1(line)); match.hasMatch()) {
            colours << solid + u' ' + match.captured(1);
        }
    }
    colours.sort();
    return body.join('\n') + "\n" + colours.join(u'\n').toLatin1();
}

} // namespace

class TestSolidModelOutput : public QObject {
    Q_OBJECT

    ScriptedInteraction interaction;
    QWidget window;
    QTemporaryDir dir;
    DesignResult design;
    // The folder mounted by the full-disk test. Keeping it in a member lets `cleanup` unmount it
    // even when a failed check returns from the test early.
    QString mounted;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        design = closedDrive();
        QCOMPARE(design.outcome, DesignOutcome::Complete);
        window.show();
    }

    void init() { FakeModule::reset(); }

    void cleanup() {
        if (!mounted.isEmpty()) {
            QProcess::execute(QStringLiteral("umount"), {mounted});
            mounted.clear();
        }
        // Every save must close its progress dialog and its message boxes before it returns.
        QVERIFY(!QApplication::activeModalWidget());
        VERIFY_INTERACTION_DONE(interaction);
    }

    // Without the module the button says so, and asks for no file.
    void missingModuleIsReported() {
        // The loader searches only an empty folder, so no module is found. The save fails with an
        // exclamation message before any file dialog is scripted, and nothing is written into the
        // folder.
        QTemporaryDir empty;
        SolidModelOutput output(interaction, [&empty](QString* error) {
            ModelModule module;
            return module.load(error, {empty.path()}) ? module.function() : nullptr;
        });
        interaction.expectMessage(MessageStyle::Exclamation,
                                  QStringLiteral("未安装三维模型模块（软件包 wormdrive-model），"
                                                 "无法生成三维模型。"));
        QVERIFY(!output.save(&window, design));
        QVERIFY(QDir(empty.path()).entryList(QDir::Files).isEmpty());
    }

    // A file of the module's name that does not load is named with the cause.
    void brokenModuleIsReported() {
        QTemporaryDir folder;
        // The file has the module's name but is not a library. The exact error that `load` gives
        // is the message the save must show later.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("wormdrive-model.so")), "not a library"));
        QString error;
        QVERIFY(!ModelModule().load(&error, {folder.path()}));
        QVERIFY2(error.startsWith(QStringLiteral("无法载入三维模型模块 wormdrive-model：")),
                 qPrintable(error));
        QVERIFY2(error.contains(folder.path()), qPrintable(error));
        SolidModelOutput output(interaction, [&folder](QString* error) {
            ModelModule module;
            return module.load(error, {folder.path()}) ? module.function() : nullptr;
        });
        interaction.expectMessage(MessageStyle::Exclamation, error);
        QVERIFY(!output.save(&window, design));
    }

    void saveDialogAsksForAStepFile() {
        SolidModelOutput output(interaction, fakeLoader);
        // An empty path stands for the user cancelling the file dialog. The step is then never
        // run, which the check that `calls` is 0 confirms.
        interaction.expectSave({});
        QVERIFY(!output.save(&window, design));
        QCOMPARE(interaction.calls.size(), 1);
        const Interaction::SaveRequest& request = interaction.calls.first().request;
        QCOMPARE(request.initialName, QStringLiteral("蜗杆传动三维模型.step"));
        QCOMPARE(request.filters, QStringList{QStringLiteral("STEP 文件 (*.step *.stp)")});
        QCOMPARE(request.defaultSuffix, QStringLiteral("step"));
        QCOMPARE(request.title, QStringLiteral("保存三维模型"));
        QCOMPARE(FakeModule::calls.load(), 0);
    }

    // The wheel weighs at the density of its material.
    void modelIsWrittenAndReported_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("density");
        QTest::newRow("tin bronze") << "CuSn10P1砂型" << 8.8;
        QTest::newRow("aluminium-iron bronze") << "CuAl10Fe3Mn2离心型" << 8.8;
        QTest::newRow("grey cast iron HT200") << "HT200砂型" << 7.2;
        QTest::newRow("grey cast iron HT150") << "HT150砂型" << 7.2;
    }
    void modelIsWrittenAndReported() {
        QFETCH(QString, material);
        QFETCH(double, density);
        // A copy of the design with only the wheel material changed. The bronze rows expect 8.8
        // and the cast-iron rows 7.2.
        DesignResult cast = design;
        cast.choices.wheelMaterial = material.toStdString();
        SolidModelOutput output(interaction, fakeLoader);
        const QString path = dir.filePath(QStringLiteral("drive.step"));
        interaction.expectSave(path);
        interaction.expectMessage(MessageStyle::Information, fakeReport(path, density));
        QVERIFY(output.save(&window, cast));
        // An exact comparison is possible because the fake stores the density it was given
        // unchanged.
        QCOMPARE(FakeModule::wheelDensity.load(), density);
        QCOMPARE(readFile(path), QByteArray("ISO-10303-21;\nfake model\nEND-ISO-10303-21;\n"));
        // After a successful save, the saved path is offered as the next file name.
        QCOMPARE(output.offeredFileName(), path);
    }

    // Cancel, Escape, closing or rejecting the progress dialog stop the work; the old
    // file stays byte for byte and nothing else is written. The windows' event
    // loop runs meanwhile: the timer that cancels fires.
    void cancelLeavesTheOldFile_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close") << "close";
        QTest::newRow("reject") << "reject";
    }
    void cancelLeavesTheOldFile() {
        QFETCH(QString, how);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("drive.step"));
        // 11 characters plus the bytes 0x01 and 0xFF. The explicit length of 13 keeps every byte,
        // and the CR LF and 0xFF would show any change of line endings or encoding.
        const QByteArray old("old model\r\n\x01\xff", 13);
        QVERIFY(writeFile(path, old));
        FakeModule::slow = true;
        SolidModelOutput output(interaction, fakeLoader);
        interaction.expectSave(path);
        QString label;
        bool modal = false;
        int value = -1;
        // Fires 400 ms into a slow run that would last 20 s. It records what the dialog showed,
        // then cancels in the chosen way. A failed check inside the lambda only leaves the lambda;
        // the outer checks of `label`, `modal` and `value` catch an early exit.
        QTimer::singleShot(400, [&] {
            ModelProgressDialog* dialog = shownProgress();
            QVERIFY(dialog);
            label = dialog->labelText();
            modal = dialog->isModal() && dialog->isVisible();
            value = dialog->value();
            if (how == u"button") {
                QPushButton* cancel = dialog->findChild<QPushButton*>();
                QVERIFY(cancel);
                QCOMPARE(cancel->text(), QStringLiteral("取消"));
                cancel->click();
            } else if (how == u"escape") {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (how == u"close") {
                dialog->close();
            } else {
                dialog->reject();
            }
            // It stays, modal, until the work has stopped.
            QVERIFY(dialog->isVisible());
            // After a cancel request the dialog stays up but changes its text, while the step is
            // still finishing its current 10 ms.
            QCOMPARE(dialog->labelText(), QStringLiteral("正在取消…"));
        });
        const auto start = std::chrono::steady_clock::now();
        QVERIFY(!output.save(&window, design));
        // Cancelling must stop the run long before the 20 s a full slow run takes. Fewer than 2000
        // progress calls, checked below, shows the loop ended early.
        QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(5));
        QVERIFY2(label.startsWith(QStringLiteral("正在生成三维模型…")), qPrintable(label));
        QVERIFY(modal);
        QVERIFY(value >= 0);
        QVERIFY(FakeModule::progressCalls < 2000);
        QCOMPARE(readFile(path), old);
        // Hidden files are listed too, so a temporary file left beside the target would make this
        // comparison fail.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("drive.step")});
    }

    void modelThatFailsIsReported() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("drive.step"));
        QVERIFY(writeFile(path, "old model"));
        // The expected message is "无法生成三维模型：", then CR LF, then the module's own text, shown as
        // Critical. The old file must stay as it was.
        FakeModule::error = "蜗轮的轮齿无法生成。";
        SolidModelOutput output(interaction, fakeLoader);
        interaction.expectSave(path);
        interaction.expectMessage(MessageStyle::Critical,
                                  QStringLiteral("无法生成三维模型：\r\n蜗轮的轮齿无法生成。"));
        QVERIFY(!output.save(&window, design));
        QCOMPARE(readFile(path), QByteArray("old model"));
    }

    // A name that is a folder cannot take the file, whoever runs the test.
    void pathThatIsAFolderIsReported() {
        const QString folder = dir.filePath(QStringLiteral("a folder.step"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + QStringLiteral("/inside"), "kept"));
        // `saveFailure` gives the message a failed write to this path is expected to show, and
        // that message must name the folder.
        const QString failure = saveFailure(folder);
        QVERIFY2(failure.contains(folder), qPrintable(failure));
        SolidModelOutput output(interaction, fakeLoader);
        interaction.expectSave(folder);
        interaction.expectMessage(MessageStyle::Critical, failure);
        QVERIFY(!output.save(&window, design));
        QCOMPARE(readFile(folder + QStringLiteral("/inside")), QByteArray("kept"));
    }

    // A disk too full for the new model leaves the old file as it was.
    void fullDiskLeavesTheOldFile() {
        // Mounting needs root, so the test is skipped for any other user.
        if (geteuid() != 0) {
            QSKIP("mounting a small file system needs the super-user");
        }
        const QString folder = dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(mountSmallDisk(folder));
        // Recorded right after the mount succeeds, so `cleanup` unmounts it whatever happens next.
        mounted = folder;
        const QString path = folder + QStringLiteral("/drive.step");
        // A 60 KiB old file. The 200000 bytes of padding make the new model larger than the old
        // one it would replace.
        QVERIFY(writeFile(path, QByteArray(60 * 1024, 'o')));
        const QString failure = saveFailure(path);
        QVERIFY(!failure.isEmpty());
        FakeModule::padding = 200000;
        SolidModelOutput output(interaction, fakeLoader);
        interaction.expectSave(path);
        interaction.expectMessage(MessageStyle::Critical, failure);
        QVERIFY(!output.save(&window, design));
        QCOMPARE(readFile(path), QByteArray(60 * 1024, 'o'));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"drive.step"});
    }

    // The real module writes the file the batch tool writes for the same
    // design, and the message gives the volumes and masses it reports.
    void builtModelIsTheBatchToolsFile() {
        const QString batchFile = dir.filePath(QStringLiteral("batch.step"));
        QElapsedTimer clock;
        clock.start();
        QProcess batch;
        // Runs the batch tool on the same design, allowing up to 240 s. Its standard error gives
        // the volume and mass lines the window's message must repeat.
        batch.start(QStringLiteral(WORMDRIVE_BATCH),
                    {QStringLiteral("--format"), QStringLiteral("model-step"), QStringLiteral("-o"),
                     batchFile, QStringLiteral(WORMDRIVE_TEST_DATA "/batch/closed_drive.design")});
        QVERIFY(batch.waitForFinished(240000));
        QCOMPARE(batch.exitCode(), 0);
        const QStringList reported = QString::fromUtf8(batch.readAllStandardError()).split(u'\n');
        QCOMPARE(reported.size(), 4); // the two parts, the times and the end of the last line
        const QString path = dir.filePath(QStringLiteral("闭式传动.step"));
        interaction.expectSave(path);
        interaction.expectMessage(
            MessageStyle::Information,
            QStringLiteral("三维模型已保存：%1\r\n%2\r\n%3").arg(path, reported[0], reported[1]));
        // `restart` returns the batch tool's time and starts timing the window's save.
        const qint64 batchTime = clock.restart();
        SolidModelOutput output(interaction, builtLoader);
        QVERIFY(output.save(&window, design));
        qInfo("the batch tool: %lld ms, the window: %lld ms", batchTime, clock.elapsed());
        const QByteArray written = readFile(path);
        QVERIFY(written.startsWith("ISO-10303-21;"));
        // The real file carries a FILE_NAME header; `comparableStep` drops it before comparing,
        // because it holds the time the file was written.
        QVERIFY(written.contains("FILE_NAME("));
        const QByteArray comparable = comparableStep(written);
        QCOMPARE(written.count("COLOUR_RGB"), 2); // steel grey and bronze
        QCOMPARE(comparable, comparableStep(readFile(batchFile)));
    }
};

QTEST_MAIN(TestSolidModelOutput)
#include "tst_SolidModelOutput.moc"
