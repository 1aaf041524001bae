// What an item view repaints when its window is activated or deactivated:
// nothing where the active and inactive colours are the same, the selected
// cells where only the selection's colours differ, else the whole view.

#include "dialogs/ActivationRepaintFilter.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The regions a widget paints, from when it is watched on.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    QRegion painted;
    int activations = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        } else if (event->type() == QEvent::WindowActivate ||
                   event->type() == QEvent::WindowDeactivate) {
            ++activations;
        }
        return false;
    }
};

// The change of colours between an active and an inactive window.
enum class Differs { Nothing, Selection, Base };

} // namespace

Q_DECLARE_METATYPE(Differs)

class TestActivationRepaintFilter : public QObject {
    Q_OBJECT

private slots:
    void repaintOnActivation_data() {
        QTest::addColumn<Differs>("differs");
        QTest::addColumn<bool>("selectionOnly");
        QTest::addColumn<bool>("whole");
        QTest::addRow("same colours: nothing") << Differs::Nothing << false << false;
        QTest::addRow("selection colours: the selected row") << Differs::Selection << true << false;
        QTest::addRow("background: the whole view") << Differs::Base << false << true;
    }
    void repaintOnActivation() {
        QFETCH(Differs, differs);
        QFETCH(bool, selectionOnly);
        QFETCH(bool, whole);

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* view = new QTableView(&window);
        layout->addWidget(view);
        QStandardItemModel model(6, 3);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 3; ++column) {
                model.setItem(row, column, new QStandardItem(QString::number(row * 3 + column)));
            }
        }
        view->setModel(&model);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->horizontalHeader()->setHighlightSections(false);
        QPalette colours = view->palette();
        if (differs == Differs::Selection) {
            colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xD4, 0xD4, 0xD4));
        } else if (differs == Differs::Base) {
            colours.setColor(QPalette::Inactive, QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
        }
        view->setPalette(colours);
        // An editor open in a selected cell: a child of the viewport.
        auto* editor = new QLineEdit(view->viewport());
        editor->setGeometry(view->visualRect(model.index(2, 1)));
        ActivationRepaintFilter::installOnViews(window);
        window.resize(300, 260);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view->selectRow(2);
        QTest::qWait(20);

        auto* viewport = new PaintRecorder(view->viewport());
        auto* header = new PaintRecorder(view->horizontalHeader()->viewport());
        auto* heard = new PaintRecorder(editor);
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&window, &deactivate);
        QTest::qWait(20);

        QRegion selected;
        for (int column = 0; column < 3; ++column) {
            selected += view->visualRect(model.index(2, column));
        }
        if (whole) {
            QVERIFY(viewport->painted.contains(view->viewport()->rect()));
        } else if (selectionOnly) {
            QCOMPARE(viewport->painted, selected.intersected(view->viewport()->rect()));
        } else {
            QVERIFY(viewport->painted.isEmpty());
        }
        // A header that does not mark the selection is left alone unless the
        // background changes.
        QCOMPARE(header->painted.isEmpty(), !whole);
        QCOMPARE(heard->activations, 1);
    }
};

QTEST_MAIN(TestActivationRepaintFilter)
#include "tst_ActivationRepaintFilter.moc"
