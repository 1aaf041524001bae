#pragma once

#include "Drawing.h"

#include "design/DesignResult.h"
#include "design/DriveGeometry.h"

#include <optional>
#include <string>
#include <vector>

// What the two part drawings are drawn from: the drive's geometry, the
// materials chosen in step 1, and the date of the drawing.
struct PartDrawingInput {
    DriveGeometry geometry;
    std::string wheelMaterial; // the step 1 text: "CuSn10P1砂型"
    std::string wormMaterial;  // "40 45 40Cr 40CrNi 42SiMn 表面淬火"
    std::string wormHardness;  // "(45～55)HRC"
    std::string date;          // "2026-12-13"
    DrawingTextFunction text = ChineseDrawingText;
};

// The drawing numbers of the two parts.
inline constexpr const char* kWheelDrawingNumber = "WD-01";
inline constexpr const char* kWormDrawingNumber = "WD-02";

DrawingSheet DrawWormWheel(const PartDrawingInput& input);
DrawingSheet DrawWorm(const PartDrawingInput& input);

// The sheets of a complete design: the one part asked for, or both (wheel first).
std::vector<DrawingSheet> ComposePartDrawings(const DesignResult& result,
                                              std::optional<DrawingPart> part,
                                              const std::string& date,
                                              DrawingTextFunction text = ChineseDrawingText);

// A drawing scale as the title block writes it and its factor: the largest
// of the standard scales (GB/T 14690) at which `width` × `height` mm of the
// part fit into `roomWidth` × `roomHeight` mm of the sheet.
struct DrawingScale {
    double factor = 1;
    std::string text = "1:1";
};
DrawingScale ChooseScale(double width, double height, double roomWidth, double roomHeight);

// The drawing's technical data that the design fixes only by rule.
// Radial runout of the blank's tip and outer diameters to the bore (mm), by
// diameter, for grades 7 and 8 (for grade 6, two thirds of it).
double BlankRunout(double diameter, int grade);
