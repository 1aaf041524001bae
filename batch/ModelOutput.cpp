#include "ModelOutput.h"

#include "design/DriveGeometry.h"
#include "modules/ModelReport.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

bool ShowProgress(int percent, const char* phase, void*) {
    std::fprintf(stderr, "\r正在生成三维模型… %s %3d%%\x1b[K", phase, percent);
    std::fflush(stderr);
    return true;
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
    for (const QString& line : modelPartLines(model, worm, wheel)) {
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    }
    std::fprintf(stderr, "用时：蜗杆 %.1f s，蜗轮 %.1f s，STEP %.1f s\n", model.wormSeconds,
                 model.wheelSeconds, model.stepSeconds);
    return QByteArray(model.bytes.data(), qsizetype(model.bytes.size()));
}
