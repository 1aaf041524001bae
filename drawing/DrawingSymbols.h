#pragma once

#include "Drawing.h"

#include <string>

// The symbols of a technical drawing, drawn on the sheet in sheet millimetres.

// A surface roughness symbol (GB/T 131) touching the surface at `tip`, its
// requirement ("Ra 1.6") on its bar.
void DrawRoughness(DrawingSheet& sheet, DrawingPoint tip, const std::string& requirement);

// A geometrical tolerance frame (GB/T 1182) for circular runout, its lower
// left corner at `corner`: symbol | value | datum; a leader from its left
// side's middle to `target` with an arrow there.
void DrawRunoutFrame(DrawingSheet& sheet, DrawingPoint corner, const std::string& value,
                     const std::string& datum, DrawingPoint target);

// A datum feature: a filled triangle on `foot`, a line of `length` along
// `direction` (degrees) and the letter's box at its end.
void DrawDatum(DrawingSheet& sheet, DrawingPoint foot, double direction, const std::string& letter);
