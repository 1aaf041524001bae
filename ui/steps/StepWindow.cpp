#include "StepWindow.h"

#include "PrimeLook.h"
#include "ResultBox.h"
#include "ReturnPressesButton.h"
#include "pictures/SongFont.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
bool ending = false;
}

bool applicationEnding() {
    return ending;
}
void setApplicationEnding() {
    ending = true;
}

void prepareWindow(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint);
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    window->setWindowIcon(QIcon(blank));
    window->setFixedSize(window->size());
    applySystemColours(window);
    new ReturnPressesButton(window);
}

StepWindow::StepWindow(Session& session, int step, QWidget* parent)
    : QWidget(parent), session_(session), step_(step) {}

QPushButton* StepWindow::endButton() const {
    return findChild<QPushButton*>("cmdEnd");
}
QPushButton* StepWindow::showButton() const {
    return findChild<QPushButton*>("cmdCan");
}
QPushButton* StepWindow::nextButton() const {
    return findChild<QPushButton*>("cmdNext");
}

QPlainTextEdit* StepWindow::listBox() const {
    return findChild<QPlainTextEdit*>(QStringLiteral("Textbiao%1").arg(step_));
}

void StepWindow::setListText(const QString& text) {
    list_ = text;
    // The box shows the lines; the list keeps its CR LF line ends.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith('\n')) {
        lines.chop(1);
    }
    listBox()->setPlainText(lines);
    tightenPrimes(listBox());
}

Interaction::Answer StepWindow::ask(const Message& message) {
    return session_.interaction.message(this, message);
}

void StepWindow::connectDesignButtons() {
    if (auto* save = findChild<QPushButton*>(QStringLiteral("cmdSaveDesign"))) {
        save->setFont(songFont(9, true));
        connect(save, &QPushButton::clicked, this, [this] { session_.navigator.saveDesign(this); });
    }
    if (auto* open = findChild<QPushButton*>(QStringLiteral("cmdOpenDesign"))) {
        open->setFont(songFont(9, true));
        connect(open, &QPushButton::clicked, this, [this] { session_.navigator.openDesign(this); });
    }
}

void StepWindow::closeEvent(QCloseEvent* event) {
    if (applicationEnding()) {
        event->accept();
    } else {
        event->ignore();
    }
}
