// screenshots [directory]: walks the application through one closed-drive
// design as the engineer would (typing into the entries, choosing from the
// lists, pressing the buttons) and saves a picture of each window state into
// the directory (docs/screenshots by default). Every box is answered at once;
// the walk fails when a box refuses something or a control is not open.
#include "AnsweringInteraction.h"
#include "InterfaceLanguage.h"
#include "entries/ResultBox.h"
#include "entries/SharedLookStyle.h"
#include "pictures/SongFont.h"
#include "shell/ChineseQtTexts.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace {

[[noreturn]] void fail(const QString& what) {
    QTextStream(stderr) << "screenshots: " << what << '\n';
    std::exit(1);
}

// Lets the windows run what they queued (focus checks, activations).
void settle() {
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class Control> Control* find(QWidget* window, const char* name) {
    auto* found = window->findChild<Control*>(QString::fromUtf8(name));
    if (!found || !found->isVisible()) {
        fail(QStringLiteral("%1: no %2 shown").arg(window->objectName(), QString::fromUtf8(name)));
    }
    return found;
}

// A control the engineer can reach: it takes the focus as with a click or the
// Tab key, and keeps it once the window has checked what was left.
template <class Control> Control* control(QWidget* window, const char* name) {
    auto* found = find<Control>(window, name);
    found->setFocus();
    settle();
    if (!found->isEnabled() || !found->hasFocus()) {
        fail(QStringLiteral("%1: %2 cannot be used")
                 .arg(window->objectName(), QString::fromUtf8(name)));
    }
    return found;
}

// The entries of a window and the texts typed into them, in typing order.
using Entries = std::initializer_list<std::pair<const char*, QString>>;

void type(QWidget* window, Entries entries) {
    for (const auto& [name, text] : entries) {
        control<QLineEdit>(window, name)->setText(text);
        settle();
    }
}

void click(QWidget* window, const char* name) {
    control<QPushButton>(window, name)->click();
    settle();
}

void choose(QWidget* window, const char* name, int position) {
    auto* list = control<QComboBox>(window, name);
    list->setCurrentIndex(position);
    emit list->activated(position);
    settle();
}

void doubleClick(QWidget* window, const char* name) {
    auto* target = find<QWidget>(window, name);
    const QPointF inside(10, 10);
    QMouseEvent event(QEvent::MouseButtonDblClick, inside, target->mapToGlobal(inside),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    settle();
}

// Scrolls a picture or the parameter list to its end, as with the scroll bar.
void scrollToEnd(QScrollBar* bar) {
    bar->setValue(bar->maximum());
    settle();
}

QScrollBar* listScrollBar(QWidget* window) {
    return window->findChild<QPlainTextEdit*>()->verticalScrollBar();
}

QString resultOf(QWidget* window, const char* name) {
    return find<QLineEdit>(window, name)->text();
}

void shoot(const QDir& directory, QWidget* window, const char* file) {
    settle();
    const QString path = directory.filePath(QString::fromUtf8(file));
    if (!window->grab().save(path)) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
    QTextStream(stdout) << "-- " << file << '\n';
}

// Opens the interpolation dialog of a step, types the two table rows and the
// computed abscissa, takes its picture with the result and closes it again.
QString interpolate(Shell& shell, int step, Entries rows, const char* result, const QDir& directory,
                    const char* file) {
    click(shell.window(step), "cmdcha");
    QDialog* dialog = shell.dialog(step);
    type(dialog, rows);
    click(dialog, "cmdJS");
    shoot(directory, dialog, file);
    const QString value = resultOf(dialog, result);
    click(dialog, "cmdEnd");
    return value;
}

} // namespace

int main(int argc, char* argv[]) {
    // screenshots [--lang en] [directory]
    const bool english = langArgument(argc, argv) == u"en";
    QString directory = QStringLiteral("docs/screenshots");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == u"--lang") {
            ++i;
        } else if (!argument.startsWith(u"--lang=")) {
            directory = argument;
        }
    }
    if (!english) {
        useChineseTimeFormats();
    }
    QApplication application(argc, argv);
    QApplication::setStyle(new SharedLookStyle);
    QApplication::setFont(songFont(9));
    if (english) {
        installEnglishTexts(application);
    } else {
        installChineseQtTexts(application);
    }
    applyApplicationColours();
    const QDir out(directory);

    AnsweringInteraction interaction;
    Shell shell(interaction);
    shell.start();
    settle();

    QWidget* step = shell.window(1);
    type(step, {{"TextP1", QStringLiteral("5.5")},
                {"Textn1", QStringLiteral("1440")},
                {"Texti", QStringLiteral("20")},
                {"TextYear", QStringLiteral("10")},
                {"Texth", QStringLiteral("8")}});
    choose(step, "Combo3", 1); // closed drive
    choose(step, "Combo4", 0); // uniform load
    choose(step, "Combo1", 1); // CuSn10P1 sand cast
    choose(step, "Combo2", 1); // surface-hardened worm
    click(step, "cmdCan");
    shoot(out, step, "step1.png");
    click(step, "cmdNext");

    step = shell.window(2);
    type(step, {{"Textz1", QStringLiteral("2")}});
    click(step, "cmdT2");
    type(step, {{"TextKA", QStringLiteral("1")},
                {"TextKv", QStringLiteral("1.05")},
                {"TextKβ", QStringLiteral("1")}});
    click(step, "cmdK");
    click(step, "cmdCan");
    shoot(out, step, "step2.png");
    doubleClick(step, "Picture3");
    shoot(out, step, "step2-application.png");
    doubleClick(step, "Picture2");
    click(step, "cmdNext");

    step = shell.window(3);
    type(step, {{"TextσH", QStringLiteral("140")}, {"TextZE", QStringLiteral("160")}});
    // The candidate table, the row after the highlighted one selected so that
    // both the highlight and the selection show.
    click(step, "cmdCandidates");
    auto* candidates = step->findChild<QDialog*>(QStringLiteral("CandidateDialog"));
    auto* table = find<QTableView>(candidates, "tableCandidates");
    table->setCurrentIndex(table->currentIndex().siblingAtRow(table->currentIndex().row() + 1));
    // As wide as on a real screen: the offscreen one is narrower than the table.
    candidates->resize(table->horizontalHeader()->length() + 48, candidates->height());
    shoot(out, candidates, "dialog-candidates.png");
    click(candidates, "cmdClose");
    step->activateWindow(); // the engineer goes back to step 3
    settle();
    type(step, {{"Textm3q", QStringLiteral("5120")},
                {"Textq", QStringLiteral("10")},
                {"Textd1", QStringLiteral("80")},
                {"Textm", QStringLiteral("8")}});
    click(step, "cmdCan");
    shoot(out, step, "step3-top.png");
    scrollToEnd(find<QScrollBar>(step, "VSpic"));
    shoot(out, step, "step3-bottom.png");
    click(step, "cmdNext");

    step = shell.window(4);
    click(step, "cmdJKv");
    click(step, "cmdJCai");
    // ρ′ between the table rows vs 5 → 1°16′ and vs 8 → 1°02′.
    const QString rho = interpolate(shell, 4,
                                    {{"TextFvs", QStringLiteral("5")},
                                     {"TextFρ1D", QStringLiteral("1")},
                                     {"TextFρ1F", QStringLiteral("16")},
                                     {"TextBvs", QStringLiteral("8")},
                                     {"TextBρ1D", QStringLiteral("1")},
                                     {"TextBρ1F", QStringLiteral("2")},
                                     {"TextJvs", QString::number(shell.record().vs)}},
                                    "TextJρ1", out, "dialog-rho.png");
    type(step, {{"Textρ1", QString(rho).remove(QChar(u'°'))}});
    click(step, "cmdη");
    click(step, "cmdCan");
    scrollToEnd(listScrollBar(step));
    shoot(out, step, "step4.png");
    click(step, "cmdNext");

    step = shell.window(5);
    // YF between the table rows Zv 40 → 1.76 and Zv 45 → 1.68.
    const QString formFactor = interpolate(shell, 5,
                                           {{"TextFZv", QStringLiteral("40")},
                                            {"TextFYF", QStringLiteral("1.76")},
                                            {"TextBZv", QStringLiteral("45")},
                                            {"TextBYF", QStringLiteral("1.68")},
                                            {"TextJZv", QString::number(shell.record().Zv)}},
                                           "TextJYF", out, "dialog-yf.png");
    type(step, {{"TextYF", formFactor}});
    shoot(out, step, "step5.png");
    click(step, "cmdσFX");
    type(step, {{"Texth", QStringLiteral("15")}});
    click(step, "cmdΔt");
    click(step, "cmdCan");
    scrollToEnd(listScrollBar(step));
    shoot(out, step, "step5-thermal.png");

    if (interaction.refusals > 0) {
        fail(QStringLiteral("%1 box(es) refused the design").arg(interaction.refusals));
    }
    return 0;
}
