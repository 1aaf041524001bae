// The candidate table of a design: its rows, their order and outcomes against
// a table worked by hand; every row equal to a plain run of the design with
// that row typed; the row m = auto takes; the question before a stopped row; its speed.

#include "CandidateTableDesigns.h"
#include "calc/MaterialTables.h"
#include "design/CandidateTable.h"
#include "design/DesignRun.h"
#include "record/NumberText.h"

#include <QTest>

#include <algorithm>

namespace {

// A row as the worked golden writes it: m d1 q m³q bracketed a V2 Vs verdict.
QByteArray goldenLine(const Candidate& candidate) {
    // A row reaching fewer than three quantities writes no speeds, so its line goes straight from
    // a to the verdict.
    const WormRow& row = candidate.row;
    const DesignRecord& r = candidate.result.record;
    // m, d1 and q keep the row's own texts, as printed, while m³q is formatted by
    // QByteArray::number and a by numberText. A bracketed row writes 1.
    QByteArrayList fields{row.mText.c_str(),         row.d1Text.c_str(),
                          row.qText.c_str(),         QByteArray::number(row.m3q),
                          row.bracketed ? "1" : "0", numberText(candidate.a).c_str()};
    if (ReachedQuantities(candidate) >= 3) {
        fields << numberText(r.v2).c_str() << numberText(r.vs).c_str();
    }
    fields << CandidateVerdict(candidate).c_str();
    return fields.join(' ');
}

} // namespace

class TestCandidateTable : public QObject {
    Q_OBJECT

private slots:
    // The reference closed design's table must match the golden file byte for byte. That file
    // holds a header line with the required m³q minimum, one line per row, and a final newline.
    void matchesTheTableWorkedByHand() {
        const CandidateTable table =
            ComputeCandidateTable(designFile(QStringLiteral("candidates_closed.design")));
        QVERIFY(!table.before);
        QByteArrayList lines{"# m3qMin " + QByteArray(numberText(table.m3qMin).c_str())};
        for (const Candidate& candidate : table.candidates) {
            lines << goldenLine(candidate);
        }
        const QByteArray golden = readFile(kData + QStringLiteral("/candidates_closed.golden"));
        // An empty golden means the file was not read; the test fails here rather than in the line
        // comparison.
        QVERIFY(!golden.isEmpty());
        QCOMPARE(lines.join('\n') + '\n', golden);
    }

    // Each row is what the design gives with that row typed and ρ′, YF looked up.
    void everyRowEqualsAPlainRun_data() {
        QTest::addColumn<QString>("power");
        QTest::newRow("4 kW: every kind of stop") << QStringLiteral("4");
        QTest::newRow("0.75 kW: equal a") << QStringLiteral("0.75");
        QTest::newRow("1.5 kW") << QStringLiteral("1.5");
    }
    // For each row, a copy of the design gets the four worm-row keys typed with the row's texts
    // and rho, YF set to auto, then runs plainly. The row's stored result must agree with that run
    // field by field, and the row's golden line names it on failure.
    void everyRowEqualsAPlainRun() {
        QFETCH(QString, power);
        Design design = withPower(power.toUtf8().constData());
        const CandidateTable table = ComputeCandidateTable(design);
        QVERIFY(!table.before);
        QVERIFY(table.candidates.size() > 10);
        for (const Candidate& candidate : table.candidates) {
            Design typed = design;
            QVERIFY(typed.set("m3q", candidate.row.m3qText));
            QVERIFY(typed.set("q", candidate.row.qText));
            QVERIFY(typed.set("d1", candidate.row.d1Text));
            QVERIFY(typed.set("m", candidate.row.mText));
            QVERIFY(typed.set("rho", "auto"));
            QVERIFY(typed.set("YF", "auto"));
            const DesignResult plain = runDesign(typed);
            const DesignResult& row = candidate.result;
            const QByteArray name = goldenLine(candidate);
            QVERIFY2(row.outcome == plain.outcome, name);
            QVERIFY2(row.record == plain.record, name);
            QCOMPARE(row.list, plain.list);
            QCOMPARE(row.stop.step, plain.stop.step);
            QCOMPARE(row.stop.where, plain.stop.where);
            QCOMPARE(row.stop.text, plain.stop.text);
            QCOMPARE(row.lookedUp.size(), plain.lookedUp.size());
            // The centre distance a is compared with the plain run's record only for rows that
            // completed or stopped at step 5.
            if (row.outcome == DesignOutcome::Complete || row.stop.step == 5) {
                QCOMPARE(candidate.a, plain.record.a);
            }
        }
    }

