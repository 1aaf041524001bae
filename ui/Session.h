#pragma once

#include "Interaction.h"
#include "Navigator.h"
#include "record/DesignRecord.h"

// What every window works with: the one design record of the run, the dialog
// seam and the navigation between windows.
struct Session {
    DesignRecord& record;
    Interaction& interaction;
    Navigator& navigator;
};
