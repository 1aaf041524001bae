#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

class QCoreApplication;

// The language of the interface: Chinese unless English is asked for.
enum class InterfaceLanguage { Chinese, English };

// The language a --lang value names ("zh" or "en"); none for anything else.
std::optional<InterfaceLanguage> languageNamed(QStringView name);

// The language of the system's first interface language, as Qt reads it on
// Unix: the first entry of LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG.
// English when that is English (en, en_US.UTF-8, en-GB ...), Chinese for
// everything else, C and C.UTF-8 included.
InterfaceLanguage languageOfEnvironment(QByteArrayView language, QByteArrayView lcAll,
                                        QByteArrayView lcMessages, QByteArrayView lang);

// The same from the process's environment.
InterfaceLanguage systemLanguage();

// The value of --lang on a command line (--lang en or --lang=en), read before
// the application object exists; empty when the option is absent. "--" ends
// the options.
QString langArgument(int argc, char* argv[]);

// The language a program starts in: --lang when given, else the system's.
// A --lang value that names no language gives none.
std::optional<InterfaceLanguage> chosenLanguage(int argc, char* argv[]);

// Installs the English texts of the program (Chinese needs none: it is the
// language the texts are written in). False when they cannot be loaded.
bool installEnglishTexts(QCoreApplication& application);

// Takes the English texts away again: the texts are Chinese as before.
void removeEnglishTexts();

// Whether the English texts are installed.
bool englishInterface();
