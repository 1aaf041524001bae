#pragma once

#include "design/CalculationSheet.h"

#include <QByteArray>

// The three forms in which the calculation sheet is written.
enum class SheetForm {
    Html, // one self-contained UTF-8 page, plots as inline SVG
    Odt,  // OpenDocument text
    Pdf,  // A4, the Song face embedded
};

// The bytes of the sheet in `form`. Needs a QGuiApplication (fonts and layout).
QByteArray sheetBytes(const CalculationSheet& sheet, SheetForm form);
