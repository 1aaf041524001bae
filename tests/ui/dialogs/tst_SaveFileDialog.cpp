// The real save dialog, driven through its widgets: which file it returns, when it asks before
// replacing one, and the dialog made ahead, set up for the likely save or the one asked.

#include "SaveDialogFixture.h"
#include "dialogs/SaveFileDialog.h"
#include "shell/QtInteraction.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileSystemModel>
#include <QPointer>
#include <QTest>

namespace {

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

class TestSaveFileDialog : public QObject, private SaveDialogFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareFolder(); }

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
};

QTEST_MAIN(TestSaveFileDialog)
#include "tst_SaveFileDialog.moc"
