/*
 * Reads a design text of "键 = 值" lines into a Design and keeps its values valid against the key
 * table. parse rejects a NUL byte or bytes that are not UTF-8, drops a byte-order mark and skips
 * blank and '#' lines. For each remaining line it checks that the key is known, that it is not
 * repeated and that the value fits the key's kind, then stores the value with its line number. The
 * looked-up line names keys instead of giving a value and is handled by readLookedUp. set applies
 * the same refusal outside parsing. Messages keep the file-and-line place as a separate prefix.
 */
#include "Design.h"

#include "DesignKey.h"
#include "Utf8Text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

// The reason about `key` as a message, `where` (file and line) before it.
Message keyMessage(const std::string& where, std::string_view key, const KeyRefusal& reason) {
    // The key is always %1, so the refusal templates number their own arguments from %2.
    std::vector<std::string> args{shownText(key)};
    args.insert(args.end(), reason.args.begin(), reason.args.end());
    Message message = filledMessage(MessageStyle::Exclamation, reason.source, std::move(args));
    message.text = where + message.text;
    message.prefix = where;
    return message;
}

// A message about the file as a whole or one of its lines.
Message fileMessage(const std::string& where, const char* source,
                    std::vector<std::string> args = {}) {
    Message message = filledMessage(MessageStyle::Exclamation, source, std::move(args));
    message.text = where + message.text;
    message.prefix = where;
    return message;
}

std::string lineWhere(std::string_view file, int line) {
    return std::string(file) + ':' + std::to_string(line) + ": ";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "12.5" passes, while "1.2.3" and "-1" fail.
bool isEntryText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || isDigit(c); }) &&
           std::count(text.begin(), text.end(), '.') <= 1;
}

// The position of a list value given as an item text or as a position; -1 when it is neither.
int listPosition(const DesignKey& key, std::string_view text) {
    // Item texts are matched before positions, so an item whose text is all digits wins over a
    // position of the same digits.
    const int count = static_cast<int>(key.items.size());
    for (int i = 0; i < count; ++i) {
        if (text == key.items[static_cast<std::size_t>(i)]) {
            return key.firstPosition + i;
        }
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) {
        return -1;
    }
    int position = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
    // With firstPosition 1 and three items, "1" to "3" are accepted, and "0" or "4" give -1. An
    // overflowing number fails in from_chars and also gives -1.
    if (error == std::errc() && end == text.data() + text.size() && position >= key.firstPosition &&
        position < key.firstPosition + count) {
        return position;
    }
    return -1;
}

// The names of the keys that take auto, joined with "、", for the messages that list them.
std::string autoKeys() {
    std::string keys;
    for (const DesignKey& key : DesignKey::all()) {
        if (key.takesAuto) {
            keys += (keys.empty() ? "" : "、") + std::string(key.name);
        }
    }
    return keys;
}

// Why a value cannot be given to this key; none when it can.
KeyRefusal refusal(const DesignKey& key, std::string_view text) {
    switch (key.kind) {
    case DesignKeyKind::Entry:
        if (text == kAutoValue) {
            return key.takesAuto
                       ? KeyRefusal{}
                       : KeyRefusal{WD_TR("core", "键“%1”：值“auto”只能用于%2，该输入框须输入数字"),
                                    {autoKeys()}};
        }
        if (!isEntryText(text)) {
            return {WD_TR("core", "键“%1”：值“%2”不能输入该输入框：只能由数字和至多一个小数点组成"),
                    {shownText(text)}};
        }
        // The text has passed isEntryText, so it is ASCII and its byte count equals its character
        // count.
        if (text.size() > static_cast<std::size_t>(key.maxLength)) {
            return {WD_TR("core", "键“%1”：值“%2”超过该输入框的最大长度%3个字符"),
                    {shownText(text), std::to_string(key.maxLength)}};
        }
        return {};
    case DesignKeyKind::List:
        if (listPosition(key, text) < 0) {
            // With firstPosition 1 and four items, the range is stated as 1～4.
            return {WD_TR("core", "键“%1”：值“%2”不是该列表的选项，应为选项文字或其位置%3～%4"),
                    {shownText(text), std::to_string(key.firstPosition),
                     std::to_string(key.firstPosition + static_cast<int>(key.items.size()) - 1)}};
        }
        return {};
    case DesignKeyKind::Answer:
        // The answer must be exactly "yes" or "no", in lower case.
        if (text != "yes" && text != "no") {
            return {WD_TR("core", "键“%1”：值“%2”不是yes或no"), {shownText(text)}};
        }
        return {};
    }
    return {};
}

