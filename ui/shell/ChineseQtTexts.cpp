#include "shell/ChineseQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

#include <clocale>

namespace {

// The texts of the file dialogs' list that Qt's Chinese translation leaves
// English: the type of a folder or a file, and the size of a small file.
class FileListTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QByteArrayView where(context);
        const QByteArrayView text(sourceText);
        if (where == "QAbstractFileIconProvider") {
            if (text == "Folder" || text == "File Folder") {
                return QStringLiteral("文件夹");
            }
            if (text == "File") {
                return QStringLiteral("文件");
            }
            if (text == "%1 File") {
                return QStringLiteral("%1 文件");
            }
            if (text == "Drive") {
                return QStringLiteral("驱动器");
            }
        }
        if (where == "QLocale" && text == "%n byte(s)") {
            return QStringLiteral("%n 字节");
        }
        return {};
    }
};

} // namespace

bool installChineseQtTexts(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(new FileListTexts(&application));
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
