#pragma once

#include "FreshSession.h"
#include "WindowProbe.h"

#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>

// The fixture and checks shared by the tests of the two interpolation dialogs.

// What each test of a dialog works on: its own session, the scripted boxes and the recorded
// moves, and the dialog, shown by openDialog() with nothing scripted or moved yet.
template <class Dialog> class InterpolationDialogFixture : protected FreshSession {
protected:
    void openDialog() {
        newSession();
        dialog = std::make_unique<Dialog>(*session);
        dialog->show();
    }
    void closeDialog() {
        dialog.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }

    // The dialog's controls, and the engineer typing into an entry.
    QLineEdit* entry(const QString& name) { return namedChild<QLineEdit>(dialog.get(), name); }
    QPushButton* button(const char* name) { return dialog->template findChild<QPushButton*>(name); }
    bool isWhite(QLineEdit* box) { return closedShowsWhite(box, dialog.get()); }
    void type(const QString& name, const QString& text) { QTest::keyClicks(entry(name), text); }

    std::unique_ptr<Dialog> dialog;
};

// The dialog as it opens: the row entries open and empty; the abscissa and the result closed,
// grey and empty; "计算" closed, "结束" open and "清除" as given.
inline void verifyInterpolationOpening(const QWidget* dialog, const QStringList& rows,
                                       const QString& abscissa, const QString& result,
                                       bool clearEnabled) {
    for (const QString& name : rows) {
        const auto* entry = namedChild<QLineEdit>(dialog, name);
        QVERIFY2(entry->isEnabled(), qPrintable(name));
        QCOMPARE(entry->text(), QString());
    }
    for (const QString& name : {abscissa, result}) {
        const auto* entry = namedChild<QLineEdit>(dialog, name);
        QVERIFY2(!entry->isEnabled(), qPrintable(name));
        QVERIFY2(!closedShowsWhite(entry, dialog), qPrintable(name));
        QCOMPARE(entry->text(), QString());
    }
    QVERIFY(!namedChild<QPushButton>(dialog, "cmdJS")->isEnabled());
    QCOMPARE(namedChild<QPushButton>(dialog, "cmdCle")->isEnabled(), clearEnabled);
    QVERIFY(namedChild<QPushButton>(dialog, "cmdEnd")->isEnabled());
}

// Each entry takes at most its length and, once open, refuses a letter.
inline void verifyLengthsAndNumericRule(const QWidget* dialog,
                                        const QList<QPair<QString, int>>& lengths) {
    for (const auto& [name, length] : lengths) {
        QCOMPARE(namedChild<QLineEdit>(dialog, name)->maxLength(), length);
    }
    for (const auto& [name, length] : lengths) {
        auto* entry = namedChild<QLineEdit>(dialog, name);
        entry->setEnabled(true);
        QTest::keyClicks(entry, "a"); // refused by the numeric rule
        QCOMPARE(entry->text(), QString());
    }
}
