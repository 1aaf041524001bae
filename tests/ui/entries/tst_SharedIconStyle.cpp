// The application's style keeps each standard icon once read: the icons are
// the style's own, pixel for pixel, in both layout directions.

#include "entries/SharedIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
#include <memory>

namespace {

QImage picture(const QIcon& icon, int size) {
    // Each picture is converted to one format, so the comparisons below depend on pixels and not
    // on the format each pixmap came back in.
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestSharedIconStyle : public QObject {
    Q_OBJECT

private slots:
    void iconsAreTheStyles_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("rightToLeft");
        const std::pair<const char*, QStyle::StandardPixmap> icons[] = {
            {"back", QStyle::SP_ArrowBack},
            {"forward", QStyle::SP_ArrowForward},
            {"to parent", QStyle::SP_FileDialogToParent},
            {"new folder", QStyle::SP_FileDialogNewFolder},
            {"list view", QStyle::SP_FileDialogListView},
            {"detail view", QStyle::SP_FileDialogDetailedView},
            {"warning", QStyle::SP_MessageBoxWarning},
            {"question", QStyle::SP_MessageBoxQuestion},
            {"critical", QStyle::SP_MessageBoxCritical}};
        // Nine icons in each direction make 18 rows; the right-to-left rows carry a suffix in
        // their names.
        for (const bool rtl : {false, true}) {
            for (const auto& [name, icon] : icons) {
                QTest::addRow("%s%s", name, rtl ? ", right to left" : "") << int(icon) << rtl;
            }
        }
    }
    void iconsAreTheStyles() {
        QFETCH(int, icon);
        QFETCH(bool, rightToLeft);
        const auto standard = static_cast<QStyle::StandardPixmap>(icon);
        // The direction is application-wide. The scope guard sets it back to left to right when
        // the test returns, even after a failed check, so later rows start from left to right.
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const auto restore =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        // A separate fusion style, owned here, supplies the expected icons.
        const std::unique_ptr<QStyle> own(QStyleFactory::create(QStringLiteral("fusion")));
        SharedIconStyle shared;
        const QIcon first = shared.standardIcon(standard);
        const QIcon again = shared.standardIcon(standard);
        const QIcon styles = own->standardIcon(standard);
        QVERIFY(!first.isNull());
        // The second request must return the same kept icon, seen as an equal cacheKey, and not a
        // newly made one.
        QCOMPARE(again.cacheKey(), first.cacheKey());
        // Three sizes are compared, so every size the icon gives must match the style's own.
        for (const int size : {16, 22, 32}) {
            QCOMPARE(picture(first, size), picture(styles, size));
        }
    }

    // Each direction keeps its own arrows; an icon asked with an option is
    // the style's, made for that option.
    void directionsKeepTheirOwn() {
        SharedIconStyle shared;
        const QIcon leftToRight = shared.standardIcon(QStyle::SP_ArrowBack);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QIcon rightToLeft = shared.standardIcon(QStyle::SP_ArrowBack);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // The different keys show that a separate icon is kept per direction; asking again in left
        // to right returns the first one.
        QVERIFY(rightToLeft.cacheKey() != leftToRight.cacheKey());
        QCOMPARE(shared.standardIcon(QStyle::SP_ArrowBack).cacheKey(), leftToRight.cacheKey());

        QStyleOption option;
        option.direction = Qt::RightToLeft;
        // With an option, the option's right-to-left direction decides while the application is
        // left to right again; the picture must match the right-to-left icon.
        QCOMPARE(picture(shared.standardIcon(QStyle::SP_ArrowBack, &option), 16),
                 picture(rightToLeft, 16));
    }
};

QTEST_MAIN(TestSharedIconStyle)
#include "tst_SharedIconStyle.moc"
