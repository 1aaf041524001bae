/*
 * Writes the sheets as one DXF through dxflib into a file in a temporary folder and returns that
 * file's bytes. The header, tables and blocks sections come first. Then every sheet's lines, arcs,
 * arrows and texts go into the entities section, each sheet shifted right past the ones before it.
 * Entities name their layer through layerName, so kLayers both defines the layer table and maps
 * each DrawingLayer to a name. dxfText turns each text into the escapes DXF reads.
 */
#include "DrawingDxf.h"

#include "DrawingFile.h"

#include <dxflib/dl_dxf.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct LayerStyle {
    DrawingLayer layer;
    const char* name;
    int colour;
    int lineWeight; // 1/100 mm
    const char* lineType;
};

// Each entry becomes one layer of the table; a DrawingLayer missing here is drawn on layer 0, the
// one layer written outside this list.
constexpr LayerStyle kLayers[] = {
    {DrawingLayer::Outline, "OUTLINE", 7, 50, "CONTINUOUS"},
    {DrawingLayer::Thin, "THIN", 3, 25, "CONTINUOUS"},
    {DrawingLayer::Centre, "CENTER", 1, 25, "CENTER"},
    {DrawingLayer::Hatch, "HATCH", 8, 18, "CONTINUOUS"},
    {DrawingLayer::Dimension, "DIMENSIONS", 3, 25, "CONTINUOUS"},
    {DrawingLayer::Text, "TEXT", 7, 25, "CONTINUOUS"},
    {DrawingLayer::Frame, "FRAME", 7, 25, "CONTINUOUS"},
};

const char* layerName(DrawingLayer layer) {
    for (const LayerStyle& style : kLayers) {
        if (style.layer == layer) {
            return style.name;
        }
    }
    return "0";
}

DL_Attributes attributes(DrawingLayer layer) {
    // Only the layer name differs between entities; the other attributes are the same for all of
    // them.
    return DL_Attributes(layerName(layer), 256, -1, "BYLAYER", 1.0);
}

} // namespace

