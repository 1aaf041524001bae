// A long random walk through the windows: random keys into the open entries,
// random list picks, random button clicks and random answers to every box.
// After every action nothing may have crashed, exactly one step window may be
// shown, every entry holds a plain decimal text and every number of the design
// record is finite. The seed is fixed, so a failure can be replayed: it names
// the seed and the action.

#include "WindowProbe.h"
#include "design/Design.h"
#include "design/DesignRun.h"
#include "dialogs/CandidateDialog.h"
#include "record/RecordFields.h"
#include "shell/Shell.h"
#include "steps/Formm3q.h"
#include "steps/StepWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <unistd.h>

// 12000 actions take a few seconds, under the sanitizers well under half a
// minute; a build may ask for a longer walk with this definition, a run with
// WORMDRIVE_WALK_ACTIONS, and another seed with WORMDRIVE_WALK_SEED.
#ifndef RANDOM_WALK_ACTIONS
#define RANDOM_WALK_ACTIONS 12000
#endif

namespace {

// A number from the environment, or the default when it is unset or no number.
quint32 fromEnvironment(const char* name, quint32 byDefault) {
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : byDefault;
}

// A seed whose walk reaches step 5 and saves and prints the list there.
const quint32 kSeed = fromEnvironment("WORMDRIVE_WALK_SEED", 7);
const int kActions =
    static_cast<int>(fromEnvironment("WORMDRIVE_WALK_ACTIONS", RANDOM_WALK_ACTIONS));
// After this many actions in one run "结束" is always among the buttons.
constexpr int kLongRun = 400;

// What a crash report names: the seed and the action under way.
char crashNote[160] = "";
struct sigaction previousSegv {};
struct sigaction previousAbort {};

void reportCrash(int signal) {
    ssize_t ignored = write(STDERR_FILENO, crashNote, std::strlen(crashNote));
    (void)ignored;
    // Hand the signal on to the handler that was there before (the test
    // framework's or the sanitizer's): the faulting instruction runs again.
    sigaction(SIGSEGV, &previousSegv, nullptr);
    sigaction(SIGABRT, &previousAbort, nullptr);
    if (signal == SIGABRT) {
        raise(SIGABRT);
    }
}

void watchForCrashes() {
    struct sigaction action {};
    action.sa_handler = reportCrash;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &previousSegv);
    sigaction(SIGABRT, &action, &previousAbort);
}

// Answers every box, save and print dialog at random; nothing is a failure.
class RandomInteraction : public Interaction {
public:
    RandomInteraction(QRandomGenerator& random, const QString& folder)
        : random_(random), folder_(folder) {}

    int messages = 0;
    int saves = 0;
    int prints = 0;

    Answer message(QWidget*, const Message& message) override {
        ++messages;
        if (message.style != MessageStyle::Question) {
            return Answer::Ok;
        }
        if (message.text == "当前设计尚未保存，是否放弃并打开新的设计？") {
            return designs_.bounded(2) ? Answer::Yes : Answer::No;
        }
        return random_.bounded(4) != 0 ? Answer::Yes : Answer::No;
    }
    SaveChoice saveFile(QWidget*, const SaveRequest& request) override {
        if (request.defaultSuffix == QLatin1String("design")) {
            lastDesign = designs_.bounded(3) ? folder_ + QStringLiteral("/walk.design") : QString();
            return {lastDesign, request.selectedFilter};
        }
        lastSaved.clear();
        if (random_.bounded(3) == 0) {
            return {};
        }
        ++saves;
        lastSaved = folder_ + QStringLiteral("/walk%1.Txt").arg(random_.bounded(2));
        return {lastSaved, request.selectedFilter};
    }
    QString lastSaved;  // the file the last save dialog chose; empty after a cancel
    QString lastDesign; // the design file the last save chose; empty after a cancel
    // Opens the design saved last, or cancels.
    QString openFileName(QWidget*, const QStringList&, const QString&) override {
        return designs_.bounded(2) ? lastDesign : QString();
    }
    bool print(QWidget*, QPrinter& printer, int& copies) override {
        if (random_.bounded(4) != 0) {
            return false;
        }
        ++prints;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder_ + QStringLiteral("/walk.pdf"));
        copies = 1 + static_cast<int>(random_.bounded(2));
        return true;
    }

