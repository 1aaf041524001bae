// Step 4 as step 3 leaves it: the speeds shown, the verdicts on Kv and the material, ρ′ giving
// the efficiencies, the question on η and the list, arriving again, the navigator and Tab order.

#include "FormvFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
const QString kStep4Section = QStringLiteral("≡≡≡≡≡≡≡≡≡≡≡≡≡≡\r\n"
                                             "·蜗轮圆周速度V2=1.21m/s\r\n"
                                             "·蜗杆分度圆柱导程角γ=11.31°\r\n"
                                             "·蜗杆的滑动速度Vs=6.17m/s\r\n"
                                             "·动载荷系数Kv选取合理\r\n"
                                             "·蜗轮材料选取合理\r\n"
                                             "·当量摩擦角ρ′=1.176°\r\n"
                                             "·蜗杆啮合效率η1=0.9\r\n"
                                             "·蜗杆传动轴承效率η2=0.99\r\n"
                                             "·蜗杆传动搅油效率η3=0.96\r\n"
                                             "·蜗杆传动的效率η=0.855\r\n");
// The question cmdη asks before it keeps η. Answer::Yes lets the show button open, and Answer::No
// sends the navigator back with WayBack::EfficiencyRejected.
const QString kQuestion = QStringLiteral("实际传动效率η=0.855与初定效率η=0.846是否接近？\r\n"
                                         "如果不够接近，请重新估取η1、η2、η3。");
// Filled with the int value of a WayBack reason, so it can be compared with the strings the fake
// navigator records in moves.
const QString kBack = QStringLiteral("back %1");
} // namespace

class TestFormv : public QObject, private FormvFixture {
    Q_OBJECT

private slots:
    // Each slot gets a fresh window, so every test starts from the first-arrival state that
    // arrivalShowsSpeedsAndOpensOnlyKv checks.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void arrivalShowsSpeedsAndOpensOnlyKv();
    void dynamicFactorVerdicts_data();
    void dynamicFactorVerdicts();
    void materialVerdicts_data();
    void materialVerdicts();
    void rhoOpensOrEmptiesTheEfficiencies_data();
    void rhoOpensOrEmptiesTheEfficiencies();
    void acceptedEfficiencyLeadsToTheNextStep();
    void everyRhoChangeClosesShowAndNext();
    void arrivalWithOtherSpeedsStartsTheChecksAgain();
    void arrivalWithTheSameValuesKeepsThePassedChecks();
    void arrivalWithAnotherGammaComputesEta1Again();
    void rejectedEfficiencyGoesBackLeavingThisWindow();
    void interpolationAndEndAskTheNavigator();
    void tabOrder();
};

// On arrival, only the Kv check and End are open. Every later control stays closed, and the entry
// boxes stay grey until a check opens them.
void TestFormv::arrivalShowsSpeedsAndOpensOnlyKv() {
    QCOMPARE(child<QLabel>("Labelv2")->text(), QStringLiteral("蜗轮圆周速度V2=1.21m/s"));
    QCOMPARE(child<QLabel>("Labelγ")->text(), QStringLiteral("蜗杆分度圆柱导程角γ=11.31°"));
    QCOMPARE(child<QLabel>("Labelvs")->text(), QStringLiteral("蜗杆的滑动速度Vs=6.17m/s"));
    // The γ label must be at least as wide as its size hint, so its longer caption is not clipped.
    QVERIFY(child<QLabel>("Labelγ")->width() >= child<QLabel>("Labelγ")->sizeHint().width());
    QCOMPARE(window->listText(), kListOfStep3);

    QVERIFY(button("cmdJKv")->isEnabled());
    QVERIFY(window->endButton()->isEnabled());
    for (const char* name : {"cmdJCai", "cmdcha", "cmdη", "cmdCan", "cmdNext"}) {
        QVERIFY2(!button(name)->isEnabled(), name);
    }
    for (const char* name : {"Textρ1", "Textη1", "Textη2", "Textη3", "Textη"}) {
        QVERIFY2(!entry(name)->isEnabled(), name);
        QVERIFY2(!isWhite(entry(name)), name);
    }
    // Six characters are enough for "1.1765". That is what typing "5" after "1.176" gives in
    // everyRhoChangeClosesShowAndNext.
    QCOMPARE(entry("Textρ1")->maxLength(), 6);
}

