#pragma once

#include "RandomWalkInput.h"
#include "WindowProbe.h"
#include "dialogs/CandidateDialog.h"
#include "shell/Shell.h"
#include "steps/Formm3q.h"
#include "steps/StepWindow.h"

#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <deque>
#include <memory>

// The random walk's state and its actions: the windows shown, one random action in one of
// them, and now and then "保存设计" or "打开设计".
class RandomWalker {
protected:
    QTemporaryDir dir;
    QRandomGenerator random{kSeed};
    std::unique_ptr<RandomInteraction> interaction;
    std::unique_ptr<Shell> shell;
    bool ended = false;
    int action = 0;
    std::deque<QString> recent;
    int deepest = 0;
    QHash<QString, int> lookUpPresses; // each "查表" button by name
    int actionsInRun = 0;
    QString savedSheet;                   // set by an action that saved the calculation sheet
    QString savedFile;                    // set by an action that saved the list
    QString savedDrawing;                 // set by an action that saved the part drawings
    QString savedDesign;                  // set by an action that saved the design
    QRandomGenerator designRandom{kSeed}; // the design buttons' own
    int designActions = 0;
    int actionsIn[6] = {};
    int runs = 0;
    int candidatesChosen = 0; // rows of the candidate table typed into step 3

    void startShell() {
        shell.reset();
        settle();
        ended = false;
        actionsInRun = 0;
        ++runs;
        shell = std::make_unique<Shell>(*interaction);
        shell->setQuit([this] { ended = true; });
        shell->start();
    }

    // The windows the engineer can act in now: the shown step window and an open dialog.
    QList<QWidget*> shownWindows() const {
        QList<QWidget*> shown;
        for (int k = 1; k <= 5; ++k) {
            if (shell->window(k) && shell->window(k)->isVisible()) {
                shown << shell->window(k);
            }
        }
        for (int k : {4, 5}) {
            if (shell->dialog(k) && shell->dialog(k)->isVisible()) {
                shown << shell->dialog(k);
            }
        }
        // The candidate table of step 3 while it is open: "选用", "关闭", keys.
        if (const auto* step3 = qobject_cast<const Formm3q*>(shell->window(3))) {
            if (QWidget* candidates = step3->candidateDialog()) {
                shown << candidates;
            }
        }
        return shown;
    }
    template <class T> static QList<T*> usable(QWidget* window) {
        QList<T*> found;
        for (T* each : window->findChildren<T*>()) {
            if (each->isEnabled() && each->isVisibleTo(window) &&
                !each->objectName().startsWith(QLatin1String("qt_"))) {
                found << each;
            }
        }
        return found;
    }
    template <class T> T* pick(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list.at(random.bounded(static_cast<int>(list.size())));
    }
    static QString where(const QWidget* control) {
        return control->window()->objectName() + QLatin1Char('.') + control->objectName();
    }

    QString typeSomething(QWidget* window) {
        QLineEdit* entry = pick(usable<QLineEdit>(window));
        if (!entry) {
            return {};
        }
        QTest::mouseClick(entry, Qt::LeftButton);
        settle();
        if (random.bounded(4) != 0) {
            const QStringList values = likelyValues().value(entry->objectName(), kAnyValues);
            const QString value = values.at(random.bounded(static_cast<int>(values.size())));
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(entry, value);
            return QStringLiteral("type \"%1\" into %2").arg(value, where(entry));
        }
        QStringList keys;
        const int count = 1 + static_cast<int>(random.bounded(4));
        for (int n = 0; n < count; ++n) {
            const Key key = randomKey(random);
            QTest::keyClick(entry, key.key, key.modifiers);
            keys << QKeySequence(key.key | key.modifiers).toString();
        }
        return QStringLiteral("keys %1 into %2").arg(keys.join(QLatin1Char(' ')), where(entry));
    }

    QString pickInAList(QWidget* window) {
        QComboBox* list = pick(usable<QComboBox>(window));
        if (!list) {
            return {};
        }
        // Half the picks take the second item: a material that suits most designs.
        const int position = random.bounded(2) ? std::min(1, list->count() - 1)
                                               : static_cast<int>(random.bounded(list->count()));
        choose(list, position);
        return QStringLiteral("pick %1 in %2").arg(position).arg(where(list));
    }

    QString pressAButton(QWidget* window) {
        QList<QPushButton*> buttons = usable<QPushButton>(window);
        // "结束" starts the run afresh: offered now and then only, so walks get
        // deep; always once a run has lasted long, so a run stuck in a step ends.
        if (qobject_cast<StepWindow*>(window) &&
            (actionsInRun < kLongRun && random.bounded(40) != 0)) {
            buttons.removeIf([](const QPushButton* each) {
                return each->objectName() == QLatin1String("cmdEnd");
            });
        }
        // The design buttons have their turn of their own (keepOrOpenTheDesign);
        // the solid model takes seconds a press and has tests of its own.
        buttons.removeIf([](const QPushButton* each) {
            return each->objectName().endsWith(QLatin1String("Design")) ||
                   each->objectName() == QLatin1String("cmdModel");
        });
        QPushButton* button = pick(buttons);
        if (!button) {
            return {};
        }
        // Named first: "关闭" and "结束" take the button away with their window.
        const QString done = QStringLiteral("click %1").arg(where(button));
        if (button->objectName().startsWith(QLatin1String("cmdChaBiao"))) {
            ++lookUpPresses[button->objectName()];
        }
        interaction->lastSaved.clear();
        const bool sheet = button->objectName() == QLatin1String("cmdSheet");
        const bool drawing = button->objectName() == QLatin1String("cmdDrawing");
        press(button);
        if (!interaction->lastSaved.isEmpty()) {
            (drawing ? savedDrawing : sheet ? savedSheet : savedFile) = interaction->lastSaved;
        }
        return done;
    }