constexpr const char* kUnknownKey = WD_TR("core", "键“%1”：未知的键");
constexpr const char* kRepeatedKey = WD_TR("core", "键“%1”：重复的键，第%2行已经给出");

// The reason as set() states it: without the key it is about.
std::string bareReason(std::string_view key, const KeyRefusal& reason) {
    // The whole message is built and then its "键“…”：" head is cut off. The min keeps substr within
    // the text if that is shorter than the head.
    const Message message = keyMessage({}, key, reason);
    const std::string head = fillTemplate("键“%1”：", {shownText(key)});
    return message.text.substr(std::min(head.size(), message.text.size()));
}

// Where the line from `start` ends, and where the next one begins. A line ends
// in LF, in CR LF or in the lone CR of old Mac files.
std::pair<std::size_t, std::size_t> lineBounds(std::string_view bytes, std::size_t start) {
    // For "a\r\nb" from 0, the line ends at 1 and the next starts at 3. At the end of the bytes,
    // end is the size and the next start is one past it.
    const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
    const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
    return {end, end + (crLf ? 2 : 1)};
}

} // namespace

std::optional<Design> Design::parse(std::string_view bytes, std::string_view name,
                                    std::string* error, Message* message) {
    const auto fail = [&](const Message& why) {
        if (error) {
            *error = why.text;
        }
        if (message) {
            *message = why;
        }
        return std::nullopt;
    };
    const std::string file(name);
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        int line = 1;
        for (std::size_t next = lineBounds(bytes, 0).second; next <= nul;
             next = lineBounds(bytes, next).second) {
            ++line;
        }
        return fail(fileMessage(lineWhere(file, line),
                                WD_TR("core", "文件含有空字符（NUL），不是设计文本")));
    }
    if (!isUtf8(bytes)) {
        return fail(fileMessage(file + ": ", WD_TR("core", "文件不是UTF-8文本")));
    }
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byteOrderMark)) {
        bytes.remove_prefix(byteOrderMark.size());
    }
    Design design(file);
    int lineNumber = 0;
    // Using <= lets a last line without a terminator be read. Once next passes the size, the loop
    // ends.
    for (std::size_t start = 0; start <= bytes.size();) {
        const auto [end, next] = lineBounds(bytes, start);
        ++lineNumber;
        const std::string_view line = trimmedText(bytes.substr(start, end - start));
        start = next;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::string where = lineWhere(file, lineNumber);
        // The first '=' splits the line, so the value itself may contain '='.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return fail(fileMessage(where, WD_TR("core", "行“%1”没有“=”，应写作“键 = 值”"),
                                    {shownText(line)}));
        }
        const std::string_view keyName = trimmedText(line.substr(0, equals));
        const std::string_view value = trimmedText(line.substr(equals + 1));
        // The looked-up line is handled before the key table is searched and is not stored among
        // the values.
        if (keyName == kLookedUpKey) {
            if (const KeyRefusal why = design.readLookedUp(value, lineNumber); why) {
                return fail(keyMessage(where, keyName, why));
            }
            continue;
        }
        const DesignKey* key = DesignKey::find(keyName);
        if (!key) {
            return fail(keyMessage(where, keyName, {kUnknownKey}));
        }
        if (const DesignValue* known = design.value(key->name)) {
            // A repeated key is refused, and the message cites the line that first gave it.
            return fail(keyMessage(where, keyName, {kRepeatedKey, {std::to_string(known->line)}}));
        }
        if (const KeyRefusal why = refusal(*key, value); why) {
            return fail(keyMessage(where, keyName, why));
        }
        design.set(key->name, value);
        // set stores a fresh entry without the line, so the line number is written in afterwards.
        design.values_[std::string(key->name)].line = lineNumber;
    }
    // A file holding only blank lines, comments or a looked-up line is refused.
    if (design.values_.empty()) {
        return fail(fileMessage(file + ": ", WD_TR("core", "文件中没有任何“键 = 值”行")));
    }
    return design;
}

