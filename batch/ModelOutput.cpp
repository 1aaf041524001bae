#include "ModelOutput.h"

#include "design/DriveGeometry.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

bool ShowProgress(int percent, const char* phase, void*) {
    std::fprintf(stderr, "\r正在生成三维模型… %s %3d%%\x1b[K", phase, percent);
    std::fflush(stderr);
    return true;
}

void ReportPart(const char* name, double volume, double mass) {
    std::fprintf(stderr, "%s：体积 %.0f mm³，质量 %.2f kg\n", name, volume, mass);
}

} // namespace

QByteArray ModelStepBytes(const ModelModule& module, const DesignResult& result, bool worm,
                          bool wheel) {
    ModelStepRequest request;
    request.worm = worm;
    request.wheel = wheel;
    request.wheelDensity = WheelDensityOf(result.choices.wheelMaterial);
    const bool terminal = isatty(STDERR_FILENO) == 1;
    if (terminal) {
        request.progress = ShowProgress;
    }
    const ModelStepResult model = module.step(ComputeDriveGeometry(result.record), request);
    if (terminal) {
        std::fputs("\r\x1b[K", stderr);
    }
    if (!model.error.empty() || model.bytes.empty()) {
        std::fprintf(stderr, "%s\n",
                     model.error.empty() ? "无法生成三维模型。" : model.error.c_str());
        return {};
    }
    if (worm) {
        ReportPart("蜗杆", model.wormVolume, model.wormMass);
    }
    if (wheel) {
        ReportPart("蜗轮", model.wheelVolume, model.wheelMass);
    }
    std::fprintf(stderr, "用时：蜗杆 %.1f s，蜗轮 %.1f s，STEP %.1f s\n", model.wormSeconds,
                 model.wheelSeconds, model.stepSeconds);
    return QByteArray(model.bytes.data(), qsizetype(model.bytes.size()));
}