// The rows fix the 3 m/s limit. At 3.00 the slow rule applies, and 3.01 is already fast. Below the
// limit, 1.05 and 1.1 pass but 1.15 does not. Above it, 1.05 fails but 1.2 passes.
void TestFormv::dynamicFactorVerdicts_data() {
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("Kv");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("text");
    QTest::newRow("slow, 1.05") << 1.21f << 1.05f << true
                                << QStringLiteral("由于V2 ≤ 3m/s，选取Kv=1.05可用。");
    QTest::newRow("slow, 1.15") << 1.21f << 1.15f << false
                                << QStringLiteral("由于V2 ≤ 3m/s，选取Kv=1.15不可用！\r\n"
                                                  "请重新选取动载荷系数Kv。");
    QTest::newRow("3.00, 1.1") << 3.0f << 1.1f << true
                               << QStringLiteral("由于V2 ≤ 3m/s，选取Kv=1.1可用。");
    QTest::newRow("fast, 1.05") << 3.01f << 1.05f << false
                                << QStringLiteral("由于V2 > 3m/s，选取Kv=1.05不可用！\r\n"
                                                  "请重新选取载荷系数Kv。");
    QTest::newRow("fast, 1.2") << 3.01f << 1.2f << true
                               << QStringLiteral("由于V2 > 3m/s，选取Kv=1.2可用。");
}

void TestFormv::dynamicFactorVerdicts() {
    QFETCH(float, v2);
    QFETCH(float, Kv);
    QFETCH(bool, usable);
    QFETCH(QString, text);
    record.v2 = v2;
    record.Kv = Kv;
    // The expected message is queued before the click that raises it. A usable Kv gives an
    // Information box, and a refused one gives a Critical box.
    interaction.expectMessage(usable ? MessageStyle::Information : MessageStyle::Critical, text);
    click(button("cmdJKv"));
    QCOMPARE(button("cmdJCai")->isEnabled(), usable);
    QCOMPARE(navigator.moves, usable
                                  ? QList<QString>{}
                                  : QList<QString>{kBack.arg(int(WayBack::DynamicFactorRefused))});
    // The Kv verdict alone never opens the ρ′ entry. cmdJKv stays clickable so Kv can be checked
    // again.
    QVERIFY(!entry("Textρ1")->isEnabled());
    QVERIFY(button("cmdJKv")->isEnabled());
}

// The "12 = 12" row shows that Vs equal to the allowed speed is already refused. Only a Vs
// strictly below vsAllow passes.
void TestFormv::materialVerdicts_data() {
    QTest::addColumn<float>("vs");
    QTest::addColumn<int>("vsAllow");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("text");
    QTest::newRow("6.17 < 12") << 6.17f << 12 << true << kMaterialUsable;
    QTest::newRow("12 = 12") << 12.0f << 12 << false
                             << QStringLiteral(
                                    "由于Vs > 12m/s，蜗轮材料选择CuSn10P1砂型不可用！\r\n"
                                    "请重新选取蜗轮材料。");
    QTest::newRow("8.5 > 8") << 8.5f << 8 << false
                             << QStringLiteral("由于Vs > 8m/s，蜗轮材料选择CuSn10P1砂型不可用！\r\n"
                                               "请重新选取蜗轮材料。");
}

