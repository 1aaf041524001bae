#pragma once

#include "RecordingNavigator.h"
#include "ScriptedInteraction.h"
#include "session/Session.h"

#include <memory>

// The session a window or dialog under test is made with, made afresh for each
// test so that no check passed in one test counts in the next: newSession()
// clears the scripted dialogs and the moves too. The record is the test's to set.
struct FreshSession {
    DesignRecord record;
    ScriptedInteraction interaction;
    RecordingNavigator navigator;
    LookedUpEntries lookedUp;
    std::unique_ptr<Session> session;

    void newSession() {
        interaction.reset();
        navigator = {};
        session = std::make_unique<Session>(Session{record, interaction, navigator, lookedUp});
    }
};
