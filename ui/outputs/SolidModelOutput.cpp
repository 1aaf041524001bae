/*
 * Builds a STEP model of the design's worm and wheel and saves it to a chosen file. The loader is
 * called first, so a missing module is reported before any dialog opens. After a path is chosen,
 * build runs the module's step function on a worker thread, while a local event loop keeps the
 * windows live. A timer copies progress from a shared block into the progress dialog, and Cancel
 * sets the stop flag that the module's callback returns. The model is then either written whole
 * and summed up per part, or reported as failed.
 */
#include "outputs/SolidModelOutput.h"

#include <QCoreApplication>

#include "design/DesignResult.h"
#include "design/DriveGeometry.h"
#include "modules/ModelModule.h"
#include "modules/ModelReport.h"
#include "outputs/ModelProgressDialog.h"
#include "report/WholeFile.h"
#include "session/Interaction.h"
#include "session/Text.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

// What the worker tells the window and the window the worker.
struct SharedProgress {
    // Written by the worker through tellProgress and read by the UI timer; only the phase text
    // needs the mutex.
    std::atomic<int> percent{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    QString phase; // under `mutex`

    QString currentPhase() {
        const std::lock_guard<std::mutex> lock(mutex);
        return phase;
    }
};

// Called by the module in the worker thread.
bool tellProgress(int percent, const char* phase, void* context) {
    auto* shared = static_cast<SharedProgress*>(context);
    shared->percent = percent;
    {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->phase = modelPhaseText(phase);
    }
    // Returning false asks the module to stop; stop is set by the dialog's Cancel.
    return !shared->stop;
}

void critical(Interaction& interaction, QWidget* parent, const QString& text) {
    interaction.message(parent, {MessageStyle::Critical, toUtf8(text)});
}

} // namespace

ModelStepFunction loadInstalledModelModule(QString* error) {
    ModelModule module;
    // A null function, with error filled by load, makes save show the message and stop.
    return module.load(error) ? module.function() : nullptr;
}

SolidModelOutput::SolidModelOutput(Interaction& interaction, ModelLoader loader)
    : interaction_(interaction), loader_(std::move(loader)),
      fileName_(QCoreApplication::translate("SolidModelOutput", "蜗杆传动三维模型.step")) {}

bool SolidModelOutput::save(QWidget* parent, const DesignResult& design) {
    QString error;
    const ModelStepFunction step = loader_(&error);
    if (!step) {
        // A missing module is shown as an exclamation, not a critical message, and before the save
        // dialog.
        interaction_.message(parent, {MessageStyle::Exclamation, toUtf8(error)});
        return false;
    }
    Interaction::SaveRequest request;
    request.initialName = fileName_;
    request.filters =
        QStringList{QCoreApplication::translate("SolidModelOutput", "STEP 文件 (*.step *.stp)")};
    request.defaultSuffix = QStringLiteral("step");
    request.title = QCoreApplication::translate("SolidModelOutput", "保存三维模型");
    const QString path = interaction_.saveFileName(parent, request);
    if (path.isEmpty()) {
        return false;
    }
    fileName_ = path;

    ModelStepRequest parts;
    parts.wheelDensity = WheelDensityOf(design.choices.wheelMaterial);
    // Fills parts.worm and parts.wheel, which later label the report lines through modelPartLines.
    nameModelParts(parts);
    const ModelStepResult model = build(parent, step, ComputeDriveGeometry(design.record), parts);
    if (model.cancelled) {
        return false;
    }
    // A model with no error but no bytes still counts as a failure, with its own text.
    if (!model.error.empty() || model.bytes.empty()) {
        critical(interaction_, parent,
                 QCoreApplication::translate("SolidModelOutput", "无法生成三维模型：\r\n") +
                     (model.error.empty()
                          ? QCoreApplication::translate("SolidModelOutput", "模块没有给出模型。")
                          : modelErrorText(model)));
        return false;
    }
    const QByteArray bytes(model.bytes.data(), qsizetype(model.bytes.size()));
    if (!saveWholeFile(path, bytes, &error)) {
        critical(interaction_, parent,
                 QCoreApplication::translate("SolidModelOutput", "无法保存文件：\r\n") + error);
        return false;
    }
    const QStringList lines =
        QStringList{
            QCoreApplication::translate("SolidModelOutput", "三维模型已保存：%1").arg(path)} +
        modelPartLines(model, parts.worm, parts.wheel);
    interaction_.message(parent,
                         {MessageStyle::Information, toUtf8(lines.join(QStringLiteral("\r\n")))});
    return true;
}

ModelStepResult SolidModelOutput::build(QWidget* parent, ModelStepFunction step,
                                        const DriveGeometry& geometry, ModelStepRequest request) {
    // shared, dialog, loop and model all live in this frame, and the worker captures them by
    // reference, so join must come before return.
    SharedProgress shared;
    request.progress = tellProgress;
    request.context = &shared;

    ModelProgressDialog dialog(parent);
    QEventLoop loop;
    ModelStepResult model;
    std::thread worker([&] {
        // Exceptions are caught inside the worker, because one escaping a std::thread ends the
        // program.
        try {
            model = step(geometry, request);
        } catch (...) {
            model.error =
                toUtf8(QCoreApplication::translate("SolidModelOutput", "生成三维模型时出错。"));
        }
        // Queued to the loop's thread: if the worker finishes before loop.exec starts, the quit
        // waits and still ends the loop.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The window's event loop runs on while the worker builds: the windows
    // paint, the dialog shows the progress and takes the Cancel.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog,
                     [&shared] { shared.stop = true; });
    // Every 100 ms the dialog shows the latest percent and phase; after Cancel, showProgress
    // ignores them and keeps the cancelling text.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog,
                     [&] { dialog.showProgress(shared.percent, shared.currentPhase()); });
    poll.start(100);
    dialog.show();
    // Returns only once the worker's queued quit arrives, which is its last step, so join waits
    // only for the thread to end.
    loop.exec();
    worker.join();
    poll.stop();
    dialog.hide();
    // A Cancel asked too late to stop the module still counts, so nothing is written.
    model.cancelled = model.cancelled || dialog.cancelAsked();
    return model;
}
