#pragma once

#include "record/Message.h"

#include <optional>
#include <string>

// Straight-line interpolation between two table rows.

struct FrictionAngleRows {
    float vs1, deg1, min1; // first row ("上限值")
    float vs2, deg2, min2; // second row ("下限值")
    float vs;              // the computed sliding speed
};

struct FormFactorRows {
    float Zv1, YF1; // first row
    float Zv2, YF2; // second row
    float Zv;       // the computed equivalent number of teeth
};

struct Interpolated {
    std::optional<Message> refusal; // equal abscissae: no result
    float value = 0;                // three decimals
    std::string text;
};

Interpolated InterpolateFrictionAngle(const FrictionAngleRows& rows); // text ends with "°"
Interpolated InterpolateFormFactor(const FormFactorRows& rows);