private:
    QRandomGenerator& random_;
    QRandomGenerator designs_{kSeed}; // the design files' own: the walk stays as it was
    QString folder_;
};

// Whole values an engineer might type into each entry: they let the walk get
// past the checks into the later windows.
const QHash<QString, QStringList>& likelyValues() {
    static const QHash<QString, QStringList> values{
        {QStringLiteral("TextP1"), {QStringLiteral("5.5"), QStringLiteral("4")}},
        {QStringLiteral("Texti"), {QStringLiteral("20"), QStringLiteral("25")}},
        {QStringLiteral("Textn1"), {QStringLiteral("1440"), QStringLiteral("960")}},
        {QStringLiteral("TextYear"), {QStringLiteral("10"), QStringLiteral("5")}},
        {QStringLiteral("Texth"),
         {QStringLiteral("8"), QStringLiteral("15"), QStringLiteral("24")}},
        {QStringLiteral("Textz1"), {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4")}},
        {QStringLiteral("Textη1d"), {QStringLiteral("0.89"), QStringLiteral("0.8")}},
        {QStringLiteral("Textη2d"), {QStringLiteral("0.99")}},
        {QStringLiteral("Textη3d"), {QStringLiteral("0.96")}},
        {QStringLiteral("TextKA"), {QStringLiteral("1"), QStringLiteral("1.25")}},
        {QStringLiteral("TextKv"),
         {QStringLiteral("1.05"), QStringLiteral("1"), QStringLiteral("1.15")}},
        {QStringLiteral("TextKβ"), {QStringLiteral("1"), QStringLiteral("1.1")}},
        {QStringLiteral("TextσH"),
         {QStringLiteral("140"), QStringLiteral("130"), QStringLiteral("150")}},
        {QStringLiteral("TextZE"), {QStringLiteral("160"), QStringLiteral("155")}},
        {QStringLiteral("Textm3q"), {QStringLiteral("5120"), QStringLiteral("6400")}},
        {QStringLiteral("Textq"), {QStringLiteral("10"), QStringLiteral("12.5")}},
        {QStringLiteral("Textd1"), {QStringLiteral("80"), QStringLiteral("100")}},
        {QStringLiteral("Textm"), {QStringLiteral("8"), QStringLiteral("6.3")}},
        {QStringLiteral("Textρ1"), {QStringLiteral("1.176"), QStringLiteral("1.5")}},
        {QStringLiteral("TextYF"), {QStringLiteral("1.721"), QStringLiteral("2")}},
    };
    return values;
}
const QStringList kAnyValues{QStringLiteral("1"),    QStringLiteral("2"),   QStringLiteral("5"),
                             QStringLiteral("8"),    QStringLiteral("0.5"), QStringLiteral("42.42"),
                             QStringLiteral("1.76"), QStringLiteral("16"),  QStringLiteral("6.17")};

// The entries the engineer types numbers into, in every window.
const QStringList kTypedEntries{
    QStringLiteral("TextP1"),   QStringLiteral("Texti"),    QStringLiteral("Textn1"),
    QStringLiteral("TextYear"), QStringLiteral("Texth"),    QStringLiteral("Textz1"),
    QStringLiteral("Textη1d"),  QStringLiteral("Textη2d"),  QStringLiteral("Textη3d"),
    QStringLiteral("TextKA"),   QStringLiteral("TextKv"),   QStringLiteral("TextKβ"),
    QStringLiteral("TextσH"),   QStringLiteral("TextZE"),   QStringLiteral("Textm3q"),
    QStringLiteral("Textq"),    QStringLiteral("Textd1"),   QStringLiteral("Textm"),
    QStringLiteral("Textρ1"),   QStringLiteral("TextYF"),   QStringLiteral("TextFvs"),
    QStringLiteral("TextBvs"),  QStringLiteral("TextFρ1D"), QStringLiteral("TextFρ1F"),
    QStringLiteral("TextBρ1D"), QStringLiteral("TextBρ1F"), QStringLiteral("TextJvs"),
    QStringLiteral("TextFZv"),  QStringLiteral("TextBZv"),  QStringLiteral("TextFYF"),
    QStringLiteral("TextBYF"),  QStringLiteral("TextJZv")};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    char text; // 0: no character
};

Key randomKey(QRandomGenerator& random) {
    switch (random.bounded(12)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return {static_cast<Qt::Key>(Qt::Key_0 + random.bounded(10)), Qt::NoModifier, 0};
    case 4:
        return {Qt::Key_Period, Qt::NoModifier, 0};
    case 5:
        return {static_cast<Qt::Key>(Qt::Key_A + random.bounded(26)), Qt::NoModifier, 0};
    case 6:
        return {Qt::Key_Backspace, Qt::NoModifier, 0};
    case 7:
        return {Qt::Key_Delete, Qt::NoModifier, 0};
    case 8: {
        const Qt::Key control[] = {Qt::Key_V, Qt::Key_X, Qt::Key_C, Qt::Key_A, Qt::Key_Z};
        return {control[random.bounded(5)], Qt::ControlModifier, 0};
    }
    case 9: {
        const Qt::Key other[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Minus, Qt::Key_Home,
                                 Qt::Key_End,    Qt::Key_Left,  Qt::Key_Escape};
        return {other[random.bounded(7)], Qt::NoModifier, 0};
    }
    case 10:
        return {Qt::Key_Backspace, Qt::ControlModifier, 0};
    default:
        return {Qt::Key_Tab, Qt::NoModifier, 0};
    }
}

} // namespace