KeyRefusal Design::readLookedUp(std::string_view keys, int line) {
    // A second looked-up line is refused and cites the first. The line is recorded before the keys
    // are checked.
    if (lookedUpLine_ > 0) {
        return {kRepeatedKey, {std::to_string(lookedUpLine_)}};
    }
    lookedUpLine_ = line;
    // Keys are separated by spaces or tabs. A key named twice, or one that does not take auto,
    // stops the reading at that key.
    while (!keys.empty()) {
        const std::size_t end = std::min(keys.find_first_of(" \t"), keys.size());
        const std::string_view key = keys.substr(0, end);
        keys = trimmedText(keys.substr(end));
        if (lookedUp(key)) {
            return {WD_TR("core", "键“%1”：“%2”重复"), {shownText(key)}};
        }
        if (!setLookedUp(key)) {
            return {WD_TR("core", "键“%1”：“%2”不是可查表取值的输入框（%3）"),
                    {shownText(key), autoKeys()}};
        }
    }
    return {};
}

bool Design::lookedUp(std::string_view key) const {
    return std::find(lookedUp_.begin(), lookedUp_.end(), key) != lookedUp_.end();
}

bool Design::setLookedUp(std::string_view keyName) {
    const DesignKey* key = DesignKey::find(keyName);
    // Unknown keys and keys that cannot be looked up are refused. A key that is already listed is
    // kept once and still counts as success.
    if (!key || !key->takesAuto) {
        return false;
    }
    if (!lookedUp(keyName)) {
        lookedUp_.emplace_back(keyName);
    }
    return true;
}

const DesignValue* Design::value(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool Design::set(std::string_view keyName, std::string_view text, std::string* error) {
    const DesignKey* key = DesignKey::find(keyName);
    // key is dereferenced below only after a refusal was ruled out, so it is non-null there.
    const KeyRefusal why = key ? refusal(*key, text) : KeyRefusal{kUnknownKey};
    if (why) {
        if (error) {
            *error = bareReason(keyName, why);
        }
        return false;
    }
    DesignValue entry{std::string(text), -1, 0};
    if (key->kind == DesignKeyKind::List) {
        entry.position = listPosition(*key, text);
    }
    // The value is stored under the table's spelling of the key. Unlike parse, set replaces an
    // earlier value instead of refusing it.
    values_.insert_or_assign(std::string(key->name), std::move(entry));
    return true;
}

void Design::remove(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

Message Design::missingKey(std::string_view key) const {
    const DesignKey* known = DesignKey::find(key);
    // An unknown key is reported as needed by step 0.
    return fileMessage(name_ + ": ", WD_TR("core", "缺少键“%1”（第%2步需要）"),
                       {std::string(key), std::to_string(known ? known->step : 0)});
}

Message Design::keyError(std::string_view key, const char* source) const {
    const DesignValue* given = value(key);
    // The line appears only for a value read from the file. Values stored through set alone have
    // no line, so only the file name is given.
    const std::string where =
        name_ + (given && given->line > 0 ? ':' + std::to_string(given->line) : "") + ": ";
    return keyMessage(where, key, {source});
}
