#pragma once

#include "session/Interaction.h"

#include <QFileDialog>
#include <functional>

class QLineEdit;

// The save dialog: Qt's own file dialog, the same on every desktop, set up from
// a save request (filters, the one selected, default suffix, offered name) and
// sized so that its columns read. The name in the file-name field is the one
// saved, whatever the list still has selected, with the chosen filter's
// extension where the filters are forms (SaveRequest::nameFor); an existing file is replaced
// only when `confirmOverwrite` says yes, and a no returns to the dialog with
// the name selected for typing another.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // Asked with the dialog and the full path of the existing file.
    using ConfirmOverwrite = std::function<bool(QWidget* dialog, const QString& path)>;

    SaveFileDialog(QWidget* parent, const Interaction::SaveRequest& request,
                   ConfirmOverwrite confirmOverwrite);
    // A dialog made before it is asked anything (made ahead in idle time):
    // ask() sets it up as the constructor above would.
    explicit SaveFileDialog(QWidget* parent);
    void ask(const Interaction::SaveRequest& request, ConfirmOverwrite confirmOverwrite);
    // For a dialog made ahead: set up for the request it will most likely be
    // asked, so that its list is filtered, laid out and painted before; ask()
    // then changes only what its request has otherwise.
    void expect(const Interaction::SaveRequest& request);
    // Whether ask() sets this dialog up for `request` as a new one would be:
    // not for a request without filters once it has some (its list would
    // keep filtering).
    bool canAsk(const Interaction::SaveRequest& request) const;
    // For a dialog made ahead: the name field sets a name once, so that the
    // faces names are set in are loaded before the dialog is asked, which
    // then offers its own name.
    void prepareNameField();

    // The chosen file; empty until the dialog is accepted.
    QString chosenFile() const;
    // The filter chosen, by its place in the request's filters.
    int chosenFilter() const;

    void accept() override;

private:
    QLineEdit* nameEdit() const;
    void refilterNow();

    Interaction::SaveRequest request_;
    ConfirmOverwrite confirmOverwrite_;
};
