#pragma once

#include "design/CalculationSheet.h"

#include <QString>

// The calculation sheet as HTML, in the two columns "计算与说明 | 结果".
enum class SheetPlots {
    InlineSvg, // one self-contained page: styles inline, the plots as <svg>
    Images,    // <img src="sheet-plot-N"> for a QTextDocument that holds the pictures
};

QString sheetHtml(const CalculationSheet& sheet, SheetPlots plots);

// The name under which plot `index` (from 0) is referred to in SheetPlots::Images.
QString sheetPlotName(int index);
