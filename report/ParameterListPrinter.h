#pragma once

#include <QString>

class QPrinter;

// Prints `copies` copies of the list on `printer` as lines of text, one copy
// after the other in one job, a new page only when a page is full. False when
// the printer could not be started.
bool printParameterList(QPrinter& printer, const QString& list, int copies);
