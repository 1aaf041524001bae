#pragma once

#include "design/DesignResult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The calculation sheet and the part drawings live in a module of their own
// (wormdrive-sheet), with QtSvg, dxflib and the documents' code behind it:
// the batch tool and the windows load it only when a sheet or a drawing is
// asked for, so that neither starts with what only those need.

// The sheet forms the command line names.
enum class SheetFormat { Html, Odt, Pdf };

// The drawing forms the command line names, and the parts.
enum class DrawingFormat { Dxf, Pdf, Svg };
enum class DrawingParts { Both, Wheel, Worm };

// The module's entry points, looked up by name.
using SheetApplicationFunction = QCoreApplication* (*)(int& argc, char** argv);
using SheetBytesFunction = QByteArray (*)(const DesignResult& result, SheetFormat format);
inline constexpr const char* kSheetApplicationSymbol = "wormdriveSheetApplication";
inline constexpr const char* kSheetBytesSymbol = "wormdriveSheetBytes";
using DrawingBytesFunction = QByteArray (*)(const DesignResult& result, DrawingFormat format,
                                            DrawingParts parts);
inline constexpr const char* kDrawingBytesSymbol = "wormdriveDrawingBytes";

class SheetModule {
public:
    // Loads the module from beside the executable, else from where it is
    // installed; false, with `error` saying why, when it cannot. Loading
    // again once loaded does nothing.
    bool load(QString* error);

    // A GUI application on the offscreen platform: no display is needed.
    QCoreApplication* makeApplication(int& argc, char** argv) const {
        return application_(argc, argv);
    }
    // The sheet of a complete design, dated today.
    QByteArray bytes(const DesignResult& result, SheetFormat format) const {
        return bytes_(result, format);
    }

    // The part drawings of a complete design, dated today.
    QByteArray drawingBytes(const DesignResult& result, DrawingFormat format,
                            DrawingParts parts) const {
        return drawing_(result, format, parts);
    }

private:
    SheetApplicationFunction application_ = nullptr;
    SheetBytesFunction bytes_ = nullptr;
    DrawingBytesFunction drawing_ = nullptr;
};
