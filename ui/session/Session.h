#pragma once

#include "Interaction.h"
#include "LookedUpEntries.h"
#include "Navigator.h"
#include "record/DesignRecord.h"

// What every window works with: the one design record of the run, the dialog
// seam, the navigation between windows and which entries hold looked-up texts.
struct Session {
    DesignRecord& record;
    Interaction& interaction;
    Navigator& navigator;
    LookedUpEntries& lookedUp;
};
