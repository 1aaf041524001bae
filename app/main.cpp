#include "ui/QtInteraction.h"
#include "ui/Shell.h"
#include "ui/SingleInstance.h"
#include "ui/pictures/SongFont.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    registerSongFontSubstitutes();
    QApplication::setFont(songFont(9));

    // Qt's own dialogs and standard buttons in Chinese (确定, 是, 否).
    QTranslator qtTranslations;
    if (qtTranslations.load(QStringLiteral("qtbase_zh_CN"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslations);
    }

    QtInteraction interaction;
    SingleInstance instance;
    if (!instance.tryLock()) {
        interaction.message(nullptr, {MessageStyle::Critical, "程序正在运行，不能重复加载！"});
        return 0;
    }

    Shell shell(interaction);
    shell.start();
    return QApplication::exec();
}
