#include "shell/ChineseQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

#include <clocale>

bool installChineseQtTexts(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void useChineseTimeFormats() {
    // Take the environment's locale first. Where zh_CN.UTF-8 is not generated
    // the C library refuses the whole environment once LC_TIME names it, and
    // leaves the locale as it was: so it stays the environment's, and window
    // titles keep their characters.
    std::setlocale(LC_ALL, "");
    // LC_ALL would override every category: its value goes on as LANG.
    if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty()) {
        qputenv("LANG", all);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "zh_CN.UTF-8");
    std::setlocale(LC_TIME, "zh_CN.UTF-8"); // where the C library has it
}
