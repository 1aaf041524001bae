/*
 * Makes Chinese the default locale for formatting and loads Qt's own Chinese texts for the
 * application's standard dialogs; a separate call makes time formats Chinese through the
 * environment.
 */
#include "ChineseQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

bool installChineseQtTexts(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A load that fails deletes the translator at once, so no unused child stays attached to
        // the application.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void useChineseTimeFormats() {
    // LC_ALL would override every category: its value goes on as LANG.
    if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty()) {
        // LC_TIME is ignored while LC_ALL is set, so LC_ALL's value is kept as LANG and LC_ALL is
        // removed.
        qputenv("LANG", all);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "zh_CN.UTF-8");
}
