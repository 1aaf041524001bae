#pragma once

#include "record/DesignRecord.h"
#include "record/Message.h"

#include <optional>
#include <string>
#include <string_view>

// Step 4: verification of Kv and of the wheel material, efficiency, and the
// main geometry when step 4 is left.

struct Verification {
    bool usable = false;
    Message message; // information when usable, critical when not
};
Verification VerifyDynamicFactor(const DesignRecord& record);
Verification VerifyWheelMaterial(const DesignRecord& record, std::string_view wheelMaterialText);

struct MeshEfficiencyTexts {
    std::string eta1;
    std::string eta2;
    std::string eta3;
};
// Stores ρ′ always; refused without a message (nullopt) when ρ′ is 0 or above 10.
std::optional<MeshEfficiencyTexts> ComputeMeshEfficiency(DesignRecord& record,
                                                         std::string_view rhoText);

struct TotalEfficiency {
    std::string etaText;
    Message question; // Yes accepts η, No goes back to the estimates
};
TotalEfficiency ComputeTotalEfficiency(DesignRecord& record);

struct GeometryTexts {
    std::string d1;
    std::string d2;
    std::string da1;
    std::string da2;
    std::string a;
    std::string Zv;
    std::string Ygamma;
};
struct MainGeometry {
    std::optional<Message> refusal; // a result beyond the single range
    GeometryTexts texts;
};
MainGeometry ComputeMainGeometry(DesignRecord& record);

// The centre distance a = (d1 + d2) ÷ 2 with d2 = z2·m stored as a single, in
// double precision, as the main geometry computes it before storing it.
double CentreDistance(const DesignRecord& record);