class TestRandomWalk : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QRandomGenerator random{kSeed};
    std::unique_ptr<RandomInteraction> interaction;
    std::unique_ptr<Shell> shell;
    bool ended = false;
    int action = 0;
    std::deque<QString> recent;
    int deepest = 0;
    QHash<QString, int> lookUpPresses; // each "查表" button by name
    int actionsInRun = 0;
    QString savedSheet;                   // set by an action that saved the calculation sheet
    QString savedFile;                    // set by an action that saved the list
    QString savedDrawing;                 // set by an action that saved the part drawings
    QString savedDesign;                  // set by an action that saved the design
    QRandomGenerator designRandom{kSeed}; // the design buttons' own
    int designActions = 0;
    int actionsIn[6] = {};
    int runs = 0;
    int candidatesChosen = 0; // rows of the candidate table typed into step 3

    void startShell() {
        shell.reset();
        settle();
        ended = false;
        actionsInRun = 0;
        ++runs;
        shell = std::make_unique<Shell>(*interaction);
        shell->setQuit([this] { ended = true; });
        shell->start();
    }

    // The windows the engineer can act in now: the shown step window and an open dialog.
    QList<QWidget*> shownWindows() const {
        QList<QWidget*> shown;
        for (int k = 1; k <= 5; ++k) {
            if (shell->window(k) && shell->window(k)->isVisible()) {
                shown << shell->window(k);
            }
        }
        for (int k : {4, 5}) {
            if (shell->dialog(k) && shell->dialog(k)->isVisible()) {
                shown << shell->dialog(k);
            }
        }
        // The candidate table of step 3 while it is open: "选用", "关闭", keys.
        if (const auto* step3 = qobject_cast<const Formm3q*>(shell->window(3))) {
            if (QWidget* candidates = step3->candidateDialog()) {
                shown << candidates;
            }
        }
        return shown;
    }
    template <class T> static QList<T*> usable(QWidget* window) {
        QList<T*> found;
        for (T* each : window->findChildren<T*>()) {
            if (each->isEnabled() && each->isVisibleTo(window) &&
                !each->objectName().startsWith(QLatin1String("qt_"))) {
                found << each;
            }
        }
        return found;
    }
    template <class T> T* pick(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list.at(random.bounded(static_cast<int>(list.size())));
    }
    static QString where(const QWidget* control) {
        return control->window()->objectName() + QLatin1Char('.') + control->objectName();
    }

    QString typeSomething(QWidget* window) {
        QLineEdit* entry = pick(usable<QLineEdit>(window));
        if (!entry) {
            return {};
        }
        QTest::mouseClick(entry, Qt::LeftButton);
        settle();
        if (random.bounded(4) != 0) {
            const QStringList values = likelyValues().value(entry->objectName(), kAnyValues);
            const QString value = values.at(random.bounded(static_cast<int>(values.size())));
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(entry, value);
            return QStringLiteral("type \"%1\" into %2").arg(value, where(entry));
        }
        QStringList keys;
        const int count = 1 + static_cast<int>(random.bounded(4));
        for (int n = 0; n < count; ++n) {
            const Key key = randomKey(random);
            QTest::keyClick(entry, key.key, key.modifiers);
            keys << QKeySequence(key.key | key.modifiers).toString();
        }
        return QStringLiteral("keys %1 into %2").arg(keys.join(QLatin1Char(' ')), where(entry));
    }

    QString pickInAList(QWidget* window) {
        QComboBox* list = pick(usable<QComboBox>(window));
        if (!list) {
            return {};
        }
        // Half the picks take the second item: a material that suits most designs.
        const int position = random.bounded(2) ? std::min(1, list->count() - 1)
                                               : static_cast<int>(random.bounded(list->count()));
        choose(list, position);
        return QStringLiteral("pick %1 in %2").arg(position).arg(where(list));
    }

    QString pressAButton(QWidget* window) {
        QList<QPushButton*> buttons = usable<QPushButton>(window);
        // "结束" starts the run afresh: offered now and then only, so walks get
        // deep; always once a run has lasted long, so a run stuck in a step ends.
        if (qobject_cast<StepWindow*>(window) &&
            (actionsInRun < kLongRun && random.bounded(40) != 0)) {
            buttons.removeIf([](const QPushButton* each) {
                return each->objectName() == QLatin1String("cmdEnd");
            });
        }
        // The design buttons have their turn of their own (keepOrOpenTheDesign);
        // the solid model takes seconds a press and has tests of its own.
        buttons.removeIf([](const QPushButton* each) {
            return each->objectName().endsWith(QLatin1String("Design")) ||
                   each->objectName() == QLatin1String("cmdModel");
        });
        QPushButton* button = pick(buttons);
        if (!button) {
            return {};
        }
        // Named first: "关闭" and "结束" take the button away with their window.
        const QString done = QStringLiteral("click %1").arg(where(button));
        if (button->objectName().startsWith(QLatin1String("cmdChaBiao"))) {
            ++lookUpPresses[button->objectName()];
        }
        interaction->lastSaved.clear();
        const bool sheet = button->objectName() == QLatin1String("cmdSheet");
        const bool drawing = button->objectName() == QLatin1String("cmdDrawing");
        press(button);
        if (!interaction->lastSaved.isEmpty()) {
            (drawing ? savedDrawing : sheet ? savedSheet : savedFile) = interaction->lastSaved;
        }
        return done;
    }

    QString pressAForwardButton(QWidget* window) {
        static const QStringList forward{
            QStringLiteral("cmdT2"),   QStringLiteral("cmdK"),   QStringLiteral("cmdCan"),
            QStringLiteral("cmdNext"), QStringLiteral("cmdJKv"), QStringLiteral("cmdJCai"),
            QStringLiteral("cmdη"),    QStringLiteral("cmdσFX"), QStringLiteral("cmdΔt")};
        QList<QPushButton*> buttons = usable<QPushButton>(window);
        buttons.removeIf(
            [](const QPushButton* each) { return !forward.contains(each->objectName()); });
        QPushButton* button = pick(buttons);
        if (!button) {
            return {};
        }
        const QString done = QStringLiteral("click %1").arg(where(button));
        press(button);
        return done;
    }

    QString somethingElse(QWidget* window) {
        if (QScrollBar* bar = pick(usable<QScrollBar>(window))) {
            if (random.bounded(2)) {
                const int value =
                    bar->minimum() +
                    static_cast<int>(random.bounded(bar->maximum() - bar->minimum() + 1));
                bar->setValue(value);
                return QStringLiteral("scroll %1 to %2").arg(where(bar)).arg(value);
            }
        }
        QList<QLabel*> pictures;
        for (QLabel* label : usable<QLabel>(window)) {
            if (label->objectName().startsWith(QLatin1String("Picture"))) {
                pictures << label;
            }
        }
        if (QLabel* picture = pick(pictures)) {
            QTest::mouseDClick(picture, Qt::LeftButton);
            return QStringLiteral("double-click %1").arg(where(picture));
        }
        QWidget* now = tabOn();
        return QStringLiteral("tab to %1").arg(now ? where(now) : QStringLiteral("nothing"));
    }

    // One action in a shown window; a kind of action the window does not
    // offer now (no open entry, no list) gives way to another.
    QString oneAction() {
        const QList<QWidget*> shown = shownWindows();
        if (shown.isEmpty()) {
            return {};
        }
        QWidget* window = shown.at(random.bounded(static_cast<int>(shown.size())));
        // In the candidate table the engineer clicks a row before "选用" as
        // often as not, mostly one that completes: the row it opens on (the
        // smallest worm) often stops on the way.
        if (qobject_cast<CandidateDialog*>(window) && random.bounded(2) == 0) {
            if (QTableView* table = pick(usable<QTableView>(window))) {
                QList<int> rows, complete;
                for (int row = 0; row < table->model()->rowCount(); ++row) {
                    rows << row;
                    const QModelIndex verdict =
                        table->model()->index(row, table->model()->columnCount() - 1);
                    if (verdict.data().toString() == QStringLiteral("完成")) {
                        complete << row;
                    }
                }
                const QList<int>& from =
                    complete.isEmpty() || random.bounded(4) == 0 ? rows : complete;
                if (!from.isEmpty()) {
                    const int row = from.at(static_cast<int>(random.bounded(from.size())));
                    table->setCurrentIndex(table->model()->index(row, 0));
                    return QStringLiteral("click row %1 of %2").arg(row).arg(where(table));
                }
            }
        }
        // A change withdraws every result computed from it: the walk presses
        // the buttons that compute and carry them on now and then on purpose,
        // or it would seldom get past step 2.
        if (random.bounded(3) == 0) {
            if (QString done = pressAForwardButton(window); !done.isEmpty()) {
                return done;
            }
        }
        for (int attempt = 0; attempt < 4; ++attempt) {
            const quint32 kind = random.bounded(100);
            QString done = kind < 50   ? typeSomething(window)
                           : kind < 60 ? pickInAList(window)
                           : kind < 92 ? pressAButton(window)
                                       : somethingElse(window);
            if (!done.isEmpty()) {
                return done;
            }
        }
        return {};
    }

    // Now and then "保存设计" or "打开设计", drawn from a generator of their
    // own, so that the walk's other actions stay as they were.
    QString keepOrOpenTheDesign() {
        if (designRandom.bounded(60) != 0) {
            return {};
        }
        QList<QPushButton*> buttons;
        for (QWidget* window : shownWindows()) {
            if (qobject_cast<StepWindow*>(window)) {
                buttons = usable<QPushButton>(window);
            }
        }
        buttons.removeIf([](const QPushButton* each) {
            return !each->objectName().endsWith(QLatin1String("Design"));
        });
        if (buttons.isEmpty()) {
            return {};
        }
        QPushButton* button = buttons.at(designRandom.bounded(static_cast<int>(buttons.size())));
        const QString done = QStringLiteral("click %1").arg(where(button));
        const bool saves = button->objectName() == QLatin1String("cmdSaveDesign");
        interaction->lastDesign.clear();
        press(button);
        if (saves && !interaction->lastDesign.isEmpty()) {
            savedDesign = interaction->lastDesign;
        }
        return done;
    }

    // The parameter list of the step window shown.
    QString shownList() const {
        for (int k = 1; k <= 5; ++k) {
            if (shell->window(k) && shell->window(k)->isVisible()) {
                return shell->window(k)->listText();
            }
        }
        return {};
    }

    // Empty when everything holds after the action.
    QString brokenInvariant() const {
        if (!savedSheet.isEmpty()) {
            // A name without .odt or .pdf gets the HTML form.
            QFile file(savedSheet);
            if (!file.open(QIODevice::ReadOnly) ||
                !file.readAll().startsWith("<!DOCTYPE html>\n<html lang=\"zh-CN\">")) {
                return QStringLiteral("the saved file is not the calculation sheet");
            }
        }
        if (!savedDrawing.isEmpty()) {
            // A name without .pdf or .svg gets the DXF form, both parts.
            QFile file(savedDrawing);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            if (!bytes.startsWith("999\ndxflib") || !bytes.contains("WD-01") ||
                !bytes.contains("WD-02")) {
                return QStringLiteral("the saved file is not the part drawings");
            }
        }
        // A saved design holds the windows as they stand and reads back.
        if (!savedDesign.isEmpty()) {
            QFile file(savedDesign);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            const auto design = Design::parse(bytes.toStdString(), "walk.design", nullptr);
            if (bytes != QByteArray::fromStdString(shell->designs().fileText()) || !design) {
                return QStringLiteral("the saved design differs from the windows");
            }
            // The batch run of the saved design gives the list the window shows:
            // the run goes as far as the design's values take it, the window's
            // list as far as the engineer has shown the parameters.
            const QString batch = QString::fromStdString(runDesign(*design).list);
            const QString shown = shownList();
            if (!batch.startsWith(shown)) {
                return QStringLiteral("the list of the window is not the batch run's:\n"
                                      "window:\n%1\nbatch:\n%2\ndesign:\n%3")
                    .arg(shown, batch, QString::fromUtf8(bytes));
            }
        }
        if (!savedFile.isEmpty()) {
            QFile file(savedFile);
            QStringEncoder gbk("GBK");
            const QString list = shell->window(5) ? shell->window(5)->listText() : QString();
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != QByteArray(gbk.encode(list))) {
                return QStringLiteral("the saved file differs from the list of step 5");
            }
        }
        if (ended) {
            return {};
        }
        int shownSteps = 0;
        for (int k = 1; k <= 5; ++k) {
            if (shell->window(k) && shell->window(k)->isVisible()) {
                ++shownSteps;
            }
        }
        if (shownSteps != 1) {
            return QStringLiteral("%1 step windows shown").arg(shownSteps);
        }
        if (const auto* step3 = qobject_cast<const Formm3q*>(shell->window(3));
            step3 && step3->candidateDialog() && !step3->isVisible()) {
            return QStringLiteral("the candidate table stays open without step 3");
        }
        // The key filter lets nothing but digits and one point into an entry.
        static const QRegularExpression decimal(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
        QList<QWidget*> windows{shell->dialog(4), shell->dialog(5)};
        for (int k = 1; k <= 5; ++k) {
            windows << shell->window(k);
        }
        windows.removeAll(nullptr);
        for (QWidget* window : windows) {
            for (const QLineEdit* entry : window->findChildren<QLineEdit*>()) {
                if (kTypedEntries.contains(entry->objectName()) &&
                    !decimal.match(entry->text()).hasMatch()) {
                    return QStringLiteral("%1 holds \"%2\"").arg(where(entry), entry->text());
                }
            }
        }
        const DesignRecord& record = shell->record();
        for (const RecordField& field : recordFields()) {
            if (const auto* member = std::get_if<float DesignRecord::*>(&field.member)) {
                const float value = record.**member;
                if (!std::isfinite(value)) {
                    return QStringLiteral("%1 = %2")
                        .arg(QLatin1String(field.name.data(), field.name.size()))
                        .arg(value);
                }
            }
        }
        return {};
    }

    QString failureText(const QString& problem) const {
        QStringList lines{
            QStringLiteral("seed %1, action %2: %3").arg(kSeed).arg(action).arg(problem),
            QStringLiteral("the last actions:")};
        for (const QString& each : recent) {
            lines << QStringLiteral("  ") + each;
        }
        return lines.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        interaction = std::make_unique<RandomInteraction>(random, dir.path());
        // A paste must be refused by every entry; if it were not, this would land.
        QGuiApplication::clipboard()->setText(QStringLiteral("987654.321e38"));
        watchForCrashes();
    }
    void cleanupTestCase() {
        shell.reset();
        settle();
    }

    void walk() {
        qInfo("seed %u, %d actions", kSeed, kActions);
        startShell();
        for (action = 0; action < kActions; ++action) {
            std::snprintf(crashNote, sizeof crashNote, "\ncrashed in seed %u, action %d\n", kSeed,
                          action);
            if (ended) {
                startShell();
            }
            ++actionsInRun;
            savedFile.clear();
            savedSheet.clear();
            savedDrawing.clear();
            const QString done = oneAction();
            settle();
            if (done.startsWith(QLatin1String("click CandidateDialog.cmdChoose"))) {
                ++candidatesChosen;
            }
            if (!done.isEmpty()) {
                recent.push_back(QString::number(action) + QLatin1String(": ") + done);
                if (recent.size() > 12) {
                    recent.pop_front();
                }
            }
            for (int k = 1; k <= 5 && !ended; ++k) {
                if (shell->window(k) && shell->window(k)->isVisible()) {
                    ++actionsIn[k];
                }
            }
            for (int k = 5; k > deepest; --k) {
                if (!ended && shell->window(k)) {
                    deepest = k;
                }
            }
            const QString problem = brokenInvariant();
            if (!problem.isEmpty()) {
                QFAIL(qPrintable(failureText(problem)));
            }
            if (const QString kept = ended ? QString() : keepOrOpenTheDesign(); !kept.isEmpty()) {
                settle();
                ++designActions;
                recent.push_back(QString::number(action) + QLatin1String(": ") + kept);
                savedFile.clear();
                const QString broken = brokenInvariant();
                if (!broken.isEmpty()) {
                    QFAIL(qPrintable(failureText(broken)));
                }
                savedDesign.clear();
            }
        }
        qInfo("%d presses of the design buttons", designActions);
        qInfo("deepest step %d, %d runs, %d boxes, %d saves, %d prints", deepest, runs,
              interaction->messages, interaction->saves, interaction->prints);
        qInfo("actions in steps 1 to 5: %d %d %d %d %d", actionsIn[1], actionsIn[2], actionsIn[3],
              actionsIn[4], actionsIn[5]);
        qInfo("%d candidate rows chosen", candidatesChosen);
        QVERIFY(candidatesChosen > 0);
        // The walk is worth its time only if it reaches the later windows.
        QVERIFY2(deepest == 5 && interaction->saves > 0,
                 qPrintable(failureText(QStringLiteral("the walk stays shallow"))));
        // Every "查表" button of steps 3 to 5 was pressed along the way.
        QStringList pressed = lookUpPresses.keys();
        pressed.sort();
        QCOMPARE(pressed,
                 QStringList({QStringLiteral("cmdChaBiaoYF"), QStringLiteral("cmdChaBiaoZE"),
                              QStringLiteral("cmdChaBiaoρ1"), QStringLiteral("cmdChaBiaoσH")}));
    }
};

// The offscreen platform warns at every raise() of a window, thousands of
// times in a long walk: no limit on warnings, so the summary still shows.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestRandomWalk test;
    QStringList arguments = application.arguments();
    arguments << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, arguments);
}
#include "tst_RandomWalk.moc"
