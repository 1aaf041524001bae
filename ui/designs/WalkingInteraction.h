#pragma once

#include "session/Interaction.h"

#include <QPointer>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

// The dialog seam the windows use. It passes every call on to the engineer's
// seam, except while a design file is walked through the windows: then a box
// that only reports a passed check is held back (the walk shows it only if
// the step it belongs to stopped after all), a question is answered as the
// file says, and a refusal is shown and stops the walk.
class WalkingInteraction : public Interaction {
public:
    explicit WalkingInteraction(Interaction& engineer) : engineer_(engineer) {}

    void beginWalk();
    void endWalk();
    bool walking() const { return walking_; }

    // Where the value being walked stands in the file ("keep.design 第3行 P1："):
    // a refusal shown while it is walked starts with it. Empty for none.
    void setSource(std::string source) { source_ = std::move(source); }
    // Whether the walk has shown the engineer any box.
    bool showedAny() const { return showedAny_; }

    // The answer the next questions get while walking.
    void answerQuestions(bool yes) { answer_ = yes ? Answer::Yes : Answer::No; }
    // Whether a box of the walk stopped the design: a refusal, or a question answered No.
    bool stopped() const { return stopped_; }
    // The boxes held back since the last call: shown now, the step having stopped.
    void showHeld();
    // The boxes held back since the last call: dropped, the step having passed.
    void dropHeld() { held_.clear(); }

    Answer message(QWidget* parent, const Message& message) override;
    SaveChoice saveFile(QWidget* parent, const SaveRequest& request) override {
        return engineer_.saveFile(parent, request);
    }
    bool print(QWidget* parent, QPrinter& printer, int& copies) override {
        return engineer_.print(parent, printer, copies);
    }
    QString openFileName(QWidget* parent, const QStringList& filters,
                         const QString& title) override {
        return engineer_.openFileName(parent, filters, title);
    }
    void windowShown(QWidget* window, const SaveRequest& likelySave) override {
        engineer_.windowShown(window, likelySave);
    }

private:
    Answer show(QWidget* parent, const Message& message);
    // The message with where in the file it arose written before it.
    Message withSource(const Message& message) const {
        Message located = message;
        located.text = source_ + message.text;
        located.prefix = source_ + message.prefix;
        return located;
    }

    Interaction& engineer_;
    std::string source_;
    bool showedAny_ = false;
    bool walking_ = false;
    bool stopped_ = false;
    Answer answer_ = Answer::Yes;
    std::vector<std::pair<QPointer<QWidget>, Message>> held_;
};
