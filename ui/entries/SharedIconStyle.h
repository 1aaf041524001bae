#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The application's style, with each of its standard icons read once. The
// style reads an icon's pictures (a PNG of each size, decoded whole) anew
// every time it is asked for one: every file dialog asks for six, every
// message box for one. Here each icon is kept, per layout direction, the
// first time it is asked without a style option; everything else is the
// style's own.
class SharedIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The style named `key` ("fusion"); the platform's own where empty.
    explicit SharedIconStyle(const QString& key = {}) : QProxyStyle(key) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> icons_;
};
