/*
 * Builds the step-4 window: end, show-parameters and next buttons and a text box, each found by
 * object name.
 */
#include "Formv.h"

#include <QPlainTextEdit>
#include <QPushButton>

Formv::Formv(Session& session, QWidget* parent) : StepWindow(session, 4, parent) {
    setObjectName(QStringLiteral("Formv"));
    setWindowTitle(applicationTitle());
    resize(794, 548);
    // Each button is parented to the window, which owns it; the pointer is not kept.
    const auto addButton = [this](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
    };
    addButton("cmdEnd", "结束");
    addButton("cmdCan", "显示参数");
    addButton("cmdNext", "下一步");
    new QPlainTextEdit(this);
    findChild<QPlainTextEdit*>()->setObjectName(QStringLiteral("Textbiao4"));
    prepareWindow(this);
}

// Accepts the three speed texts but shows nothing.
void Formv::showSpeeds(const SpeedTexts&) {}
