#include "FormCha2.h"

#include "StepWindow.h"

// Creates the second interpolation dialog with its object name and title, then prepares the
// window.
FormCha2::FormCha2(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FormCha2"));
    setWindowTitle(QStringLiteral("插入法计算中间值"));
    prepareWindow(this);
}
