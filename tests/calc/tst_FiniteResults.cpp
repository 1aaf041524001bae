/*
 * Runs every operation that writes the design record against extreme inputs and fails if any of
 * them leaves an infinity or a NaN in a field. filled builds a record with every float field set
 * to one value and every int16 field to another. operations lists the writing calls in step order
 * behind one common signature. everyOperation gives each call its own freshly filled record, while
 * wholePath feeds the same entry text through one record from step 1 on, so each call also sees
 * what the earlier ones stored.
 */
#include "calc/BendingCheck.h"
#include "calc/ContactSizing.h"
#include "calc/EfficiencyChecks.h"
#include "calc/OperatingData.h"
#include "calc/ThermalBalance.h"
#include "calc/ThreadsAndLoad.h"
#include "record/EntryValue.h"
#include "tests/CoreCheck.h"

#include <functional>
#include <limits>

// Whatever the entries and the earlier results hold, no operation stores an
// infinity or a NaN in the design record.

namespace {

// recordFields describes the fields as pointers to members held in a variant. Only float and int16
// fields are set; fields of any other kind keep their defaults.
DesignRecord filled(float value, std::int16_t integer) {
    DesignRecord r;
    for (const RecordField& field : recordFields()) {
        if (const auto* single = std::get_if<float DesignRecord::*>(&field.member)) {
            // r.** single is r.*(*single): the variant slot holds a pointer to member, so it is
            // dereferenced once and then applied to r.
            r.** single = value;
        } else if (const auto* whole = std::get_if<std::int16_t DesignRecord::*>(&field.member)) {
            r.** whole = integer;
        }
    }
    return r;
}

using Operation = std::function<void(DesignRecord&, const std::string&, int)>;

// Every operation that writes the record, in the order of the steps.
const QList<QPair<const char*, Operation>>& operations() {
    // Built once on first use and returned by reference. Each lambda adapts its call to (record,
    // text, position) and drops whatever the call returns, since only stored fields are checked.
    // ChooseWheelMaterial is given 1 as the worm-list position, and TakeWormParameters receives
    // the same text for all three of its entries.
    static const QList<QPair<const char*, Operation>> list{
        {"ChooseWheelMaterial", [](DesignRecord& r, const std::string&,
                                   int position) { ChooseWheelMaterial(r, position, 1); }},
        {"ComputeWheelSpeed",
         [](DesignRecord& r, const std::string&, int) { ComputeWheelSpeed(r); }},
        {"SetWormThreads",
         [](DesignRecord& r, const std::string& text, int) { SetWormThreads(r, text); }},
        {"CheckEfficiencyEstimate", [](DesignRecord& r, const std::string& text,
                                       int) { CheckEfficiencyEstimate(text, r.eta1d); }},
        {"ComputeWheelTorque",
         [](DesignRecord& r, const std::string&, int) { ComputeWheelTorque(r); }},
        {"ComputeLoadFactor",
         [](DesignRecord& r, const std::string&, int) { ComputeLoadFactor(r); }},
        {"ComputeStressCycles",
         [](DesignRecord& r, const std::string&, int) { ComputeStressCycles(r); }},
        {"ComputeContactStressRange",
         [](DesignRecord& r, const std::string&, int) { ComputeContactStressRange(r); }},
        {"CheckAllowableContactStress",
         [](DesignRecord& r, const std::string& text, int position) {
             CheckAllowableContactStress(r, text, position);
         }},
        {"ComputeRequiredM3q",
         [](DesignRecord& r, const std::string& text, int) { ComputeRequiredM3q(r, text); }},
        {"TakeWormParameters", [](DesignRecord& r, const std::string& text,
                                  int) { TakeWormParameters(r, text, text, text); }},
        {"ComputeSpeeds", [](DesignRecord& r, const std::string&, int) { ComputeSpeeds(r); }},
        {"ComputeMeshEfficiency",
         [](DesignRecord& r, const std::string& text, int) { ComputeMeshEfficiency(r, text); }},
        {"ComputeTotalEfficiency",
         [](DesignRecord& r, const std::string&, int) { ComputeTotalEfficiency(r); }},
        {"ComputeMainGeometry",
         [](DesignRecord& r, const std::string&, int) { ComputeMainGeometry(r); }},
        {"SetToothFormFactor",
         [](DesignRecord& r, const std::string& text, int) { SetToothFormFactor(r, text); }},
        {"ComputeBendingStress",
         [](DesignRecord& r, const std::string&, int) { ComputeBendingStress(r); }},
        {"ComputeAllowableBendingStress",
         [](DesignRecord& r, const std::string&, int position) {
             ComputeAllowableBendingStress(r, position);
         }},
        {"EstimateHousingArea",
         [](DesignRecord& r, const std::string&, int) { EstimateHousingArea(r); }},
        {"SetHeatTransferCoefficient", [](DesignRecord& r, const std::string& text,
                                          int) { SetHeatTransferCoefficient(r, text); }},
        {"ComputeTemperatureRise",
         [](DesignRecord& r, const std::string&, int) { ComputeTemperatureRise(r); }},
    };
    return list;
}

} // namespace

