/*
 * Decides whether the interface is English or Chinese and installs or removes the English
 * translation. A --lang argument decides first; without one, the locale environment variables do.
 * The installed translator is kept in a file-level pointer and also marked as a property on the
 * application object, so englishInterface answers true even in a copy of this code that did not
 * install it. Any locale whose name does not begin with "en" counts as Chinese.
 */
#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QVariant>

#include <cstring>

namespace {

// Non-null only between a successful installEnglishTexts and removeEnglishTexts.
QTranslator* english = nullptr;

// Marks the application as speaking English. A module loaded into the
// program (the sheet's and drawings') carries its own copy of this library:
// the mark on the one application object tells it the language as well.
constexpr const char* kEnglishProperty = "wormdriveEnglishTexts";

// "en" of "en_US.UTF-8", "en-GB", "en@euro".
bool namesEnglish(QByteArrayView locale) {
    // Stops at the first separator, for example "en_US.UTF-8" ends at index 2 and gives "en".
    // "eng" runs to the end and fails, and an empty name gives Chinese.
    qsizetype end = 0;
    while (end < locale.size() && std::strchr("_.@-", locale[end]) == nullptr) {
        ++end;
    }
    return locale.first(end).compare("en", Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<InterfaceLanguage> languageNamed(QStringView name) {
    if (name == u"zh") {
        return InterfaceLanguage::Chinese;
    }
    if (name == u"en") {
        return InterfaceLanguage::English;
    }
    return std::nullopt;
}

InterfaceLanguage languageOfEnvironment(QByteArrayView language, QByteArrayView lcAll,
                                        QByteArrayView lcMessages, QByteArrayView lang) {
    // The variables count in this order, and an empty one is skipped. LANGUAGE is a colon list
    // whose first entry alone counts: "en_GB:zh" gives "en_GB", while ":en" gives an empty name
    // and so Chinese.
    QByteArrayView first;
    if (!language.isEmpty()) {
        const qsizetype colon = language.indexOf(':');
        first = colon < 0 ? language : language.first(colon);
    } else if (!lcAll.isEmpty()) {
        first = lcAll;
    } else if (!lcMessages.isEmpty()) {
        first = lcMessages;
    } else {
        first = lang;
    }
    return namesEnglish(first) ? InterfaceLanguage::English : InterfaceLanguage::Chinese;
}

InterfaceLanguage systemLanguage() {
    return languageOfEnvironment(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
                                 qgetenv("LANG"));
}

// Scanning stops at "--", and the first --lang, -lang or --lang= wins. A --lang given last gives
// an empty string, which languageNamed turns into nullopt.
QString langArgument(int argc, char* argv[]) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 || std::strcmp(argv[i], "-lang") == 0) {
            return i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        }
        if (std::strncmp(argv[i], "--lang=", 7) == 0) {
            return QString::fromLocal8Bit(argv[i] + 7);
        }
    }
    return {};
}

// A --lang naming neither zh nor en gives nullopt and does not fall back to the environment.
std::optional<InterfaceLanguage> chosenLanguage(int argc, char* argv[]) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 || std::strcmp(argv[i], "-lang") == 0 ||
            std::strncmp(argv[i], "--lang=", 7) == 0) {
            return languageNamed(langArgument(argc, argv));
        }
    }
    return systemLanguage();
}

bool installEnglishTexts(QCoreApplication& application) {
    // Parented to the application, so it is destroyed with it if never removed. On failure it is
    // deleted at once and no mark is set.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/translations/wormdrive_en.qm")) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    english = translator;
    application.setProperty(kEnglishProperty, true);
    return true;
}

void removeEnglishTexts() {
    if (english != nullptr) {
        QCoreApplication::removeTranslator(english);
        delete english;
        english = nullptr;
    }
    // The mark is cleared even when this copy installed nothing, so a mark left by another copy
    // goes as well.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->setProperty(kEnglishProperty, QVariant());
    }
}

bool englishInterface() {
    // The pointer answers for this copy, and the property for a translator installed by another
    // copy.
    if (english != nullptr) {
        return true;
    }
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && application->property(kEnglishProperty).toBool();
}
