/*
 * Runs one design file through the batch tool: it claims the standard streams, makes a plain or
 * GUI application depending on whether a sheet or drawing is asked for, parses and checks the
 * options, and reads the file or standard input. It then prints the candidate table, or runs the
 * design and writes the list, JSON, sheet, drawing or STEP model, whole into the -o file or onto
 * standard output. Every path ends in one of the four exit codes.
 */
#include "CandidateOutput.h"
#include "DesignOutput.h"
#include "InterfaceLanguage.h"
#include "ModelOutput.h"
#include "ShownText.h"
#include "StandardStreams.h"
#include "design/CandidateTable.h"
#include "design/Design.h"
#include "design/DesignRun.h"
#include "modules/ModelModule.h"
#include "modules/SheetModule.h"
#include "report/DesignFileRead.h"
#include "report/WholeFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Exit codes: the design is complete, a rule of the method refused it, the input is unusable,
// the result could not be written to standard output.
constexpr int kComplete = 0;
constexpr int kRefused = 1;
// Also returned when a drawing or model is asked of a design that stops.
constexpr int kUnusable = 2;
constexpr int kNotWritten = 3;

// Each error is one line on standard error, so standard output holds the result alone.
void printError(const std::string& text) {
    std::fputs((text + '\n').c_str(), stderr);
}

// Where a design stopped, as stopText says it, in the interface's language:
// the entry or button as its window labels it.
std::string shownStop(const DesignStop& stop) {
    // In Chinese the core's own stop text is shown as it is.
    if (!englishInterface()) {
        return stopText(stop);
    }
    static constexpr const char* kWindows[] = {"FormWoGanMain", "FormZK", "Formm3q", "Formv",
                                               "FormSigmaF"};
    // Steps 1 to 5 each name the window whose translation context labels the entry; any other step
    // keeps the core's text.
    QString where = stop.step >= 1 && stop.step <= 5
                        ? QCoreApplication::translate(kWindows[stop.step - 1], stop.where.c_str())
                        : QString::fromStdString(stop.where);
    // An unchanged text means the window had no translation for it, so it is looked up among the
    // shown texts instead.
    if (where.toStdString() == stop.where) {
        where = shownText(stop.where); // a quantity the window labels with its unit
    }
    // A message with a source is formatted with its arguments; otherwise its plain text is
    // translated.
    QString text =
        stop.source != nullptr ? shownText(stop.source, stop.args) : shownText(stop.text);
    // Carriage returns are dropped so that none is left before the line end.
    text.remove(u'\r');
    // E.g. a stop in step 2 prints 第2步, the translated place, a colon and the reason.
    return QCoreApplication::translate("batch", "第%1步 %2: %3")
        .arg(stop.step)
        .arg(where, text)
        .toStdString();
}

// A message of the core in the interface's language.
void printShown(const Message& message) {
    printError(shownText(message).toStdString());
}

// Prints the reason and gives exit 2, so that callers can return it directly.
int unusable(const QString& text) {
    printError(text.toStdString());
    return kUnusable;
}

// Whether the command line asks for a calculation sheet or a part drawing,
// the outputs that need fonts and page layout: only then is the application a
// GUI one, on the offscreen platform so that no display is needed.
bool asksForSheet(int argc, char* argv[]) {
    // Drawings come from the sheet module too, so they need the same GUI application.
    const auto needsModule = [](std::string_view format) {
        return format.starts_with("sheet-") || format.starts_with("drawing-");
    };
    // Reads the raw argv, since the kind of application must be chosen before any exists; "--"
    // ends the options.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            break;
        }
        // Both the joined and the separated spelling of --format are checked.
        if (argument.starts_with("--format=")) {
            if (needsModule(argument.substr(std::strlen("--format=")))) {
                return true;
            }
        } else if (argument == "--format" && i + 1 < argc &&
                   needsModule(std::string_view(argv[i + 1]))) {
            return true;
        }
    }
    return false;
}

// The form a format name asks for among the drawings.
std::optional<DrawingFormat> drawingFormatNamed(const QString& name) {
    if (name == u"drawing-dxf") {
        return DrawingFormat::Dxf;
    }
    if (name == u"drawing-pdf") {
        return DrawingFormat::Pdf;
    }
    if (name == u"drawing-svg") {
        return DrawingFormat::Svg;
    }
    return std::nullopt;
}

