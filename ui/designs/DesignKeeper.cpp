/*
 * Saves the design as it stands in the step windows to a design file, and opens a saved file by
 * walking it through fresh windows. texts() takes the window controls from windowTexts(). It then
 * adds the values of the last opened file that its walk never reached, as long as their control
 * still holds what it held right after the walk. fileText() writes those texts, and kept_ holds
 * the last text counted as kept, so changed() is a plain comparison of two texts. openFile() must
 * reset the windows, run the walk and take the walked_ snapshot before it collects unreached_,
 * because texts() compares against that snapshot.
 */
#include "designs/DesignKeeper.h"

#include "entries/ChoiceText.h"

#include "ShownText.h"
#include "design/DesignKey.h"
#include "design/DesignRun.h"
#include "designs/DesignControls.h"
#include "designs/DesignWalk.h"
#include "designs/StepWindows.h"
#include "designs/WalkingInteraction.h"
#include "report/DesignFileRead.h"
#include "report/WholeFile.h"
#include "session/LookedUpEntries.h"
#include "session/Text.h"
#include "steps/FormSigmaF.h"
#include "steps/Formv.h"
#include "steps/StepWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <set>

namespace {

// Built once, on the first call, and shared by the save and open dialogs.
const QStringList& designFilters() {
    static const QStringList filters{
        QCoreApplication::translate("DesignKeeper", "设计文件 (*.design)")};
    return filters;
}

std::string answerText(bool yes) {
    return yes ? "yes" : "no";
}

// Whether the run of the design only ended at a key the design does not give.
bool lacksAKey(const Design& design, const DesignResult& result) {
    // Compares the run's cause with the cause design.missingKey() gives for each key. A match
    // means the run ended only because that key is absent, and openFile() then walks the file as
    // far as it goes instead of refusing it.
    for (const DesignKey& key : DesignKey::all()) {
        if (result.cause == design.missingKey(key.name)) {
            return true;
        }
    }
    return false;
}

} // namespace

DesignTexts DesignKeeper::texts() const {
    DesignTexts texts = windowTexts();
    // Where the texts came from: the entries still holding looked-up texts,
    // and those of the file's values written back unreached.
    std::set<std::string, std::less<>> lookedUp;
    for (const LookedUp& entry : windows_.lookedUp().entries()) {
        lookedUp.insert(entry.key);
    }
    // A value the walk did not reach is written back only when its control is untouched: either it
    // is absent both now and after the walk, or it holds exactly what it held after the walk. For
    // example, the walk stopped before step 3, so q is not in walked_; if the engineer has since
    // reached step 3 and typed q, then now exists and then does not, and the typed text wins.
    for (const auto& [key, text] : unreached_) {
        const auto now = texts.find(key);
        const auto then = walked_.find(key);
        const bool untouched = now == texts.end()
                                   ? then == walked_.end()
                                   : then != walked_.end() && then->second == now->second;
        if (untouched) {
            // The file's text replaces a window text that only holds what the walk left there.
            texts.insert_or_assign(key, text);
            if (unreachedLookedUp_.contains(key)) {
                lookedUp.insert(key);
            }
        }
    }
    // The looked-up line names, space separated and in DesignKey::all() order, each looked-up key
    // that also has a text. A key whose text was dropped is left out.
    std::string line;
    for (const DesignKey& key : DesignKey::all()) {
        if (lookedUp.contains(key.name) && texts.contains(key.name)) {
            line += (line.empty() ? "" : " ") + std::string(key.name);
        }
    }
    if (!line.empty()) {
        // emplace leaves any kLookedUpKey text already gathered in place.
        texts.emplace(kLookedUpKey, line);
    }
    return texts;
}

DesignTexts DesignKeeper::windowTexts() const {
    DesignTexts texts;
    // Reads each control of designControls() from the window of its step. Steps whose window was
    // never shown, and keys with no control name (the answers), are skipped.
    for (const DesignControl& place : designControls()) {
        const StepWindow* window = windows_.window(place.step);
        if (!window || !place.name) {
            continue;
        }
        const QString name = QString::fromUtf8(place.name);
        if (const auto* entry = window->findChild<QLineEdit*>(name)) {
            texts.emplace(place.key, toUtf8(entry->text()));
        } else if (const auto* list = window->findChild<QComboBox*>(name)) {
            // The two material lists start on a heading, which is no choice.
            const bool heading =
                (name == u"Combo1" || name == u"Combo2") && list->currentIndex() < 1;
            // On Combo1 and Combo2, position 0 is the heading and -1 is no item; neither gives the
            // key a text.
            if (!heading) {
                texts.emplace(place.key, toUtf8(choiceText(list)));
            }
        }
    }
    // The two answers have no control. They are read from the step 4 and step 5 windows and
    // written as "yes" or "no" only when the window holds an answer; qobject_cast gives null for a
    // window never shown.
    if (const auto* step4 = qobject_cast<const Formv*>(windows_.window(4))) {
        if (const auto answer = step4->efficiencyAnswer()) {
            texts.emplace("efficiencyClose", answerText(*answer));
        }
    }
    if (const auto* step5 = qobject_cast<const FormSigmaF*>(windows_.window(5))) {
        if (const auto answer = step5->temperatureAnswer()) {
            texts.emplace("temperatureAccepted", answerText(*answer));
        }
    }
    return texts;
}

