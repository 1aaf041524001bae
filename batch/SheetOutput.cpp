/*
 * Composes the sheet with today's date as year, month and day without leading zeros, and maps the
 * three command-line names to forms, nullopt for any other name.
 */
#include "SheetOutput.h"

#include "design/CalculationSheet.h"

#include <QDate>

QByteArray SheetOutput::bytes(const DesignResult& result, SheetForm form) {
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy年M月d日"));
    return sheetBytes(ComposeCalculationSheet(result, date.toStdString()), form);
}

std::optional<SheetForm> sheetFormNamed(const QString& name) {
    if (name == u"sheet-html") {
        return SheetForm::Html;
    }
    if (name == u"sheet-odt") {
        return SheetForm::Odt;
    }
    if (name == u"sheet-pdf") {
        return SheetForm::Pdf;
    }
    return std::nullopt;
}
