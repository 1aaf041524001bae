// The entry point of the wormdrive-model module (ModelEntry.h).

#include "model/DriveSolids.h"
#include "model/ModelEntry.h"
#include "model/ModelFailure.h"
#include "model/SolidTools.h"
#include "model/StepFile.h"

#include <chrono>
#include <exception>

// The C linkage and default visibility export the function under its plain name, so the loader can
// find it by kModelStepSymbol.
extern "C" __attribute__((visibility("default"))) ModelStepResult
wormdriveModelStep(const DriveGeometry& geometry, const ModelStepRequest& request) {
    ModelStepResult result;
    // Scales the build's 0…100 into 0…90, so the wheel's 40 is reported as 36; without a callback
    // the build never stops.
    const ModelProgress progress = [&](int percent, const char* phase) {
        // The solids take nine tenths of the time, the file the rest.
        return !request.progress || request.progress(percent * 9 / 10, phase, request.context);
    };
    try {
        const DriveSolids solids =
            BuildDriveSolids(geometry, {request.worm, request.wheel}, progress);
        result.wormSeconds = solids.seconds.worm;
        result.wheelSeconds = solids.seconds.wheel;
        std::vector<StepPart> parts;
        if (request.worm) {
            result.wormVolume = ShapeVolume(solids.worm);
            // mm³ × g/cm³ × 1e-6 gives kg, so 100 000 mm³ of steel is 100 000 × 7.85 × 1e-6 =
            // 0.785 kg.
            result.wormMass = result.wormVolume * kWormDensity * 1e-6;
            parts.push_back(WormStepPart(solids.worm, request.wormName));
        }
        if (request.wheel) {
            result.wheelVolume = ShapeVolume(solids.wheel);
            result.wheelMass = result.wheelVolume * request.wheelDensity * 1e-6;
            parts.push_back(WheelStepPart(solids.wheel, request.wheelName));
        }
        // A last chance to cancel before the STEP data is written.
        if (request.progress && !request.progress(90, "STEP", request.context)) {
            throw ModelCancelled{};
        }
        const auto start = std::chrono::steady_clock::now();
        result.bytes = StepBytes(parts);
        result.stepSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (request.progress) {
            // The answer is ignored, because the file is already made.
            request.progress(100, "STEP", request.context);
        }
    } catch (const ModelCancelled&) {
        // Clearing the result drops any volumes and times found before the stop, so a cancelled
        // result carries nothing else.
        result = {};
        result.cancelled = true;
    } catch (const ModelFailure& e) {
        result = {};
        result.error = e.what();
        result.errorSource = e.source();
        result.errorArgs = e.args();
    } catch (const std::exception& e) {
        // The kernel's own reason, as the kernel gives it.
        result = {};
        result.error = e.what();
    }
    return result;
}
