/*
 * Stores an entry text into a float field, refusing only the exact text "0".
 */
#include "FieldReader.h"

#include "EntryValue.h"

std::optional<Message> ReadFieldValue(std::string_view text, float& field) {
    if (text == "0") {
        return invalidParameter();
    }
    field = entrySingle(text);
    return std::nullopt;
}
