/*
 * Lets digits and both backspace codes through, and a point only into non-empty text that has none
 * yet; any other key is refused.
 */
#include "NumericKeyFilter.h"

KeyVerdict FilterNumericKey(std::string_view entryText, int key) {
    if (key == kKeyPoint) {
        const bool refused =
            entryText.find('.') != std::string_view::npos || entryText.empty();
        return refused ? KeyVerdict::Refuse : KeyVerdict::Accept;
    }
    KeyVerdict verdict = key >= '0' && key <= '9' ? KeyVerdict::Accept : KeyVerdict::Refuse;
    if (key == kKeyBackspace || key == kKeyCtrlBackspace) {
        verdict = KeyVerdict::Accept;
    }
    return verdict;
}
