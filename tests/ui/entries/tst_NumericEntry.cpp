/*
 * Checks the key rule that installNumericKeyFilter puts on a QLineEdit by typing into a real,
 * shown entry and comparing the text it ends with. init builds a fresh entry for each run and
 * cleanup deletes it, so no text, selection or blocked state carries over from one row to the
 * next. play turns a short script into key clicks. typedKeys feeds it table rows,
 * composedCharactersFollowTheRule sends input-method commits, and the paste test goes through the
 * system clipboard. Several rows expect that after a refused key, Delete is refused too until an
 * accepted key comes.
 */
#include "entries/NumericEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

// The numeric key rule on a real line edit: what the engineer types and what
// the entry then holds.
class TestNumericEntry : public QObject {
    Q_OBJECT

private:
    // Set by init and cleared by cleanup, so it is null outside a run; play sends every key to it.
    QLineEdit* entry = nullptr;

    // Plays a key script: plain characters are typed; [Del], [BS], [CtrlBS],
    // [Home], [End], [Ret], [ShiftA], [CtrlV], [CtrlC] are keys; [All] selects
    // the whole text as a mouse would.
    void play(const QString& script) {
        // Group 1 holds a name inside brackets and group 2 a single other character. The bracketed
        // form is tried first, so "[Del]" is one key, while a lone bracket falls to group 2 as a
        // plain character. Static, so the pattern is compiled once.
        static const QRegularExpression token(QStringLiteral("\\[(\\w+)\\]|(.)"));
        for (auto it = token.globalMatch(script); it.hasNext();) {
            const auto match = it.next();
            const QString name = match.captured(1);
            if (name.isEmpty()) {
                // A plain character is sent through its Latin-1 code, so script characters outside
                // Latin-1 cannot be typed this way.
                QTest::keyClick(entry, match.captured(2).at(0).toLatin1());
            } else if (name == "Del") {
                QTest::keyClick(entry, Qt::Key_Delete);
            } else if (name == "BS") {
                QTest::keyClick(entry, Qt::Key_Backspace);
            } else if (name == "CtrlBS") {
                QTest::keyClick(entry, Qt::Key_Backspace, Qt::ControlModifier);
            } else if (name == "Home") {
                QTest::keyClick(entry, Qt::Key_Home);
            } else if (name == "End") {
                QTest::keyClick(entry, Qt::Key_End);
            } else if (name == "Ret") {
                QTest::keyClick(entry, Qt::Key_Return);
            } else if (name == "ShiftA") {
                QTest::keyClick(entry, Qt::Key_A, Qt::ShiftModifier);
            } else if (name == "CtrlV") {
                QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
            } else if (name == "CtrlC") {
                QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
            } else if (name == "All") {
                // The selection is set directly rather than by keys, so no key event reaches the
                // filter for it.
                entry->selectAll();
            } else {
                // Any other bracketed name fails the test, so a mistyped key name cannot pass
                // silently.
                QFAIL(qPrintable("unknown key " + name));
            }
        }
    }

private slots:
    void init() {
        entry = new QLineEdit;
        installNumericKeyFilter(entry);
        entry->show();
        // Keys are sent only once the entry's window is active; if activation never comes, the run
        // fails here before any key.
        QVERIFY(QTest::qWaitForWindowActive(entry));
    }
    void cleanup() {
        delete entry;
        entry = nullptr;
    }

