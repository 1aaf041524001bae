#pragma once

#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

// What the tests of kept designs share: the shell started afresh for each test, its windows'
// controls by step and name, and "保存设计" and "打开设计" pressed with the file scripted.

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString batchData(const QString& name) {
    return QStringLiteral(WORMDRIVE_TEST_DATA "/batch/") + name;
}

// What a window shows of its controls: each entry's text and whether it is
// open, each list's position, each button's state.
inline QStringList controlsOf(const QWidget* window) {
    QStringList state;
    for (const QLineEdit* entry : window->findChildren<QLineEdit*>()) {
        state << QStringLiteral("%1 \"%2\" %3")
                     .arg(entry->objectName(), entry->text())
                     .arg(entry->isEnabled());
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        state << QStringLiteral("%1 %2").arg(list->objectName()).arg(list->currentIndex());
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        state << QStringLiteral("%1 %2").arg(button->objectName()).arg(button->isEnabled());
    }
    return state;
}

class DesignKeeperFixture {
protected:
    ScriptedInteraction interaction;
    std::unique_ptr<Shell> shell;
    QTemporaryDir dir;

    template <class T = QWidget> T* in(int step, const QString& name) {
        QWidget* window = shell->window(step);
        if (!window) {
            qFatal("step %d was never shown", step);
        }
        return namedChild<T>(window, name);
    }
    QLineEdit* entry(int step, const QString& name) { return in<QLineEdit>(step, name); }
    QPushButton* button(int step, const QString& name) { return in<QPushButton>(step, name); }

    // The one step window shown.
    int shownStep() const {
        int shown = 0;
        for (int step = 1; step <= 5; ++step) {
            if (shell->window(step) && shell->window(step)->isVisible()) {
                if (shown != 0) {
                    return -1;
                }
                shown = step;
            }
        }
        return shown;
    }

    QByteArray saveDesignFrom(int step, const QString& name) {
        const QString path = dir.filePath(name);
        interaction.expectSave(path);
        button(step, QStringLiteral("cmdSaveDesign"))->click();
        return readFile(path);
    }

    void openDesign(const QString& path) {
        interaction.expectOpen(path);
        button(1, QStringLiteral("cmdOpenDesign"))->click();
    }

    // The shell started as the application starts it, step 1 shown.
    void startShell() {
        shell = std::make_unique<Shell>(interaction);
        shell->setQuit([] {});
        shell->start();
    }

    // After each test: every box scripted was shown, and the shell and its windows go.
    void closeShell() {
        VERIFY_INTERACTION_DONE(interaction);
        shell.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
