/*
 * Turns a model module's result into text in the interface's language: a volume-and-mass line for
 * each part asked for, the progress phase names, the failure reason, and the part names set on a
 * request. Part names and phases use the same "ModelReport" context, so each name has one
 * catalogue entry.
 */
#include "modules/ModelReport.h"

#include "ShownText.h"

#include <QCoreApplication>

namespace {

QString partLine(const QString& name, double volume, double mass) {
    // Volume shows no decimals and mass two: 1234567.4 and 9.687 give 1234567 and 9.69.
    return QCoreApplication::translate("ModelReport", "%1：体积 %2 mm³，质量 %3 kg")
        .arg(name, QString::number(volume, 'f', 0), QString::number(mass, 'f', 2));
}

} // namespace

QStringList modelPartLines(const ModelStepResult& model, bool worm, bool wheel) {
    QStringList lines;
    if (worm) {
        lines << partLine(QCoreApplication::translate("ModelReport", "蜗杆"), model.wormVolume,
                          model.wormMass);
    }
    if (wheel) {
        lines << partLine(QCoreApplication::translate("ModelReport", "蜗轮"), model.wheelVolume,
                          model.wheelMass);
    }
    return lines;
}

QString modelPhaseText(const char* phase) {
    // The phases the model module tells, marked here for translation.
    static constexpr const char* kPhases[] = {QT_TRANSLATE_NOOP("ModelReport", "蜗杆"),
                                              QT_TRANSLATE_NOOP("ModelReport", "蜗轮"),
                                              QT_TRANSLATE_NOOP("ModelReport", "完成")};
    (void)kPhases;
    // Only texts marked in that context can have a translation; any other phase comes back as
    // given.
    return QCoreApplication::translate("ModelReport", phase);
}

QString modelErrorText(const ModelStepResult& model) {
    return model.errorSource.empty() ? shownText(model.error)
                                     : shownText(model.errorSource.c_str(), model.errorArgs);
}

void nameModelParts(ModelStepRequest& request) {
    request.wormName = modelPhaseText("蜗杆").toStdString();
    request.wheelName = modelPhaseText("蜗轮").toStdString();
}
