#include "dialogs/SaveFileDialog.h"

#include "dialogs/FileDialogLook.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>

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
    request_ = request;
    confirmOverwrite_ = std::move(confirmOverwrite);
    setWindowTitle(request.title.isEmpty() ? applicationTitle() : request.title);
    setNameFilters(request.filters);
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size()) {
        selectNameFilter(request.filters.at(request.selectedFilter));
    }
    setDefaultSuffix(request.defaultSuffix);
    selectFile(request.initialName);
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
