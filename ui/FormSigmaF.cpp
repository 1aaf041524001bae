/*
 * Builds the step-5 window: an end button, a show-parameters button and a text box, each found by
 * object name, and no next button.
 */
#include "FormSigmaF.h"

#include <QPlainTextEdit>
#include <QPushButton>

FormSigmaF::FormSigmaF(Session& session, QWidget* parent) : StepWindow(session, 5, parent) {
    setObjectName(QStringLiteral("FormσF"));
    setWindowTitle(applicationTitle());
    resize(794, 548);
    // Each button is parented to the window, which owns it; the pointer is not kept.
    const auto addButton = [this](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
    };
    addButton("cmdEnd", "结束");
    addButton("cmdCan", "显示参数");
    new QPlainTextEdit(this);
    findChild<QPlainTextEdit*>()->setObjectName(QStringLiteral("Textbiao5"));
    prepareWindow(this);
}

// Accepts the geometry texts but shows nothing.
void FormSigmaF::showGeometry(const GeometryTexts&) {}
