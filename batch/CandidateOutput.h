#pragma once

#include "design/CandidateTable.h"

#include <QByteArray>

// The forms in which a candidate table goes to standard output.
class CandidateOutput {
public:
    // An aligned table with Chinese heads, UTF-8, LF: one candidate a line,
    // a bracketed d1 in brackets, a stopped row with its step and reason;
    // with no candidate, why no row qualifies.
    static QByteArray text(const CandidateTable& table);
    // {"m3qMin": …, "tableChoice": the candidate m = auto takes (counted from
    // 0; absent when none), "noRow": why no row qualifies (absent while rows
    // do), "candidates": [{"m", "d1", "q", "m3q", "bracketed", "a",
    // "outcome", for a stopped row "step", "where", "message", then every
    // quantity its run computed}]}; numbers as their number texts.
    static QByteArray json(const CandidateTable& table);
};
