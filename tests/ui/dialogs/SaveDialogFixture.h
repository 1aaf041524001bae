#pragma once

#include "session/Interaction.h"
#include "shell/ChineseQtTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

// What the tests of the real save dialog share: the list's request, the engineer playing the
// modal dialogs, and a folder holding a.Txt with Qt's own texts in Chinese.

inline const QStringList kFilters{QStringLiteral("All Files (*.*)"),
                                  QStringLiteral("Text Files(*.txt)"),
                                  QStringLiteral("Batch Files (*.bat)")};

inline Interaction::SaveRequest listRequest(const QString& initialName) {
    Interaction::SaveRequest request;
    request.initialName = initialName;
    request.filters = kFilters;
    request.selectedFilter = 1;
    request.defaultSuffix = QStringLiteral("Txt");
    return request;
}

// A button's caption without its access key: "是(&Y)" reads 是.
inline QString caption(const QAbstractButton* button) {
    static const QRegularExpression accessKey(QStringLiteral("\\(&?\\w\\)$|&"));
    return button->text().remove(accessKey);
}

// Plays the engineer at the modal dialogs: each step waits until its dialog is
// up and ready, then acts on it. Every question box seen is noted with its text.
class Engineer : public QObject {
public:
    struct Step {
        std::function<bool(QWidget* modal)> ready;
        std::function<void(QWidget* modal)> act;
    };

    Engineer() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && !seen_.contains(box)) {
                seen_ << box;
                questions << box->text();
            }
            if (steps_.empty() && modal && giveUp_.isNull()) {
                // Beyond the script: the engineer says no and cancels, so that a
                // dialog the test did not expect ends the call instead of hanging.
                // Only a dialog still up then counts: one that the last act is
                // closing may look active for a moment.
                giveUp_ = modal;
                QTimer::singleShot(50, modal, [this, modal] {
                    if (QApplication::activeModalWidget() != modal || !modal->isVisible()) {
                        giveUp_.clear();
                        return;
                    }
                    unexpected = true;
                    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                        box->done(QMessageBox::No);
                    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                        dialog->reject();
                    }
                });
                return;
            }
            if (steps_.empty() || !modal) {
                return;
            }
            if (!steps_.front().ready(modal)) {
                // A dialog that never comes to what the step waits for fails
                // the test instead of hanging it.
                if (!waited_.isValid()) {
                    waited_.start();
                } else if (waited_.hasExpired(10000)) {
                    waited_.invalidate();
                    unexpected = true;
                    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                        dialog->reject();
                    }
                }
                return;
            }
            waited_.invalidate();
            // Acts from the event loop, not from this timer: the act may open a
            // modal box whose own loop must see the timer again.
            const Step step = steps_.front();
            steps_.pop_front();
            QPointer<QWidget> target(modal);
            QTimer::singleShot(0, this, [step, target] {
                if (target) {
                    step.act(target);
                }
            });
        });
        timer_.start(10);
    }

    void then(Step step) { steps_.push_back(std::move(step)); }

    // In the save dialog once the offered name is selected in its list: press Enter.
    void pressEnterWhenListed(const QString& name) {
        steps_.push_back({[name](QWidget* modal) {
                              auto* dialog = qobject_cast<QFileDialog*>(modal);
                              if (!dialog) {
                                  return false;
                              }
                              const QModelIndexList rows =
                                  dialog->findChild<QListView*>(QStringLiteral("listView"))
                                      ->selectionModel()
                                      ->selectedRows();
                              return rows.size() == 1 && rows.first().data().toString() == name;
                          },
                          [](QWidget* dialog) {
                              QTest::keyClick(
                                  dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                                  Qt::Key_Return);
                          }});
    }
    // In the question box: press the button with this caption.
    void answer(const QString& press) {
        steps_.push_back(
            {[](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
             [press](QWidget* modal) {
                 for (QAbstractButton* button : static_cast<QMessageBox*>(modal)->buttons()) {
                     if (caption(button) == press) {
                         button->click();
                     }
                 }
             }});
    }
    // Back in the save dialog: type `name` into the file-name field and press Enter.
    // Without a window manager the dialog is not made active again after the
    // question, so the field takes the keys without having the focus.
    void typeName(const QString& name, bool fieldHasFocus) {
        steps_.push_back(
            {isFileDialog, [name, fieldHasFocus](QWidget* dialog) {
                 auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                 if (fieldHasFocus) {
                     field->setFocus();
                 } else {
                     dialog->findChild<QListView*>(QStringLiteral("listView"))->setFocus();
                 }
                 field->selectAll();
                 QTest::keyClicks(field, name);
                 QTest::keyClick(field, Qt::Key_Return);
             }});
    }
    void cancel() {
        steps_.push_back(
            {isFileDialog, [](QWidget* dialog) { static_cast<QFileDialog*>(dialog)->reject(); }});
    }

    bool done() const { return steps_.empty(); }

    QStringList questions;
    bool unexpected = false; // a dialog came after the script had ended

private:
    QPointer<QWidget> giveUp_;
    static bool isFileDialog(QWidget* modal) { return qobject_cast<QFileDialog*>(modal); }

    QTimer timer_;
    QElapsedTimer waited_; // since the step first found its dialog not ready
    std::deque<Step> steps_;
    QList<QObject*> seen_;
};

class SaveDialogFixture {
protected:
    QTemporaryDir dir;

    // Once for all tests: Qt's texts in Chinese, and the folder with the list saved first.
    void prepareFolder() {
        QVERIFY(installChineseQtTexts(*qApp));
        QVERIFY(dir.isValid());
        QFile old(dir.filePath(QStringLiteral("a.Txt")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the list saved first\r\n");
    }
};
