#pragma once

#include "record/DesignRecord.h"
#include "session/Interaction.h"
#include "session/LookedUpEntries.h"
#include "session/Navigator.h"

// What every window works with: the one design record of the run, the dialog
// seam, the navigation between windows and which entries hold looked-up texts.
struct Session {
    DesignRecord& record;
    Interaction& interaction;
    Navigator& navigator;
    LookedUpEntries& lookedUp;
};
