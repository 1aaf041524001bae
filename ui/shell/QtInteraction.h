#pragma once

#include "session/Interaction.h"

#include <QPointer>
#include <memory>
#include <optional>

class IdleWork;
class SaveFileDialog;

// The seam as the engineer sees it: Qt's message boxes, file and print
// dialogs. The save dialog of the window shown is made ahead in idle time, so
// that "保存" only shows it; it is made anew after every file dialog, so that
// it starts where a dialog made at that moment would (the last folder). It is
// set up for the save the window asked last, or before any the save it most
// likely asks, so that a save asked again finds its list filtered and laid out.
class QtInteraction : public Interaction {
public:
    QtInteraction();
    ~QtInteraction() override;

    Answer message(QWidget* parent, const Message& message) override;
    SaveChoice saveFile(QWidget* parent, const SaveRequest& request) override;
    bool print(QWidget* parent, QPrinter& printer, int& copies) override;
    QString openFileName(QWidget* parent, const QStringList& filters,
                         const QString& title) override;
    void windowShown(QWidget* window, const SaveRequest& likelySave) override;

    // True while the save dialog of the window shown is being made ahead.
    bool preparingAhead() const;

private:
    // Queues the making of `window`'s save dialog and what its first showing
    // would do, one piece at a time.
    void prepareSaveDialog(QWidget* window);
    void paintSaveDialogAhead();
    // After a file dialog that left `state` (its folder, history, side bar,
    // columns): the save dialog made ahead takes it, so that it writes the
    // same settings when it goes, and is made anew.
    void renewSaveDialog(const QByteArray& state);

    std::unique_ptr<IdleWork> idle_;
    QPointer<QWidget> shown_;
    QPointer<SaveFileDialog> saveAhead_;
    std::optional<SaveRequest> lastSave_;   // the save the window shown asked last
    std::optional<SaveRequest> likelySave_; // the shown window's likely save
    bool iconsRead_ = false;                // the file dialog's icons, read ahead
};
