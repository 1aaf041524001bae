/*
 * Builds the STEP bytes of a complete design through the model module: a request gets the parts,
 * the wheel density and the part names, the drive geometry is computed from the record, and
 * progress, part lines and timings go to standard error. A failed or empty model gives empty
 * bytes.
 */
#include "ModelOutput.h"

#include "design/DriveGeometry.h"
#include "modules/ModelReport.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The carriage return and the erase-to-end sequence redraw one line in place; returning true lets
// the build go on.
bool ShowProgress(int percent, const char* phase, void*) {
    static const QByteArray working =
        QCoreApplication::translate("batch", "正在生成三维模型…").toUtf8();
    std::fprintf(stderr, "\r%s %s %3d%%\x1b[K", working.constData(),
                 modelPhaseText(phase).toUtf8().constData(), percent);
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
    nameModelParts(request);
    // Progress is drawn only on a terminal, so a redirected standard error holds no control
    // sequences.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    if (terminal) {
        request.progress = ShowProgress;
    }
    const ModelStepResult model = module.step(ComputeDriveGeometry(result.record), request);
    if (terminal) {
        // Erases the progress line before any report follows it.
        std::fputs("\r\x1b[K", stderr);
    }
    if (!model.error.empty() || model.bytes.empty()) {
        const QByteArray failed =
            model.error.empty()
                ? QCoreApplication::translate("batch", "无法生成三维模型。").toUtf8()
                : QCoreApplication::translate("batch", "无法生成三维模型：%1")
                      .arg(modelErrorText(model))
                      .toUtf8();
        std::fprintf(stderr, "%s\n", failed.constData());
        return {};
    }
    for (const QString& line : modelPartLines(model, worm, wheel)) {
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    }
    const QString times =
        QCoreApplication::translate("batch", "用时：蜗杆 %1 s，蜗轮 %2 s，STEP %3 s")
            .arg(QString::number(model.wormSeconds, 'f', 1),
                 QString::number(model.wheelSeconds, 'f', 1),
                 QString::number(model.stepSeconds, 'f', 1));
    std::fprintf(stderr, "%s\n", times.toUtf8().constData());
    return QByteArray(model.bytes.data(), qsizetype(model.bytes.size()));
}
