#pragma once

#include "entries/WindowFrame.h"
#include "session/Session.h"

#include <QList>
#include <QWidget>
#include <utility>

class QLabel;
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

    // The captions the hand-over to this window fills, each with a text of
    // the kind it will show (its words, and every figure a value may have):
    // their glyphs are made while the window waits to be shown.
    using CaptionText = std::pair<const QLabel*, QString>;
    virtual QList<CaptionText> captionsAhead() const { return {}; }

signals:
    // The list was set anew.
    void listChanged();

protected:
    Session& session() { return session_; }
    DesignRecord& record() { return session_.record; }
    Interaction::Answer ask(const Message& message);
    // A small closed design with every value a hand-over computes from, for
    // texts of the kind the captions show.
    static DesignRecord sampleDesign();
    // A caption's sample text with every figure a value may show.
    static CaptionText captionAhead(const QLabel* caption, const std::string& sample);
    // "保存设计" (and on step 1 "打开设计"): the small-button look, the shell does the rest.
    void connectDesignButtons();

    void closeEvent(QCloseEvent* event) override;

private:
    Session& session_;
    int step_;
    QString list_;
};
