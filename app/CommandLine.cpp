#include "CommandLine.h"

#include <QCoreApplication>

#include <cstring>

void CommandLine::answerWithoutDisplay(int argc, char* argv[]) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        for (const char* option : {"-h", "-?", "--help", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) {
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
    parser_.process(application);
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
    parser.addPositionalArgument(QStringLiteral("DESIGN_FILE"),
                                 QStringLiteral("A design file (*.design) to open."),
                                 QStringLiteral("[DESIGN_FILE]"));
}
