#pragma once

#include "design/DriveGeometry.h"

#include <string>
#include <vector>

// The solid model lives in a module of its own (wormdrive-model), with Open
// CASCADE behind it: the batch tool and the application load it only when a
// model is asked for. Its one entry point is looked up by name.

// Told the share done (0…100) and the phase; returns false to stop.
using ModelProgressFunction = bool (*)(int percent, const char* phase, void* context);

struct ModelStepRequest {
    bool worm = true;
    bool wheel = true;
    double wheelDensity = 8.8; // g/cm³
    // The parts' names in the STEP file, in the interface's language.
    std::string wormName = "蜗杆";
    std::string wheelName = "蜗轮";
    ModelProgressFunction progress = nullptr;
    void* context = nullptr;
};

struct ModelStepResult {
    bool cancelled = false;
    // Why no file was made (empty when it was): the model's own reason in
    // Chinese, filled from the marked template errorSource with errorArgs, or
    // the kernel's reason as it gives it (no template).
    std::string error;
    std::string errorSource;
    std::vector<std::string> errorArgs;
    std::string bytes;                        // the STEP file
    double wormVolume = 0, wheelVolume = 0;   // mm³
    double wormMass = 0, wheelMass = 0;       // kg
    double wormSeconds = 0, wheelSeconds = 0; // building each solid
    double stepSeconds = 0;                   // writing the STEP data
};

using ModelStepFunction = ModelStepResult (*)(const DriveGeometry& geometry,
                                              const ModelStepRequest& request);
inline constexpr const char* kModelStepSymbol = "wormdriveModelStep";

// Steel, g/cm³.
inline constexpr double kWormDensity = 7.85;
// The density of the wheel's material named as step 1 lists it: grey cast
// iron 7.2 (HT150, HT200), the tin and aluminium-iron bronzes 8.8.
inline double WheelDensityOf(const std::string& material) {
    const bool greyCastIron =
        material.rfind("HT", 0) == 0 || material.find("铸铁") != std::string::npos;
    return greyCastIron ? 7.2 : 8.8;
}
