// The application's style keeps each standard icon once read: the icons are
// the style's own, pixel for pixel, in both layout directions. A button's
// face and a drop-down list drawn for an inactive window are the style's
// own too, whether or not the active window's look was drawn before.

#include "entries/SharedLookStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
#include <memory>

namespace {

QImage picture(const QIcon& icon, int size) {
    // Converts to one format, so the comparisons below depend on pixels only.
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Picks which of the three drawings drawn makes; declared as a metatype further down for the test
// table.
enum class Look { Button, DropDownList, Heading };

// A button's face (PE_PanelButtonCommand), a drop-down list (CC_ComboBox) or
// a list heading's section (CE_HeaderSection) as `style` draws it.
QImage drawn(const QStyle& style, Look look, const QPalette& palette, QStyle::State state) {
    // Each drawing starts from the same white 80×24 image, so two drawings compare equal only when
    // the style painted the same pixels.
    QImage image(80, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (look == Look::Heading) {
        QStyleOptionHeaderV2 option;
        option.rect = image.rect();
        option.palette = palette;
        option.state = state;
        // The middle position draws a section with neighbours on both sides.
        option.position = QStyleOptionHeader::Middle;
        style.drawControl(QStyle::CE_HeaderSection, &option, &painter);
    } else if (look == Look::DropDownList) {
        QStyleOptionComboBox option;
        option.rect = image.rect();
        option.palette = palette;
        option.state = state;
        // SC_All asks the style to draw every part of the drop-down list.
        option.subControls = QStyle::SC_All;
        option.currentText = QStringLiteral("锡青铜");
        style.drawComplexControl(QStyle::CC_ComboBox, &option, &painter);
    } else {
        QStyleOptionButton option;
        option.rect = image.rect();
        option.palette = palette;
        option.state = state;
        style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    }
    return image;
}

} // namespace

// Lets Look be a column type and be fetched in the test.
Q_DECLARE_METATYPE(Look)

class TestSharedLookStyle : public QObject {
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
        for (const bool rtl : {false, true}) {
            for (const auto& [name, icon] : icons) {
                // Eighteen rows, as in the icon test: nine icons, each in both directions.
                QTest::addRow("%s%s", name, rtl ? ", right to left" : "") << int(icon) << rtl;
            }
        }
    }
    void iconsAreTheStyles() {
        QFETCH(int, icon);
        QFETCH(bool, rightToLeft);
        const auto standard = static_cast<QStyle::StandardPixmap>(icon);
        // Set application-wide and restored by the guard on any return.
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const auto restore =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        const std::unique_ptr<QStyle> own(QStyleFactory::create(QStringLiteral("fusion")));
        SharedLookStyle shared;
        const QIcon first = shared.standardIcon(standard);
        const QIcon again = shared.standardIcon(standard);
        const QIcon styles = own->standardIcon(standard);
        QVERIFY(!first.isNull());
        // An equal cacheKey shows that the icon was kept from the first request.
        QCOMPARE(again.cacheKey(), first.cacheKey());
        for (const int size : {16, 22, 32}) {
            QCOMPARE(picture(first, size), picture(styles, size));
        }
    }

    // Drawn for an inactive window, after the active window's look was drawn
    // and kept: the style's own inactive look, shared where the colours of
    // the two are the same, and not where they differ.
    void inactiveLooksAreTheStyles_data() {
        QTest::addColumn<Look>("look");
        QTest::addColumn<bool>("coloursDiffer");
        QTest::addColumn<int>("state");
        // Raised plus Enabled is the plain state; the other states add or drop one flag from it,
        // and none includes State_Active, so each draws for an inactive window.
        const QStyle::State enabled = QStyle::State_Enabled | QStyle::State_Raised;
        const std::pair<const char*, QStyle::State> states[] = {
            {"enabled", enabled},
            {"disabled", QStyle::State_Raised},
            {"pressed", enabled | QStyle::State_Sunken},
            {"focused", enabled | QStyle::State_HasFocus}};
        const std::pair<const char*, Look> looks[] = {{"button", Look::Button},
                                                      {"drop-down list", Look::DropDownList},
                                                      {"heading", Look::Heading}};
        // 3 looks × 2 colour cases × 4 states give 24 rows.
        for (const auto& [lookName, look] : looks) {
            for (const bool differ : {false, true}) {
                for (const auto& [name, state] : states) {
                    QTest::addRow("%s, %s, %s", lookName,
                                  differ ? "inactive colours of their own" : "colours alike", name)
                        << look << differ << int(state);
                }
            }
        }
    }
    void inactiveLooksAreTheStyles() {
        QFETCH(Look, look);
        QFETCH(bool, coloursDiffer);
        QFETCH(int, state);
        const std::unique_ptr<QStyle> own(QStyleFactory::create(QStringLiteral("fusion")));
        QPalette palette = own->standardPalette();
        if (coloursDiffer) {
            // Only the Inactive group of these three roles is changed, to a red, so active and
            // inactive drawings must differ in the coloursDiffer rows.
            for (const auto role : {QPalette::Button, QPalette::Window, QPalette::ButtonText}) {
                palette.setColor(QPalette::Inactive, role, QColor(200, 40, 40));
            }
        }
        QPalette active = palette;
        // setCurrentColorGroup picks the group that lookups without a group return, so one copy
        // draws as active and the other as inactive.
        active.setCurrentColorGroup(QPalette::Active);
        QPalette inactive = palette;
        inactive.setCurrentColorGroup(QPalette::Inactive);
        // Without State_Active in the flags, the style draws for an inactive window; the active
        // drawings add it.
        const auto flags = QStyle::State(state);

        // The pixmap cache is emptied before the plain fusion drawings, so nothing kept by earlier
        // rows or styles is reused in them.
        QPixmapCache::clear();
        const QImage styles = drawn(*own, look, inactive, flags);
        const QImage stylesActive = drawn(*own, look, active, flags | QStyle::State_Active);
        // Emptied again so the shared style starts with nothing kept; it then draws the active
        // look first and the inactive one after, the order the test is about.
        QPixmapCache::clear();
        SharedLookStyle shared(QStringLiteral("fusion"));
        // Both drawings must equal the plain fusion ones pixel for pixel; a reused active drawing
        // would fail the inactive comparison in the coloursDiffer rows.
        QCOMPARE(drawn(shared, look, active, flags | QStyle::State_Active), stylesActive);
        QCOMPARE(drawn(shared, look, inactive, flags), styles);
        // Confirms that the two cases are real: with alike colours the fusion drawings are
        // identical, and with the red inactive colours they are not.
        QCOMPARE(styles == stylesActive, !coloursDiffer);
    }

    // Each direction keeps its own arrows; an icon asked with an option is
    // the style's, made for that option.
    void directionsKeepTheirOwn() {
        // The same checks as for SharedIconStyle: one kept icon per direction, and an option's
        // direction picks the drawing.
        SharedLookStyle shared;
        const QIcon leftToRight = shared.standardIcon(QStyle::SP_ArrowBack);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QIcon rightToLeft = shared.standardIcon(QStyle::SP_ArrowBack);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(rightToLeft.cacheKey() != leftToRight.cacheKey());
        QCOMPARE(shared.standardIcon(QStyle::SP_ArrowBack).cacheKey(), leftToRight.cacheKey());

        QStyleOption option;
        option.direction = Qt::RightToLeft;
        QCOMPARE(picture(shared.standardIcon(QStyle::SP_ArrowBack, &option), 16),
                 picture(rightToLeft, 16));
    }
};

QTEST_MAIN(TestSharedLookStyle)
#include "tst_SharedLookStyle.moc"
