// What the real save and open dialogs show: the request's title, filters and name, columns
// that read, the form a chosen filter gives, and the open dialog looking like the save dialog.

#include "SaveDialogFixture.h"
#include "dialogs/SaveFileDialog.h"
#include "shell/QtInteraction.h"

#include <QDir>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTest>
#include <QTreeView>

// Checks what the real save and open dialogs show. SaveDialogFixture supplies the folder,
// kFilters, listRequest and the scripted Engineer that acts on each modal dialog as it appears.
class TestSaveFileDialogLooks : public QObject, private SaveDialogFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareFolder(); }

    void dialogFollowsTheRequest() {
        QWidget parent;
        Interaction::SaveRequest request =
            listRequest(QStringLiteral("圆柱蜗杆传动设计计算参数表.Txt"));
        // Index 2 picks the third filter, so the dialog must select kFilters.at(2) and not the
        // request's default filter.
        request.selectedFilter = 2;
        request.defaultSuffix = QStringLiteral("design");
        // The callback always returns false. The dialog here is only inspected and never accepted.
        SaveFileDialog dialog(&parent, request, [](QWidget*, const QString&) { return false; });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("圆柱蜗杆传动设计计算"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        // The widget checks below, such as finding fileNameEdit, only work because the dialog is
        // Qt's own widget dialog and not a native one.
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog.nameFilters(), kFilters);
        QCOMPARE(dialog.selectedNameFilter(), kFilters.at(2));
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("design"));
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                 QStringLiteral("圆柱蜗杆传动设计计算参数表.Txt"));
    }

    // Every column of the file list shows its heading and its texts whole, the
    // offered name included, and the list fits the dialog.
    void columnsRead() {
        // A file with a long name is created so that the list must show that name in full.
        QFile file(dir.filePath(QStringLiteral("圆柱蜗杆传动设计计算参数表.Txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QStringList cut; // the columns that do not read
        int listed = 0;
        Engineer engineer;
        engineer.then(
            {[](QWidget* modal) {
                 auto* details = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
                 // The check waits until the details view is visible and holds at least two rows,
                 // so the columns are measured with real contents in place.
                 return details && details->isVisible() &&
                        details->model()->rowCount(details->rootIndex()) >= 2;
             },
             [&cut, &listed](QWidget* dialog) {
                 auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                 const QHeaderView* header = details->header();
                 int total = 0;
                 for (int column = 0; column < header->count(); ++column) {
                     if (header->isSectionHidden(column)) {
                         continue;
                     }
                     const int width = header->sectionSize(column);
                     // A column counts as cut when it is narrower than either its heading's size
                     // hint or the widest text it holds.
                     if (width < header->sectionSizeHint(column) ||
                         width <
                             static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column)) {
                         cut << details->model()->headerData(column, Qt::Horizontal).toString();
                     }
                     total += width;
                 }
                 // The visible columns together must also fit inside the list's viewport.
                 // Otherwise the list would need horizontal scrolling.
                 if (total > details->viewport()->width()) {
                     cut << QStringLiteral("(wider than the list)");
                 }
                 listed = details->model()->rowCount(details->rootIndex());
                 // Rejecting makes saveFileName return an empty path, which the comparison below
                 // expects.
                 static_cast<QDialog*>(dialog)->reject();
             }});
        QtInteraction interaction;
        QCOMPARE(interaction.saveFileName(nullptr, listRequest(file.fileName())), QString());
        QVERIFY(engineer.done());
        // At least two rows confirms that the measuring step ran against a filled list.
        QVERIFY(listed >= 2);
        QCOMPARE(cut, QStringList());
    }

    // Where the filters are forms, the filter chosen gives a name without the
    // extension of any of them its own; a typed form's extension wins.
    void chosenFilterGivesTheForm_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        // The name has no extension, so the chosen PDF filter (index 2) supplies .pdf.
        QTest::newRow("PDF, no extension") << 2 << "noext"
                                           << "noext.pdf";
        QTest::newRow("ODT, no extension") << 1 << "noext"
                                           << "noext.odt";
        // .odt belongs to one of the filters, so the typed extension is kept even though PDF is
        // the chosen filter.
        QTest::newRow("PDF, typed ODT") << 2 << "typed.odt"
                                        << "typed.odt";
        // .txt matches none of the filters, so the chosen ODT filter's extension is appended after
        // it.
        QTest::newRow("ODT, another extension") << 1 << "v2.txt"
                                                << "v2.txt.odt";
    }
    void chosenFilterGivesTheForm() {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        Interaction::SaveRequest request;
        request.initialName = dir.filePath(QStringLiteral("sheet.html"));
        request.filters = QStringList{QStringLiteral("计算说明书 (*.html)"),
                                      QStringLiteral("OpenDocument 文本 (*.odt)"),
                                      QStringLiteral("PDF 文件 (*.pdf)")};
        request.defaultSuffix = QStringLiteral("html");
        // With filtersAreForms set, the filter chosen decides the extension added to the saved
        // name.
        request.filtersAreForms = true;
        Engineer engineer;
        // The filter is selected when the file dialog appears, and typeName then enters the name
        // with the focus in the name field.
        engineer.then({[](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; },
                       [&](QWidget* modal) {
                           static_cast<QFileDialog*>(modal)->selectNameFilter(
                               request.filters.at(filter));
                       }});
        engineer.typeName(typed, true);
        QtInteraction interaction;
        // saveFile returns the chosen path together with the index of the filter selected when the
        // dialog was accepted.
        const Interaction::SaveChoice choice = interaction.saveFile(nullptr, request);
        QCOMPARE(choice.path, dir.filePath(saved));
        QCOMPARE(choice.filter, filter);
        QVERIFY(engineer.done());
        QVERIFY(!engineer.unexpected);
    }

    // The open dialog looks like the save dialog, each under its own title,
    // and both write the sizes of small files in Chinese.
    void openDialogLooksLikeTheSaveDialog() {
        for (const QString& name : {QStringLiteral("three.design"), QStringLiteral("three.Txt")}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file holds three bytes; the QFile destructor closes it at the end of each loop
            // pass.
            file.write("xyz");
        }
        // The open dialog starts in the working folder.
        const QString working = QDir::currentPath();
        // The open dialog starts in the working folder. The guard restores the previous folder
        // even if a check fails part way.
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(working); });
        // The first pass tests the save dialog and the second the open dialog, and both must meet
        // the same checks.
        for (const bool open : {false, true}) {
            QString title;
            QSize size;
            QFileDialog::ViewMode view = QFileDialog::List;
            QStringList sizes;
            Engineer engineer;
            engineer.then(
                {[](QWidget* modal) {
                     auto* details = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
                     return details && details->model()->rowCount(details->rootIndex()) >= 1;
                 },
                 [&](QWidget* modal) {
                     auto* dialog = static_cast<QFileDialog*>(modal);
                     title = dialog->windowTitle();
                     size = dialog->size();
                     view = dialog->viewMode();
                     auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                     // Column 1 of a QFileSystemModel is the size column, so these are the size
                     // texts for each listed file.
                     for (int row = 0; row < details->model()->rowCount(details->rootIndex());
                          ++row) {
                         sizes << details->model()
                                      ->index(row, 1, details->rootIndex())
                                      .data()
                                      .toString();
                     }
                     dialog->reject();
                 }});
            QtInteraction interaction;
            if (open) {
                QCOMPARE(interaction.openFileName(nullptr,
                                                  {QStringLiteral("设计文件 (*.design)"),
                                                   QStringLiteral("All Files (*.*)")},
                                                  QStringLiteral("打开设计")),
                         QString());
            } else {
                Interaction::SaveRequest request =
                    listRequest(dir.filePath(QStringLiteral("three.Txt")));
                request.title = QStringLiteral("保存设计");
                QCOMPARE(interaction.saveFileName(nullptr, request), QString());
            }
            QVERIFY(engineer.done());
            QCOMPARE(title, open ? QStringLiteral("打开设计") : QStringLiteral("保存设计"));
            QCOMPARE(view, QFileDialog::Detail);
            QCOMPARE(size, QSize(860, 520));
            // If the check fails, the message lists every size text that was read, joined with
            // "|".
            QVERIFY2(sizes.contains(QStringLiteral("3 字节")), qPrintable(sizes.join(u'|')));
        }
    }
};

QTEST_MAIN(TestSaveFileDialogLooks)
#include "tst_SaveFileDialogLooks.moc"
