#pragma once

#include "entries/WindowFrame.h"
#include "session/Session.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The common part of the five step windows: the session, the button row
// ("结束", "显示参数", "下一步") and the list box, found by their names.
class StepWindow : public QWidget {
    Q_OBJECT

public:
    StepWindow(Session& session, int step, QWidget* parent = nullptr);

    int step() const { return step_; }

    QPushButton* endButton() const;  // cmdEnd
    QPushButton* showButton() const; // cmdCan
    QPushButton* nextButton() const; // cmdNext; none in step 5

    // The parameter list this window holds (CR LF after every line), shown
    // in its list box Textbiao<step>.
    const QString& listText() const { return list_; }
    void setListText(const QString& text);
    QPlainTextEdit* listBox() const;

signals:
    // The list was set anew.
    void listChanged();

protected:
    Session& session() { return session_; }
    DesignRecord& record() { return session_.record; }
    Interaction::Answer ask(const Message& message);
    // "保存设计" (and on step 1 "打开设计"): the small-button look, the shell does the rest.
    void connectDesignButtons();

    void closeEvent(QCloseEvent* event) override;

private:
    Session& session_;
    int step_;
    QString list_;
};
