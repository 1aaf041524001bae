/*
 * The command line is read twice. answerWithoutDisplay scans the raw arguments before any display
 * exists and, on a help or version option, builds a bare QCoreApplication and a CommandLine whose
 * constructor prints the answer and exits. The constructor runs again once the QApplication has
 * taken Qt's own options: describe declares the options, then the arguments are checked in three
 * stages, unknown options first with a translated message, then process() for help, version and
 * the other errors, then the --lang value.
 */
#include "CommandLine.h"

#include "InterfaceLanguage.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

void CommandLine::answerWithoutDisplay(int argc, char* argv[]) {
    // Arguments after "--" are not options, so the scan stops there.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        for (const char* option : {"-h", "-?", "--help", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) {
                // Made only once a match is found, since help and version need no display.
                QCoreApplication application(argc, argv);
                CommandLine{application}; // prints and ends the process
            }
        }
    }
}

CommandLine::CommandLine(const QCoreApplication& application) {
    QCoreApplication::setApplicationName(QStringLiteral("wormdrive"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORMDRIVE_VERSION));
    describe(parser_);
    // An unknown option is said in Chinese, Qt's own words after it; help,
    // the version and any other error as Qt gives them.
    if (!parser_.parse(application.arguments()) && !parser_.unknownOptionNames().isEmpty()) {
        // The name comes without its dashes; one character is taken as a short option, so "x"
        // shows as "-x" and "foo" as "--foo".
        const QString name = parser_.unknownOptionNames().constFirst();
        const QString text =
            QCoreApplication::translate("CommandLine", "未知的选项“%1%2”；用法见 --help（%3）\n")
                .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name,
                     parser_.errorText());
        std::fputs(text.toUtf8().constData(), stderr);
        std::exit(1);
    }
    // process() prints and exits on help, version or any other parse error.
    parser_.process(application);
    if (parser_.isSet(QStringLiteral("lang")) &&
        !languageNamed(parser_.value(QStringLiteral("lang")))) {
        const QString text =
            QCoreApplication::translate("CommandLine", "未知的语言“%1”：应为zh或en\n")
                .arg(parser_.value(QStringLiteral("lang")));
        std::fputs(text.toUtf8().constData(), stderr);
        std::exit(1);
    }
}

void CommandLine::describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Design calculation of a cylindrical worm gear drive with a shaft angle of 90 degrees "
        "(圆柱蜗杆传动设计计算): five step windows lead from the operating data to the "
        "parameter list, which is saved as a GBK text file or printed.\n"
        "A second start while the application runs hands its design file to the running "
        "instance, which opens it; without a file it shows a message and ends."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("lang"),
        QStringLiteral("The language of the interface: zh (Chinese) or en (English). Without it "
                       "English when the system's first interface language is English "
                       "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else Chinese."),
        QStringLiteral("language")));
    parser.addPositionalArgument(QStringLiteral("DESIGN_FILE"),
                                 QStringLiteral("A design file (*.design) to open."),
                                 QStringLiteral("[DESIGN_FILE]"));
}