std::string dxfText(const std::string& utf8) {
    std::string out;
    // Decodes UTF-8 by its lead byte; a lead byte with too few bytes after it is taken alone and
    // escaped. For ° (C2 B0) the two-byte branch gives (0x02 << 6) | 0x30 = 0xB0, written %%d; for
    // 年 (E5 B9 B4) the three-byte branch gives 0x5000 | 0xE40 | 0x34 = 0x5E74, written \U+5E74.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        char32_t code = byte;
        std::size_t length = 1;
        if (byte >= 0xF0 && i + 3 < utf8.size()) {
            code = ((byte & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) |
                   ((utf8[i + 2] & 0x3Fu) << 6) | (utf8[i + 3] & 0x3Fu);
            length = 4;
        } else if (byte >= 0xE0 && i + 2 < utf8.size()) {
            code = ((byte & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
            length = 3;
        } else if (byte >= 0xC0 && i + 1 < utf8.size()) {
            code = ((byte & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
            length = 2;
        }
        i += length;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code == U'⌀' || code == U'Ø' || code == U'ø') {
            out += "%%c";
        } else if (code == U'°') {
            out += "%%d";
        } else if (code == U'±') {
            out += "%%p";
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(code));
            out += escape;
        }
    }
    return out;
}

QByteArray drawingDxf(const std::vector<DrawingSheet>& sheets) {
    // The temporary folder and the file in it are removed when folder goes out of scope, after the
    // bytes have been read.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return {};
    }
    const QString path = folder.filePath(QStringLiteral("drawing.dxf"));
    {
        DL_Dxf dxf;
        const std::unique_ptr<DL_WriterA> dw(
            dxf.out(QFile::encodeName(path).constData(), DL_Codes::AC1015));
        if (!dw) {
            return {};
        }
        dxf.writeHeader(*dw);
        dw->dxfString(9, "$INSUNITS");
        dw->dxfInt(70, 4); // millimetres
        dw->dxfString(9, "$MEASUREMENT");
        dw->dxfInt(70, 1); // metric
        dw->dxfString(9, "$LTSCALE");
        dw->dxfReal(40, 1.0);
        dw->dxfString(9, "$DWGCODEPAGE");
        dw->dxfString(3, "ANSI_936");
        dw->sectionEnd();

        dw->sectionTables();
        dxf.writeVPort(*dw);
        double centre[] = {16, -3, 2, -3};
        // Each table's count matches the entries written into it: four line types here, and below,
        // layer 0 plus one per kLayers entry.
        dw->tableLinetypes(4);
        dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        // The pattern's total length 24 is the sum of its element lengths 16, 3, 2 and 3, the same
        // dash and gap lengths the painter uses.
        dxf.writeLinetype(*dw,
                          DL_LinetypeData("CENTER", "Center ____ _ ____ _", 0, 4, 24.0, centre));
        dw->tableEnd();
        dw->tableLayers(1 + static_cast<int>(std::size(kLayers)));
        dxf.writeLayer(*dw, DL_LayerData("0", 0), DL_Attributes("", 7, 25, "CONTINUOUS", 1.0));
        for (const LayerStyle& style : kLayers) {
            dxf.writeLayer(*dw, DL_LayerData(style.name, 0),
                           DL_Attributes("", style.colour, style.lineWeight, style.lineType, 1.0));
        }
        dw->tableEnd();
        dw->tableStyle(1);
        dxf.writeStyle(
            *dw, DL_StyleData("Standard", 0, 0.0, 0.7, 0.0, 0, 3.5, "gbenor.shx", "gbcbig.shx"));
        dw->tableEnd();
        dxf.writeView(*dw);
        dxf.writeUcs(*dw);
        dw->tableAppid(1);
        dxf.writeAppid(*dw, "ACAD");
        dw->tableEnd();
        dxf.writeDimStyle(*dw, 3.0, 0.0, 1.0, 1.0, 3.5);
        dxf.writeBlockRecord(*dw);
        dw->tableEnd();
        dw->sectionEnd();

        dw->sectionBlocks();
        dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, "*Model_Space");
        dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, "*Paper_Space");
        dxf.writeBlock(*dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, "*Paper_Space0");
        dw->sectionEnd();

        dw->sectionEntities();
        double offset = 0;
        for (const DrawingSheet& sheet : sheets) {
            for (const DrawingLine& line : sheet.lines) {
                dxf.writeLine(
                    *dw,
                    DL_LineData(line.a.x + offset, line.a.y, 0, line.b.x + offset, line.b.y, 0),
                    attributes(line.layer));
            }
            for (const DrawingArc& arc : sheet.arcs) {
                // A span of 360 degrees or more is written as a full circle. Other angles are
                // brought into 0 to 360, so an arc from -30 to 30 becomes start 330 and end 30.
                if (arc.end - arc.start >= 360) {
                    dxf.writeCircle(
                        *dw, DL_CircleData(arc.centre.x + offset, arc.centre.y, 0, arc.radius),
                        attributes(arc.layer));
                } else {
                    dxf.writeArc(*dw,
                                 DL_ArcData(arc.centre.x + offset, arc.centre.y, 0, arc.radius,
                                            std::fmod(arc.start + 360, 360),
                                            std::fmod(arc.end + 360, 360)),
                                 attributes(arc.layer));
                }
            }
            for (const DrawingArrow& arrow : sheet.arrows) {
                // A DXF solid has four corners; repeating the right corner makes it the arrow's
                // triangle.
                dxf.writeSolid(*dw,
                               DL_SolidData(arrow.tip.x + offset, arrow.tip.y, 0,
                                            arrow.left.x + offset, arrow.left.y, 0,
                                            arrow.right.x + offset, arrow.right.y, 0,
                                            arrow.right.x + offset, arrow.right.y, 0),
                               attributes(DrawingLayer::Dimension));
            }
            for (const DrawingText& text : sheet.texts) {
                // Left, centre and right become justification 0, 1 and 2. The text's point is
                // given as both insertion and alignment point, so the text sits at text.at
                // whichever one is used, and its angle goes from degrees to radians.
                const int justification = text.align == TextAlign::Left     ? 0
                                          : text.align == TextAlign::Centre ? 1
                                                                            : 2;
                const double x = text.at.x + offset;
                dxf.writeText(*dw,
                              DL_TextData(x, text.at.y, 0, x, text.at.y, 0, text.height, 1.0, 0,
                                          justification, 0, dxfText(text.text), "Standard",
                                          text.angle * kPi / 180),
                              attributes(text.layer));
            }
            // Sheets sit side by side: with a first sheet 420 mm wide, the second starts at x =
            // 440.
            offset += sheet.width + kSheetGap;
        }
        dw->sectionEnd();
        dxf.writeObjects(*dw);
        dxf.writeObjectsEnd(*dw);
        dw->dxfEOF();
        dw->close();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}
