#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The value a design file gives one key.
struct DesignValue {
    std::string text;  // UTF-8, blanks around it trimmed
    int position = -1; // lists: the chosen item's position in the step window's list
    int line = 0;      // where the key stands in the file, from 1
};

// A design written as text: UTF-8, one "key = value" a line, blank lines and
// lines starting with "#" ignored. Every key is one the step windows know,
// given once, with a value its entry, list or question can hold.
class DesignFile {
public:
    // The design in `bytes`, read from the file called `name`; nullopt when the
    // input is unusable, with `error` naming the file, the line and the key.
    static std::optional<DesignFile> parse(const QByteArray& bytes, const QString& name,
                                           QString* error);

    // The value of a key, or nullptr when the file does not give it.
    const DesignValue* value(std::string_view key) const;

    const QString& name() const { return name_; }

    // The error for a key the design needs but does not give.
    QString missingKey(std::string_view key) const;

private:
    explicit DesignFile(QString name) : name_(std::move(name)) {}

    QString name_;
    std::map<std::string, DesignValue, std::less<>> values_;
};