    // Rows must be ordered by non-decreasing a, with equal a kept in table order. The 0.75 kW
    // design must show at least one tie and at least one pair out of table order, so both rules
    // are exercised.
    void orderedByCentreDistanceTiesInTableOrder() {
        const CandidateTable table = ComputeCandidateTable(withPower("0.75"));
        QVERIFY(table.candidates.size() > 2);
        bool tie = false;
        bool reordered = false;
        for (std::size_t i = 1; i < table.candidates.size(); ++i) {
            const Candidate& before = table.candidates[i - 1];
            const Candidate& after = table.candidates[i];
            QVERIFY(before.a <= after.a);
            if (before.a == after.a) {
                tie = true;
                QVERIFY(before.row.index < after.row.index);
            }
            reordered = reordered || before.row.index > after.row.index;
        }
        // z2 = 31: 4/71 and 5/(40) both give a = 97.5; 8/140 comes after 10/(71).
        QVERIFY(tie);
        QVERIFY(reordered);
    }

    void bracketedRowsAreIncludedAndMarked() {
        const CandidateTable table =
            ComputeCandidateTable(designFile(QStringLiteral("candidates_closed.design")));
        int bracketed = 0;
        for (const Candidate& candidate : table.candidates) {
            // The printed d1 of the table entry starts with '(' exactly for the rows marked
            // bracketed. d1Text never keeps the bracket, so typing it gives the bare number.
            const std::string_view printed = candidate.row.row->d1;
            QCOMPARE(candidate.row.bracketed, printed.starts_with('('));
            QVERIFY(!candidate.row.d1Text.starts_with('('));
            bracketed += candidate.row.bracketed ? 1 : 0;
        }
        // The reference closed design has eleven bracketed rows among its 24.
        QCOMPARE(bracketed, 11);
    }

    // How far each kind of row got: what the JSON and the windows show of it.
    void reachedQuantities_data() {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("d1");
        QTest::addColumn<int>("reached");
        QTest::newRow("stopped at Kv: the speeds") << "20"
                                                   << "160" << 3;
        QTest::newRow("stopped at the material") << "16"
                                                 << "250" << 3;
        QTest::newRow("ρ′ beyond its table") << "10"
                                             << "160" << 3;
        QTest::newRow("temperature too high: everything") << "6.3"
                                                          << "112" << 11;
        QTest::newRow("complete closed drive: everything") << "8"
                                                           << "80" << 11;
    }
    // Finds the row by its m and d1 texts. Rows stopped early reach the three speed quantities; a
    // row that reaches the end reaches eleven, even when its temperature check then fails.
    void reachedQuantities() {
        QFETCH(QString, m);
        QFETCH(QString, d1);
        QFETCH(int, reached);
        const CandidateTable table =
            ComputeCandidateTable(designFile(QStringLiteral("candidates_closed.design")));
        for (const Candidate& candidate : table.candidates) {
            if (candidate.row.mText == m.toStdString() &&
                candidate.row.d1Text == d1.toStdString()) {
                QCOMPARE(ReachedQuantities(candidate), static_cast<std::size_t>(reached));
                return;
            }
        }
        QFAIL("no such row");
    }