class tst_FiniteResults : public QObject {
    Q_OBJECT

private slots:
    void everyOperation_data();
    void everyOperation();
    void wholePath_data();
    void wholePath();
};

namespace {

// Records as earlier steps may leave them, and entry texts, for each operation alone.
void addRecordCases() {
    // Each row gives one value for every float field, one for every int16 field, the text for
    // every text entry, and a list position.
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("integer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");

    // denorm_min is the smallest positive float, so dividing by it overflows where a division by
    // zero would be refused. small spells 10^-45, close to that value. huge, sixty nines, lies far
    // beyond the largest float.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const QString huge = QString(60, QLatin1Char('9'));
    const QString small =
        QStringLiteral("0.") + QString(44, QLatin1Char('0')) + QStringLiteral("1");

    // Positions 1, 6 and 9 are a tin bronze, an aluminium-iron bronze and a grey cast iron in the
    // wheel-material list, and 0 is its heading, so each material branch is reached.
    QTest::newRow("zeros, empty texts") << 0.0f << 0 << "" << 1;
    QTest::newRow("zeros, zero texts") << 0.0f << 0 << "0" << 6;
    QTest::newRow("zeros, cast iron") << 0.0f << 0 << "" << 9;
    QTest::newRow("zeros, nothing chosen") << 0.0f << 0 << "" << 0;
    QTest::newRow("zeros, largest texts") << 0.0f << 0 << huge << 1;
    QTest::newRow("tiny values, tiny texts") << tiny << 1 << small << 1;
    QTest::newRow("tiny values, largest texts") << tiny << 1 << huge << 9;
    QTest::newRow("tiny values, single thread") << tiny << 1 << "1" << 1;
}

// Entry texts typed into every entry of a design, from step 1 on.
void addEntryCases() {
    // threads goes only to SetWormThreads, so the thread count can stay small while every other
    // entry is extreme.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("threads");
    QTest::addColumn<int>("position");

    const QString huge = QString(60, QLatin1Char('9'));
    const QString small =
        QStringLiteral("0.") + QString(44, QLatin1Char('0')) + QStringLiteral("1");
    // large is 10^30. It fits in a float, but products of two such entries do not.
    const QString large = QStringLiteral("1") + QString(30, QLatin1Char('0'));

    QTest::newRow("empty entries") << ""
                                   << "" << 1;
    QTest::newRow("empty entries, one thread") << ""
                                               << "1" << 1;
    QTest::newRow("zero entries") << "0"
                                  << "2" << 6;
    QTest::newRow("largest entries") << huge << "6" << 1;
    QTest::newRow("largest entries, cast iron") << huge << "1" << 10;
    QTest::newRow("10^30 entries") << large << "1" << 1;
    QTest::newRow("10^30 entries, aluminium bronze") << large << "4" << 7;
    QTest::newRow("10^15 entries")
        << QStringLiteral("1") + QString(15, QLatin1Char('0')) << "1" << 1;
    QTest::newRow("tiny entries") << small << "1" << 1;
    QTest::newRow("tiny entries, cast iron") << small << "2" << 9;
}

} // namespace

// Only the column set differs between the two tests; their rows come from the shared helpers
// above.
void tst_FiniteResults::everyOperation_data() {
    addRecordCases();
}

void tst_FiniteResults::everyOperation() {
    QFETCH(float, value);
    QFETCH(int, integer);
    QFETCH(QString, text);
    QFETCH(int, position);

    // A fresh record for each operation keeps one call's output from becoming the next call's
    // input in this test.
    for (const auto& [name, operation] : operations()) {
        DesignRecord r = filled(value, static_cast<std::int16_t>(integer));
        operation(r, text.toStdString(), position);
        // nonFiniteFields names every non-finite field. The message adds the operation, so a
        // failure shows both the row and the call.
        QVERIFY2(nonFiniteFields(r).isEmpty(),
                 qPrintable(QStringLiteral("%1 stored %2").arg(name, nonFiniteFields(r))));
    }
}

void tst_FiniteResults::wholePath_data() {
    addEntryCases();
}

void tst_FiniteResults::wholePath() {
    QFETCH(QString, text);
    QFETCH(QString, threads);
    QFETCH(int, position);

    const std::string entry = text.toStdString();
    DesignRecord r;
    // Every entry read from text holds whatever entrySingle makes of the row's text; no later
    // result is set by hand.
    for (float* field : {&r.P1, &r.n1, &r.ratio, &r.lifeYears, &r.hoursPerDay, &r.eta1d, &r.eta2d,
                         &r.eta3d, &r.KA, &r.Kv, &r.Kbeta}) {
        *field = entrySingle(entry);
    }
    for (const auto& [name, operation] : operations()) {
        // Only the thread entry takes the threads column; every other text entry gets the same
        // text.
        const bool threadEntry = qstrcmp(name, "SetWormThreads") == 0;
        operation(r, threadEntry ? threads.toStdString() : entry, position);
        QVERIFY2(nonFiniteFields(r).isEmpty(),
                 qPrintable(QStringLiteral("%1 stored %2").arg(name, nonFiniteFields(r))));
    }
}

QTEST_APPLESS_MAIN(tst_FiniteResults)
#include "tst_FiniteResults.moc"
