/*
 * Checks JudgeSelfLocking. A record holding only a lead angle gamma and an equivalent friction
 * angle rho should lock when gamma ≤ rho, including when the two are equal, and not lock when
 * gamma is larger, even by 0.01°. The verdict sentence is compared word for word.
 */
#include "design/SelfLocking.h"
#include "tests/CoreCheck.h"

class tst_SelfLocking : public QObject {
    Q_OBJECT

private slots:
    void judgement_data();
    void judgement();
};

void tst_SelfLocking::judgement_data() {
    QTest::addColumn<float>("gamma");
    QTest::addColumn<float>("rho");
    QTest::addColumn<bool>("locking");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("closed drive")
        << 11.31f << 1.176f << false
        << "蜗杆导程角γ=11.31°＞当量摩擦角ρ′=1.176°，蜗杆传动不具有自锁性。";
    QTest::newRow("single thread, coarse friction")
        << 3.18f << 3.5f << true << "蜗杆导程角γ=3.18°≤当量摩擦角ρ′=3.5°，蜗杆传动具有自锁性。";
    QTest::newRow("equal angles lock")
        << 2.5f << 2.5f << true << "蜗杆导程角γ=2.5°≤当量摩擦角ρ′=2.5°，蜗杆传动具有自锁性。";
    QTest::newRow("just above") << 2.51f << 2.5f << false
                                << "蜗杆导程角γ=2.51°＞当量摩擦角ρ′=2.5°，蜗杆传动不具有自锁性。";
}

void tst_SelfLocking::judgement() {
    QFETCH(float, gamma);
    QFETCH(float, rho);
    QFETCH(bool, locking);
    QFETCH(QString, sentence);

    // Only gamma and rho are set; every other field keeps its default.
    DesignRecord r;
    r.gamma = gamma;
    r.rho = rho;
    const SelfLocking result = JudgeSelfLocking(r);
    QCOMPARE(result.locking, locking);
    // Comparing the whole sentence also pins how the angles are printed, e.g. 2.50 as "2.5".
    QCOMPARE(qs(result.sentence), sentence);
}

QTEST_APPLESS_MAIN(tst_SelfLocking)
#include "tst_SelfLocking.moc"
