#pragma once

#include "design/DesignResult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The calculation sheet lives in a module of its own (wormdrive-sheet), with
// QtGui, QtSvg and the fonts behind it: the batch tool loads it only when a
// sheet is asked for, so that the list formats start as fast as before.

// The sheet forms the command line names.
enum class SheetFormat { Html, Odt, Pdf };

// The module's two entry points, looked up by name.
using SheetApplicationFunction = QCoreApplication* (*)(int& argc, char** argv);
using SheetBytesFunction = QByteArray (*)(const DesignResult& result, SheetFormat format);
inline constexpr const char* kSheetApplicationSymbol = "wormdriveSheetApplication";
inline constexpr const char* kSheetBytesSymbol = "wormdriveSheetBytes";

class SheetModule {
public:
    // Loads the module from beside the executable, else from where it is
    // installed; false, with `error` saying why, when it cannot.
    bool load(QString* error);

    // A GUI application on the offscreen platform: no display is needed.
    QCoreApplication* makeApplication(int& argc, char** argv) const {
        return application_(argc, argv);
    }
    // The sheet of a complete design, dated today.
    QByteArray bytes(const DesignResult& result, SheetFormat format) const {
        return bytes_(result, format);
    }

private:
    SheetApplicationFunction application_ = nullptr;
    SheetBytesFunction bytes_ = nullptr;
};
