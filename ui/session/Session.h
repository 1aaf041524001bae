#pragma once

#include "record/DesignRecord.h"
#include "session/Interaction.h"
#include "session/LookedUpEntries.h"
#include "session/Navigator.h"
#include "session/PassedChecks.h"

// What every window works with: the one design record of the run, the dialog
// seam, the navigation between windows, which entries hold looked-up texts and
// which checks passed for the entries as they stand.
struct Session {
    DesignRecord& record;
    Interaction& interaction;
    Navigator& navigator;
    LookedUpEntries& lookedUp;
    PassedChecks checks{};
};
