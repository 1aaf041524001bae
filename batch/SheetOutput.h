#pragma once

#include "design/DesignResult.h"
#include "report/SheetFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The calculation sheet of a complete design on standard output.
class SheetOutput {
public:
    // The bytes of the sheet, dated today.
    static QByteArray bytes(const DesignResult& result, SheetForm form);
};

// The form named on the command line: sheet-html, sheet-odt, sheet-pdf.
std::optional<SheetForm> sheetFormNamed(const QString& name);
