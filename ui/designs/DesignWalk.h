#pragma once

#include "design/Design.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

class QLineEdit;
class QPushButton;
class QWidget;
class StepWindows;
class StepWindow;
class WalkingInteraction;

// Walks a design file through the step windows from a fresh step 1, as the
// engineer would: each entry's whole text typed, each list chosen and each
// button pressed in turn, in the order of the steps, with every check the
// windows make. The walk ends where the design stops: at a refusal (its
// message shown), at a key the file does not give (the focus on that entry,
// to go on by hand), or with the parameter list of step 5 complete.
class DesignWalk {
public:
    DesignWalk(StepWindows& windows, WalkingInteraction& seam, const Design& design)
        : windows_(windows), seam_(seam), design_(design) {}

    // True when the design was walked to its end in step 5.
    bool run();
    // The keys the walk came to (typed, chosen or checked), in any order.
    const std::set<std::string, std::less<>>& reached() const { return reached_; }

private:
    bool stepOne();
    bool stepTwo();
    bool stepThree();
    bool stepFour();
    bool stepFive();

    QWidget* control(std::string_view key) const;
    // A refusal from here on names the file, the line and `key`.
    void at(std::string_view key);
    template <class T> T* named(int step, const char* name) const;

    // Types the text the file gives `key` into its entry; false when the walk stops there.
    bool type(std::string_view key);
    // Types `text` into the entry of `key`; a text from a table look-up is
    // noted as looked up while the entry keeps it.
    bool typeText(std::string_view key, const std::string& text, bool lookedUp = false);
    // The text of an entry the file leaves to the table look-up ("auto"), as
    // the look-up gives it; nullopt (its refusal shown) when the table has none.
    std::optional<std::string> lookedUp(std::string_view key);
    // The four entries of the worm parameter row looked up for m = auto.
    bool typeWormRow();
    // The positions of the two material lists of step 1.
    int listPosition(const char* name) const;
    // The same for an entry the file may leave out: then it keeps its text.
    bool typeIfGiven(std::string_view key);
    // Chooses the list item the file gives `key`, as a click on it would.
    bool choose(std::string_view key);
    // The check made when the entry of `key` is left for the next control.
    bool leave(std::string_view key);
    // Presses a button of the window of `step`; false when it is closed or its press stopped the
    // design.
    bool press(int step, const char* name);
    // "下一步" of `step`: true when the next window is shown.
    bool next(int step);
    // The walk stops at an entry the file gives no value: the focus goes there.
    bool missing(QLineEdit* entry);
    // After a step with held boxes: true (dropped) unless the design stopped.
    bool passed(bool ok);
    // The answer the file gives a question, yes unless it says no.
    bool answeredYes(std::string_view key) const;

    StepWindows& windows_;
    WalkingInteraction& seam_;
    const Design& design_;
    QLineEdit* lastEntry_ = nullptr;
    std::set<std::string, std::less<>> reached_;
};
