#include "dialogs/SaveFileDialog.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>

SaveFileDialog::SaveFileDialog(QWidget* parent, const Interaction::SaveRequest& request,
                               ConfirmOverwrite confirmOverwrite)
    : QFileDialog(parent, applicationTitle()), confirmOverwrite_(std::move(confirmOverwrite)) {
    // Qt's own dialog: a platform dialog would ask its own overwrite question
    // and take the name its own way.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(request.filters);
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size()) {
        selectNameFilter(request.filters.at(request.selectedFilter));
    }
    setDefaultSuffix(request.defaultSuffix);
    selectFile(request.initialName);

    // Room for long Chinese file names and whole dates: the details view with
    // the name column wide and the others as wide as their texts.
    setViewMode(QFileDialog::Detail);
    resize(860, 520);
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setMinimumSectionSize(80);
        details->header()->resizeSection(0, 380);
        for (int column = 1; column < details->header()->count(); ++column) {
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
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
