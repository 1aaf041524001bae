#pragma once

#include "RecordingNavigator.h"
#include "ScriptedInteraction.h"
#include "session/Session.h"

// The session a window under test is made with, kept for the whole test
// class: the record it edits, the scripted dialogs, the recorded moves and the
// looked-up entries.
struct StepSession {
    DesignRecord record;
    ScriptedInteraction interaction;
    RecordingNavigator navigator;
    LookedUpEntries lookedUp;
    Session session{record, interaction, navigator, lookedUp};
};
