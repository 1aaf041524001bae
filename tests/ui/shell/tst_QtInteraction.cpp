/*
 * Drives the real QtInteraction message boxes: a timer set before message() finds the modal box,
 * records its title, text, icon and button captions, then clicks the button named in the data row.
 * Chinese Qt texts are installed once in initTestCase so the standard buttons read 是, 否, 取消 and
 * 确定. Each data row pairs a MessageStyle with the icon, button set and Answer it must yield. The
 * test also checks the fixed window title and that CRLF in the text is shown as a plain newline.
 */
#include "shell/ChineseQtTexts.h"
#include "shell/QtInteraction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// The real message boxes, shown and answered from a timer.
class TestQtInteraction : public QObject {
    Q_OBJECT

private:
    // Filled by the timer callback from the box it found; it keeps its defaults when no modal
    // QMessageBox was active.
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
    };

    // A button's caption without its access key: "是(&Y)" reads 是.
    static QString caption(const QAbstractButton* button) {
        // Matches either a trailing key in brackets such as "(&C)" or any single ampersand, so
        // "取消(&C)" gives 取消 and "&OK" gives OK; static so it is compiled once.
        static const QRegularExpression accessKey(QStringLiteral("\\(&?\\w\\)$|&"));
        return button->text().remove(accessKey);
    }

    // Answers the next message box with the button whose text is `press`.
    static void answerNextBox(Seen& seen, const QString& press) {
        // The 100 ms delay gives message() time to open its modal box, and the lambda then runs
        // inside that box's event loop. seen is captured by reference, so the caller keeps it
        // alive across message().
        QTimer::singleShot(100, [&seen, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Nothing is recorded or pressed unless the active modal widget is a QMessageBox.
            if (!box) {
                return;
            }
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            // Every caption is recorded before any click, because clicking closes the box.
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << caption(button);
            }
            for (QAbstractButton* button : box->buttons()) {
                if (caption(button) == press) {
                    button->click();
                    return;
                }
            }
            // No caption matched: closing the box still lets message() return, and the comparisons
            // then fail.
            box->close();
        });
    }

private slots:
    // Must succeed before any test, or the captions are not the Chinese ones the rows press.
    void initTestCase() { QVERIFY(installChineseQtTexts(*qApp)); }

    // Styles, icons and answers travel as int so no enum needs registering as a metatype; the test
    // casts them back.
    void messageBoxesShowTitleIconTextAndChineseButtons_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("critical") << int(MessageStyle::Critical) << "确定"
                                  << int(QMessageBox::Critical) << QStringList{"确定"}
                                  << int(Interaction::Answer::Ok);
        QTest::newRow("exclamation")
            << int(MessageStyle::Exclamation) << "确定" << int(QMessageBox::Warning)
            << QStringList{"确定"} << int(Interaction::Answer::Ok);
        QTest::newRow("information")
            << int(MessageStyle::Information) << "确定" << int(QMessageBox::Information)
            << QStringList{"确定"} << int(Interaction::Answer::Ok);
        QTest::newRow("question, yes")
            << int(MessageStyle::Question) << "是" << int(QMessageBox::Question)
            << QStringList{"是", "否"} << int(Interaction::Answer::Yes);
        QTest::newRow("question, no")
            << int(MessageStyle::Question) << "否" << int(QMessageBox::Question)
            << QStringList{"是", "否"} << int(Interaction::Answer::No);
        // SaveFirst uses the Question icon with three buttons, where Question has two.
        QTest::newRow("save first, yes")
            << int(MessageStyle::SaveFirst) << "是" << int(QMessageBox::Question)
            << QStringList{"是", "否", "取消"} << int(Interaction::Answer::Yes);
        QTest::newRow("save first, no")
            << int(MessageStyle::SaveFirst) << "否" << int(QMessageBox::Question)
            << QStringList{"是", "否", "取消"} << int(Interaction::Answer::No);
        QTest::newRow("save first, cancel")
            << int(MessageStyle::SaveFirst) << "取消" << int(QMessageBox::Question)
            << QStringList{"是", "否", "取消"} << int(Interaction::Answer::Cancel);
    }
    void messageBoxesShowTitleIconTextAndChineseButtons() {
        QFETCH(int, style);
        QFETCH(QString, press);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(int, answer);
        Seen seen;
        answerNextBox(seen, press);
        QtInteraction interaction;
        // No parent widget; the text joins two lines with CRLF.
        const auto given =
            interaction.message(nullptr, {static_cast<MessageStyle>(style), "第一行\r\n第二行"});
        QCOMPARE(int(given), answer);
        QCOMPARE(seen.title, QStringLiteral("圆柱蜗杆传动设计计算"));
        QCOMPARE(seen.text, QStringLiteral("第一行\n第二行"));
        QCOMPARE(int(seen.icon), icon);
        // Both lists are sorted because a QMessageBox orders its buttons by the platform's layout.
        seen.buttons.sort();
        buttons.sort();
        QCOMPARE(seen.buttons, buttons);
    }
};

QTEST_MAIN(TestQtInteraction)
#include "tst_QtInteraction.moc"
