#pragma once

#include "DesignRecord.h"

#include <string>

// The texts of the four step 1 choices as the step 1 lists show them.
struct StepOneChoiceTexts {
    std::string workingCondition;
    std::string loadCharacter;
    std::string wheelMaterial;
    std::string wormMaterial;
};

// The parameter list: every line ends with CR LF. Step 1 starts the list with
// its title; each later step appends the separator and its own lines to the
// list of the step before.
std::string ComposeListStep1(const DesignRecord& record, const StepOneChoiceTexts& choices);
std::string ComposeListStep2(const std::string& previous, const DesignRecord& record);
std::string ComposeListStep3(const std::string& previous, const DesignRecord& record);
std::string ComposeListStep4(const std::string& previous, const DesignRecord& record);
// The thermal-balance lines follow only while that group of step 5 is open.
std::string ComposeListStep5(const std::string& previous, const DesignRecord& record,
                             bool withThermalBalance);
