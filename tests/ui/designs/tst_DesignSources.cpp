// Where a design's values came from survives the design file: the lookedUp
// line names the entries taken from the tables, the windows and the batch
// tool read it, and the sheet of the reopened design names the same tables.

#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "design/Design.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString batchData(const QString& name) {
    return QStringLiteral(WORMDRIVE_TEST_DATA "/batch/") + name;
}

QByteArray batchSheet(const QString& design) {
    QProcess batch;
    batch.start(QStringLiteral(WORMDRIVE_BATCH),
                {QStringLiteral("--format"), QStringLiteral("sheet-html"), design});
    if (!batch.waitForFinished(30000) || batch.exitCode() != 0) {
        return {};
    }
    return batch.readAllStandardOutput();
}

} // namespace

class TestDesignSources : public QObject {
    Q_OBJECT

private:
    ScriptedInteraction interaction;
    std::unique_ptr<Shell> shell;
    QTemporaryDir dir;

    QPushButton* button(int step, const char* name) {
        return namedChild<QPushButton>(shell->window(step), QString::fromUtf8(name));
    }
    QByteArray save(const char* buttonName, const QString& name) {
        const QString path = dir.filePath(name);
        interaction.expectSave(path);
        button(5, buttonName)->click();
        return readFile(path);
    }

private slots:
    void init() {
        shell = std::make_unique<Shell>(interaction);
        shell->setQuit([] {});
        shell->start();
    }

    void cleanup() {
        VERIFY_INTERACTION_DONE(interaction);
        shell.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void reopenedDesignNamesItsTables() {
        QVERIFY(shell->openDesignFile(batchData("auto_closed_drive.design")));
        const QByteArray before = save("cmdSheet", QStringLiteral("before.html"));
        QVERIFY(before.contains("查弹性系数表"));

        // The texts are written as typed; the line says which came from the tables.
        const QByteArray design = save("cmdSaveDesign", QStringLiteral("kept.design"));
        QVERIFY2(design.contains("\nlookedUp = sigmaH ZE m3q q d1 m rho YF\n"), design.constData());
        QVERIFY(!design.contains("auto"));
        QVERIFY(design.contains("\nZE = 160\n"));

        QVERIFY(shell->openDesignFile(dir.filePath(QStringLiteral("kept.design"))));
        QCOMPARE(save("cmdSheet", QStringLiteral("after.html")), before);
        // Saved again: the same file.
        QCOMPARE(save("cmdSaveDesign", QStringLiteral("again.design")), design);
        // The batch tool reads the line too.
        QCOMPARE(batchSheet(dir.filePath(QStringLiteral("kept.design"))), before);
    }

    // Without the line (an old file) the typed texts are the engineer's own.
    void anOldFileStillOpens() {
        QVERIFY(shell->openDesignFile(batchData("auto_closed_drive_typed.design")));
        const QByteArray sheet = save("cmdSheet", QStringLiteral("typed.html"));
        QVERIFY(!sheet.contains("查弹性系数表"));
        QCOMPARE(batchSheet(batchData("auto_closed_drive_typed.design")), sheet);
    }

    void lineThatCannotBeUsedIsRefused_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("why");
        QTest::newRow("a key without a table")
            << QByteArray("lookedUp = ZE P1")
            << QStringLiteral("d.design:2: 键“lookedUp”：“P1”不是可查表取值的输入框");
        QTest::newRow("a key twice") << QByteArray("lookedUp = ZE ZE")
                                     << QStringLiteral("d.design:2: 键“lookedUp”：“ZE”重复");
    }
    void lineThatCannotBeUsedIsRefused() {
        QFETCH(QByteArray, line);
        QFETCH(QString, why);
        std::string error;
        QVERIFY(!Design::parse("ZE = 160\n" + line.toStdString() + "\n", "d.design", &error));
        QVERIFY2(QString::fromStdString(error).startsWith(why), error.c_str());
        QVERIFY(!Design::parse("ZE = 160\nlookedUp = ZE\nlookedUp = ZE\n", "d.design", &error));
        QVERIFY2(QString::fromStdString(error).contains(QStringLiteral("重复的键，第2行已经给出")),
                 error.c_str());
    }
};

QTEST_MAIN(TestDesignSources)
#include "tst_DesignSources.moc"
