#pragma once

#include "EntryCheck.h"
#include "record/DesignRecord.h"
#include "record/Message.h"

#include <optional>
#include <string>
#include <string_view>

// Step 2: worm threads, wheel torque, load factor; stress cycles and the
// admissible [σH] range when step 2 is left.

enum class WormThreadsOutcome { Set, Cleared, Rejected };
struct WormThreads {
    WormThreadsOutcome outcome = WormThreadsOutcome::Rejected;
    std::optional<Message> message; // with Rejected
    std::string z2Text;             // with Set
};
WormThreads SetWormThreads(DesignRecord& record, std::string_view z1Text);

// Stores the value of the text in field (eta1d, eta2d or eta3d), then judges it.
EntryCheck CheckEfficiencyEstimate(std::string_view text, float& field);

struct WheelTorque {
    std::optional<Message> refusal; // a zero n1
    std::string text;               // T2 with its unit
};
WheelTorque ComputeWheelTorque(DesignRecord& record);

// The advice on Kβ for the load character; none for any other text.
std::optional<std::string> LoadDistributionAdvice(std::string_view loadCharacter);

EntryCheck CheckApplicationFactor(float KA);
EntryCheck CheckDynamicFactor(std::string_view KvText, float Kv);
EntryCheck CheckDistributionFactor(std::string_view KbetaText, float Kbeta);

// K = Kv × KA × Kβ and its text; refused without a message when Kβ is 0.
std::optional<std::string> ComputeLoadFactor(DesignRecord& record);

void ComputeStressCycles(DesignRecord& record);
// Refused, with the record unchanged, when the stress cycles are 0.
std::optional<Message> ComputeContactStressRange(DesignRecord& record);
std::optional<std::string> ContactStressHint(int wheelMaterialIndex, const DesignRecord& record);
