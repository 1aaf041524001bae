#pragma once

#include "record/Message.h"

#include <QString>

#include <string>
#include <vector>

// The texts of the core as the engineer reads them: Chinese as they are, or
// their English translation once the English texts are installed.

// A text the core marked (WD_TR with the core's context), or a text made of no
// marked text at all (a number, a name), which stays as it is.
QString shownText(const std::string& text);
QString shownText(const char* text);

// A marked template filled with its arguments, each argument shown in turn.
QString shownText(const char* source, const std::vector<std::string>& args);

// A message's text: its template filled when it has one, else its text.
QString shownText(const Message& message);

// A parameter list (lines closed by CR LF) in the interface's language: each
// line's label and unit translated, its number kept, a choice's text shown as
// the choice lists show it.
QString shownList(const QString& list);
