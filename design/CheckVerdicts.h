#pragma once

#include "record/DesignRecord.h"
#include "record/Translatable.h"

#include <string>

// The sentences the sheet states for the checks of the method that have no
// message of their own when they pass. Each is composed at the moment its
// check ran and passed, from the values it ran with, and kept with the design
// under the check's name (see DesignResult::verdicts).
TranslatableText AllowableContactStressVerdict(const DesignRecord& record, int wheelMaterialIndex);
// A temperature rise accepted: below the limits, or within them as the engineer confirmed.
TranslatableText TemperatureRiseVerdict(const DesignRecord& record);
