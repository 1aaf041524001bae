/*
 * Sends the windows' boxes straight to the engineer's seam, except between beginWalk() and
 * endWalk(). Then questions get answer_, boxes reporting a passed check wait in held_, and
 * refusals set stopped_, which DesignWalk tests after each action.
 */
#include "designs/WalkingInteraction.h"

void WalkingInteraction::beginWalk() {
    // Every flag is reset, so a stop or answer from an earlier walk never carries over; questions
    // answer Yes until told otherwise.
    walking_ = true;
    stopped_ = false;
    answer_ = Answer::Yes;
    source_.clear();
    showedAny_ = false;
    held_.clear();
}

void WalkingInteraction::endWalk() {
    walking_ = false;
    source_.clear();
    held_.clear();
}

void WalkingInteraction::showHeld() {
    stopped_ = true;
    // Moved out first, so held_ is empty while the boxes are shown.
    auto held = std::move(held_);
    held_.clear();
    for (const auto& [parent, message] : held) {
        show(parent, message);
    }
}

Interaction::Answer WalkingInteraction::show(QWidget* parent, const Message& message) {
    showedAny_ = true;
    return engineer_.message(parent, message);
}

Interaction::Answer WalkingInteraction::message(QWidget* parent, const Message& message) {
    if (!walking_) {
        return engineer_.message(parent, message);
    }
    switch (message.style) {
    case MessageStyle::Question:
    case MessageStyle::SaveFirst:
        // A question answered No shows no box but stops the walk.
        if (answer_ == Answer::No) {
            stopped_ = true;
        }
        return answer_;
    case MessageStyle::Information:
        // A passed check reports itself this way; after a refusal it is advice.
        if (!stopped_) {
            held_.emplace_back(parent, withSource(message));
            return Answer::Ok;
        }
        return show(parent, message);
    case MessageStyle::Exclamation:
    case MessageStyle::Critical:
        break;
    }
    stopped_ = true;
    return show(parent, withSource(message));
}
