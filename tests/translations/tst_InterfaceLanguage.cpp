/*
 * Tests how the interface language is chosen. languageOfEnvironment is given LANGUAGE, LC_ALL,
 * LC_MESSAGES and LANG in that order of precedence, and chosenLanguage reads a --lang option from
 * a real argc and argv. English is expected only for en, alone or with a region; C, POSIX, other
 * languages, unset variables and "eng" all give Chinese. The command-line test sets LANG to
 * Chinese, so an English result there can come only from the option.
 */
#include "InterfaceLanguage.h"

#include <QTest>

#include <vector>

// Needed before the enum can be a test column and be fetched with QFETCH.
Q_DECLARE_METATYPE(InterfaceLanguage)

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the first set one decides, and
    // only English gives English.
    void environment_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<InterfaceLanguage>("chosen");
        const auto zh = InterfaceLanguage::Chinese;
        const auto en = InterfaceLanguage::English;
        // Empty arrays stand for unset variables; with none set the choice is Chinese.
        QTest::newRow("nothing set")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << zh;
        QTest::newRow("LANG=C") << QByteArray() << QByteArray() << QByteArray() << QByteArray("C")
                                << zh;
        QTest::newRow("LANG=C.UTF-8")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << zh;
        QTest::newRow("LANG=POSIX")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("POSIX") << zh;
        QTest::newRow("LANG=en_US.UTF-8")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << en;
        QTest::newRow("LANG=en_GB")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("en_GB") << en;
        QTest::newRow("LANG=en") << QByteArray() << QByteArray() << QByteArray() << QByteArray("en")
                                 << en;
        QTest::newRow("LANG=zh_CN.UTF-8")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("zh_CN.UTF-8") << zh;
        QTest::newRow("LANG=de_DE.UTF-8")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << zh;
        // A three-letter code is not taken as English; only "en" counts.
        QTest::newRow("LANG=eng (not English's code)")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("eng") << zh;
        QTest::newRow("LC_MESSAGES over LANG")
            << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8")
            << QByteArray("zh_CN.UTF-8") << en;
        // LC_ALL set to Chinese wins even though both lower variables say English.
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QByteArray() << QByteArray("zh_CN.UTF-8") << QByteArray("en_US.UTF-8")
            << QByteArray("en_US.UTF-8") << zh;
        QTest::newRow("LC_ALL=en_US") << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray()
                                      << QByteArray("C.UTF-8") << en;
        // LANGUAGE is a colon-separated list, and only its first entry decides: en_GB here,
        // despite zh_CN after it and LANG.
        QTest::newRow("LANGUAGE first of its list")
            << QByteArray("en_GB:zh_CN") << QByteArray() << QByteArray()
            << QByteArray("zh_CN.UTF-8") << en;
        QTest::newRow("LANGUAGE Chinese first")
            << QByteArray("zh_CN:en_US") << QByteArray("en_US.UTF-8") << QByteArray()
            << QByteArray("en_US.UTF-8") << zh;
        // A set LANGUAGE decides even when it names neither language, so the English LANG is
        // ignored and the result is Chinese.
        QTest::newRow("LANGUAGE de")
            << QByteArray("de") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << zh;
    }
    void environment() {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(InterfaceLanguage, chosen);
        QCOMPARE(languageOfEnvironment(language, lcAll, lcMessages, lang), chosen);
    }

    // --lang wins over the environment; a value naming no language gives none.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        // -1 means no language is returned at all; 0 and 1 mean a language is returned.
        QTest::addColumn<int>("chosen"); // -1 none, 0 Chinese, 1 English
        QTest::newRow("--lang en") << QStringList{"--lang", "en"} << 1;
        QTest::newRow("--lang=en") << QStringList{"--lang=en"} << 1;
        QTest::newRow("--lang zh") << QStringList{"--lang", "zh"} << 0;
        QTest::newRow("--lang=zh after a file") << QStringList{"keep.design", "--lang=zh"} << 0;
        // A value naming no known language, or --lang with nothing after it, gives no language
        // rather than falling back.
        QTest::newRow("--lang fr") << QStringList{"--lang", "fr"} << -1;
        QTest::newRow("--lang at the end") << QStringList{"--lang"} << -1;
        // After "--" the words are not options, so the Chinese environment decides.
        QTest::newRow("after --") << QStringList{"--", "--lang", "en"} << 0;
        QTest::newRow("absent") << QStringList{"keep.design"} << 0;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, chosen);
        // The environment says Chinese, so that only --lang can give English.
        qputenv("LANGUAGE", "");
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", "zh_CN.UTF-8");
        // The program name comes first, as argv[0] does.
        std::vector<QByteArray> bytes{QByteArray("wormdrive")};
        for (const QString& argument : arguments) {
            bytes.push_back(argument.toLocal8Bit());
        }
        std::vector<char*> argv;
        // argv points into the byte arrays in bytes, which is not resized afterwards and outlives
        // the call.
        for (QByteArray& argument : bytes) {
            argv.push_back(argument.data());
        }
        const auto language = chosenLanguage(static_cast<int>(argv.size()), argv.data());
        QCOMPARE(language.has_value(), chosen >= 0);
        if (language) {
            QCOMPARE(*language,
                     chosen == 1 ? InterfaceLanguage::English : InterfaceLanguage::Chinese);
        }
    }
};

// No application object is made; both functions under test take their input as arguments.
QTEST_APPLESS_MAIN(InterfaceLanguageTest)
#include "tst_InterfaceLanguage.moc"
