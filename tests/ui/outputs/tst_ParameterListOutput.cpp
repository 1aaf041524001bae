/*
 * Tests how ParameterListOutput saves and prints the fixed parameter list kList through one
 * ScriptedInteraction that records each dialog's request. The save checks cover the dialog's
 * offer, the name remembered from the last save, a cancel, and a failed write. A failed write is
 * expected to show the message that saveParameterList gives for the same path and to leave any old
 * file as it was. The print checks show that the page range is not remembered while the number of
 * copies is. cleanup unlocks any folder a test locked before it checks the interaction.
 */
#include "ScriptedInteraction.h"
#include "outputs/ParameterListOutput.h"
#include "report/ParameterListFile.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// Holds letters beyond ASCII and CR LF line ends; the saved bytes are checked to end with the last
// line's ℃ and CR LF.
const QString kList = QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\r\n·输入功率P1=4kW\r\n"
                                     "·润滑油的温度升高Δt=63.16℃\r\n");
// Its extension is Txt with a capital T, the same as the default suffix the dialog is given.
const QString kFirstName = QStringLiteral("圆柱蜗杆传动设计计算参数表.Txt");

// A file that cannot be opened reads as an empty array, so a missing file compares equal only to
// empty bytes.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The critical message of a save that fails with `path`.
QString saveFailure(const QString& path) {
    // Empty when the save succeeds; otherwise it is the exact text the output is expected to show
    // for this path.
    QString error;
    if (saveParameterList(path, kList, &error)) {
        return {};
    }
    return QStringLiteral("无法保存文件：\r\n") + error;
}

// Keeps every process, the super-user's too, from creating files in `folder`.
bool lockFolder(const QString& folder) {
    // Taking away the owner's write bit stops ordinary users; the probe then finds out whether it
    // stopped this process.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) {
        // The probe could not be created, so the permission alone keeps files out.
        return true;
    }
    QFile::remove(folder + QStringLiteral("/probe"));
    // The probe was created, as for the super-user who ignores mode bits: it is removed and the
    // folder made immutable. This returns false when chattr fails or cannot be run, and the caller
    // then skips.
    return QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
}

