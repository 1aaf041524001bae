#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The application's style: the style chosen, with what it reads and draws
// shared by every window.
// - Each standard icon is read once. The style reads an icon's pictures (a
//   PNG of each size, decoded whole) anew every time it is asked for one:
//   every file dialog asks for six, every message box for one. Here each
//   icon is kept, per layout direction, the first time it is asked without
//   a style option.
// - A button's face, a drop-down list and a list heading's section are
//   drawn once for active and inactive windows alike where the two look
//   alike (the same colours).
//   The style keeps what it drew under the control's state, and the state
//   tells an active window from an inactive one, though the style draws
//   both the same: a window painted while hidden (never active) would
//   otherwise have every button drawn again when it shows, active.
// Everything else is the style's own.
class SharedLookStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The style named `key` ("fusion"); the platform's own where empty.
    explicit SharedLookStyle(const QString& key = {}) : QProxyStyle(key) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> icons_;
};
