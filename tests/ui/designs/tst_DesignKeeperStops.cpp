// A design that stops early in the windows: the stop names the file, the line
// and the key, and saving it again keeps every value the walk did not reach.

#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "design/Design.h"
#include "report/WholeFile.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace {

// Returns an empty array when the file cannot be opened, so a save that never happened shows up as
// an empty value map in the comparisons below.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of a design file by key.
std::map<std::string, std::string> valuesOf(const QByteArray& bytes) {
    std::string error;
    // The parse error text is dropped: a file that does not parse gives an empty map, which the
    // size check of 25 and the comparisons then catch. The stopped file does parse, since refusing
    // P1 = 0 happens in the walk and not in Design::parse.
    const auto design = Design::parse(bytes.toStdString(), "design", &error);
    std::map<std::string, std::string> values;
    if (design) {
        // Only each value's text is kept, and std::map orders by key, so two files compare equal
        // whatever order their lines are in.
        for (const auto& [key, value] : design->values()) {
            values.emplace(key, value.text);
        }
    }
    return values;
}

// 25 values, P1 on line 3 refused.
const QByteArray kStoppedAtP1 = "# stops at once\n"
                                "\n"
                                "P1 = 0\n"
                                "ratio = 20\n"
                                "n1 = 1440\n"
                                "lifeYears = 10\n"
                                "hoursPerDay = 8\n"
                                "workingCondition = 闭式传动\n"
                                "loadCharacter = 载荷均匀\n"
                                "wheelMaterial = CuSn10P1砂型\n"
                                "wormMaterial = 1\n"
                                "z1 = 2\n"
                                "eta1d = 0.89\n"
                                "eta2d = 0.99\n"
                                "eta3d = 0.96\n"
                                "KA = 1\n"
                                "Kv = 1.05\n"
                                "Kbeta = 1\n"
                                "sigmaH = 140\n"
                                "ZE = 160\n"
                                "m3q = 5120\n"
                                "q = 10\n"
                                "d1 = 80\n"
                                "m = 8\n"
                                "rho = 1.176\n"
                                "efficiencyClose = yes\n"
                                "YF = 1.72\n";

} // namespace

// QTest runs every private slot on this one object, with init before each slot and cleanup after
// it, so each test gets a new Shell over the same interaction and the same folder.
class TestDesignKeeperStops : public QObject {
    Q_OBJECT

private:
    // Declared before shell, so it is destroyed after the Shell that init builds over it.
    ScriptedInteraction interaction;
    std::unique_ptr<Shell> shell;
    // One folder for the whole run, so keep.design, the FIFO and the link stay in place from one
    // test or data row to the next.
    QTemporaryDir dir;

    // The window of the given step must exist when this is called; the step numbers follow the
    // shell's own numbering.
    QPushButton* button(int step, const char* name) {
        return namedChild<QPushButton>(shell->window(step), QString::fromUtf8(name));
    }

private slots:
    void init() {
        shell = std::make_unique<Shell>(interaction);
        // The quit action is set to do nothing before start.
        shell->setQuit([] {});
        shell->start();
    }

    void cleanup() {
        // Every scripted message and save must have been used before the shell goes.
        VERIFY_INTERACTION_DONE(interaction);
        shell.reset();
        // Deletions queued with deleteLater are delivered now, so no window of this shell is left
        // when the next init builds another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void theStopNamesFileLineAndKey() {
        const QString path = dir.filePath(QStringLiteral("keep.design"));
        QVERIFY(saveWholeFile(path, kStoppedAtP1));
        interaction.expectMessage(MessageStyle::Exclamation,
                                  QStringLiteral("keep.design 第3行 P1：无效的参数！"));
        QVERIFY(shell->openDesignFile(path));
        // The walk stops at step 1, so no window for step 2 is ever made, yet openDesignFile still
        // reports success.
        QVERIFY(!shell->window(2));
    }

