// The real save dialog, driven through its widgets: which file it returns, when
// it asks before replacing one, and whether its columns read.

#include "dialogs/SaveFileDialog.h"
#include "shell/ChineseQtTexts.h"
#include "shell/QtInteraction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <deque>
#include <functional>

namespace {

const QStringList kFilters{QStringLiteral("All Files (*.*)"), QStringLiteral("Text Files(*.txt)"),
                           QStringLiteral("Batch Files (*.bat)")};

Interaction::SaveRequest listRequest(const QString& initialName) {
    Interaction::SaveRequest request;
    request.initialName = initialName;
    request.filters = kFilters;
    request.selectedFilter = 1;
    request.defaultSuffix = QStringLiteral("Txt");
    return request;
}

// A button's caption without its access key: "是(&Y)" reads 是.
QString caption(const QAbstractButton* button) {
    static const QRegularExpression accessKey(QStringLiteral("\\(&?\\w\\)$|&"));
    return button->text().remove(accessKey);
}

// Plays the engineer at the modal dialogs: each step waits until its dialog is
// up and ready, then acts on it. Every question box seen is noted with its text.
class Engineer : public QObject {
public:
    struct Step {
        std::function<bool(QWidget* modal)> ready;
        std::function<void(QWidget* modal)> act;
    };

    Engineer() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && !seen_.contains(box)) {
                seen_ << box;
                questions << box->text();
            }
            if (steps_.empty() && modal && giveUp_.isNull()) {
                // Beyond the script: the engineer says no and cancels, so that a
                // dialog the test did not expect ends the call instead of hanging.
                // Only a dialog still up then counts: one that the last act is
                // closing may look active for a moment.
                giveUp_ = modal;
                QTimer::singleShot(50, modal, [this, modal] {
                    if (QApplication::activeModalWidget() != modal || !modal->isVisible()) {
                        giveUp_.clear();
                        return;
                    }
                    unexpected = true;
                    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                        box->done(QMessageBox::No);
                    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                        dialog->reject();
                    }
                });
                return;
            }
            if (steps_.empty() || !modal) {
                return;
            }
            if (!steps_.front().ready(modal)) {
                // A dialog that never comes to what the step waits for fails
                // the test instead of hanging it.
                if (!waited_.isValid()) {
                    waited_.start();
                } else if (waited_.hasExpired(10000)) {
                    waited_.invalidate();
                    unexpected = true;
                    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                        dialog->reject();
                    }
                }
                return;
            }
            waited_.invalidate();
            // Acts from the event loop, not from this timer: the act may open a
            // modal box whose own loop must see the timer again.
            const Step step = steps_.front();
            steps_.pop_front();
            QPointer<QWidget> target(modal);
            QTimer::singleShot(0, this, [step, target] {
                if (target) {
                    step.act(target);
                }
            });
        });
        timer_.start(10);
    }

    void then(Step step) { steps_.push_back(std::move(step)); }

    // In the save dialog once the offered name is selected in its list: press Enter.
    void pressEnterWhenListed(const QString& name) {
        steps_.push_back({[name](QWidget* modal) {
                              auto* dialog = qobject_cast<QFileDialog*>(modal);
                              if (!dialog) {
                                  return false;
                              }
                              const QModelIndexList rows =
                                  dialog->findChild<QListView*>(QStringLiteral("listView"))
                                      ->selectionModel()
                                      ->selectedRows();
                              return rows.size() == 1 && rows.first().data().toString() == name;
                          },
                          [](QWidget* dialog) {
                              QTest::keyClick(
                                  dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                                  Qt::Key_Return);
                          }});
    }
    // In the question box: press the button with this caption.
    void answer(const QString& press) {
        steps_.push_back(
            {[](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
             [press](QWidget* modal) {
                 for (QAbstractButton* button : static_cast<QMessageBox*>(modal)->buttons()) {
                     if (caption(button) == press) {
                         button->click();
                     }
                 }
             }});
    }
    // Back in the save dialog: type `name` into the file-name field and press Enter.
    // Without a window manager the dialog is not made active again after the
    // question, so the field takes the keys without having the focus.
    void typeName(const QString& name, bool fieldHasFocus) {
        steps_.push_back(
            {isFileDialog, [name, fieldHasFocus](QWidget* dialog) {
                 auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                 if (fieldHasFocus) {
                     field->setFocus();
                 } else {
                     dialog->findChild<QListView*>(QStringLiteral("listView"))->setFocus();
                 }
                 field->selectAll();
                 QTest::keyClicks(field, name);
                 QTest::keyClick(field, Qt::Key_Return);
             }});
    }
    void cancel() {
        steps_.push_back(
            {isFileDialog, [](QWidget* dialog) { static_cast<QFileDialog*>(dialog)->reject(); }});
    }

    bool done() const { return steps_.empty(); }

    QStringList questions;
    bool unexpected = false; // a dialog came after the script had ended

private:
    QPointer<QWidget> giveUp_;
    static bool isFileDialog(QWidget* modal) { return qobject_cast<QFileDialog*>(modal); }

    QTimer timer_;
    QElapsedTimer waited_; // since the step first found its dialog not ready
    std::deque<Step> steps_;
    QList<QObject*> seen_;
};

