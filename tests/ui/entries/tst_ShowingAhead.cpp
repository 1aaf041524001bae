// A list box settled in its hidden window shows as a box shown at once does:
// the same scroll bars, ranges, view and picture, and its showing sends it
// nothing to lay out again. The window and every part of the box stay
// hidden until the window is shown. A window polished ahead has its image,
// at its size and already in memory, before its first paint.

#include "entries/ShowingAhead.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// A window of a step window's kind with its list box, placed as in the forms.
struct ListWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPlainTextEdit* list = new QPlainTextEdit(window.get());

    explicit ListWindow(const QString& text) {
        window->resize(800, 500);
        list->setGeometry(529, 20, 240, 442);
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
        list->setReadOnly(true);
        list->setPlainText(text);
    }
    bool shown() {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
};

// Counts what a box is sent while it is shown: resizes of its view, and
// layout requests of the box.
struct LayoutCounter : QObject {
    int viewResizes = 0;
    int layoutRequests = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched->objectName() == "qt_scrollarea_viewport") {
            ++viewResizes;
        } else if (event->type() == QEvent::LayoutRequest) {
            ++layoutRequests;
        }
        return false;
    }
};

QString lines(int count, int width) {
    QStringList all;
    for (int line = 1; line <= count; ++line) {
        all << QStringLiteral("蜗轮分度圆直径d2=%1mm")
                   .arg(line)
                   .leftJustified(width, QLatin1Char('-'));
    }
    return all.join(QLatin1Char('\n'));
}

} // namespace

class TestShowingAhead : public QObject {
    Q_OBJECT

private slots:
    void settledListShowsAsOneShownAtOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << QString();
        QTest::addRow("a few short lines") << lines(4, 10);
        QTest::addRow("lines that fit, wider than the box") << lines(23, 40);
        QTest::addRow("more lines than the box holds") << lines(80, 10);
        QTest::addRow("more and wider lines") << lines(80, 40);
    }
    void settledListShowsAsOneShownAtOnce() {
        QFETCH(QString, text);
        ListWindow plain(text);
        ListWindow settled(text);
        polishAhead(settled.window.get());
        settleListAhead(settled.list);
        // What it posted is handled while the engineer types.
        QCoreApplication::processEvents();

        // Still hidden, every part of it.
        QVERIFY(!settled.window->isVisible());
        QVERIFY(!settled.list->isVisible());
        for (const QWidget* part : settled.list->findChildren<QWidget*>()) {
            QVERIFY2(!part->isVisible(), qPrintable(part->objectName()));
        }

        LayoutCounter counter;
        settled.list->installEventFilter(&counter);
        settled.list->viewport()->installEventFilter(&counter);
        QVERIFY(plain.shown());
        QVERIFY(settled.shown());
        QCoreApplication::processEvents();
        QCOMPARE(counter.viewResizes, 0);
        QCOMPARE(counter.layoutRequests, 0);

        for (const auto& [one, other] :
             {std::pair{plain.list->horizontalScrollBar(), settled.list->horizontalScrollBar()},
              std::pair{plain.list->verticalScrollBar(), settled.list->verticalScrollBar()}}) {
            QCOMPARE(other->isVisible(), one->isVisible());
            QCOMPARE(other->maximum(), one->maximum());
            QCOMPARE(other->pageStep(), one->pageStep());
        }
        QCOMPARE(settled.list->viewport()->geometry(), plain.list->viewport()->geometry());
        QCOMPARE(settled.list->grab().toImage(), plain.list->grab().toImage());
    }

    // A box the engineer can see is left as it is.
    void shownListIsLeftAlone() {
        ListWindow shown(lines(23, 40));
        QVERIFY(shown.shown());
        QCoreApplication::processEvents();
        const QImage before = shown.list->grab().toImage();
        LayoutCounter counter;
        shown.list->viewport()->installEventFilter(&counter);
        settleListAhead(shown.list);
        QCOMPARE(counter.viewResizes, 0);
        QVERIFY(shown.list->isVisible());
        QCOMPARE(shown.list->grab().toImage(), before);
    }

    // The image a hidden window is polished with is in memory before any
    // paint: its first paint faults on no page. The window is larger than
    // any block the allocator keeps, so the image is new memory, not memory
    // written before.
    void polishedWindowHasItsImageInMemory() {
#ifndef MADV_POPULATE_WRITE
        QSKIP("this system cannot map pages ahead");
#endif
        QWidget window;
        window.resize(4000, 3000);
        polishAhead(&window);
        QVERIFY(!window.isVisible());
        QBackingStore* store = window.backingStore();
        QVERIFY(store);
        QCOMPARE(store->size(), window.size());
        QVERIFY(store->paintDevice() && store->paintDevice()->devType() == QInternal::Image);
        const auto* image = static_cast<const QImage*>(store->paintDevice());
        QVERIFY(image->sizeInBytes() > 32 * 1024 * 1024);
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        // Whole pages inside the image: the ends may share a page with other data.
        const auto begin =
            (reinterpret_cast<std::uintptr_t>(image->constBits()) + page - 1) & ~(page - 1);
        const auto end = (reinterpret_cast<std::uintptr_t>(image->constBits()) +
                          static_cast<std::uintptr_t>(image->sizeInBytes())) &
                         ~(page - 1);
        std::vector<unsigned char> resident((end - begin) / page);
        QCOMPARE(mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()), 0);
        const auto absent = std::count_if(resident.begin(), resident.end(),
                                          [](unsigned char in) { return !(in & 1); });
        QCOMPARE(absent, 0);
    }
};

QTEST_MAIN(TestShowingAhead)
#include "tst_ShowingAhead.moc"
