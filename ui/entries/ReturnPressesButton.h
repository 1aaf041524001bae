#pragma once

#include <QObject>

class QWidget;

// Return and Enter press the button that has the focus, as Space does. From
// any other control they press nothing: a window has no default button.
class ReturnPressesButton : public QObject {
    Q_OBJECT

public:
    // Watches the keys that reach `window` unhandled by the focused control.
    explicit ReturnPressesButton(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