std::string DesignKeeper::fileText() const {
    return writeDesign(texts(), WORMDRIVE_VERSION);
}

Interaction::SaveRequest DesignKeeper::saveRequest() const {
    Interaction::SaveRequest request;
    // Offers the path last saved or opened, or else a default name.
    request.initialName =
        fileName_.isEmpty() ? QCoreApplication::translate("DesignKeeper", "圆柱蜗杆传动设计.design")
                            : fileName_;
    request.filters = designFilters();
    request.selectedFilter = 0;
    request.defaultSuffix = QStringLiteral("design");
    request.title = QCoreApplication::translate("DesignKeeper", "保存设计");
    return request;
}

bool DesignKeeper::save(QWidget* from) {
    const QString path = seam_.saveFileName(from, saveRequest());
    // An empty path (no file chosen) writes nothing and keeps the design counted as unsaved.
    if (path.isEmpty()) {
        return false;
    }
    const std::string text = fileText();
    QString error;
    // On failure the reason follows the heading, and neither fileName_ nor kept_ changes, so
    // changed() still reports unsaved work.
    if (!saveWholeFile(path, QByteArray::fromStdString(text), &error)) {
        seam_.message(
            from, {MessageStyle::Critical,
                   toUtf8(QCoreApplication::translate("DesignKeeper", "无法保存设计文件：\r\n") +
                          error)});
        return false;
    }
    fileName_ = QFileInfo(path).absoluteFilePath();
    // kept_ takes the very text written, so changed() stays false until something is typed or
    // chosen.
    kept_ = text;
    return true;
}

bool DesignKeeper::mayDrop(QWidget* from) {
    // Asks only when changed(); any answer other than Yes keeps the current design.
    return !changed() ||
           seam_.message(from, {MessageStyle::Question,
                                WD_TR("core", "当前设计尚未保存，是否放弃并打开新的设计？")}) ==
               Interaction::Answer::Yes;
}

void DesignKeeper::openAsking(const QString& path, QWidget* from) {
    if (mayDrop(from)) {
        openFile(path, from);
    }
}

void DesignKeeper::open(QWidget* from) {
    if (!mayDrop(from)) {
        return;
    }
    const QString path = seam_.openFileName(
        from, designFilters(), QCoreApplication::translate("DesignKeeper", "打开设计"));
    if (!path.isEmpty()) {
        openFile(path, from);
    }
}

bool DesignKeeper::openFile(const QString& path, QWidget* from) {
    // Every refusal shows an Exclamation box and returns before anything is reset, so the current
    // windows and fileName_ stay as they were.
    const auto refuse = [&](const QString& why) {
        seam_.message(
            from,
            {MessageStyle::Exclamation,
             toUtf8(QCoreApplication::translate("DesignKeeper", "无法打开设计文件：\r\n") + why)});
        return false;
    };
    QString readError;
    const std::optional<QByteArray> bytes = readDesignFile(path, &readError);
    if (!bytes) {
        return refuse(readError);
    }
    Message error;
    const auto design =
        Design::parse(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
                      toUtf8(path), nullptr, &error);
    if (!design) {
        return refuse(shownText(error));
    }
    // A design that mixes keys that do not go together is as unusable as a bad line;
    // one that only ends early is walked as far as it goes.
    const DesignResult whole = runDesign(*design);
    // runDesign judges the whole file without windows first. An Unusable outcome refuses the file
    // unless its cause is only a missing key.
    if (whole.outcome == DesignOutcome::Unusable && !lacksAKey(*design, whole)) {
        return refuse(shownText(whole.cause));
    }
    fileName_ = QFileInfo(path).absoluteFilePath();
    unreached_.clear();
    // The old design goes only here, once the file is known to be usable; the walk starts from a
    // fresh step 1.
    windows_.startAfresh();
    DesignWalk walk(windows_, seam_, *design);
    const bool complete = walk.run();
    // This snapshot, taken before the engineer can type, is the baseline texts() uses to tell an
    // untouched control from a changed one.
    walked_ = windowTexts();
    unreachedLookedUp_.clear();
    // Each file value the walk never came to is kept for saving, along with whether the file
    // marked it looked up.
    for (const auto& [key, value] : design->values()) {
        if (!walk.reached().contains(key)) {
            unreached_.emplace(key, value.text);
            if (design->lookedUp(key)) {
                unreachedLookedUp_.insert(key);
            }
        }
    }
    // A question the file answers no stops the windows without a box: the
    // stop is named as the batch tool names it.
    if (!complete && !seam_.showedAny() && whole.outcome == DesignOutcome::Stopped &&
        whole.stop.style == MessageStyle::Question) {
        QString text = toQt(stopText(whole.stop));
        // Written with "\r\n" line breaks like the other messages here.
        text.replace(u'\n', QStringLiteral("\r\n"));
        seam_.message(windows_.window(whole.stop.step), {MessageStyle::Exclamation, toUtf8(text)});
    }
    // The opened design, with its unreached values written back, counts as kept, so opening alone
    // is not a change.
    markKept();
    return true;
}