    // Without the thermal balance, a complete open drive reaches nine quantities, two fewer than
    // the eleven of a complete closed drive.
    void openDriveReachesNoThermalBalance() {
        Design design = withPower("4");
        design.set("workingCondition", "开式传动");
        const CandidateTable table = ComputeCandidateTable(design);
        for (const Candidate& candidate : table.candidates) {
            if (candidate.result.outcome == DesignOutcome::Complete) {
                QCOMPARE(ReachedQuantities(candidate), std::size_t{9});
                return;
            }
        }
        QFAIL("no row completes");
    }

    // The row m = auto takes is the table's choice, wherever the order by a puts it.
    void tableChoiceIsTheRowAutoTakes_data() {
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("wheelMaterial");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("d1");
        // m³q ≥ 4044.81: 6.3/112 (4445) is the smallest without brackets,
        // though 8/80 has the smaller a among the complete rows.
        QTest::newRow("4 kW: a stopped row") << "4"
                                             << "CuSn10P1金属型"
                                             << "6.3"
                                             << "112";
        // Empty m and d1 leave only the agreement with the plain run to be checked.
        QTest::newRow("0.75 kW") << "0.75"
                                 << "CuSn10P1金属型" << QString() << QString();
        QTest::newRow("1.5 kW") << "1.5"
                                << "CuSn10P1金属型" << QString() << QString();
        QTest::newRow("15 kW") << "15"
                               << "CuSn10P1金属型" << QString() << QString();
        QTest::newRow("grey cast iron") << "4"
                                        << "HT200砂型" << QString() << QString();
    }
    void tableChoiceIsTheRowAutoTakes() {
        QFETCH(QString, power);
        QFETCH(QString, wheelMaterial);
        QFETCH(QString, m);
        QFETCH(QString, d1);
        Design design = withPower(power.toUtf8().constData());
        QVERIFY(design.set("wheelMaterial", wheelMaterial.toStdString()));
        // For grey cast iron, [σH] and ZE are set to auto so the run looks them up for that
        // material instead of keeping the file's values.
        if (wheelMaterial.startsWith(u"HT")) {
            QVERIFY(design.set("sigmaH", "auto"));
            QVERIFY(design.set("ZE", "auto"));
        }
        const CandidateTable table = ComputeCandidateTable(design);
        QVERIFY(!table.before);
        QVERIFY(table.tableChoice);
        // tableChoice is an index into candidates, so at() also checks that it is in range.
        const Candidate& chosen = table.candidates.at(*table.tableChoice);
        // The plain run with m = auto types the same four texts.
        const DesignResult plain = runDesign(design);
        // Returns the text the plain run looked up for key, or "none" when that key was not looked
        // up, so a missing key fails the comparison.
        const auto typed = [&](const char* key) {
            for (const LookedUp& value : plain.lookedUp) {
                if (value.key == key) {
                    return value.text;
                }
            }
            return std::string("none");
        };
        QCOMPARE(chosen.row.m3qText, typed("m3q"));
        QCOMPARE(chosen.row.qText, typed("q"));
        QCOMPARE(chosen.row.d1Text, typed("d1"));
        QCOMPARE(chosen.row.mText, typed("m"));
        if (!m.isEmpty()) {
            QCOMPARE(QString::fromStdString(chosen.row.mText), m);
            QCOMPARE(QString::fromStdString(chosen.row.d1Text), d1);
        }
        // Exactly one candidate has that row.
        QCOMPARE(std::count_if(table.candidates.begin(), table.candidates.end(),
                               [&](const Candidate& c) { return c.row.index == chosen.row.index; }),
                 1);
    }

