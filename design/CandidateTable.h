#pragma once

#include "Design.h"
#include "DesignResult.h"
#include "DesignRun.h"
#include "TableLookUps.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of the worm parameter table that meets the required m³q, worked to
// the end: the design run with the row's texts typed into m³q, q, d1 and m,
// and ρ′ and YF looked up in their tables.
struct Candidate {
    WormRow row;
    float a = 0; // the centre distance as step 5 shows it, mm, also for a row stopped earlier
    DesignResult
        result; // Complete or Stopped; Unusable when the design lacks a key a later step needs
};

// Every candidate of a design that reaches the required m³q of step 3.
struct CandidateTable {
    // The design stops, or is unusable, before the required m³q: that result,
    // as a plain run gives it; there are no candidates then.
    std::optional<DesignResult> before;
    float m3qMin = 0;
    // Ordered by a, equal a in table order; bracketed rows included.
    std::vector<Candidate> candidates;
    // The candidate of the row a design with m = auto takes (LookUpWormRow);
    // none when no row qualifies.
    std::optional<std::size_t> tableChoice;
    // Why no row qualifies, as m = auto refuses then; empty while rows qualify.
    std::string noRow;
};

// The quantities a candidate's run computes, in the order the steps compute them.
struct CandidateQuantity {
    std::string_view key; // as in the design record
    float DesignRecord::*field;
};
inline constexpr std::array<CandidateQuantity, 11> kCandidateQuantities{{
    {"v2", &DesignRecord::v2},
    {"gamma", &DesignRecord::gamma},
    {"vs", &DesignRecord::vs},
    {"rho", &DesignRecord::rho},
    {"eta", &DesignRecord::eta},
    {"Zv", &DesignRecord::Zv},
    {"YF", &DesignRecord::YF},
    {"sigmaF", &DesignRecord::sigmaF},
    {"sigmaFAllow", &DesignRecord::sigmaFAllow},
    {"A", &DesignRecord::A},
    {"deltaT", &DesignRecord::deltaT},
}};

// How many of kCandidateQuantities the candidate's run computed before it
// completed or stopped; the record may hold older values of the others.
std::size_t ReachedQuantities(const Candidate& candidate);

// The outcome of a candidate in a few words: "完成", or the step and the
// reason of its stop ("第4步 Kv不可用").
std::string CandidateVerdict(const Candidate& candidate);
// The same as a marked text, or as the marked "第%1步 %2" with the step and
// the marked reason, for a front end that shows it translated.
Message CandidateVerdictText(const Candidate& candidate);

// Asks before a stopped candidate is typed into step 3: its run stops at the
// step shown ("…将在第4步停止（Kv不可用）…"). A question, answered yes or no.
Message StoppedCandidateQuestion(const Candidate& candidate);

// Why the entries of step 3 give no table, as the run stops for them at the
// required m³q: [σH] or ZE empty or 0 (a ZE of 0 asks for m³q ≥ 0, which every
// row meets). None when both hold a number other than 0.
std::optional<DesignStop> RequiredM3qEntriesStop(std::string_view sigmaHText,
                                                 std::string_view ZEText);

// The keys each candidate fills in itself: they must be absent or "auto".
inline constexpr std::array<std::string_view, 6> kCandidateKeys{"m3q", "q", "d1", "m", "rho", "YF"};

// Why the design cannot give a candidate table (names the file, the line and
// the key that fixes a value each candidate fills in); empty when it can.
std::string CandidateTableRefusal(const Design& design);
// The same as a message filled from a marked template, the file and line its prefix.
Message CandidateTableRefusalText(const Design& design);

// The table of a design: run once up to the required m³q, then each row from there.
// The design must have no CandidateTableRefusal.
CandidateTable ComputeCandidateTable(const Design& design);

// The table from a point the design has reached; `rest` gives what the later
// steps need besides the worm row (hHeat and the answers).
CandidateTable ComputeCandidateTable(const RequiredM3qPoint& point, const Design& rest);