    QString pressAForwardButton(QWidget* window) {
        static const QStringList forward{
            QStringLiteral("cmdT2"),   QStringLiteral("cmdK"),   QStringLiteral("cmdCan"),
            QStringLiteral("cmdNext"), QStringLiteral("cmdJKv"), QStringLiteral("cmdJCai"),
            QStringLiteral("cmdη"),    QStringLiteral("cmdσFX"), QStringLiteral("cmdΔt")};
        QList<QPushButton*> buttons = usable<QPushButton>(window);
        buttons.removeIf(
            [](const QPushButton* each) { return !forward.contains(each->objectName()); });
        QPushButton* button = pick(buttons);
        if (!button) {
            return {};
        }
        const QString done = QStringLiteral("click %1").arg(where(button));
        press(button);
        return done;
    }

    QString somethingElse(QWidget* window) {
        if (QScrollBar* bar = pick(usable<QScrollBar>(window))) {
            if (random.bounded(2)) {
                const int value =
                    bar->minimum() +
                    static_cast<int>(random.bounded(bar->maximum() - bar->minimum() + 1));
                bar->setValue(value);
                return QStringLiteral("scroll %1 to %2").arg(where(bar)).arg(value);
            }
        }
        QList<QLabel*> pictures;
        for (QLabel* label : usable<QLabel>(window)) {
            if (label->objectName().startsWith(QLatin1String("Picture"))) {
                pictures << label;
            }
        }
        if (QLabel* picture = pick(pictures)) {
            QTest::mouseDClick(picture, Qt::LeftButton);
            return QStringLiteral("double-click %1").arg(where(picture));
        }
        QWidget* now = tabOn();
        return QStringLiteral("tab to %1").arg(now ? where(now) : QStringLiteral("nothing"));
    }

    // One action in a shown window; a kind of action the window does not
    // offer now (no open entry, no list) gives way to another.
    QString oneAction() {
        const QList<QWidget*> shown = shownWindows();
        if (shown.isEmpty()) {
            return {};
        }
        QWidget* window = shown.at(random.bounded(static_cast<int>(shown.size())));
        // In the candidate table the engineer clicks a row before "选用" as
        // often as not, mostly one that completes: the row it opens on (the
        // smallest worm) often stops on the way.
        if (qobject_cast<CandidateDialog*>(window) && random.bounded(2) == 0) {
            if (QTableView* table = pick(usable<QTableView>(window))) {
                QList<int> rows, complete;
                for (int row = 0; row < table->model()->rowCount(); ++row) {
                    rows << row;
                    const QModelIndex verdict =
                        table->model()->index(row, table->model()->columnCount() - 1);
                    if (verdict.data().toString() == QStringLiteral("完成")) {
                        complete << row;
                    }
                }
                const QList<int>& from =
                    complete.isEmpty() || random.bounded(4) == 0 ? rows : complete;
                if (!from.isEmpty()) {
                    const int row = from.at(static_cast<int>(random.bounded(from.size())));
                    table->setCurrentIndex(table->model()->index(row, 0));
                    return QStringLiteral("click row %1 of %2").arg(row).arg(where(table));
                }
            }
        }
        // A change withdraws every result computed from it: the walk presses
        // the buttons that compute and carry them on now and then on purpose,
        // or it would seldom get past step 2.
        if (random.bounded(3) == 0) {
            if (QString done = pressAForwardButton(window); !done.isEmpty()) {
                return done;
            }
        }
        for (int attempt = 0; attempt < 4; ++attempt) {
            const quint32 kind = random.bounded(100);
            QString done = kind < 50   ? typeSomething(window)
                           : kind < 60 ? pickInAList(window)
                           : kind < 92 ? pressAButton(window)
                                       : somethingElse(window);
            if (!done.isEmpty()) {
                return done;
            }
        }
        return {};
    }

    // Now and then "保存设计" or "打开设计", drawn from a generator of their
    // own, so that the walk's other actions stay as they were.
    QString keepOrOpenTheDesign() {
        if (designRandom.bounded(60) != 0) {
            return {};
        }
        QList<QPushButton*> buttons;
        for (QWidget* window : shownWindows()) {
            if (qobject_cast<StepWindow*>(window)) {
                buttons = usable<QPushButton>(window);
            }
        }
        buttons.removeIf([](const QPushButton* each) {
            return !each->objectName().endsWith(QLatin1String("Design"));
        });
        if (buttons.isEmpty()) {
            return {};
        }
        QPushButton* button = buttons.at(designRandom.bounded(static_cast<int>(buttons.size())));
        const QString done = QStringLiteral("click %1").arg(where(button));
        const bool saves = button->objectName() == QLatin1String("cmdSaveDesign");
        interaction->lastDesign.clear();
        press(button);
        if (saves && !interaction->lastDesign.isEmpty()) {
            savedDesign = interaction->lastDesign;
        }
        return done;
    }
};