    // Aluminium-iron bronze against a soft worm: the ρ′ table has no column
    // (at 0.5 kW the slowest rows pass the material's check and reach ρ′).
    void rhoWithoutAColumnSaysSo() {
        // Every row stopped at ρ′ must name the missing material column and never the out-of-range
        // text. The 4 kW reference design then shows that a speed leaving the column still gives
        // the out-of-range verdict, so the two stops are told apart.
        Design design = withPower("0.5");
        QVERIFY(design.set("wheelMaterial", "CuAl10Fe3Mn2砂型"));
        QVERIFY(design.set("wormMaterial", "3"));
        QVERIFY(design.set("sigmaH", "auto"));
        QVERIFY(design.set("ZE", "auto"));
        const CandidateTable table = ComputeCandidateTable(design);
        QVERIFY(!table.before);
        int noColumn = 0;
        for (const Candidate& candidate : table.candidates) {
            const QString verdict = QString::fromStdString(CandidateVerdict(candidate));
            QVERIFY2(!verdict.contains(QStringLiteral("超出表的范围")), qPrintable(verdict));
            if (candidate.result.outcome == DesignOutcome::Stopped &&
                candidate.result.stop.where == "ρ′") {
                QCOMPARE(verdict, QStringLiteral("第4步 ρ′表中无此材料组合"));
                QCOMPARE(candidate.result.stop.text, std::string(kNoFrictionAngleColumn));
                ++noColumn;
            }
        }
        QVERIFY(noColumn > 0);
        // A speed beyond the column is still "beyond the table".
        const CandidateTable closed = ComputeCandidateTable(withPower("4"));
        QVERIFY(
            std::any_of(closed.candidates.begin(), closed.candidates.end(), [](const Candidate& c) {
                return CandidateVerdict(c) == "第4步 ρ′超出表的范围";
            }));
    }

    // Before a stopped row is typed into step 3: where it will stop.
    void stoppedCandidateQuestion_data() {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("text");
        QTest::newRow("Kv") << "20"
                            << "(140)"
                            << "m=20、d1=(140)的方案将在第4步停止（Kv不可用）。\r\n仍然选用吗？";
        QTest::newRow("temperature")
            << "6.3"
            << "112"
            << "m=6.3、d1=112的方案将在第5步停止（温升不合格）。\r\n仍然选用吗？";
    }
    void stoppedCandidateQuestion() {
        QFETCH(QString, m);
        QFETCH(QString, d1);
        QFETCH(QString, text);
        const CandidateTable table = ComputeCandidateTable(withPower("4"));
        for (const Candidate& candidate : table.candidates) {
            // The row is matched by m and by d1 as the table shows it, with the bracket restored
            // for bracketed rows; this is why the Kv row is named "(140)".
            const std::string shown =
                candidate.row.bracketed ? '(' + candidate.row.d1Text + ')' : candidate.row.d1Text;
            if (QString::fromStdString(candidate.row.mText) == m &&
                QString::fromStdString(shown) == d1) {
                const Message question = StoppedCandidateQuestion(candidate);
                QCOMPARE(question.style, MessageStyle::Question);
                QCOMPARE(QString::fromStdString(question.text), text);
                return;
            }
        }
        QFAIL("no such row");
    }

    // With hHeat removed, exactly the 12 rows of the 4 kW design that reach the thermal balance
    // become Unusable.
    void aMissingKeyOfALaterStepMakesEveryRowUnusable() {
        Design design = withPower("4");
        design.remove("hHeat");
        const CandidateTable table = ComputeCandidateTable(design);
        const auto unusable =
            std::count_if(table.candidates.begin(), table.candidates.end(), [](const Candidate& c) {
                return c.result.outcome == DesignOutcome::Unusable;
            });
        // Every row that reaches the thermal balance lacks h.
        QCOMPARE(unusable, 12);
    }

    void wholeTableIsFast() {
        const Design design = designFile(QStringLiteral("candidates_closed.design"));
        std::size_t rows = 0;
        // QBENCHMARK may repeat the block; the count kept is from the last pass and is checked
        // after the timing.
        QBENCHMARK {
            rows = ComputeCandidateTable(design).candidates.size();
        }
        QCOMPARE(rows, std::size_t{24});
    }
};

QTEST_GUILESS_MAIN(TestCandidateTable)
#include "tst_CandidateTable.moc"
