/*
 * Guards the standard streams: claimStandardStreams runs first and puts /dev/null under each
 * closed descriptor, failOutputAtExit arms an exit check for output Qt prints itself, and the rest
 * turn errno and parser errors into Chinese messages.
 */
#include "StandardStreams.h"

#include "report/WholeFile.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isClosed(int descriptor) {
    // F_GETFD fails with EBADF only for a descriptor that is not open; any other failure does not
    // count as closed.
    return ::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}

void writeLine(int descriptor, const char* text) {
    const std::string line = std::string(text) + '\n';
    // Goes straight to the descriptor, past stdio; a short or failed write is ignored.
    [[maybe_unused]] const auto written = ::write(descriptor, line.data(), line.size());
}

int exitCodeAtExit = 0;

void checkOutput() {
    // Cleared first, so a zero afterwards means the cause is unknown.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const QString text =
            QStringLiteral("无法写入标准输出：%1\n").arg(outputFailureCause(errno));
        std::fputs(text.toUtf8().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(exitCodeAtExit);
    }
}

} // namespace

StandardStreams claimStandardStreams() {
    StandardStreams streams;
    streams.inputClosed = isClosed(STDIN_FILENO);
    streams.outputClosed = isClosed(STDOUT_FILENO);
    streams.errorClosed = isClosed(STDERR_FILENO);
    const bool closed[] = {streams.inputClosed, streams.outputClosed, streams.errorClosed};
    for (int descriptor = 0; descriptor < 3; ++descriptor) {
        if (closed[descriptor]) {
            const int null = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
            // Descriptors are filled in order, so open normally returns the closed number itself;
            // otherwise dup2 moves it there.
            if (null >= 0 && null != descriptor) {
                ::dup2(null, descriptor);
                ::close(null);
            }
        }
    }
    // With both outputs closed there is nowhere to report, so nothing is written.
    if (streams.outputClosed && !streams.errorClosed) {
        writeLine(STDERR_FILENO, "无法写入标准输出：标准输出已关闭");
    } else if (streams.errorClosed && !streams.outputClosed) {
        writeLine(STDOUT_FILENO, "无法写入标准错误输出：标准错误输出已关闭");
    }
    return streams;
}

QString outputFailureCause(int errorNumber) {
    if (errorNumber == EPIPE) {
        return QStringLiteral("标准输出已断开。（%1）").arg(qt_error_string(errorNumber));
    }
    return errorNumber != 0 ? saveFailureCause({}, qt_error_string(errorNumber))
                            : QStringLiteral("写入失败");
}

void failOutputAtExit(int exitCode) {
    exitCodeAtExit = exitCode;
    std::atexit(checkOutput);
}

QString commandLineError(const QCommandLineParser& parser) {
    const QString systemText = parser.errorText();
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // One dash for a one-letter name, two for a longer one; only the first unknown option is
        // named.
        const QString dashes =
            unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return QStringLiteral("未知的选项“%1%2”；用法见 --help（%3）")
            .arg(dashes, unknown.first(), systemText);
    }
    if (systemText.startsWith(QStringLiteral("Missing value after"))) {
        return QStringLiteral("选项缺少值；用法见 --help（%1）").arg(systemText);
    }
    return systemText;
}
