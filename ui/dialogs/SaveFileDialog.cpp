#include "dialogs/SaveFileDialog.h"

#include "dialogs/FileDialogLook.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>

SaveFileDialog::SaveFileDialog(QWidget* parent, const Interaction::SaveRequest& request,
                               ConfirmOverwrite confirmOverwrite)
    : SaveFileDialog(parent) {
    ask(request, std::move(confirmOverwrite));
}

SaveFileDialog::SaveFileDialog(QWidget* parent) : QFileDialog(parent, applicationTitle()) {
    giveFileDialogItsLook(*this);
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void SaveFileDialog::ask(const Interaction::SaveRequest& request,
                         ConfirmOverwrite confirmOverwrite) {
    expect(request);
    confirmOverwrite_ = std::move(confirmOverwrite);
}

// Each filter set filters, sorts and lays out the list anew: only what differs
// from what the dialog has is set.
void SaveFileDialog::expect(const Interaction::SaveRequest& request) {
    bool changed = request.initialName != request_.initialName;
    request_ = request;
    setWindowTitle(request.title.isEmpty() ? applicationTitle() : request.title);
    if (nameFilters() != request.filters) {
        setNameFilters(request.filters);
        changed = true;
        refilterNow();
    }
    // Setting the filters selects the first, as a request without one asks.
    if (!request.filters.isEmpty()) {
        const bool named =
            request.selectedFilter >= 0 && request.selectedFilter < request.filters.size();
        const QString& chosen = request.filters.at(named ? request.selectedFilter : 0);
        if (selectedNameFilter() != chosen) {
            selectNameFilter(chosen);
            changed = true;
        }
    }
    setDefaultSuffix(request.defaultSuffix);
    // The name last, as a filter may change its extension. The field is
    // emptied first: a name offered again selects its file only as it is typed.
    if (changed) {
        if (QLineEdit* name = nameEdit()) {
            name->clear();
        }
        selectFile(request.initialName);
    }
}

bool SaveFileDialog::canAsk(const Interaction::SaveRequest& request) const {
    return !request.filters.isEmpty() || request_.filters.isEmpty();
}

// The list takes new filters at its next sort, after this turn of the event
// loop; the name offered is selected in the list only if its file is listed
// when it is set. A dialog that may have listed its folder under other
// filters sorts it now.
void SaveFileDialog::refilterNow() {
    auto* files = findChild<QFileSystemModel*>();
    const auto* details = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files && details) {
        files->sort(details->header()->sortIndicatorSection(),
                    details->header()->sortIndicatorOrder());
    }
}

void SaveFileDialog::prepareNameField() {
    if (QLineEdit* name = nameEdit()) {
        name->setText(applicationTitle() + QStringLiteral(" 0123456789.txt"));
        name->clear();
    }
}

int SaveFileDialog::chosenFilter() const {
    return request_.filters.indexOf(selectedNameFilter());
}

QLineEdit* SaveFileDialog::nameEdit() const {
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QString SaveFileDialog::chosenFile() const {
    if (result() != QDialog::Accepted) {
        return {};
    }
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

void SaveFileDialog::accept() {
    QLineEdit* name = nameEdit();
    // The typed name wins. Qt takes the files selected in the list before the
    // name field, and typing deselects them only while the field has the
    // focus, which it has not after a question box without a window manager.
    if (name && !name->text().isEmpty()) {
        if (auto* list = findChild<QListView*>(QStringLiteral("listView"))) {
            list->selectionModel()->clearSelection();
        }
        // Where the filters are forms, the chosen one gives the extension.
        const QString named = request_.nameFor(name->text(), chosenFilter());
        if (named != name->text()) {
            name->setText(named);
        }
    }
    const QStringList files = selectedFiles();
    if (files.size() == 1) {
        const QFileInfo file(files.constFirst());
        if (file.exists() && !file.isDir() && !confirmOverwrite_(this, file.absoluteFilePath())) {
            if (name) {
                name->setFocus();
                name->selectAll();
            }
            return;
        }
    }
    QFileDialog::accept();
}
