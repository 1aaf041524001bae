#pragma once

#include "record/Translatable.h"

#include <QDate>
#include <QList>
#include <QString>

// The calculation sheet in the language of the texts the application has
// installed: Chinese as the core wrote it when none are, English with the
// English texts. Nothing here keeps a language of its own, so a module that
// renders the sheet for a program writes in that program's language.

// A text of the sheet: its template and each argument translated, the
// arguments filled in; a number or a symbol stays as it is.
QString sheetText(const TranslatableText& text);

// A label that opens its cell (a quantity's name): as sheetText, with a
// capital first letter, for the core's English names a quantity in lower
// case where its messages quote it.
QString sheetLabel(const TranslatableText& label);

// The sheet's language as a BCP 47 tag: "zh-CN", or "en-GB" in English.
QString sheetLanguage();

// The shares of the text width, in per cent, that the geometry table gives
// its columns (name, symbol, formula, value): English names are longer than
// Chinese ones and take from the formulas.
QList<int> sheetGeometryColumns();

// The sheet's date as its reader writes a date: "2026年12月13日", "13 December 2026".
QString sheetDate(const QDate& date);
