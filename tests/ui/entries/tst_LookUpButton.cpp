// A "查表" button wired to its entry, on a small window of its own: its
// enabled state, its place in the tab order, what a press types and what a
// refused look-up leaves.

#include "ScriptedInteraction.h"
#include "entries/FocusWatcher.h"
#include "entries/LookUpButton.h"
#include "session/LookedUpEntries.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestLookUpButton : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enabledExactlyWhenTheEntryIs();
    void standsRightAfterItsEntryInTheTabOrder();
    void pressTypesTheTextAsTyping();
    void pressReplacesTheText();
    void refusedLookUpLeavesTheEntry();
    void ruleOfEnteringTheEntryRunsFirst();
    void lookedUpUntilTheTextChanges_data();
    void lookedUpUntilTheTextChanges();

private:
    void press() {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(30);
    }

    ScriptedInteraction interaction;
    LookedUpEntries lookedUp;
    std::unique_ptr<QWidget> window;
    QGroupBox* frame = nullptr;
    QLineEdit* other = nullptr;
    QLineEdit* entry = nullptr;
    QPushButton* button = nullptr;
    LookUp answer;
    QStringList changes; // the entry's text at each change
};

void TestLookUpButton::init() {
    interaction.reset();
    changes.clear();
    answer = {std::nullopt, "1.955"};
    window = std::make_unique<QWidget>();
    window->resize(300, 120);
    other = new QLineEdit(window.get());
    other->setGeometry(10, 10, 60, 21);
    frame = new QGroupBox(window.get());
    frame->setGeometry(10, 40, 200, 60);
    entry = new QLineEdit(frame);
    entry->setGeometry(10, 20, 60, 21);
    button = new QPushButton(QStringLiteral("查表"), window.get());
    button->setGeometry(220, 60, 53, 23);
    // Created before the button is wired: the tab order starts other, entry.
    QWidget::setTabOrder(other, entry);
    new LookUpButton(button, entry, interaction, lookedUp, "YF", [this] { return answer; });
    connect(entry, &QLineEdit::textChanged, this, [this](const QString& text) { changes << text; });
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestLookUpButton::cleanup() {
    window.reset();
    VERIFY_INTERACTION_DONE(interaction);
}

void TestLookUpButton::enabledExactlyWhenTheEntryIs() {
    QVERIFY(button->isEnabled());
    entry->setEnabled(false);
    QVERIFY(!button->isEnabled());
    entry->setEnabled(true);
    QVERIFY(button->isEnabled());
    // A frame closed around the entry closes the button outside it too.
    frame->setEnabled(false);
    QVERIFY(!entry->isEnabled());
    QVERIFY(!button->isEnabled());
    frame->setEnabled(true);
    QVERIFY(button->isEnabled());
    // Created beside a closed entry, the button starts closed.
    entry->setEnabled(false);
    auto* second = new QPushButton(window.get());
    new LookUpButton(second, entry, interaction, lookedUp, "YF", [this] { return answer; });
    QVERIFY(!second->isEnabled());
}

void TestLookUpButton::standsRightAfterItsEntryInTheTabOrder() {
    other->setFocus(Qt::TabFocusReason);
    QTest::keyClick(other, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), entry);
    QTest::keyClick(entry, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
}

void TestLookUpButton::pressTypesTheTextAsTyping() {
    other->setFocus();
    press();
    QCOMPARE(entry->text(), QStringLiteral("1.955"));
    QCOMPARE(changes, QStringList{QStringLiteral("1.955")});
    // The engineer types with the focus in the entry: it stays there.
    QCOMPARE(QApplication::focusWidget(), entry);
}

void TestLookUpButton::pressReplacesTheText() {
    entry->setText(QStringLiteral("2.1"));
    changes.clear();
    press();
    QCOMPARE(entry->text(), QStringLiteral("1.955"));
    QCOMPARE(changes, QStringList{QStringLiteral("1.955")});
}

void TestLookUpButton::refusedLookUpLeavesTheEntry() {
    entry->setText(QStringLiteral("2.1"));
    changes.clear();
    answer = {Message{MessageStyle::Exclamation, "蜗轮当量齿数Zv=310超出齿形系数YF表的范围"}, {}};
    interaction.expectMessage(MessageStyle::Exclamation,
                              QStringLiteral("蜗轮当量齿数Zv=310超出齿形系数YF表的范围"));
    press();
    QCOMPARE(entry->text(), QStringLiteral("2.1"));
    QVERIFY(changes.isEmpty());
}

// A window rule for entering the entry runs before the typing, as when the
// engineer clicks into the entry to type: here it closes the entry, and
// nothing is typed.
void TestLookUpButton::ruleOfEnteringTheEntryRunsFirst() {
    FocusWatcher watcher(window.get(), interaction);
    int entered = 0;
    watcher.whenEntered(entry, [&] {
        ++entered;
        entry->setEnabled(false);
    });
    other->setFocus();
    QTest::qWait(30);
    press();
    QCOMPARE(entered, 1);
    QVERIFY(changes.isEmpty());
    QVERIFY(entry->text().isEmpty());
    QVERIFY(!button->isEnabled());
}

// The typed text counts as looked up while the entry holds it: any change
// drops it, even one back to the same text, and the entry's going drops it.
void TestLookUpButton::lookedUpUntilTheTextChanges_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::newRow("untouched") << QString() << true;
    QTest::newRow("edited") << QStringLiteral("1.96") << false;
    QTest::newRow("cleared") << QStringLiteral("") << false;
    QTest::newRow("retyped the same") << QStringLiteral("1.955") << false;
    QTest::newRow("entry gone") << QStringLiteral("gone") << false;
}

void TestLookUpButton::lookedUpUntilTheTextChanges() {
    QFETCH(QString, change);
    QFETCH(bool, kept);
    entry->setText(QStringLiteral("2.1"));
    QVERIFY(lookedUp.entries().empty());
    other->setFocus();
    press();
    QCOMPARE(lookedUp.entries().size(), std::size_t{1});
    QCOMPARE(lookedUp.entries().front().key, std::string("YF"));
    QCOMPARE(lookedUp.entries().front().text, std::string("1.955"));
    if (change == u"gone") {
        delete entry;
        entry = nullptr;
    } else if (change == u"1.955") {
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, change);
    } else if (!change.isNull()) {
        entry->setText(change);
    }
    QCOMPARE(lookedUp.entries().size(), kept ? std::size_t{1} : std::size_t{0});
    if (entry) {
        // Looked up again, it counts again, once.
        press();
        QCOMPARE(lookedUp.entries().size(), std::size_t{1});
    }
}

QTEST_MAIN(TestLookUpButton)
#include "tst_LookUpButton.moc"
