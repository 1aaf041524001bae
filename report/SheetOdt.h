#pragma once

#include "design/CalculationSheet.h"

#include <QByteArray>

// The calculation sheet as an OpenDocument text, laid out for A4 as the PDF
// is: the Song face for every script at one size, a heading kept with what
// follows, each table with its head row repeated and kept with its rows, the
// plots as pictures the width of the text. Needs a QGuiApplication (the face
// and the plots). Empty when the archive cannot be made.
QByteArray sheetOdt(const CalculationSheet& sheet);
