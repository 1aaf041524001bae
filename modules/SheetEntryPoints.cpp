// The entry points of the wormdrive-sheet module (SheetModule.h).

#include "design/CalculationSheet.h"
#include "drawing/PartDrawings.h"
#include "modules/SheetModule.h"
#include "report/DrawingFile.h"
#include "report/SheetFile.h"
#include "report/SheetText.h"

#include <QDate>
#include <QGuiApplication>

// The offscreen platform must be set before the application is built, since the platform is chosen
// then. The silent handler covers only the constructor, and the former handler is restored right
// after, so later messages are reported as before. The application is allocated here and returned;
// nothing here deletes it.
extern "C" Q_DECL_EXPORT QCoreApplication* wormdriveSheetApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's start-up remarks (a missing runtime folder, say) are not
    // the tool's to report: standard error holds the design's errors only.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto* application = new QGuiApplication(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

extern "C" Q_DECL_EXPORT QByteArray wormdriveSheetBytes(const DesignResult& result,
                                                        SheetFormat format) {
    // The sheet's date comes from sheetDate, while the drawings write today's date themselves as
    // yyyy-MM-dd text.
    const QString date = sheetDate(QDate::currentDate());
    const CalculationSheet sheet = ComposeCalculationSheet(result, date.toStdString());
    switch (format) {
    case SheetFormat::Html:
        return sheetBytes(sheet, SheetForm::Html);
    case SheetFormat::Odt:
        return sheetBytes(sheet, SheetForm::Odt);
    case SheetFormat::Pdf:
        return sheetBytes(sheet, SheetForm::Pdf);
    }
    // Reached only for a value outside the enum, which gives an empty byte array.
    return {};
}

extern "C" Q_DECL_EXPORT QByteArray wormdriveDrawingBytes(const DesignResult& result,
                                                          DrawingFormat format,
                                                          DrawingParts parts) {
    const std::string date =
        QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    // DrawingParts::Both leaves the optional empty, and it is passed on that way; Wheel and Worm
    // each name their one part.
    std::optional<DrawingPart> part;
    if (parts == DrawingParts::Wheel) {
        part = DrawingPart::Wheel;
    } else if (parts == DrawingParts::Worm) {
        part = DrawingPart::Worm;
    }
    const std::vector<DrawingSheet> sheets =
        ComposePartDrawings(result, part, date, shownDrawingText);
    switch (format) {
    case DrawingFormat::Dxf:
        return drawingBytes(sheets, DrawingForm::Dxf);
    case DrawingFormat::Pdf:
        return drawingBytes(sheets, DrawingForm::Pdf);
    case DrawingFormat::Svg:
        return drawingBytes(sheets, DrawingForm::Svg);
    }
    // Reached only for a value outside the enum, which gives an empty byte array.
    return {};
}
