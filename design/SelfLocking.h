#pragma once

#include "record/DesignRecord.h"
#include "record/Translatable.h"

#include <string>

// Whether the drive locks itself: the lead angle γ not above the equivalent
// friction angle ρ′ (both in degrees, as stored), with the sentence that says so.
struct SelfLocking {
    bool locking = false;
    TranslatableText sentence;
};

SelfLocking JudgeSelfLocking(const DesignRecord& record);
