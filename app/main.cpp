#include "AllocatorTuning.h"
#include "CommandLine.h"
#include "FontConfigAhead.h"
#include "entries/ResultBox.h"
#include "entries/SharedLookStyle.h"
#include "entries/StyleImages.h"
#include "pictures/ReferencePicture.h"
#include "pictures/SongFont.h"
#include "shell/ChineseQtTexts.h"
#include "shell/QtInteraction.h"
#include "shell/Shell.h"
#include "shell/SingleInstance.h"

#include "session/Text.h"

#include "InterfaceLanguage.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    tuneAllocator();
    CommandLine::answerWithoutDisplay(argc, argv);
    // Chinese unless English is asked for; a --lang naming neither is refused
    // by the command line below, in the system's language.
    const bool english =
        chosenLanguage(argc, argv).value_or(systemLanguage()) == InterfaceLanguage::English;
    if (!english) {
        useChineseTimeFormats();
    }
    FontConfigAhead fontConfig;
    QApplication application(argc, argv);
    // The accessibility bridge is made by the first question put to it, and
    // it opens the session bus on a thread of its own; where no session bus
    // runs, that thread forks to launch one. Left to the first entry step 1
    // builds, the launch fell amid the making of the window and its first
    // paint; asked here, it runs while fontconfig still reads its setup.
    QAccessible::isActive();
    fontConfig.wait();
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.wormdrive.WormDrive"));
    const CommandLine commandLine(application);
    // The style chosen so far (-style, QT_STYLE_OVERRIDE or the platform's).
    QApplication::setStyle(new SharedLookStyle(QApplication::style()->name()));
    QApplication::setFont(songFont(9));
    if (english) {
        installEnglishTexts(application);
    } else {
        installChineseQtTexts(application);
    }
    applyApplicationColours();
    readStyleImagesAhead();

    QtInteraction interaction;
    if (const QStringList files = commandLine.designFiles(); files.size() > 1) {
        interaction.message(nullptr,
                            {MessageStyle::Critical,
                             toUtf8(QCoreApplication::translate(
                                        "main", "一次只能打开一个设计文件，命令行给出了%1个："
                                                "\r\n%2")
                                        .arg(files.size())
                                        .arg(files.join(QStringLiteral("\r\n"))))});
        return 2;
    }

    // A second instance hands its design file to the running one, or says it
    // runs; either way it ends before any window shows.
    SingleInstance instance;
    switch (instance.lock()) {
    case SingleInstance::Outcome::AnotherRuns:
        if (const QString design = commandLine.designFile();
            !design.isEmpty() && instance.handOver(design)) {
            return 0;
        }
        interaction.message(
            nullptr, {MessageStyle::Critical,
                      toUtf8(QCoreApplication::translate("main", "程序正在运行，不能重复加载！"))});
        return 0;
    case SingleInstance::Outcome::NoLock:
        interaction.message(
            nullptr, {MessageStyle::Exclamation,
                      toUtf8(QCoreApplication::translate(
                                 "main", "无法建立防止重复加载的锁文件，程序仍将启动。\r\n") +
                             instance.problem())});
        break;
    case SingleInstance::Outcome::Only:
        break;
    }

    ReferencePicture::drawMaterialsAhead();
    Shell shell(interaction);
    shell.start();
    instance.listen([&shell](const QString& path) {
        // Taken once the message that brought it is answered.
        QTimer::singleShot(0, &shell, [&shell, path] { shell.openHandedOver(path); });
    });
    // wormdrive DESIGN_FILE starts with that design.
    if (const QString design = commandLine.designFile(); !design.isEmpty()) {
        shell.openDesignFile(design);
    }
    return QApplication::exec();
}
