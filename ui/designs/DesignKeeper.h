#pragma once

#include "design/DesignWriter.h"

#include "session/Interaction.h"

#include <QString>
#include <set>
#include <string>

class QWidget;
class StepWindows;
class WalkingInteraction;

// Designs kept in files: "保存设计" writes the design as it stands in the
// windows, "打开设计" and a file named at start walk a saved design through
// the windows again.
class DesignKeeper {
public:
    DesignKeeper(StepWindows& windows, WalkingInteraction& seam) : windows_(windows), seam_(seam) {}

    // The texts of the design as the windows hold them: every entry and list
    // of the steps shown so far, and the answers given to the questions; then
    // every other value of the file opened last.
    DesignTexts texts() const;
    // The design file of those texts.
    std::string fileText() const;

    // Asks for a file and writes the design there, whole or not at all; true
    // when it was written.
    bool save(QWidget* from);
    // What save() asks the save dialog.
    Interaction::SaveRequest saveRequest() const;
    // Asks first whether typed work may be dropped, then for a file, then opens it.
    void open(QWidget* from);
    // Opens `path` as "打开设计" does, asking first whether typed work may be dropped.
    void openAsking(const QString& path, QWidget* from);
    // Reads the design in `path` and walks it through fresh windows; a file
    // that cannot be used is named in a message and changes nothing.
    bool openFile(const QString& path, QWidget* from);

    // The design as it stands counts as kept (just started, saved or opened).
    void markKept() { kept_ = fileText(); }
    // Whether the engineer has typed or chosen anything since.
    bool changed() const { return fileText() != kept_; }

private:
    // True when nothing typed would be lost, or the engineer agrees to lose it.
    bool mayDrop(QWidget* from);

    StepWindows& windows_;
    WalkingInteraction& seam_;
    QString fileName_;
    std::string kept_;
    // The values of the file opened last that its walk did not reach (it
    // stopped before): written back when the design is saved, unless the
    // engineer has since changed that control.
    DesignTexts unreached_;
    std::set<std::string, std::less<>> unreachedLookedUp_;
    // What the windows held right after that walk.
    DesignTexts walked_;
    DesignTexts windowTexts() const;
};
