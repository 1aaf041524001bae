// Return and Enter press the focused button of every window and dialog, as
// Space does, and never a button from an entry.

#include "RecordingNavigator.h"
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "dialogs/FormCha.h"
#include "steps/FormWoGanMain.h"
#include "steps/StepWindow.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestReturnPressesButton : public QObject {
    Q_OBJECT

private:
    // A window as every step window and dialog prepares itself: an entry and
    // two buttons, the second one a dialog's default button where it can be.
    template <class Window> void checkWindow(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        Window window;
        window.resize(300, 100);
        auto* entry = new QLineEdit(&window);
        auto* first = new QPushButton(QStringLiteral("一"), &window);
        auto* second = new QPushButton(QStringLiteral("二"), &window);
        first->move(0, 40);
        second->move(100, 40);
        // The default flag takes effect only in a QDialog; in the QWidget run, the second button
        // is a plain button.
        second->setDefault(true);
        prepareWindow(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy firstClicks(first, &QPushButton::clicked);
        QSignalSpy secondClicks(second, &QPushButton::clicked);

        entry->setFocus();
        // Return from an entry must press neither button; in the QDialog run this includes the
        // default button, which a QDialog presses on Return.
        QTest::keyClick(entry, key, modifiers);
        QCOMPARE(firstClicks.count() + secondClicks.count(), 0);

        first->setFocus();
        // The focused button is pressed, not the default one, so only the first count rises.
        QTest::keyClick(first, key, modifiers);
        QCOMPARE(firstClicks.count(), 1);
        QCOMPARE(secondClicks.count(), 0);

        second->setFocus();
        QTest::keyClick(second, key, modifiers);
        QCOMPARE(firstClicks.count(), 1);
        QCOMPARE(secondClicks.count(), 1);

        // A disabled button is pressed by nothing.
        first->setFocus();
        first->setEnabled(false);
        // The key now goes to the window itself; the disabled first button must gain no click.
        QTest::keyClick(&window, key, modifiers);
        QCOMPARE(firstClicks.count(), 1);
    }

private slots:
    void keys_data() {
        // Key and modifiers are stored as int and cast back in keys, so no metatype has to be
        // declared.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // Enter is the keypad key, so it is sent with KeypadModifier, as a keypad sends it.
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // The same checks run on a plain widget and on a dialog, since a dialog has its own Return
        // handling.
        checkWindow<QWidget>(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        checkWindow<QDialog>(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }

    // The real step 1: Return on "结束" ends, from an entry it does nothing.
    void stepOneEndsByReturn() {
        DesignRecord record;
        ScriptedInteraction interaction;
        RecordingNavigator navigator;
        LookedUpEntries lookedUp;
        // The session combines a blank record, a scripted interaction and a recording navigator;
        // navigation shows up in navigator.moves.
        Session session{record, interaction, navigator, lookedUp};
        FormWoGanMain window(session);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The power entry is found by its object name.
        auto* power = namedChild<QLineEdit>(&window, QStringLiteral("TextP1"));
        QTest::keyClicks(power, "5.5");
        QTest::keyClick(power, Qt::Key_Return);
        // Return in the entry must neither move on nor change the typed 5.5.
        QVERIFY(navigator.moves.isEmpty());
        QCOMPARE(power->text(), QStringLiteral("5.5"));
        window.endButton()->setFocus();
        QTest::keyClick(window.endButton(), Qt::Key_Return);
        // Return on the focused end button records exactly one move, "end".
        QCOMPARE(navigator.moves, QList<QString>{"end"});
        VERIFY_INTERACTION_DONE(interaction);
    }

    // The dialogs: Enter on "关闭" closes, Return in an entry presses nothing.
    void dialogClosesByEnter() {
        DesignRecord record;
        ScriptedInteraction interaction;
        RecordingNavigator navigator;
        LookedUpEntries lookedUp;
        Session session{record, interaction, navigator, lookedUp};
        QWidget owner;
        FormCha dialog(session, &owner);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* close = namedChild<QPushButton>(&dialog, QStringLiteral("cmdEnd"));
        QSignalSpy closeClicks(close, &QPushButton::clicked);
        // Return is tried in every enabled entry of the dialog; none may press the close button or
        // navigate.
        for (QLineEdit* entry : dialog.findChildren<QLineEdit*>()) {
            if (entry->isEnabled()) {
                entry->setFocus();
                QTest::keyClick(entry, Qt::Key_Return);
            }
        }
        QCOMPARE(closeClicks.count(), 0);
        QVERIFY(navigator.moves.isEmpty());
        close->setFocus();
        // Keypad Enter on the focused close button clicks it once and records the move "close 4".
        QTest::keyClick(close, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(closeClicks.count(), 1);
        QCOMPARE(navigator.moves, QList<QString>{"close 4"});
        VERIFY_INTERACTION_DONE(interaction);
    }
};

QTEST_MAIN(TestReturnPressesButton)
#include "tst_ReturnPressesButton.moc"