// The form a format name asks for among the sheets.
std::optional<SheetFormat> sheetFormatNamed(const QString& name) {
    if (name == u"sheet-html") {
        return SheetFormat::Html;
    }
    if (name == u"sheet-odt") {
        return SheetFormat::Odt;
    }
    if (name == u"sheet-pdf") {
        return SheetFormat::Pdf;
    }
    return std::nullopt;
}

// The file -o names; standard output when empty.
QString outputPath;

// The result on standard output, or whole into the file -o names: exit 0,
// or 3 with the reason when it could not be written.
int writeOutput(const QByteArray& output) {
    // saveWholeFile's error text already says what failed, so it is printed as it is.
    if (!outputPath.isEmpty()) {
        QString error;
        if (!saveWholeFile(outputPath, output, &error)) {
            printError(error.toStdString());
            return kNotWritten;
        }
        return kComplete;
    }
    // Cleared so that a failure which sets no errno is reported as of unknown cause.
    errno = 0;
    const auto size = static_cast<std::size_t>(output.size());
    // With SIGPIPE ignored, a reader that has gone shows here as a failed write or flush with
    // EPIPE.
    if (std::fwrite(output.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        // Saved at once, since building the message could change errno.
        const int cause = errno;
        printError(QCoreApplication::translate("batch", "无法写入标准输出：%1")
                       .arg(outputFailureCause(cause))
                       .toStdString());
        return kNotWritten;
    }
    return kComplete;
}

// The candidate table of the design, or why there is none: exit 1 for a stop
// before the required m³q, exit 2 for unusable input.
int printCandidates(const Design& design, OutputFormat format) {
    // A non-empty refusal means this design file cannot give a table at all: unusable input, exit
    // 2.
    if (const Message refusal = CandidateTableRefusalText(design); !refusal.text.empty()) {
        printError(shownText(refusal).toStdString());
        return kUnusable;
    }
    const CandidateTable table = ComputeCandidateTable(design);
    // A stop before the required m³q leaves no rows: exit 2 when the input is at fault, else exit
    // 1 with the stop.
    if (table.before) {
        if (table.before->outcome == DesignOutcome::Unusable) {
            printShown(table.before->cause);
            return kUnusable;
        }
        printError(shownStop(table.before->stop));
        return kRefused;
    }
    // Any unusable row fails the whole table with exit 2, even when other rows completed.
    for (const Candidate& candidate : table.candidates) {
        if (candidate.result.outcome == DesignOutcome::Unusable) {
            printShown(candidate.result.cause);
            return kUnusable;
        }
    }
    // Only json picks the JSON table; gbk and the sheet, drawing and model forms were refused
    // before this is called.
    return writeOutput(format == OutputFormat::Json ? CandidateOutput::json(table)
                                                    : CandidateOutput::text(table));
}

} // namespace