Interaction::SaveRequest designRequest() {
    Interaction::SaveRequest request;
    request.initialName = QStringLiteral("圆柱蜗杆传动设计.design");
    request.filters = QStringList{QStringLiteral("设计文件 (*.design)")};
    request.defaultSuffix = QStringLiteral("design");
    request.title = QStringLiteral("保存设计");
    return request;
}

// The dialog as the engineer finds it: what a request sets.
QStringList looks(const SaveFileDialog& dialog) {
    return {dialog.windowTitle(), dialog.nameFilters().join(u'|'), dialog.selectedNameFilter(),
            dialog.defaultSuffix(),
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text()};
}

// The save dialog the seam makes ahead for `window`, shown as the shell shows
// a step window whose likely save is `likely`, once its idle work is done.
SaveFileDialog* madeAheadFor(QtInteraction& interaction, QWidget& window,
                             const Interaction::SaveRequest& likely = designRequest()) {
    window.resize(300, 200);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return nullptr;
    }
    interaction.windowShown(&window, likely);
    window.update();
    QDeadlineTimer deadline(10000);
    while (interaction.preparingAhead() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return interaction.preparingAhead() ? nullptr : window.findChild<SaveFileDialog*>();
}

QString question(const QString& name) {
    return QStringLiteral("文件“%1”已经存在。\n要替换它吗？").arg(name);
}

} // namespace

Q_DECLARE_METATYPE(Interaction::SaveRequest)

