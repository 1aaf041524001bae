#include "outputs/ModelProgressDialog.h"

#include "session/Interaction.h"

#include <QCoreApplication>

namespace {

QString workingText() {
    return QCoreApplication::translate("ModelProgressDialog", "正在生成三维模型…");
}

} // namespace

ModelProgressDialog::ModelProgressDialog(QWidget* parent) : QProgressDialog(parent) {
    setObjectName(QStringLiteral("ModelProgress"));
    setWindowTitle(applicationTitle());
    setWindowModality(Qt::ApplicationModal);
    setLabelText(workingText());
    setCancelButtonText(tr("取消"));
    setRange(0, 100);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumWidth(320);
    // Cancel only asks: the dialog stays until the work has stopped.
    // (QProgressDialog ties the two by name.)
    disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
    connect(this, &QProgressDialog::canceled, this, &ModelProgressDialog::askToCancel);
}

void ModelProgressDialog::showProgress(int percent, const QString& phase) {
    if (cancelAsked_) {
        return;
    }
    setValue(percent);
    setLabelText(phase.isEmpty() ? workingText() : workingText() + u'\n' + phase);
}

// Escape and the close button cancel as the button does, without closing.
void ModelProgressDialog::reject() {
    emit canceled();
}

void ModelProgressDialog::askToCancel() {
    if (cancelAsked_) {
        return;
    }
    cancelAsked_ = true;
    setLabelText(tr("正在取消…"));
}
