#include "dialogs/FileDialogLook.h"

#include "dialogs/ActivationRepaintFilter.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace {

// The sizes of the list as the application's locale writes them ("3 字节"):
// Qt's model writes them in the system's, which is English where no Chinese
// locale is generated.
class ChineseSizes : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() == 1) {
            const QModelIndex source = mapToSource(index);
            if (!files->isDir(source)) {
                return QLocale().formattedDataSize(files->size(source));
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void giveFileDialogItsLook(QFileDialog& dialog) {
    // A platform dialog would ask its own questions and take names its own way.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setProxyModel(new ChineseSizes(&dialog));
    dialog.resize(860, 520);
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setMinimumSectionSize(80);
        details->header()->resizeSection(0, 380);
        for (int column = 1; column < details->header()->count(); ++column) {
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        // Fitted to the rows in sight: a folder of a thousand files is not
        // measured row by row each time the dialog shows.
        details->header()->setResizeContentsPrecision(0);
    }
    ActivationRepaintFilter::installOnViews(dialog);
}
