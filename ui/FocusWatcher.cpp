/*
 * Runs checks when the focus moves between controls of one window. focusChanged picks at most one
 * leave action and one enter action from the watches, the first registered of each, and runQueued
 * runs them only after the focus change has returned. busy_ stays set while a queued action runs
 * and for one more turn of the event loop, so the focus moves an action makes (a message box, a
 * refocus) raise no new checks.
 */
#include "FocusWatcher.h"

#include "Interaction.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

FocusWatcher::FocusWatcher(QWidget* window, Interaction& interaction)
    : QObject(window), window_(window), interaction_(interaction) {
    // The watcher is a child of the window, so this application-wide connection ends with it.
    connect(qApp, &QApplication::focusChanged, this, &FocusWatcher::focusChanged);
}

void FocusWatcher::whenLeft(QLineEdit* entry, std::function<std::optional<Message>()> check) {
    // Only a returned message takes the focus back; an empty result lets the focus stay where it
    // went.
    watches_.push_back({entry, true, [this, entry, check = std::move(check)] {
                            if (const auto message = check()) {
                                interaction_.message(window_, *message);
                                window_->activateWindow();
                                entry->setFocus();
                                entry->selectAll();
                            }
                        }});
}

void FocusWatcher::whenEntered(QWidget* control, std::function<void()> handler) {
    watches_.push_back({control, false, std::move(handler)});
}

void FocusWatcher::refocus(QLineEdit* entry) {
    const bool wasBusy = busy_;
    busy_ = true;
    entry->setFocus();
    entry->selectAll();
    if (!wasBusy) {
        // Only the outermost call schedules clearing busy_; inside a queued action, runQueued's
        // own timer clears it.
        QTimer::singleShot(0, this, [this] { busy_ = false; });
    }
}

void FocusWatcher::focusChanged(QWidget* old, QWidget* now) {
    if (busy_ || !now || now->window() != window_ || old == now) {
        return;
    }
    // The control left is checked before the one entered gets the focus; a
    // refused check takes the focus back, and then nothing was entered.
    std::function<void()> leave;
    std::function<void()> enter;
    for (const Watch& watch : watches_) {
        // A watched control that has been destroyed leaves a null pointer and is skipped.
        if (!watch.control) {
            continue;
        }
        if (watch.onLeave && old == watch.control && !leave) {
            leave = watch.action;
        } else if (!watch.onLeave && now == watch.control && old && old->window() == window_ &&
                   !enter) {
            enter = watch.action;
        }
    }
    if (!leave && !enter) {
        return;
    }
    QPointer<QWidget> entered = now;
    runQueued([leave, enter, entered] {
        if (leave) {
            leave();
        }
        // The enter action runs only if its control still holds the window's focus, so a refused
        // leave check that moved the focus back cancels it.
        if (enter && entered && entered->window()->focusWidget() == entered) {
            enter();
        }
    });
}

void FocusWatcher::runQueued(std::function<void()> action) {
    busy_ = true;
    QTimer::singleShot(0, this, [this, action = std::move(action)] {
        action();
        QTimer::singleShot(0, this, [this] { busy_ = false; });
    });
}
