#pragma once

#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

// One named, coloured solid of the STEP file.
struct StepPart {
    TopoDS_Shape solid;
    std::string name;                    // UTF-8
    double red = 0, green = 0, blue = 0; // sRGB, as the file holds them and viewers show them
};

// Steel grey for the worm, bronze for the wheel, named as the STEP file names
// them ("蜗杆", "蜗轮" unless named otherwise).
StepPart WormStepPart(const TopoDS_Shape& worm, const std::string& name = "蜗杆");
StepPart WheelStepPart(const TopoDS_Shape& wheel, const std::string& name = "蜗轮");

// The parts as a STEP file (AP214, millimetres) through an XDE document, so
// that CAD programs show their names and colours; throws std::runtime_error
// when the kernel cannot write it.
std::string StepBytes(const std::vector<StepPart>& parts);
