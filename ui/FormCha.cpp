/*
 * Creates the interpolation dialog with its object name and title, then prepares the window.
 */
#include "FormCha.h"

#include "StepWindow.h"

FormCha::FormCha(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FormCha"));
    setWindowTitle(QStringLiteral("插入法计算中间值"));
    prepareWindow(this);
}