void unlockFolder(const QString& folder) {
    // The immutable flag is cleared before write permission is restored, so QTemporaryDir can
    // delete the folder afterwards; clearing a flag that was never set does no harm.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

class TestParameterListOutput : public QObject {
    Q_OBJECT

    ScriptedInteraction interaction;
    QWidget window;
    QTemporaryDir dir;
    // Set before the folder is locked, so cleanup restores it even when the test skips or fails.
    QString lockedFolder;

    // The engineer saves to `path`, where the list cannot be written: the failure, naming the
    // path, is shown as a critical message.
    void saveWhereWritingFails(const QString& path) {
        // Worked out before the output saves, so the test only requires that the message name the
        // path.
        const QString failure = saveFailure(path);
        QVERIFY2(failure.contains(path), qPrintable(failure));
        ParameterListOutput output(interaction);
        interaction.expectSave(path);
        interaction.expectMessage(MessageStyle::Critical, failure);
        output.save(&window, kList);
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void cleanup() {
        if (!lockedFolder.isEmpty()) {
            unlockFolder(lockedFolder);
            lockedFolder.clear();
        }
        VERIFY_INTERACTION_DONE(interaction);
    }

    void saveDialogOffersTextFiles() {
        ParameterListOutput output(interaction);
        interaction.expectSave({});
        output.save(&window, kList);
        QCOMPARE(interaction.calls.size(), 1);
        const Interaction::SaveRequest& request = interaction.calls.first().request;
        QCOMPARE(request.initialName, kFirstName);
        QCOMPARE(request.filters,
                 QStringList({"All Files (*.*)", "Text Files(*.txt)", "Batch Files (*.bat)"}));
        // Index 1 is "Text Files(*.txt)", so text files are selected, not all files.
        QCOMPARE(request.selectedFilter, 1);
        QCOMPARE(request.defaultSuffix, QStringLiteral("Txt"));
    }

    // The offers run kFirstName, first, first, second: a cancelled save keeps the name of the last
    // save that was made, and each answered name is offered next.
    void nextSaveOffersTheNameChosenLast() {
        ParameterListOutput output(interaction);
        const QString first = dir.filePath(QStringLiteral("first.Txt"));
        const QString second = dir.filePath(QStringLiteral("second.txt"));
        interaction.expectSave(first);
        interaction.expectSave({}); // cancelled: the name stays
        interaction.expectSave(second);
        interaction.expectSave({});
        for (int save = 0; save < 4; ++save) {
            output.save(&window, kList);
        }
        QCOMPARE(interaction.calls.size(), 4);
        QCOMPARE(interaction.calls.at(0).request.initialName, kFirstName);
        QCOMPARE(interaction.calls.at(1).request.initialName, first);
        QCOMPARE(interaction.calls.at(2).request.initialName, first);
        QCOMPARE(interaction.calls.at(3).request.initialName, second);
        // Both saves wrote the same list, so both files must hold the same bytes.
        QCOMPARE(readFile(first), readFile(second));
        QVERIFY(readFile(first).endsWith("\xa1\xe6\r\n")); // "℃" in GBK, CR LF
    }

    void cancelWritesNothing() {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        ParameterListOutput output(interaction);
        interaction.expectSave({});
        output.save(&window, kList);
        QVERIFY(QDir(empty.path()).isEmpty());
        QCOMPARE(output.offeredFileName(), kFirstName);
    }

    void failedWriteIsReported() {
        // A path below a regular file cannot be created, whoever runs the test.
        const QString notAFolder = dir.filePath(QStringLiteral("plain-file"));
        QVERIFY(writeFile(notAFolder, "x"));
        const QString path = notAFolder + QStringLiteral("/list.Txt");
        saveWhereWritingFails(path);
        // The file standing in the way is not replaced.
        QCOMPARE(readFile(notAFolder), QByteArray("x"));
    }

    void failedWriteLeavesTheOldFile() {
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/list.Txt");
        QVERIFY(writeFile(path, "old list\r\n"));
        // Recorded before the lock so that cleanup also unlocks after a skip.
        lockedFolder = folder;
        if (!lockFolder(folder)) {
            QSKIP("this file system lets the test user write into any folder");
        }
        saveWhereWritingFails(path);
        QCOMPARE(readFile(path), QByteArray("old list\r\n"));
    }

    void printDialogAlwaysOffersAllPages() {
        ParameterListOutput output(interaction);
        const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
        interaction.expectSave(dir.filePath(QStringLiteral("before-print.Txt")));
        interaction.expectPrint(1, pdf, true); // the engineer picks pages 1 to 1
        interaction.expectPrint(1, pdf);
        output.save(&window, kList);
        output.print(&window, kList);
        output.print(&window, kList);
        QCOMPARE(interaction.calls.size(), 3);
        // calls 1 and 2 are the two prints: even after the engineer picked a range, the next
        // dialog opens with all pages again.
        QCOMPARE(interaction.calls.at(1).printRange, int(QPrinter::AllPages));
        QCOMPARE(interaction.calls.at(2).printRange, int(QPrinter::AllPages));
    }

    void printDialogOffersTheCopiesChosenLast() {
        ParameterListOutput output(interaction);
        const QString pdf = dir.filePath(QStringLiteral("copies.pdf"));
        interaction.expectPrint(2, pdf);
        interaction.expectPrint(0, pdf); // cancelled: the copies stay
        interaction.expectPrint(1, pdf);
        output.print(&window, kList);
        output.print(&window, kList);
        output.print(&window, kList);
        QCOMPARE(interaction.calls.size(), 3);
        // Offered 1, answered 2; offered 2 and cancelled; still offered 2.
        QCOMPARE(interaction.calls.at(0).copies, 1);
        QCOMPARE(interaction.calls.at(1).copies, 2);
        QCOMPARE(interaction.calls.at(2).copies, 2);
    }

    void cancelledPrintPrintsNothing() {
        ParameterListOutput output(interaction);
        const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
        interaction.expectPrint(0, pdf);
        output.print(&window, kList);
        // A cancelled print creates no file at the path it was given.
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TestParameterListOutput)
#include "tst_ParameterListOutput.moc"
