// One run of a design through the library, as the front ends call it: the
// result of a complete design, of a stop and of an unusable design, and the
// values looked up in the tables.

#include "design/DesignRun.h"
#include "tests/CoreCheck.h"

#include <QFile>

namespace {

const QString kData = QStringLiteral(WORMDRIVE_TEST_DATA "/batch/");

Design designFile(const QString& name) {
    QFile file(kData + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(name));
    }
    std::string error;
    auto design = Design::parse(file.readAll().toStdString(), name.toStdString(), &error);
    if (!design) {
        qFatal("%s", error.c_str());
    }
    return *design;
}

} // namespace

class tst_DesignRun : public QObject {
    Q_OBJECT

private slots:
    // Looking every table value up gives the record and list that typing the
    // looked-up texts gives.
    void lookedUpEqualsTyped() {
        const DesignResult looked =
            runDesign(designFile(QStringLiteral("auto_closed_drive.design")));
        const DesignResult typed =
            runDesign(designFile(QStringLiteral("auto_closed_drive_typed.design")));
        QCOMPARE(int(looked.outcome), int(DesignOutcome::Complete));
        QCOMPARE(int(typed.outcome), int(DesignOutcome::Complete));
        QVERIFY(looked.record == typed.record);
        QCOMPARE(qs(looked.list), qs(typed.list));
        QStringList lookedUp;
        for (const LookedUp& value : looked.lookedUp) {
            lookedUp << qs(value.key + "=" + value.text);
        }
        QCOMPARE(
            lookedUp.join(u' '),
            QStringLiteral("sigmaH=126 ZE=160 m3q=9000 q=9.000 d1=90 m=10 rho=1.114 YF=1.712"));
        QVERIFY(typed.lookedUp.empty());
    }

    // A design built by code: one key changed turns the typed design into a
    // looked-up one, and a refused look-up stops the run with its message box.
    void builtByCode() {
        Design design = designFile(QStringLiteral("auto_closed_drive_typed.design"));
        QVERIFY(design.set("YF", "auto"));
        DesignResult result = runDesign(design);
        QCOMPARE(int(result.outcome), int(DesignOutcome::Complete));
        QCOMPARE(result.lookedUp.size(), std::size_t(1));
        QCOMPARE(qs(result.lookedUp[0].text), QStringLiteral("1.712"));

        QVERIFY(design.set("ratio", "8"));
        result = runDesign(design);
        QCOMPARE(int(result.outcome), int(DesignOutcome::Stopped));
        QCOMPARE(result.stop.step, 5);
        QCOMPARE(qs(result.stop.where), QStringLiteral("YF"));
        QVERIFY(result.stop.style == MessageStyle::Exclamation);
        QVERIFY(qs(result.stop.text).startsWith(QStringLiteral("蜗轮当量齿数Zv=")));
    }

    // The stop a window shows no box for carries no style.
    void stopWithoutMessageBox() {
        Design design = designFile(QStringLiteral("closed_drive.design"));
        QVERIFY(design.set("rho", "10.5"));
        const DesignResult result = runDesign(design);
        QCOMPARE(int(result.outcome), int(DesignOutcome::Stopped));
        QCOMPARE(result.stop.step, 4);
        QCOMPARE(qs(result.stop.where), QStringLiteral("ρ′"));
        QVERIFY(!result.stop.style);
    }

    // The worm row is looked up whole or not at all; a mix is unusable, named
    // by the key, also when the design was built by code.
    void wormRowMixIsUnusable() {
        Design design = designFile(QStringLiteral("closed_drive.design"));
        QVERIFY(design.set("d1", "auto"));
        DesignResult result = runDesign(design);
        QCOMPARE(int(result.outcome), int(DesignOutcome::Unusable));
        QCOMPARE(qs(result.cause.text),
                 QStringLiteral("closed_drive.design: 键“d1”：值“auto”只能与m = auto一起给出："
                                "m3q、q、d1、m取自蜗杆基本参数表的同一行"));
        QVERIFY(design.set("m", "auto"));
        QVERIFY(design.set("m3q", "auto"));
        QVERIFY(design.set("q", "auto"));
        result = runDesign(design);
        QCOMPARE(int(result.outcome), int(DesignOutcome::Complete));
        design.remove("q");
        QCOMPARE(int(runDesign(design).outcome), int(DesignOutcome::Complete));
    }
};

QTEST_APPLESS_MAIN(tst_DesignRun)
#include "tst_DesignRun.moc"