    void savedAgainKeepsWhatTheWalkDidNotReach() {
        const QString path = dir.filePath(QStringLiteral("keep.design"));
        QVERIFY(saveWholeFile(path, kStoppedAtP1));
        interaction.expectMessage(MessageStyle::Exclamation,
                                  QStringLiteral("keep.design 第3行 P1：无效的参数！"));
        QVERIFY(shell->openDesignFile(path));
        // All 25 values, including the 24 after P1 that no window took.
        const auto before = valuesOf(kStoppedAtP1);
        QCOMPARE(before.size(), std::size_t(25));
        interaction.expectSave(path);
        // Saving from step 1 with nothing typed must write back every one of the 25 texts
        // unchanged.
        button(1, "cmdSaveDesign")->click();
        QCOMPARE(valuesOf(readFile(path)), before);

        // The windows' values replace what they hold, and only that.
        namedChild<QLineEdit>(shell->window(1), QStringLiteral("TextP1"))->setText("5.5");
        interaction.expectSave(path);
        button(1, "cmdSaveDesign")->click();
        auto changed = before;
        changed["P1"] = "5.5";
        QCOMPARE(valuesOf(readFile(path)), changed);
    }

    // A file handed over by a second start asks first, as "打开设计" does.
    void aHandedOverFileAsksBeforeTypedWorkIsDropped() {
        // Typing in step 1 leaves the design unsaved, which is what makes a handed-over file ask
        // first.
        namedChild<QLineEdit>(shell->window(1), QStringLiteral("TextP1"))->setText("7.5");
        const QString path = QStringLiteral(WORMDRIVE_TEST_DATA "/batch/closed_drive.design");
        interaction.expectMessage(MessageStyle::Question,
                                  QStringLiteral("当前设计尚未保存，是否放弃并打开新的设计？"),
                                  Interaction::Answer::No);
        shell->openHandedOver(path);
        QVERIFY(!shell->window(2));
        interaction.expectMessage(MessageStyle::Question,
                                  QStringLiteral("当前设计尚未保存，是否放弃并打开新的设计？"),
                                  Interaction::Answer::Yes);
        shell->openHandedOver(path);
        // After Yes, closed_drive.design walks all the way to step 5, and that window is shown.
        QVERIFY(shell->window(5) && shell->window(5)->isVisible());
    }

    // Only a regular file is read: a FIFO without a writer or a device is
    // refused at once, named, and the windows stay as they were.
    void notARegularFileIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("why");
        // Only the paths are needed here; the FIFO and the link are made in the test function
        // itself.
        const QString fifo = dir.filePath(QStringLiteral("fifo.design"));
        QTest::newRow("FIFO") << fifo << QStringLiteral("这不是普通文件（管道、设备等）");
        QTest::newRow("/dev/zero")
            << QStringLiteral("/dev/zero") << QStringLiteral("这不是普通文件（管道、设备等）");
        const QString loop = dir.filePath(QStringLiteral("loop.design"));
        QTest::newRow("link loop") << loop
                                   << QStringLiteral("符号链接的层数过多。（Too many levels of "
                                                     "symbolic links）");
        // 300 characters, more than the file system takes for one name, so the open fails with the
        // name-too-long error.
        QTest::newRow("name too long") << dir.filePath(QString(300, u'a'))
                                       << QStringLiteral("文件名太长。（File name too long）");
    }
    void notARegularFileIsRefusedAtOnce() {
        QFETCH(QString, path);
        QFETCH(QString, why);
        const QString fifo = dir.filePath(QStringLiteral("fifo.design"));
        // The FIFO is made once with mode 0600; later rows find it already there because the
        // folder is shared. No process ever writes to it.
        QVERIFY(QFile::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString loop = dir.filePath(QStringLiteral("loop.design"));
        // A link that points at itself, so resolving it fails with too many levels of symbolic
        // links; later rows reuse it.
        QVERIFY(QFileInfo(loop).isSymLink() || QFile::link(loop, loop));
        interaction.expectMessage(
            MessageStyle::Exclamation,
            QStringLiteral("无法打开设计文件：\r\n%1: 无法读取：%2").arg(path, why));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!shell->openDesignFile(path));
        // A FIFO with no writer or an endless device such as /dev/zero must be refused without
        // being waited on or read; 5000 ms is the bound allowed.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!shell->window(2));
    }

    // Saved before anything was typed: the first refusal met names its place.
    void anUntouchedStepOneNamesItsFirstRefusal() {
        const QString path = dir.filePath(QStringLiteral("untouched.design"));
        // Saved straight from the untouched step 1, with nothing typed.
        interaction.expectSave(path);
        button(1, "cmdSaveDesign")->click();
        interaction.expectMessage(
            MessageStyle::Exclamation,
            QStringLiteral("untouched.design 第8行 hoursPerDay：无效的参数！"));
        QVERIFY(shell->openDesignFile(path));
    }
};

// Builds the application object and runs each slot in turn.
QTEST_MAIN(TestDesignKeeperStops)
#include "tst_DesignKeeperStops.moc"
