/*
 * This is the base of the step windows. It finds the button row and the list box by object name,
 * keeps the parameter list with its CR LF line ends while showing a cleaned copy, and gives
 * subclasses a sample design so captions can be laid out ahead. Questions go through the session's
 * interaction with this window as parent. Closing the window is refused unless the application is
 * ending.
 */
#include "steps/StepWindow.h"

#include "entries/PrimeLook.h"
#include "entries/ResultBox.h"
#include "entries/WindowFrame.h"
#include "pictures/SongFont.h"

#include "ShownText.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

StepWindow::StepWindow(Session& session, int step, QWidget* parent)
    : QWidget(parent), session_(session), step_(step) {}

QPushButton* StepWindow::endButton() const {
    // findChild gives null when no child has the name, as with "下一步" in step 5.
    return findChild<QPushButton*>("cmdEnd");
}
QPushButton* StepWindow::showButton() const {
    return findChild<QPushButton*>("cmdCan");
}
QPushButton* StepWindow::nextButton() const {
    return findChild<QPushButton*>("cmdNext");
}

QPlainTextEdit* StepWindow::listBox() const {
    // For example, step 4 looks for "Textbiao4".
    return findChild<QPlainTextEdit*>(QStringLiteral("Textbiao%1").arg(step_));
}

void StepWindow::setListText(const QString& text) {
    // list_ keeps the text exactly as given; only the box gets the shown form.
    list_ = text;
    // The box shows the lines; the list keeps its CR LF line ends.
    QString lines = shownList(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One trailing newline is dropped so the box has no empty last line. For example, "a\r\nb\r\n"
    // shows as "a\nb".
    if (lines.endsWith('\n')) {
        lines.chop(1);
    }
    listBox()->setPlainText(lines);
    tightenPrimes(listBox());
    emit listChanged();
}

DesignRecord StepWindow::sampleDesign() {
    DesignRecord sample;
    // The values agree with each other: d1 = m·q = 5·10 = 50, and tan γ = z1/q = 2/10 gives about
    // 11.31°.
    sample.z1 = 2;
    sample.z2 = 40;
    sample.n2 = 72;
    sample.m = 5;
    sample.q = 10;
    sample.d1 = 50;
    sample.gamma = 11.31f;
    sample.vsAllow = 4;
    sample.sigmaHLow = 180;
    sample.sigmaHHigh = 220;
    return sample;
}

StepWindow::CaptionText StepWindow::captionAhead(const QLabel* caption, const std::string& sample) {
    // The digits, point and minus are added so that any glyph a shown value may use is laid out
    // too.
    return {caption, shownText(sample) + QStringLiteral(" 0123456789.-")};
}

Interaction::Answer StepWindow::ask(const Message& message) {
    return session_.interaction.message(this, message);
}

void StepWindow::connectDesignButtons() {
    // Either button may be absent from a step's form; it is connected only when found.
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
    // Any other close, such as from the window frame, is ignored, so a step window stays open
    // until the application ends.
    if (applicationEnding()) {
        event->accept();
    } else {
        event->ignore();
    }
}
