// Every caption of the step windows and the dialogs fits its control, in
// Chinese and in English: labels, buttons, check boxes and frame titles
// measured with the font each control draws with.

#include "InterfaceLanguage.h"
#include "StepSession.h"
#include "dialogs/CandidateDialog.h"
#include "dialogs/FormCha.h"
#include "dialogs/FormCha2.h"
#include "entries/ResultBox.h"
#include "outputs/ModelProgressDialog.h"
#include "pictures/SongFont.h"
#include "steps/FormSigmaF.h"
#include "steps/FormWoGanMain.h"
#include "steps/FormZK.h"
#include "steps/Formm3q.h"
#include "steps/Formv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <map>
#include <memory>

namespace {

// What does not fit, one line per control of `window` itself: a dialog it
// owns (the candidate table of step 3) is a window with a row of its own, laid
// out when it first shows.
QStringList overflowing(const QWidget* window) {
    // Faults are collected rather than failed one by one, so a single run reports every
    // overflowing control, joined by line breaks.
    QStringList faults;
    const auto fault = [&](const QWidget* control, const QString& text, int need, int room) {
        faults << QStringLiteral("%1 \"%2\": %3 px of text in %4 px")
                      .arg(control->objectName(), text)
                      .arg(need)
                      .arg(room);
    };
    // findChildren searches the whole tree, including widgets of dialogs the window owns. The
    // window() test keeps only this window's own labels.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = label->text();
        // Rich-text and picture labels are skipped because their plain text width says nothing
        // about what they draw.
        if (label->window() != window || text.isEmpty() || Qt::mightBeRichText(text) ||
            !label->pixmap().isNull()) {
            continue;
        }
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // A wrapping label is wrapped to its content width inside a practically unbounded
            // height. Its text then fits only if the resulting height fits the content height.
            const int height =
                metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                    .height();
            if (height > room.height()) {
                fault(label, text, height, room.height());
            }
            continue;
        }
        // Each line of an unwrapped label is measured on its own. For example, a two-line caption
        // fits if its wider line fits.
        for (const QString& line : text.split(u'\n')) {
            if (const int width = metrics.horizontalAdvance(line); width > room.width()) {
                fault(label, line, width, room.width());
            }
        }
        // right() is x + width − 1, so right() ≥ the parent's width means the label runs past its
        // parent's right edge. right() + 1 is reported as the width needed.
        if (label->geometry().right() >= label->parentWidget()->width()) {
            fault(label, text, label->geometry().right() + 1, label->parentWidget()->width());
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window || button->text().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(button->font());
        // A push button's frame and a check box's box take their share.
        const int room = button->width() - (qobject_cast<const QPushButton*>(button) ? 4 : 18);
        if (const int width = metrics.horizontalAdvance(button->text()); width > room) {
            fault(button, button->text(), width, room);
        }
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (frame->window() != window) {
            continue;
        }
        const QFontMetrics metrics(frame->font());
        // A group box title gets the frame width less 16 px.
        const int room = frame->width() - 16;
        if (const int width = metrics.horizontalAdvance(frame->title()); width > room) {
            fault(frame, frame->title(), width, room);
        }
    }
    return faults;
}

} // namespace

class TestTextsFit : public QObject, private StepSession {
    Q_OBJECT

private slots:
    // The font and colours are set once, before any window is built, so every control measures
    // with the font it draws with.
    void initTestCase() {
        QApplication::setFont(songFont(9));
        applyApplicationColours();
    }
    // The English texts are removed after each row, so the next row starts without them.
    void cleanup() { removeEnglishTexts(); }

    // Nine windows in two languages make 18 rows.
    void everyCaptionFits_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("english");
        for (const char* name : {"FormWoGanMain", "FormZK", "Formm3q", "Formv", "FormSigmaF",
                                 "FormCha", "FormCha2", "CandidateDialog", "ModelProgressDialog"}) {
            QTest::addRow("%s, Chinese", name) << QString::fromLatin1(name) << false;
            QTest::addRow("%s, English", name) << QString::fromLatin1(name) << true;
        }
    }
    void everyCaptionFits() {
        QFETCH(QString, window);
        QFETCH(bool, english);
        if (english) {
            // The English texts are installed before the window is made, so its captions are built
            // in English.
            QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
        }
        // Each row name maps to a factory. map::at throws std::out_of_range on a name missing from
        // the map.
        const std::map<QString, std::function<std::unique_ptr<QWidget>()>> make{
            {"FormWoGanMain", [this] { return std::make_unique<FormWoGanMain>(session); }},
            {"FormZK", [this] { return std::make_unique<FormZK>(session); }},
            {"Formm3q", [this] { return std::make_unique<Formm3q>(session); }},
            {"Formv", [this] { return std::make_unique<Formv>(session); }},
            {"FormSigmaF", [this] { return std::make_unique<FormSigmaF>(session); }},
            {"FormCha", [this] { return std::make_unique<FormCha>(session); }},
            {"FormCha2", [this] { return std::make_unique<FormCha2>(session); }},
            {"CandidateDialog",
             [this] { return std::make_unique<CandidateDialog>(interaction, nullptr); }},
            {"ModelProgressDialog", [] { return std::make_unique<ModelProgressDialog>(nullptr); }},
        };
        const std::unique_ptr<QWidget> shown = make.at(window)();
        // Measuring happens only once the window is exposed, so layouts have given the controls
        // their final sizes.
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QStringList faults = overflowing(shown.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestTextsFit)
#include "tst_TextsFit.moc"
