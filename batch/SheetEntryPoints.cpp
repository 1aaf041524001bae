// The entry points of the wormdrive-sheet module (SheetModule.h).

#include "SheetModule.h"
#include "design/CalculationSheet.h"
#include "report/SheetFile.h"

#include <QDate>
#include <QGuiApplication>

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
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy年M月d日"));
    const CalculationSheet sheet = ComposeCalculationSheet(result, date.toStdString());
    switch (format) {
    case SheetFormat::Html:
        return sheetBytes(sheet, SheetForm::Html);
    case SheetFormat::Odt:
        return sheetBytes(sheet, SheetForm::Odt);
    case SheetFormat::Pdf:
        return sheetBytes(sheet, SheetForm::Pdf);
    }
    return {};
}
