#pragma once

#include "record/DesignRecord.h"
#include "record/Message.h"

#include <optional>
#include <string>
#include <string_view>

// Step 5, closed drive: the oil temperature rise of the housing.

// The area text; for a centre distance whose area no single can hold, A becomes
// 0 and the text says that the area cannot be estimated.
std::string EstimateHousingArea(DesignRecord& record);

// Stores h; usable when h ≠ 0.
bool SetHeatTransferCoefficient(DesignRecord& record, std::string_view hText);

// Refused, with deltaT as it was, when A is 0.
std::optional<Message> ComputeTemperatureRise(DesignRecord& record);

enum class TemperatureVerdict { BelowLimit, WithinLimits, AboveLimit };
struct TemperatureJudgement {
    TemperatureVerdict verdict = TemperatureVerdict::BelowLimit;
    Message message;          // information, critical or question by verdict
    std::string acceptedText; // Δt with its unit, shown once the rise is accepted
};
TemperatureJudgement JudgeTemperatureRise(const DesignRecord& record);

Message CoolingAdvice();