    void typedKeys_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits and one point") << "12.5"
                                              << "12.5";
        QTest::newRow("a zero") << "0"
                                << "0";
        QTest::newRow("one and a half") << "1.5"
                                        << "1.5";
        // The point is refused while the entry is empty, so only 5 remains.
        QTest::newRow("point into an empty entry") << ".5"
                                                   << "5";
        QTest::newRow("point after a zero") << "0.5"
                                            << "0.5";
        QTest::newRow("trailing point") << "5."
                                        << "5.";
        // Only the first point is kept: the second is refused, and the 2 after it is accepted.
        QTest::newRow("second point") << "1.5.2"
                                      << "1.52";
        // Letters, blanks and minus are all refused, leaving 1 and 2.
        QTest::newRow("letter, blank, minus") << "1a -2"
                                              << "12";
        QTest::newRow("shift letter") << "3[ShiftA]4"
                                      << "34";
        QTest::newRow("return") << "7[Ret]8"
                                << "78";
        // Home puts the cursor before the 1. The refused "a" leaves Delete refused as well, so the
        // 1 is not removed and the text stays 12; without that block the result would be 2.
        QTest::newRow("delete after a refused key") << "12[Home]a[Del]"
                                                    << "12";
        // Return counts as a refused key too, with the same effect on the Delete that follows.
        QTest::newRow("delete after a refused return") << "12[Home][Ret][Del]"
                                                       << "12";
        // Typing 3 at Home gives 312; the accepted digit lifts the block, so Delete removes the 1
        // and 32 remains.
        QTest::newRow("delete works again after a digit") << "12[Home]a3[Del]"
                                                          << "32";
        // Backspace is not held back by the refused "a": it removes the 2 from 12.
        QTest::newRow("backspace after a refused key") << "12a[BS]"
                                                       << "1";
        // Ctrl+Backspace removes the word 12 whole, leaving an empty entry on which Home and
        // Delete change nothing.
        QTest::newRow("ctrl backspace is accepted") << "12a[CtrlBS][Home][Del]"
                                                    << "";
        // With all of 5 selected, the point replaces it and the entry holds only the point; in the
        // next row, with 1.5 selected, the point is refused and the text stays.
        QTest::newRow("point over a selected 5") << "5[All]."
                                                 << ".";
        QTest::newRow("point over a selected 1.5") << "1.5[All]."
                                                   << "1.5";
        // A digit typed over the whole selection replaces it.
        QTest::newRow("digit over a selection") << "1.5[All]7"
                                                << "7";
    }
    void typedKeys() {
        QFETCH(QString, script);
        QFETCH(QString, text);
        play(script);
        QCOMPARE(entry->text(), text);
    }

    // A character composed by an input method is typed too: the same rule
    // holds for it, and a refused one leaves Delete blocked as a key would.
    void composedCharactersFollowTheRule_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("text");
        QTest::newRow("a digit") << "1"
                                 << "2"
                                 << "12";
        QTest::newRow("a point") << "1"
                                 << "."
                                 << "1.";
        QTest::newRow("a Chinese character") << "1"
                                             << "啊"
                                             << "1";
        QTest::newRow("a full-width digit") << "1"
                                            << "１"
                                            << "1";
        QTest::newRow("a point into an empty entry") << ""
                                                     << "."
                                                     << "";
        QTest::newRow("several digits") << "1"
                                        << "23"
                                        << "123";
        QTest::newRow("digits and a letter") << "1"
                                             << "2a"
                                             << "1";
    }
    void composedCharactersFollowTheRule() {
        QFETCH(QString, before);
        QFETCH(QString, committed);
        QFETCH(QString, text);
        play(before);
        QInputMethodEvent composed;
        composed.setCommitString(committed);
        // The event carries only a commit string and no preedit text, as an input method sends it
        // when a composition ends.
        QApplication::sendEvent(entry, &composed);
        QCOMPARE(entry->text(), text);
        // Delete at Home is tried only when the commit was refused and the text is unchanged; it
        // must then stay blocked, so the text survives. In the "digits and a letter" row, the
        // whole commit 2a is refused, not just the letter.
        if (text == before) {
            play("[Home][Del]");
            QCOMPARE(entry->text(), before);
        }
    }

    void pasteIsRefusedWhileCopyWorks() {
        // With 99 on the clipboard, a paste at the end would give 1599; the test expects 15.
        QApplication::clipboard()->setText(QStringLiteral("99"));
        play("15[CtrlV]");
        QCOMPARE(entry->text(), QStringLiteral("15"));
        // Copying the selected text must still work, leaving 15 on the clipboard.
        play("[All][CtrlC]");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("15"));
        // Refused by Ctrl+C, the entry stays read-only for Delete too.
        play("[End][BS][Home][CtrlC][Del]");
        QCOMPARE(entry->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestNumericEntry)
#include "tst_NumericEntry.moc"
