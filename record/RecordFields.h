#pragma once

#include "DesignRecord.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

// The record's fields by name, in the order of the data model: for output
// that lists them all and for checks that walk them all.
struct RecordField {
    std::string_view name;
    std::variant<float DesignRecord::*, std::int16_t DesignRecord::*, std::string DesignRecord::*>
        member;
};

inline constexpr std::size_t kRecordFieldCount = 51;

const std::array<RecordField, kRecordFieldCount>& recordFields();
