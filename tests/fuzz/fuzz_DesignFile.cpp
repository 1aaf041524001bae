// Fuzz target: any bytes as a design file, through the reader and, when the
// reader takes them, the forward path of the five steps and every output
// form. The run must end in one of its three outcomes with a message where
// one is due, and a completed design holds only finite numbers.
#include "batch/BatchRun.h"
#include "batch/DesignFile.h"
#include "batch/DesignOutput.h"
#include "record/RecordFields.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <variant>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& detail = {}) {
    std::fprintf(stderr, "broken: %s %s\n", what, detail.constData());
    std::abort();
}

void checkFinite(const DesignRecord& record) {
    for (const RecordField& field : recordFields()) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Value, float>) {
                    if (!std::isfinite(record.*member)) {
                        fail("not finite:", QByteArray(field.name.data(),
                                                       static_cast<qsizetype>(field.name.size())));
                    }
                }
            },
            field.member);
    }
}

void checkNoNonNumbers(const QByteArray& output) {
    const QByteArray lower = output.toLower();
    for (const char* word : {"nan", "inf"}) {
        if (lower.contains(word)) {
            fail("output holds", word);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto design = DesignFile::parse(bytes, QStringLiteral("fuzz.design"), &error);
    if (!design) {
        if (error.isEmpty()) {
            fail("refused input without a message");
        }
        return 0;
    }
    const BatchResult result = BatchRun(*design).run();
    switch (result.outcome) {
    case BatchOutcome::Refused:
    case BatchOutcome::Unusable:
        if (result.error.isEmpty()) {
            fail("stopped run without a message");
        }
        return 0;
    case BatchOutcome::Complete:
        break;
    }
    if (result.list.empty()) {
        fail("complete design without a list");
    }
    checkFinite(result.record);
    for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Gbk, OutputFormat::Json}) {
        const QByteArray output = DesignOutput::format(result, format);
        if (output.isEmpty()) {
            fail("empty output");
        }
        if (format != OutputFormat::Gbk) {
            checkNoNonNumbers(output);
        }
    }
    return 0;
}