class TestSaveFileDialog : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() {
        QVERIFY(installChineseQtTexts(*qApp));
        QVERIFY(dir.isValid());
        QFile old(dir.filePath(QStringLiteral("a.Txt")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the list saved first\r\n");
    }

    // The engineer saves over a.Txt, which the dialog offers and its list selects.
    // Each with a dialog made when asked, with the one the seam made ahead for
    // the window shown set up for this save, and with one set up for another
    // save that offers the same name.
    void whoseNameIsSaved_data() {
        QTest::addColumn<QStringList>("play"); // answers and typed names, in turn
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("madeAhead"); // "", "for this save", "for another save"
        const QString a = question(QStringLiteral("a.Txt"));
        for (const QString& ahead :
             {QString(), QStringLiteral("for this save"), QStringLiteral("for another save")}) {
            const QByteArray made =
                ahead.isEmpty() ? QByteArray() : ", made ahead " + ahead.toUtf8();
            QTest::addRow("yes replaces%s", made.constData())
                << QStringList{"是"} << QStringList{a} << QStringLiteral("a.Txt") << ahead;
            QTest::addRow("no, then a new name typed without the focus%s", made.constData())
                << QStringList{"否", "type b"} << QStringList{a} << QStringLiteral("b.Txt")
                << ahead;
            QTest::addRow("no, then a new name typed with the focus%s", made.constData())
                << QStringList{"否", "focus b"} << QStringList{a} << QStringLiteral("b.Txt")
                << ahead;
            QTest::addRow("no, then the same name without suffix, yes%s", made.constData())
                << QStringList{"否", "type a", "是"} << QStringList{a, a} << QStringLiteral("a.Txt")
                << ahead;
            QTest::addRow("no, then cancel%s", made.constData())
                << QStringList{"否", "cancel"} << QStringList{a} << QString() << ahead;
        }
    }
    void whoseNameIsSaved() {
        QFETCH(QStringList, play);
        QFETCH(QStringList, questions);
        QFETCH(QString, chosen);
        QFETCH(QString, madeAhead);
        Engineer engineer;
        engineer.pressEnterWhenListed(QStringLiteral("a.Txt"));
        for (const QString& move : play) {
            if (move == u"cancel") {
                engineer.cancel();
            } else if (move.startsWith(u"type ") || move.startsWith(u"focus ")) {
                engineer.typeName(move.section(u' ', 1), move.startsWith(u"focus "));
            } else {
                engineer.answer(move);
            }
        }
        QtInteraction interaction;
        QWidget window;
        const Interaction::SaveRequest request = listRequest(dir.filePath(QStringLiteral("a.Txt")));
        QPointer<SaveFileDialog> ahead;
        if (!madeAhead.isEmpty()) {
            Interaction::SaveRequest likely = request;
            if (madeAhead == u"for another save") {
                likely.filters = designRequest().filters;
                likely.defaultSuffix = designRequest().defaultSuffix;
            }
            ahead = madeAheadFor(interaction, window, likely);
            QVERIFY(ahead && !ahead->isVisible());
        }
        const QString path =
            interaction.saveFileName(madeAhead.isEmpty() ? nullptr : &window, request);
        QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
        QCOMPARE(engineer.questions, questions);
        QVERIFY(engineer.done());
        QVERIFY(!engineer.unexpected);
        // The dialog asked was the one made ahead, gone with its answer.
        QVERIFY(ahead.isNull());
    }

    // After an open dialog went to another folder, the save dialog made ahead
    // starts there, as one made at that moment does, not where it was made.
    void madeAheadStartsWhereANewOneWould() {
        QTemporaryDir other;
        QFile design(QDir(other.path()).filePath(QStringLiteral("x.design")));
        QVERIFY(design.open(QIODevice::WriteOnly));
        design.close();
        QtInteraction interaction;
        QWidget window;
        const QPointer<SaveFileDialog> first = madeAheadFor(interaction, window);
        QVERIFY(first);
        QVERIFY(first->directory() != QDir(other.path()));

        // Into the other folder, then its file.
        Engineer engineer;
        engineer.typeName(other.path(), true);
        engineer.typeName(QStringLiteral("x.design"), true);
        QCOMPARE(interaction.openFileName(&window, {QStringLiteral("设计文件 (*.design)")}, {}),
                 design.fileName());
        QVERIFY(engineer.done());
        QTRY_VERIFY_WITH_TIMEOUT(!interaction.preparingAhead(), 10000);
        QVERIFY(first.isNull());
        auto* renewed = window.findChild<SaveFileDialog*>();
        QVERIFY(renewed && !renewed->isVisible());
        const SaveFileDialog madeNow(&window);
        QCOMPARE(renewed->directory(), madeNow.directory());
        QCOMPARE(renewed->directory(), QDir(other.path()));
    }

    // A dialog set up ahead for one request, then asked another, is the
    // dialog made for the one asked; the filters the two share are kept.
    void askedAfterAnotherExpected_data() {
        QTest::addColumn<Interaction::SaveRequest>("expected");
        QTest::addColumn<Interaction::SaveRequest>("asked");
        const Interaction::SaveRequest list = listRequest(QStringLiteral("a.Txt"));
        Interaction::SaveRequest batch = list;
        batch.selectedFilter = 2;
        batch.defaultSuffix = QStringLiteral("bat");
        batch.initialName = QStringLiteral("b.bat");
        Interaction::SaveRequest noneChosen = list;
        noneChosen.selectedFilter = -1;
        Interaction::SaveRequest titled = list;
        titled.title = QStringLiteral("保存图纸");
        QTest::addRow("the same") << list << list;
        QTest::addRow("same filters, another chosen") << list << batch;
        QTest::addRow("same filters, none chosen: the first") << list << noneChosen;
        QTest::addRow("other filters") << designRequest() << list;
        QTest::addRow("other title") << list << titled;
        QTest::addRow("to the design") << batch << designRequest();
    }
    void askedAfterAnotherExpected() {
        QFETCH(Interaction::SaveRequest, expected);
        QFETCH(Interaction::SaveRequest, asked);
        QWidget parent;
        const auto never = [](QWidget*, const QString&) { return false; };
        SaveFileDialog ahead(&parent);
        ahead.prepareNameField();
        ahead.expect(expected);
        ahead.ask(asked, never);
        const SaveFileDialog madeNow(&parent, asked, never);
        QCOMPARE(looks(ahead), looks(madeNow));
        QCOMPARE(ahead.chosenFilter(), madeNow.chosenFilter());
    }

    // A request without filters is not asked of a dialog set up with some:
    // its list would go on filtering. The seam asks a new dialog instead.
    void noFiltersAreAskedOfANewDialog() {
        QWidget parent;
        Interaction::SaveRequest none = listRequest(QStringLiteral("a"));
        none.filters.clear();
        SaveFileDialog ahead(&parent);
        QVERIFY(ahead.canAsk(none));
        ahead.expect(designRequest());
        QVERIFY(ahead.canAsk(listRequest(QStringLiteral("a"))));
        QVERIFY(!ahead.canAsk(none));

        QtInteraction interaction;
        QWidget window;
        const QPointer<SaveFileDialog> first = madeAheadFor(interaction, window);
        QVERIFY(first);
        QStringList listFilters{QStringLiteral("not asked")};
        Engineer engineer;
        engineer.then({[](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; },
                       [&listFilters](QWidget* dialog) {
                           listFilters = dialog->findChild<QFileSystemModel*>()->nameFilters();
                           static_cast<QFileDialog*>(dialog)->reject();
                       }});
        QCOMPARE(interaction.saveFileName(&window, none), QString());
        QVERIFY(engineer.done());
        QVERIFY(first.isNull());
        QCOMPARE(listFilters,
                 SaveFileDialog(&window).findChild<QFileSystemModel*>()->nameFilters());
    }

    // The dialog made ahead is set up for the window's likely save until a
    // save is asked; then, made anew, for the save asked last.
    void madeAheadExpectsTheLikelySaveThenTheLastAsked() {
        QtInteraction interaction;
        QWidget window;
        const QPointer<SaveFileDialog> first = madeAheadFor(interaction, window);
        QVERIFY(first);
        QCOMPARE(first->nameFilters(), designRequest().filters);
        QCOMPARE(first->windowTitle(), designRequest().title);

        Engineer engineer;
        engineer.cancel();
        const Interaction::SaveRequest list = listRequest(dir.filePath(QStringLiteral("a.Txt")));
        QCOMPARE(interaction.saveFileName(&window, list), QString());
        QVERIFY(engineer.done());
        QTRY_VERIFY_WITH_TIMEOUT(!interaction.preparingAhead(), 10000);
        QVERIFY(first.isNull());
        const auto* renewed = window.findChild<SaveFileDialog*>();
        QVERIFY(renewed && !renewed->isVisible());
        QCOMPARE(renewed->nameFilters(), kFilters);
        QCOMPARE(renewed->selectedNameFilter(), kFilters.at(1));
        QCOMPARE(renewed->defaultSuffix(), QStringLiteral("Txt"));
    }

    void dialogFollowsTheRequest() {
        QWidget parent;
        Interaction::SaveRequest request =
            listRequest(QStringLiteral("圆柱蜗杆传动设计计算参数表.Txt"));
        request.selectedFilter = 2;
        request.defaultSuffix = QStringLiteral("design");
        SaveFileDialog dialog(&parent, request, [](QWidget*, const QString&) { return false; });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("圆柱蜗杆传动设计计算"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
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
        QFile file(dir.filePath(QStringLiteral("圆柱蜗杆传动设计计算参数表.Txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QStringList cut; // the columns that do not read
        int listed = 0;
        Engineer engineer;
        engineer.then(
            {[](QWidget* modal) {
                 auto* details = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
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
                     if (width < header->sectionSizeHint(column) ||
                         width <
                             static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column)) {
                         cut << details->model()->headerData(column, Qt::Horizontal).toString();
                     }
                     total += width;
                 }
                 if (total > details->viewport()->width()) {
                     cut << QStringLiteral("(wider than the list)");
                 }
                 listed = details->model()->rowCount(details->rootIndex());
                 static_cast<QDialog*>(dialog)->reject();
             }});
        QtInteraction interaction;
        QCOMPARE(interaction.saveFileName(nullptr, listRequest(file.fileName())), QString());
        QVERIFY(engineer.done());
        QVERIFY(listed >= 2);
        QCOMPARE(cut, QStringList());
    }

    // Where the filters are forms, the filter chosen gives a name without the
    // extension of any of them its own; a typed form's extension wins.
    void chosenFilterGivesTheForm_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("PDF, no extension") << 2 << "noext"
                                           << "noext.pdf";
        QTest::newRow("ODT, no extension") << 1 << "noext"
                                           << "noext.odt";
        QTest::newRow("PDF, typed ODT") << 2 << "typed.odt"
                                        << "typed.odt";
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
        request.filtersAreForms = true;
        Engineer engineer;
        engineer.then({[](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; },
                       [&](QWidget* modal) {
                           static_cast<QFileDialog*>(modal)->selectNameFilter(
                               request.filters.at(filter));
                       }});
        engineer.typeName(typed, true);
        QtInteraction interaction;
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
            file.write("xyz");
        }
        // The open dialog starts in the working folder.
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(working); });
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
            QVERIFY2(sizes.contains(QStringLiteral("3 字节")), qPrintable(sizes.join(u'|')));
        }
    }
};

QTEST_MAIN(TestSaveFileDialog)
#include "tst_SaveFileDialog.moc"
