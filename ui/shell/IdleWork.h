#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

// Work done while the engineer reads or types: small pieces, one for each
// turn of the event loop, so that a key or a click waits at most for the one
// piece under way. A window just shown paints before any piece runs.
class IdleWork : public QObject {
    Q_OBJECT

public:
    explicit IdleWork(QObject* parent = nullptr);

    // Adds a piece at the end of the queue.
    void add(std::function<void()> piece);
    // No piece runs until `window` has painted next (from its first showing on).
    void waitForPaintOf(QWidget* window);
    // The pieces start after a pause, as they do after a paint.
    void settleFirst() { resume(); }
    // The pieces not run yet are dropped.
    void clear() { pieces_.clear(); }

    // True while pieces wait to run.
    bool pending() const { return !pieces_.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runOne();
    void schedule();
    void resume();

    std::deque<std::function<void()>> pieces_;
    QTimer timer_;
    QPointer<QWidget> awaited_;
    QMetaObject::Connection awaitedGoes_;
    bool waiting_ = true; // until the first window paints
};
