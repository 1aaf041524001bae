/*
 * A design text is checked before anything reads it. parse refuses NUL bytes, decodes strict
 * UTF-8, drops a byte order mark and unifies line ends. It then splits each line that is neither
 * blank nor a comment at its first "=", looks the key up in DesignKey, and refuses duplicates and
 * values the key cannot take. It stores each text with a list's position. The first problem ends
 * the parse with one message; value and missingKey serve the run afterwards.
 */
#include "DesignFile.h"

#include "DesignKey.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace {

// A piece of the input as it can be shown in an error: short, without control characters.
QString shown(const QString& text) {
    // At most 40 characters, non-printing ones as "?", with "…" added when the text was longer.
    constexpr int kShownLength = 40;
    QString result;
    for (const QChar c : text.left(kShownLength)) {
        result += c.isPrint() ? c : QChar(u'?');
    }
    if (text.size() > kShownLength) {
        result += QStringLiteral("…");
    }
    return result;
}

QString lineError(const QString& file, int line, const QString& key, const QString& reason) {
    return QStringLiteral("%1:%2: 键“%3”：%4").arg(file).arg(line).arg(shown(key), reason);
}

// Digits and at most one point; an empty text and "." alone both pass here.
bool isEntryText(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); }) &&
           text.count(u'.') <= 1;
}

// The position of a list value given as an item text or as a position; -1 when it is neither.
int listPosition(const DesignKey& key, const QString& text) {
    // An item's exact text is tried first, then plain digits in range: with firstPosition 1 and
    // three items, "2" gives 2, while "0", "4" and "+2" give -1, the last because toInt would
    // accept the sign.
    const int count = static_cast<int>(key.items.size());
    for (int i = 0; i < count; ++i) {
        const auto item = key.items[static_cast<std::size_t>(i)];
        if (text == QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()))) {
            return key.firstPosition + i;
        }
    }
    bool isNumber = false;
    const int position = text.toInt(&isNumber);
    const bool plainDigits =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (isNumber && plainDigits && position >= key.firstPosition &&
        position < key.firstPosition + count) {
        return position;
    }
    return -1;
}

// Why a value cannot be given to this key; empty when it can.
QString refusal(const DesignKey& key, const QString& text) {
    switch (key.kind) {
    case DesignKeyKind::Entry:
        if (!isEntryText(text)) {
            return QStringLiteral("值“%1”不能输入该输入框：只能由数字和至多一个小数点组成")
                .arg(shown(text));
        }
        // The length is checked only after the characters, so it counts digits and the point.
        if (text.size() > key.maxLength) {
            return QStringLiteral("值“%1”超过该输入框的最大长度%2个字符")
                .arg(shown(text))
                .arg(key.maxLength);
        }
        return {};
    case DesignKeyKind::List:
        if (listPosition(key, text) < 0) {
            return QStringLiteral("值“%1”不是该列表的选项，应为选项文字或其位置%2～%3")
                .arg(shown(text))
                .arg(key.firstPosition)
                .arg(key.firstPosition + static_cast<int>(key.items.size()) - 1);
        }
        return {};
    case DesignKeyKind::Answer:
        if (text != u"yes" && text != u"no") {
            return QStringLiteral("值“%1”不是yes或no").arg(shown(text));
        }
        return {};
    }
    return {};
}

} // namespace

std::optional<DesignFile> DesignFile::parse(const QByteArray& bytes, const QString& name,
                                            QString* error) {
    const auto fail = [&](const QString& text) {
        if (error) {
            *error = text;
        }
        return std::nullopt;
    };
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
        QByteArray before = bytes.left(nul);
        before.replace("\r\n", "\n").replace('\r', '\n');
        const int line = static_cast<int>(before.count('\n')) + 1;
        return fail(
            QStringLiteral("%1:%2: 文件含有空字符（NUL），不是设计文本").arg(name).arg(line));
    }
    // hasError is read after the whole input is decoded, so any bad sequence anywhere refuses the
    // file.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return fail(QStringLiteral("%1: 文件不是UTF-8文本").arg(name));
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    // Line ends of every platform: CR LF, LF, and the CR alone of old Mac files.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    DesignFile design(name);
    // Empty lines stay in the split list, so index + 1 is the file's own line number.
    const QStringList lines = text.split(u'\n');
    for (int index = 0; index < lines.size(); ++index) {
        const int lineNumber = index + 1;
        const QString line = lines[index].trimmed();
        // The line is trimmed first, so an indented "#" line is a comment too.
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            return fail(QStringLiteral("%1:%2: 行“%3”没有“=”，应写作“键 = 值”")
                            .arg(name)
                            .arg(lineNumber)
                            .arg(shown(line)));
        }
        const QString keyName = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        const DesignKey* key = DesignKey::find(keyName.toStdString());
        if (!key) {
            return fail(lineError(name, lineNumber, keyName, QStringLiteral("未知的键")));
        }
        // A repeated key names the line that gave it first.
        const auto known = design.values_.find(key->name);
        if (known != design.values_.end()) {
            return fail(
                lineError(name, lineNumber, keyName,
                          QStringLiteral("重复的键，第%1行已经给出").arg(known->second.line)));
        }
        if (const QString why = refusal(*key, value); !why.isEmpty()) {
            return fail(lineError(name, lineNumber, keyName, why));
        }
        // position stays -1 for entries and answers; for lists it is valid, since refusal has
        // already passed the value.
        DesignValue entry{value.toStdString(), -1, lineNumber};
        if (key->kind == DesignKeyKind::List) {
            entry.position = listPosition(*key, value);
        }
        design.values_.emplace(std::string(key->name), std::move(entry));
    }
    // A file of only comments and blank lines is refused.
    if (design.values_.empty()) {
        return fail(QStringLiteral("%1: 文件中没有任何“键 = 值”行").arg(name));
    }
    return design;
}

const DesignValue* DesignFile::value(std::string_view key) const {
    // values_ compares with std::less<>, so a string_view is looked up without building a string.
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

QString DesignFile::missingKey(std::string_view key) const {
    const DesignKey* known = DesignKey::find(key);
    // Step 0 is shown in the message when the key is unknown to DesignKey.
    return QStringLiteral("%1: 缺少键“%2”（第%3步需要）")
        .arg(name_, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())))
        .arg(known ? known->step : 0);
}
