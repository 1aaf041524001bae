// A design walked through the windows in English: the same record and the
// same numbers as in Chinese, the windows, lists and the saved list in
// English, the saved design file the same bytes in both languages.

#include "InterfaceLanguage.h"
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "entries/ChoiceText.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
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

// A golden list with the windows' CR LF line ends.
QString listGolden(const QString& name) {
    return QString::fromUtf8(readFile(batchData(name))).replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

class TestDesignEnglish : public QObject {
    Q_OBJECT

private:
    ScriptedInteraction interaction;
    std::unique_ptr<Shell> shell;
    QTemporaryDir dir;

    void startShell() {
        shell = std::make_unique<Shell>(interaction);
        shell->setQuit([] {});
        shell->start();
    }

    QByteArray saveDesignFrom(int step, const QString& name) {
        const QString path = dir.filePath(name);
        interaction.expectSave(path);
        namedChild<QPushButton>(shell->window(step), QStringLiteral("cmdSaveDesign"))->click();
        return readFile(path);
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void cleanup() {
        VERIFY_INTERACTION_DONE(interaction);
        shell.reset();
        removeEnglishTexts();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void closedDriveInEnglish() {
        // In Chinese first: the design file as the Chinese windows save it.
        startShell();
        QVERIFY(shell->openDesignFile(batchData("closed_drive.design")));
        const QByteArray chineseDesign = saveDesignFrom(5, "zh.design");
        QVERIFY(!chineseDesign.isEmpty());
        shell.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
        startShell();
        QVERIFY(shell->openDesignFile(batchData("closed_drive.design")));
        StepWindow* five = shell->window(5);
        QVERIFY(five && five->isVisible());
        // The record behind the windows is the Chinese one, number for number.
        QCOMPARE(five->listText(), listGolden("closed_drive.txt"));
        // What the engineer reads is English.
        QString shown =
            listGolden("closed_drive_en.txt").replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.chop(1);
        QCOMPARE(namedChild<QPlainTextEdit>(five, QStringLiteral("Textbiao5"))->toPlainText(),
                 shown);
        QCOMPARE(namedChild<QPushButton>(five, QStringLiteral("cmdEnd"))->text(),
                 QStringLiteral("End"));
        QCOMPARE(namedChild<QGroupBox>(shell->window(1), QStringLiteral("Frame3"))->title(),
                 QStringLiteral("Choose the wheel and worm materials from the table"));
        const auto* wheel = namedChild<QComboBox>(shell->window(1), QStringLiteral("Combo1"));
        QCOMPARE(wheel->currentText(), QStringLiteral("CuSn10P1 sand cast"));
        QCOMPARE(choiceText(wheel), QStringLiteral("CuSn10P1砂型"));

        // The design file does not change with the language.
        QCOMPARE(saveDesignFrom(5, "en.design"), chineseDesign);

        // The saved list is the English one, in UTF-8.
        const QString listPath = dir.filePath("list.txt");
        interaction.expectSave(listPath);
        namedChild<QPushButton>(five, QStringLiteral("cmdSave"))->click();
        QCOMPARE(readFile(listPath), listGolden("closed_drive_en.txt").toUtf8());
    }
};

QTEST_MAIN(TestDesignEnglish)
#include "tst_DesignEnglish.moc"