void TestFormv::materialVerdicts() {
    QFETCH(float, vs);
    QFETCH(int, vsAllow);
    QFETCH(bool, usable);
    QFETCH(QString, text);
    record.vs = vs;
    record.vsAllow = static_cast<std::int16_t>(vsAllow);
    // The material check only opens after a passed Kv check. Each row therefore first passes Kv,
    // with the fixture's Kv of 1.05 at 1.21 m/s.
    interaction.expectMessage(MessageStyle::Information,
                              QStringLiteral("由于V2 ≤ 3m/s，选取Kv=1.05可用。"));
    click(button("cmdJKv"));
    interaction.expectMessage(usable ? MessageStyle::Information : MessageStyle::Critical, text);
    click(button("cmdJCai"));
    QCOMPARE(entry("Textρ1")->isEnabled(), usable);
    QCOMPARE(isWhite(entry("Textρ1")), usable);
    QCOMPARE(button("cmdcha")->isEnabled(), usable);
    QVERIFY(!button("cmdη")->isEnabled());
    QCOMPARE(navigator.moves,
             usable ? QList<QString>{} : QList<QString>{kBack.arg(int(WayBack::MaterialRefused))});
}

// The rows fix the accepted ρ′ range: 0.5 and 10 are taken, while 0 and 10.5 are not. An empty
// eta1 column marks a refusal.
void TestFormv::rhoOpensOrEmptiesTheEfficiencies_data() {
    QTest::addColumn<QString>("rho");
    QTest::addColumn<QString>("eta1"); // empty: refused
    QTest::newRow("1.176") << QStringLiteral("1.176") << QStringLiteral("0.9");
    QTest::newRow("10") << QStringLiteral("10") << QStringLiteral("0.51");
    QTest::newRow("0.5") << QStringLiteral("0.5") << QStringLiteral("0.96");
    QTest::newRow("0") << QStringLiteral("0") << QString();
    QTest::newRow("10.5") << QStringLiteral("10.5") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestFormv::rhoOpensOrEmptiesTheEfficiencies() {
    QFETCH(QString, rho);
    QFETCH(QString, eta1);
    // verify() brings the window to where ρ′ can be typed, with the Kv and material checks behind
    // it.
    verify();
    QTest::keyClicks(entry("Textρ1"), "a"); // refused by the numeric rule
    QCOMPARE(entry("Textρ1")->text(), QString());
    // A first accepted value fills the boxes, so a refusal has something to empty.
    QTest::keyClicks(entry("Textρ1"), "1.5");
    QVERIFY(button("cmdη")->isEnabled());
    entry("Textρ1")->clear();
    QTest::keyClicks(entry("Textρ1"), rho);
    const bool accepted = !eta1.isEmpty();
    // record.rho follows the text even when it is refused. "10.5" stores 10.5, and the empty text
    // stores 0, because QString::toFloat returns 0 when it cannot convert.
    QCOMPARE(record.rho, rho.toFloat());
    QCOMPARE(entry("Textη1")->text(), eta1);
    QCOMPARE(entry("Textη2")->text(), accepted ? QStringLiteral("0.99") : QString());
    QCOMPARE(entry("Textη3")->text(), accepted ? QStringLiteral("0.96") : QString());
    // Typing ρ′ never fills the total η. Only cmdη writes it, as
    // acceptedEfficiencyLeadsToTheNextStep shows.
    QCOMPARE(entry("Textη")->text(), QString());
    for (const char* name : {"Textη1", "Textη2", "Textη3"}) {
        QCOMPARE(isWhite(entry(name)), accepted);
        // The efficiency boxes turn white when filled, but they stay read-only.
        QVERIFY(!entry(name)->isEnabled());
    }
    QVERIFY(!isWhite(entry("Textη")));
    QCOMPARE(button("cmdη")->isEnabled(), accepted);
}

void TestFormv::acceptedEfficiencyLeadsToTheNextStep() {
    verify();
    QTest::keyClicks(entry("Textρ1"), "1.176");
    interaction.expectMessage(MessageStyle::Question, kQuestion, Interaction::Answer::Yes);
    click(button("cmdη"));
    // 0.855 matches 0.9 × 0.99 × 0.96 = 0.85536 shown to three places. It is also the value in
    // kStep4Section and kQuestion.
    QCOMPARE(record.eta, 0.855f);
    QCOMPARE(entry("Textη")->text(), QStringLiteral("0.855"));
    QVERIFY(isWhite(entry("Textη")));
    QVERIFY(window->showButton()->isEnabled());
    // Next opens only after the list has been shown once.
    QVERIFY(!window->nextButton()->isEnabled());

    click(window->showButton());
    QVERIFY(window->nextButton()->isEnabled());
    QCOMPARE(window->listText(), kListOfStep3 + kStep4Section);
    click(window->showButton()); // composed anew, not appended
    QCOMPARE(window->listText(), kListOfStep3 + kStep4Section);

    // The navigator records the move to the next step as "next 4".
    click(window->nextButton());
    QCOMPARE(navigator.moves, QList<QString>{QStringLiteral("next 4")});
}

void TestFormv::everyRhoChangeClosesShowAndNext() {
    verify();
    QTest::keyClicks(entry("Textρ1"), "1.176");
    interaction.expectMessage(MessageStyle::Question, kQuestion, Interaction::Answer::Yes);
    click(button("cmdη"));
    click(window->showButton());
    QVERIFY(window->nextButton()->isEnabled());

    // The edit comes after show. Any change to ρ′ must close show and Next, even when the new
    // value is still accepted.
    QTest::keyClicks(entry("Textρ1"), "5"); // 1.1765: still accepted
    QVERIFY(button("cmdη")->isEnabled());
    QVERIFY(!window->showButton()->isEnabled());
    QVERIFY(!window->nextButton()->isEnabled());
    // The η accepted for the former ρ′ is withdrawn at once.
    QCOMPARE(entry("Textη")->text(), QString());
    QVERIFY(!isWhite(entry("Textη")));

    // An empty ρ′ is refused, so cmdη closes as well.
    entry("Textρ1")->clear();
    QCOMPARE(entry("Textη")->text(), QString());
    QVERIFY(!button("cmdη")->isEnabled());
    QVERIFY(!window->showButton()->isEnabled());
}

// Sent back and walked forward with a new worm row: the checks passed for the
// former speeds no longer hold. The window opens as on the first arrival, and
// only the checks passed again lead to the list's two "选取合理" lines.
void TestFormv::arrivalWithOtherSpeedsStartsTheChecksAgain() {
    verify();
    QTest::keyClicks(entry("Textρ1"), "1.176");
    interaction.expectMessage(MessageStyle::Question, kQuestion, Interaction::Answer::Yes);
    click(button("cmdη"));
    QVERIFY(window->showButton()->isEnabled());
    QVERIFY(session->checks.passed("Kv") && session->checks.passed("material"));

    // 3.02 m/s is above the 3 m/s limit, so the Kv of 1.05 that passed before now fails. γ changes
    // too, so no earlier result still holds.
    record.v2 = 3.02f;
    record.vs = 12.45f;
    record.gamma = 13.5f;
    arrive();
    for (const char* name : {"cmdJCai", "cmdcha", "cmdη", "cmdCan", "cmdNext"}) {
        QVERIFY2(!button(name)->isEnabled(), name);
    }
    QVERIFY(!entry("Textρ1")->isEnabled());
    // The ρ′ text survives the new arrival, but its entry is closed and the efficiency boxes are
    // empty until the checks pass again.
    QCOMPARE(entry("Textρ1")->text(), QStringLiteral("1.176"));
    for (const char* name : {"Textη1", "Textη2", "Textη3", "Textη"}) {
        QVERIFY2(entry(name)->text().isEmpty(), name);
    }
    // The Yes given to the efficiency question is cleared along with the checks.
    QVERIFY(!window->efficiencyAnswer());
    QVERIFY(!session->checks.passed("Kv") && !session->checks.passed("material"));
    // Kv 1.05 at 3.02 m/s is not usable: back to step 2, nothing opened here.
    interaction.expectMessage(
        MessageStyle::Critical,
        QStringLiteral("由于V2 > 3m/s，选取Kv=1.05不可用！\r\n请重新选取载荷系数Kv。"));
    click(button("cmdJKv"));
    QCOMPARE(navigator.moves, QList<QString>{kBack.arg(int(WayBack::DynamicFactorRefused))});
    QVERIFY(!button("cmdJCai")->isEnabled());
}

// arrive() with an unchanged record keeps both passed checks. The entry, cmdη and the η1 computed
// for 1.176 stay as they were.
void TestFormv::arrivalWithTheSameValuesKeepsThePassedChecks() {
    verify();
    QTest::keyClicks(entry("Textρ1"), "1.176");
    arrive();
    QVERIFY(button("cmdJCai")->isEnabled());
    QVERIFY(entry("Textρ1")->isEnabled());
    QVERIFY(button("cmdη")->isEnabled());
    QCOMPARE(entry("Textη1")->text(), QStringLiteral("0.9"));
}

// η1 follows γ: a new γ with the same ρ′ text gives the η1 of the new γ.
void TestFormv::arrivalWithAnotherGammaComputesEta1Again() {
    verify();
    QTest::keyClicks(entry("Textρ1"), "1.176");
    QCOMPARE(entry("Textη1")->text(), QStringLiteral("0.9"));
    // Only γ changes, so the speeds checked before still hold, and η1 is computed again from the
    // kept ρ′ text.
    record.gamma = 14.04f;
    arrive();
    QVERIFY(button("cmdJCai")->isEnabled()); // the speeds are those checked
    QCOMPARE(entry("Textη1")->text(), QStringLiteral("0.92"));
    QCOMPARE(record.eta1, 0.92f);
    QVERIFY(button("cmdη")->isEnabled());
    // A new η1 means the former η no longer applies, so show stays closed.
    QVERIFY(!window->showButton()->isEnabled());
}

void TestFormv::rejectedEfficiencyGoesBackLeavingThisWindow() {
    verify();
    QTest::keyClicks(entry("Textρ1"), "1.176");
    interaction.expectMessage(MessageStyle::Question, kQuestion, Interaction::Answer::Yes);
    click(button("cmdη"));
    // The second click asks again. Answering No records the way back but leaves η, show and the
    // passed checks in place.
    interaction.expectMessage(MessageStyle::Question, kQuestion, Interaction::Answer::No);
    click(button("cmdη"));
    QCOMPARE(navigator.moves, QList<QString>{kBack.arg(int(WayBack::EfficiencyRejected))});
    QCOMPARE(record.eta, 0.855f);
    QCOMPARE(entry("Textη")->text(), QStringLiteral("0.855"));
    QVERIFY(window->showButton()->isEnabled());
    QVERIFY(button("cmdJCai")->isEnabled()); // passed checks stay passed
    QVERIFY(entry("Textρ1")->isEnabled());
}

void TestFormv::interpolationAndEndAskTheNavigator() {
    verify();
    // cmdcha and End do not act on their own. Each only records a move: "open 4" for the
    // interpolation, then "end".
    click(button("cmdcha"));
    click(window->endButton());
    QCOMPARE(navigator.moves, (QList<QString>{QStringLiteral("open 4"), QStringLiteral("end")}));
    // close() returns false: the window turns the close request down after End.
    QVERIFY(!window->close());
}

void TestFormv::tabOrder() {
    // Tab focus only moves in an active window, so the test waits for activation before walking.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    verify();
    QTest::keyClicks(entry("Textρ1"), "1.176");
    interaction.expectMessage(MessageStyle::Question, kQuestion, Interaction::Answer::Yes);
    click(button("cmdη"));
    click(window->showButton());
    // Every control must be enabled for Tab to reach it, hence the full pass to show first. The
    // list ends with cmdJKv, so ten Tabs from cmdJKv come back to it.
    const QStringList expected = {"cmdJCai", "Textρ1",  "cmdChaBiaoρ1", "cmdcha",        "cmdη",
                                  "cmdCan",  "cmdNext", "cmdEnd",       "cmdSaveDesign", "cmdJKv"};
    button("cmdJKv")->setFocus(Qt::TabFocusReason);
    QCOMPARE(walkByTab(expected.size()), expected);
}

QTEST_MAIN(TestFormv)
#include "tst_Formv.moc"
