// The reference tables as data: the relations that hold between their columns,
// so that a mistyped cell shows, and the angle texts as printed.

#include "calc/ReferenceTables.h"
#include "record/EntryValue.h"
#include "tests/CoreCheck.h"

#include <cmath>
#include <string>

class tst_ReferenceTables : public QObject {
    Q_OBJECT

private slots:
    void wormParametersAgree();
    void frictionAngleColumnsFall();
    void frictionAngleText_data();
    void frictionAngleText();
    void formFactorsFall();
};

namespace {

double number(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')'))
        text = text.substr(1, text.size() - 2);
    return entryValue(text);
}

} // namespace

// Each row: d1 = m·q to the table's three decimals and m³q = m²·d1 to the
// whole number; the modules never fall.
void tst_ReferenceTables::wormParametersAgree() {
    double previousModule = 0;
    for (const WormParameterRow& row : kWormParameters) {
        const QString name = qs(std::string(row.m) + " " + std::string(row.d1));
        const double m = number(row.m);
        const double d1 = number(row.d1);
        QVERIFY2(std::fabs(number(row.q) - d1 / m) < 0.001, qPrintable(name));
        QVERIFY2(std::fabs(number(row.m3q) - m * m * d1) < 1, qPrintable(name));
        QVERIFY2(m >= previousModule, qPrintable(name));
        QVERIFY2(row.threads.starts_with("1"), qPrintable(name));
        previousModule = m;
    }
}

// Down each column the angle falls as the sliding speed rises, and a column's
// filled cells stand together from the first row on.
void tst_ReferenceTables::frictionAngleColumnsFall() {
    for (std::size_t column = 0; column < 5; ++column) {
        int previous = 24 * 60;
        bool ended = false;
        double previousSpeed = 0;
        for (const FrictionAngleRow& row : kFrictionAngles) {
            QVERIFY(entryValue(row.vs) > previousSpeed);
            previousSpeed = entryValue(row.vs);
            const auto& angle = row.angles[column];
            if (!angle) {
                ended = true;
                continue;
            }
            QVERIFY2(!ended, qPrintable(qs(std::string(row.vs))));
            QVERIFY(angle->minutes >= 0 && angle->minutes < 60);
            const int minutes = angle->degrees * 60 + angle->minutes;
            QVERIFY2(minutes < previous, qPrintable(qs(std::string(row.vs))));
            previous = minutes;
        }
        QVERIFY(kFrictionAngles[0].angles[column]);
    }
}

void tst_ReferenceTables::frictionAngleText_data() {
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("minutes with two digits") << 3 << 43 << "3°43′";
    QTest::newRow("one-digit minutes take a zero") << 3 << 9 << "3°09′";
    QTest::newRow("whole degrees") << 2 << 0 << "2°00′";
    QTest::newRow("below one degree") << 0 << 55 << "0°55′";
}

void tst_ReferenceTables::frictionAngleText() {
    QFETCH(int, degrees);
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(qs(::frictionAngleText({degrees, minutes})), text);
}

void tst_ReferenceTables::formFactorsFall() {
    double previousZv = 0;
    double previousYF = 3;
    for (const FormFactorRow& row : kFormFactors) {
        QVERIFY2(entryValue(row.Zv) > previousZv, qPrintable(qs(std::string(row.Zv))));
        QVERIFY2(entryValue(row.YF) < previousYF, qPrintable(qs(std::string(row.Zv))));
        previousZv = entryValue(row.Zv);
        previousYF = entryValue(row.YF);
    }
}

QTEST_APPLESS_MAIN(tst_ReferenceTables)
#include "tst_ReferenceTables.moc"
