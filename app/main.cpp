#include "CommandLine.h"
#include "ui/ChineseQtTexts.h"
#include "ui/QtInteraction.h"
#include "ui/ResultBox.h"
#include "ui/Shell.h"
#include "ui/SingleInstance.h"
#include "ui/pictures/SongFont.h"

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
