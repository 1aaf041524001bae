// The designs that give no candidate table: a stop before the required m³q, a minimum no row
// meets, [σH] and ZE that give no minimum, and the keys the rows fill in refused when fixed.

#include "CandidateTableDesigns.h"
#include "design/CandidateTable.h"
#include "design/DesignRun.h"
#include "design/TableLookUps.h"

#include <QTest>

class TestCandidateTableRefusals : public QObject {
    Q_OBJECT

private slots:
    // A stop before the required m³q is the plain run's stop; no rows.
    void stopBeforeTheRequiredM3q_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("where");
        // [σH] = 300 and an empty ZE stop at step 3, and an empty Kβ already at step 2. All of
        // these stops come before the required m³q, so no rows exist.
        QTest::newRow("[σH] out of range") << "sigmaH"
                                           << "300" << 3 << "[σH]";
        QTest::newRow("Kβ empty") << "Kbeta"
                                  << "" << 2 << "Kβ";
        QTest::newRow("ZE empty") << "ZE"
                                  << "" << 3 << "ZE";
    }
    // The table's before result must carry the plain run's stop text word for word, at the
    // expected step and place.
    void stopBeforeTheRequiredM3q() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, step);
        QFETCH(QString, where);
        Design design = designFile(QStringLiteral("candidates_closed.design"));
        QVERIFY(design.set(key.toStdString(), value.toStdString()));
        const CandidateTable table = ComputeCandidateTable(design);
        QVERIFY(table.before);
        QVERIFY(table.candidates.empty());
        const DesignResult plain = runDesign(design);
        QCOMPARE(table.before->stop.step, step);
        QCOMPARE(QString::fromStdString(table.before->stop.where), where);
        QCOMPARE(table.before->stop.text, plain.stop.text);
    }

    void noRowQualifies() {
        // At 900 kW the required m³q exceeds 250000, beyond every row, so the table has no rows
        // and no choice.
        const CandidateTable table = ComputeCandidateTable(withPower("900"));
        QVERIFY(!table.before);
        QVERIFY(table.m3qMin > 250000);
        QVERIFY(table.candidates.empty());
        QVERIFY(!table.tableChoice);
        // Why, in the words m = auto stops with.
        const DesignResult plain = runDesign(withPower("900"));
        QCOMPARE(plain.outcome, DesignOutcome::Stopped);
        QCOMPARE(QString::fromStdString(plain.stop.where), QStringLiteral("m³q"));
        // noRow is the exact stop text of the plain run, which stops at m³q. At 4 kW noRow stays
        // empty.
        QCOMPARE(table.noRow, plain.stop.text);
        QVERIFY(QString::fromStdString(table.noRow).contains(QStringLiteral("至多为250000")));
        QVERIFY(ComputeCandidateTable(withPower("4")).noRow.empty());
    }

    // A ZE of 0 asks for m³q ≥ 0: no table of every row.
    void zeroElasticCoefficientGivesNoTable() {
        Design design = withPower("4");
        QVERIFY(design.set("ZE", "0"));
        const CandidateTable table = ComputeCandidateTable(design);
        QVERIFY(table.before);
        QCOMPARE(table.before->outcome, DesignOutcome::Stopped);
        QCOMPARE(table.before->stop.step, 3);
        QCOMPARE(QString::fromStdString(table.before->stop.where), QStringLiteral("ZE"));
        QVERIFY(table.candidates.empty());
        // The stop is the same one RequiredM3qEntriesStop gives for [σH] 150 and ZE 0.
        QCOMPARE(table.before->stop.text, RequiredM3qEntriesStop("150", "0")->text);
    }

    void requiredM3qEntries_data() {
        QTest::addColumn<QString>("sigmaH");
        QTest::addColumn<QString>("ZE");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        QTest::newRow("both given") << "150"
                                    << "160" << QString() << QString();
        // An empty [σH] takes precedence: with both entries empty, the stop is still at [σH].
        QTest::newRow("[σH] empty") << ""
                                    << "160"
                                    << "[σH]"
                                    << "未输入蜗轮许用接触应力[σH]，弹性系数ZE无法输入。";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "[σH]"
                                    << "未输入蜗轮许用接触应力[σH]，弹性系数ZE无法输入。";
        QTest::newRow("ZE empty") << "150"
                                  << ""
                                  << "ZE"
                                  << "未输入弹性系数ZE，无法计算m³q，其后的输入框无法输入。";
        QTest::newRow("ZE 0") << "150"
                              << "0"
                              << "ZE"
                              << "弹性系数ZE为0，要求的m³q也为0，无法列出候选方案。";
        // "0.00" and a lone "." count as zero just like "0".
        QTest::newRow("ZE 0.00") << "150"
                                 << "0.00"
                                 << "ZE"
                                 << "弹性系数ZE为0，要求的m³q也为0，无法列出候选方案。";
        QTest::newRow("ZE a point") << "150"
                                    << "."
                                    << "ZE"
                                    << "弹性系数ZE为0，要求的m³q也为0，无法列出候选方案。";
    }
    void requiredM3qEntries() {
        QFETCH(QString, sigmaH);
        QFETCH(QString, ZE);
        QFETCH(QString, where);
        QFETCH(QString, text);
        const auto stop = RequiredM3qEntriesStop(sigmaH.toStdString(), ZE.toStdString());
        // Only a failing pair gives a stop; when both are given the function returns nothing and
        // the test ends.
        QCOMPARE(stop.has_value(), !where.isEmpty());
        if (!stop) {
            return;
        }
        QCOMPARE(stop->step, 3);
        QCOMPARE(QString::fromStdString(stop->where), where);
        QCOMPARE(QString::fromStdString(stop->text), text);
        // The empty entries stop a design run with the same words.
        if (sigmaH.isEmpty() || ZE.isEmpty()) {
            Design design = withPower("4");
            QVERIFY(design.set("sigmaH", sigmaH.toStdString()));
            QVERIFY(design.set("ZE", ZE.toStdString()));
            const DesignResult plain = runDesign(design);
            QCOMPARE(plain.stop.text, stop->text);
            QCOMPARE(plain.stop.where, stop->where);
        }
    }

    // For every key the candidate rows fill in, a fixed value and an empty one must be refused and
    // auto accepted. sigmaH and ZE set to auto are added as accepted rows too.
    void keysTheRowsFillIn_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("refused");
        for (const std::string_view key : kCandidateKeys) {
            const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
            QTest::newRow(qPrintable(name + QStringLiteral(" fixed"))) << name << "1.5" << true;
            QTest::newRow(qPrintable(name + QStringLiteral(" empty"))) << name << "" << true;
            QTest::newRow(qPrintable(name + QStringLiteral(" auto"))) << name << "auto" << false;
        }
        QTest::newRow("sigmaH auto") << "sigmaH"
                                     << "auto" << false;
        QTest::newRow("ZE auto") << "ZE"
                                 << "auto" << false;
    }
    void keysTheRowsFillIn() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, refused);
        // m is removed first, so the base design is accepted and any refusal comes from the one
        // key just set.
        Design design = designFile(QStringLiteral("candidates_closed.design"));
        design.remove("m");
        QVERIFY(CandidateTableRefusal(design).empty());
        QVERIFY(design.set(key.toStdString(), value.toStdString()));
        const std::string refusal = CandidateTableRefusal(design);
        QCOMPARE(!refusal.empty(), refused);
        if (refused) {
            // The refusal names the key in Chinese quotation marks and begins with the file name
            // and a colon.
            QVERIFY(QString::fromStdString(refusal).contains(QStringLiteral("键“") + key +
                                                             QStringLiteral("”")));
            QVERIFY(refusal.starts_with("candidates_closed.design:"));
        }
    }

    // Each of the keys the rows fill in may be auto on its own (m3q = auto without m).
    void eachRowKeyMayBeAutoAlone() {
        Design design = designFile(QStringLiteral("candidates_closed.design"));
        design.remove("m");
        // With m removed and m3q, YF set to auto, the design is accepted and gives the reference
        // table's 24 rows.
        QVERIFY(design.set("m3q", "auto"));
        QVERIFY(design.set("YF", "auto"));
        QVERIFY(CandidateTableRefusal(design).empty());
        const CandidateTable table = ComputeCandidateTable(design);
        QVERIFY(!table.before);
        QCOMPARE(table.candidates.size(), std::size_t{24});
    }
};

QTEST_GUILESS_MAIN(TestCandidateTableRefusals)
#include "tst_CandidateTableRefusals.moc"