int main(int argc, char* argv[]) {
    // Before Qt opens anything that could take a closed stream's number.
    const StandardStreams streams = claimStandardStreams();
    // With standard output or standard error closed, the reason has already gone to the other
    // stream and nothing is run.
    if (streams.outputClosed || streams.errorClosed) {
        return kNotWritten;
    }
    // A reader that has gone shows as a failed write, reported as any other.
    std::signal(SIGPIPE, SIG_IGN);
    // Only a sheet needs the sheet module and its GUI application.
    SheetModule sheetModule;
    // Declared after sheetModule, so it is destroyed before it; the GUI application is made by the
    // module's own code.
    std::unique_ptr<QCoreApplication> application;
    if (asksForSheet(argc, argv)) {
        QString error;
        if (!sheetModule.load(&error)) {
            return unusable(error);
        }
        application.reset(sheetModule.makeApplication(argc, argv));
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("wormdrive-batch"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORMDRIVE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs a worm gear drive design written as a text file through the five design steps "
        "and prints its parameter list. The values sigmaH, ZE, m (with m3q, q, d1), rho and YF "
        "may be given as auto: the program then looks them up in its tables.\n"
        "Exit codes: 0 complete, 1 refused by a rule of the method, 2 unusable input (and a "
        "drawing asked of a design that does not complete), 3 standard output could not be "
        "written."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Without --format, value() gives the default, text.
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        QStringLiteral(
            "Output format: text (UTF-8, LF), gbk (the saved file's bytes), json, "
            "the calculation sheet as sheet-html, sheet-odt or sheet-pdf, or the part "
            "drawings (A3, worm wheel WD-01 and worm WD-02) as drawing-dxf, "
            "drawing-pdf or drawing-svg, or the solid model of worm and wheel in mesh as "
            "model-step (STEP AP214; volume and mass on standard error)."),
        QStringLiteral("format"), QStringLiteral("text"));
    parser.addOption(formatOption);
    const QCommandLineOption candidatesOption(
        QStringLiteral("candidates"),
        QStringLiteral("Instead of the parameter list, the candidate table: every row of the worm "
                       "parameter table that meets the required m3q, worked to the end with rho "
                       "and YF looked up (format text or json). m3q, q, d1, m, rho and YF must be "
                       "absent or auto."));
    parser.addOption(candidatesOption);
    const QCommandLineOption partOption(
        QStringLiteral("part"),
        QStringLiteral("With a drawing format or model-step: the part, wheel or worm; both when "
                       "absent (the DXF and SVG hold the two sheets side by side, the PDF two "
                       "pages, the STEP file two solids)."),
        QStringLiteral("part"));
    parser.addOption(partOption);
    const QCommandLineOption outputOption(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Writes the result whole into FILE instead of standard output."),
        QStringLiteral("FILE"));
    parser.addOption(outputOption);
    const QCommandLineOption langOption(
        QStringLiteral("lang"),
        QStringLiteral("The language of messages, lists and the calculation sheet: zh (Chinese) "
                       "or en (English). Without it English when the system's first interface "
                       "language is English (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else Chinese. "
                       "The gbk format is always the Chinese list; the text format in English is "
                       "UTF-8."),
        QStringLiteral("language"));
    parser.addOption(langOption);
    parser.addPositionalArgument(QStringLiteral("DESIGN_FILE"),
                                 QStringLiteral("The design file; - reads standard input."));

    // Chinese, the language of every text, unless English is asked for.
    // A --lang naming no language is refused in the system's language.
    const std::optional<InterfaceLanguage> language = chosenLanguage(argc, argv);
    // Installed before parsing, so that every message after this is in the chosen language.
    if (language.value_or(systemLanguage()) == InterfaceLanguage::English) {
        installEnglishTexts(*application);
    }
    // A parse failure, such as an unknown option or a missing value, is exit 2 with
    // commandLineError's text.
    if (!parser.parse(QCoreApplication::arguments())) {
        return unusable(commandLineError(parser));
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // showHelp and showVersion print and end the process themselves; the exit check turns a
        // failed write into exit 3.
        failOutputAtExit(kNotWritten);
        parser.showHelp(kComplete);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        failOutputAtExit(kNotWritten);
        parser.showVersion();
    }
    // Refused only after help and version, so those still work with a bad --lang.
    if (!language) {
        return unusable(QCoreApplication::translate("batch", "未知的语言“%1”：应为zh或en")
                            .arg(parser.value(langOption)));
    }
    const QString formatName = parser.value(formatOption);
    OutputFormat format = OutputFormat::Text;
    std::optional<SheetFormat> sheet;
    std::optional<DrawingFormat> drawing;
    // model-step is kept apart from OutputFormat; it only has to pass the unknown-format test
    // below.
    const bool model = formatName == u"model-step";
    if (formatName == u"gbk") {
        format = OutputFormat::Gbk;
    } else if (formatName == u"json") {
        format = OutputFormat::Json;
    } else if (const auto form = sheetFormatNamed(formatName)) {
        sheet = form;
    } else if (const auto drawn = drawingFormatNamed(formatName)) {
        drawing = drawn;
    } else if (formatName != u"text" && !model) {
        return unusable(QCoreApplication::translate(
                            "batch", "未知的输出格式“%1”：应为text、gbk、json、sheet-html、"
                                     "sheet-odt、sheet-pdf、drawing-dxf、drawing-pdf、"
                                     "drawing-svg或model-step")
                            .arg(formatName));
    }
    DrawingParts parts = DrawingParts::Both;
    if (parser.isSet(partOption)) {
        const QString part = parser.value(partOption);
        // Checked only when --part is given: it needs a drawing or model format, then a known part
        // name.
        if (!drawing && !model) {
            return unusable(QCoreApplication::translate(
                "batch", "--part只用于零件图格式（drawing-dxf、drawing-pdf、"
                         "drawing-svg）和model-step"));
        }
        if (part == u"wheel") {
            parts = DrawingParts::Wheel;
        } else if (part == u"worm") {
            parts = DrawingParts::Worm;
        } else {
            return unusable(
                QCoreApplication::translate("batch", "未知的零件“%1”：应为wheel或worm").arg(part));
        }
    }
    const bool candidates = parser.isSet(candidatesOption);
    outputPath = parser.value(outputOption);
    // Refused before the file is read, so a wrong pairing costs no design run.
    if (candidates && (format == OutputFormat::Gbk || sheet || drawing || model)) {
        return unusable(QCoreApplication::translate("batch", "候选方案表只能以text或json格式输出"));
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1) {
        return unusable(QCoreApplication::translate(
            "batch", "应给出一个设计文件（- 表示标准输入）；用法见 --help"));
    }

    const QString path = arguments.first();
    QString readError;
    // Kept at this scope so the stdin device stays open while readDesignStream reads it.
    QFile standardInput;
    std::optional<QByteArray> bytes;
    // "-" reads standard input, unless that was found closed at start and now stands on /dev/null,
    // which would read as an empty file.
    if (path != u"-") {
        bytes = readDesignFile(path, &readError);
    } else if (streams.inputClosed) {
        readError = QCoreApplication::translate("batch", "-: 无法读取：标准输入已关闭");
    } else if (standardInput.open(stdin, QIODevice::ReadOnly)) {
        bytes = readDesignStream(standardInput, path, &readError);
    } else {
        readError = QCoreApplication::translate("batch", "-: 无法读取：%1")
                        .arg(standardInput.errorString());
    }
    if (!bytes) {
        return unusable(readError);
    }
    Message error;
    // The bytes are parsed as they came, with the path for the messages.
    const auto design = Design::parse(std::string_view(bytes->constData(), bytes->size()),
                                      path.toStdString(), nullptr, &error);
    if (!design) {
        printShown(error);
        return kUnusable;
    }
    // --candidates takes the place of the single design run.
    if (candidates) {
        return printCandidates(*design, format);
    }
    const DesignResult result = runDesign(*design);
    // A stop is refused (exit 1) for the list and sheet formats, but unusable (exit 2) for a
    // drawing or model, which need a complete design.
    switch (result.outcome) {
    case DesignOutcome::Unusable:
        printShown(result.cause);
        return kUnusable;
    case DesignOutcome::Stopped:
        // The stop is printed first in every case, then the drawing or model note.
        printError(shownStop(result.stop));
        if (model) {
            printError(QCoreApplication::translate("batch", "设计未完成，无法生成三维模型。")
                           .toStdString());
            return kUnusable;
        }
        if (drawing) {
            // A design that stops has no geometry to draw.
            printError(
                QCoreApplication::translate("batch", "设计未完成，无法绘制零件图。").toStdString());
            return kUnusable;
        }
        return kRefused;
    case DesignOutcome::Complete:
        break;
    }
    if (model) {
        // Open CASCADE is loaded only now, for the model alone.
        ModelModule modelModule;
        QString error;
        // Loaded only for model-step; a module that cannot be loaded is exit 2.
        if (!modelModule.load(&error)) {
            return unusable(error);
        }
        // The worm is built unless only the wheel was asked for, the wheel unless only the worm;
        // e.g. --part worm gives worm true and wheel false, Both gives each.
        const QByteArray bytes = ModelStepBytes(modelModule, result, parts != DrawingParts::Wheel,
                                                parts != DrawingParts::Worm);
        // ModelStepBytes has already said why on standard error; empty bytes count as a result not
        // written, exit 3.
        if (bytes.isEmpty()) {
            return kNotWritten;
        }
        return writeOutput(bytes);
    }
    if (drawing) {
        // The sheet module was loaded at start, as asksForSheet sees the drawing- formats too.
        const QByteArray bytes = sheetModule.drawingBytes(result, *drawing, parts);
        if (bytes.isEmpty()) {
            printError(QCoreApplication::translate("batch", "无法生成零件图。").toStdString());
            return kNotWritten;
        }
        return writeOutput(bytes);
    }
    // Sheet bytes come from the module loaded at start; every other format from DesignOutput, in
    // the format chosen above.
    return writeOutput(sheet ? sheetModule.bytes(result, *sheet)
                             : DesignOutput::format(result, format));
}
