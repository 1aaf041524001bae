// Fuzz target: any bytes as a design file, through the reader and, when the
// reader takes them, the forward path of the five steps and every output
// form. The run must end in one of its three outcomes with a message where
// one is due, and a completed design holds only finite numbers.
#include "batch/DesignOutput.h"
#include "design/Design.h"
#include "design/DesignRun.h"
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
    std::string error;
    const auto design = Design::parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                      "fuzz.design", &error);
    if (!design) {
        if (error.empty()) {
            fail("refused input without a message");
        }
        return 0;
    }
    const DesignResult result = runDesign(*design);
    switch (result.outcome) {
    case DesignOutcome::Stopped:
        if (result.stop.text.empty() || result.stop.where.empty()) {
            fail("stopped run without a message");
        }
        return 0;
    case DesignOutcome::Unusable:
        if (result.cause.text.empty()) {
            fail("unusable run without a cause");
        }
        return 0;
    case DesignOutcome::Complete:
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
