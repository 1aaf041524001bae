/*
 * Turns the core's translatable texts into shown text in the "CalculationSheet" or core contexts,
 * and gives the sheet's language, geometry column widths and date format, all of which follow the
 * translation.
 */
#include "SheetText.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString coreText(const std::string& text) {
    return QCoreApplication::translate(kCoreTexts, text.c_str());
}

} // namespace

QString sheetText(const TranslatableText& text) {
    // Without a source the text is translated as it is; with one, every argument and the template
    // are translated, then the template is filled with them.
    if (text.source == nullptr) {
        return coreText(text.text);
    }
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const std::string& arg : text.args) {
        args.push_back(coreText(arg).toStdString());
    }
    return QString::fromStdString(fillTemplate(coreText(text.source).toStdString(), args));
}

QString sheetLabel(const TranslatableText& label) {
    QString shown = sheetText(label);
    // Only a lowercase first letter is raised: "gear ratio" becomes "Gear ratio", while Chinese,
    // which has no case, stays as it is.
    if (!shown.isEmpty() && shown.front().isLower()) {
        shown.front() = shown.front().toUpper();
    }
    return shown;
}

QString sheetLanguage() {
    // The tag is translated with the texts, as Qt takes the layout direction.
    return QCoreApplication::translate("CalculationSheet", "zh-CN",
                                       "the language of the sheet, as a BCP 47 tag");
}

QList<int> sheetGeometryColumns() {
    // Percentages of the four geometry columns, each set summing to 100; the Chinese sheet has
    // narrower name and symbol columns.
    if (sheetLanguage().startsWith(u"zh")) {
        return {22, 10, 46, 22};
    }
    return {27, 12, 41, 20};
}

QString sheetDate(const QDate& date) {
    // The date format is translated with the texts, so each language writes the date in its own
    // form.
    return QLocale(sheetLanguage())
        .toString(date, QCoreApplication::translate("CalculationSheet", "yyyy年M月d日",
                                                    "the format of the sheet's date"));
}
