#include "modules/ModelReport.h"

#include <QCoreApplication>

namespace {

QString partLine(const QString& name, double volume, double mass) {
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
