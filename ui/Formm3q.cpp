#include "Formm3q.h"

#include <QPlainTextEdit>
#include <QPushButton>

Formm3q::Formm3q(Session& session, QWidget* parent) : StepWindow(session, 3, parent) {
    setObjectName(QStringLiteral("Formm3q"));
    setWindowTitle(applicationTitle());
    resize(794, 548);
    const auto addButton = [this](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(name));
    };
    addButton("cmdEnd", "结束");
    addButton("cmdCan", "显示参数");
    addButton("cmdNext", "下一步");
    new QPlainTextEdit(this);
    findChild<QPlainTextEdit*>()->setObjectName(QStringLiteral("Textbiao3"));
    prepareWindow(this);
}

void Formm3q::showHint(const std::optional<QString>&) {}
