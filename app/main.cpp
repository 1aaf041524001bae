#include "CommandLine.h"
#include "entries/ResultBox.h"
#include "pictures/SongFont.h"
#include "shell/ChineseQtTexts.h"
#include "shell/QtInteraction.h"
#include "shell/Shell.h"
#include "shell/SingleInstance.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    CommandLine::answerWithoutDisplay(argc, argv);
    useChineseTimeFormats();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.wormdrive.WormDrive"));
    const CommandLine commandLine(application);
    QApplication::setFont(songFont(9));
    installChineseQtTexts(application);
    applyApplicationColours();

    // A second instance says so and ends before any window shows.
    QtInteraction interaction;
    SingleInstance instance;
    if (!instance.tryLock()) {
        interaction.message(nullptr, {MessageStyle::Critical, "程序正在运行，不能重复加载！"});
        return 0;
    }

    Shell shell(interaction);
    shell.start();
    // wormdrive DESIGN_FILE starts with that design.
    if (const QString design = commandLine.designFile(); !design.isEmpty()) {
        shell.openDesignFile(design);
    }
    return QApplication::exec();
}
