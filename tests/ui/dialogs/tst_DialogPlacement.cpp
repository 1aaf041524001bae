// The interpolation dialogs open beside their step window, on the screen,
// and never over the table, the entry or "插入法" they serve.

#include "RecordingNavigator.h"
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "dialogs/DialogPlacement.h"
#include "dialogs/FormCha.h"
#include "dialogs/FormCha2.h"
#include "steps/FormSigmaF.h"
#include "steps/Formv.h"

#include <QScreen>
#include <QTest>
#include <memory>

namespace {
// Gives a widget's rectangle in global screen coordinates, its top-left mapped from (0,0), so it
// can be compared with a dialog's frameGeometry.
QRect onScreen(const QWidget* control) {
    return {control->mapToGlobal(QPoint(0, 0)), control->size()};
}
} // namespace

class TestDialogPlacement : public QObject {
    Q_OBJECT

private slots:
    // Each row gives dialogPlace the step window, the dialog size, the spare rectangle and the
    // available screen, and the expected top-left corner.
    void place_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QRect>("spare");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("place");
        const QSize dialog(234, 268);
        const QRect wide(0, 0, 1920, 1080);
        // The window's right edge is 563+794=1357 and 1357+234 fits within 1920, so the dialog
        // goes right, level with the top at 266.
        QTest::newRow("right of a centred window")
            << QRect(563, 266, 794, 548) << dialog << QRect(1089, 288, 240, 443) << wide
            << QPoint(1357, 266);
        // The right edge is 1126+794=1920, leaving no room, so the dialog goes left at
        // 1126−234=892.
        QTest::newRow("left of a window at the right edge")
            << QRect(1126, 100, 794, 548) << dialog << QRect(1652, 122, 240, 443) << wide
            << QPoint(892, 100);
        // Placed at y 900 it would end at 900+268=1168, beyond 1080, so it is raised to
        // 1080−268=812; x is 100+794=894.
        QTest::newRow("level with the top, kept above the bottom")
            << QRect(100, 900, 794, 548) << dialog << QRect(626, 922, 240, 443) << wide
            << QPoint(894, 812);
        // The screen starts at x 1920, so the right edge 1930+794=2724 is kept as is; 2724+234
        // stays inside 3200.
        QTest::newRow("screen with its own origin")
            << QRect(1920 + 10, 0, 794, 548) << dialog << QRect(1920 + 536, 22, 240, 443)
            << QRect(1920, 0, 1280, 1024) << QPoint(1920 + 804, 0);
        // On 800×600 the right side leaves 800−797=3 and the left side 3, both less than 234, so
        // the dialog covers the spare rectangle at its top-left (529,48).
        QTest::newRow("no room beside: over the list box")
            << QRect(3, 26, 794, 548) << dialog << QRect(529, 48, 240, 443) << QRect(0, 0, 800, 600)
            << QPoint(529, 48);
        // The right edge is −300+794=494, and the top −50 is clamped to the screen's 0.
        QTest::newRow("window off the screen: the dialog on it")
            << QRect(-300, -50, 794, 548) << dialog << QRect(226, -28, 240, 443)
            << QRect(0, 0, 800, 600) << QPoint(494, 0);
    }
    void place() {
        QFETCH(QRect, window);
        QFETCH(QSize, dialog);
        QFETCH(QRect, spare);
        QFETCH(QRect, screen);
        QFETCH(QPoint, place);
        QCOMPARE(dialogPlace(window, dialog, spare, screen), place);
        // Whatever the case, the placed dialog must lie wholly on the screen.
        QVERIFY(screen.contains(QRect(place, dialog)));
    }

    // The real windows on this screen: what the dialog must leave in sight.
    void dialogsLeaveTheirTableInSight_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("inSight");
        QTest::newRow("friction angle")
            << 4 << QStringList{"picρ1", "Textρ1", "cmdcha", "cmdCan", "cmdNext"};
        QTest::newRow("tooth form factor")
            << 5 << QStringList{"Picture1", "TextYF", "cmdcha", "TextσF", "cmdCan"};
    }
    void dialogsLeaveTheirTableInSight() {
        QFETCH(int, step);
        QFETCH(QStringList, inSight);
        DesignRecord record;
        ScriptedInteraction interaction;
        RecordingNavigator navigator;
        LookedUpEntries lookedUp;
        Session session{record, interaction, navigator, lookedUp};
        std::unique_ptr<QWidget> window;
        if (step == 4) {
            window = std::make_unique<Formv>(session);
        } else {
            window = std::make_unique<FormSigmaF>(session);
        }
        const QRect screen = window->screen()->availableGeometry();
        // Centring the real window leaves room on both sides for the dialog.
        window->move(screen.center() - window->rect().center());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The first branch is cast to QDialog* so that both branches of the conditional share a
        // type; the FormCha2* then converts to it.
        QDialog* dialog = step == 4 ? static_cast<QDialog*>(new FormCha(session, window.get()))
                                    : new FormCha2(session, window.get());
        // The step's Textbiao4 or Textbiao5 widget is passed in the place that spare takes in
        // dialogPlace.
        placeBeside(dialog, window.get(),
                    namedChild<QWidget>(window.get(), QStringLiteral("Textbiao%1").arg(step)));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect placed = dialog->frameGeometry();
        QVERIFY(screen.contains(placed));
        // Each named control of the step window must stay uncovered by the dialog's frame.
        for (const QString& name : inSight) {
            const QRect control = onScreen(namedChild<QWidget>(window.get(), name));
            QVERIFY2(!placed.intersects(control), qPrintable(name));
        }
    }
};

QTEST_MAIN(TestDialogPlacement)
#include "tst_DialogPlacement.moc"
