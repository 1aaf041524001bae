#pragma once

#include <QString>

class QPagedPaintDevice;
class QPrinter;

// Prints `copies` copies of the list on `printer` as lines of text, one copy
// after the other in one job, a new page only when a page is full. False when
// the printer could not be started.
bool printParameterList(QPrinter& printer, const QString& list, int copies);
// The same on any paged device (a PDF written into memory); false also when a
// page could not be begun.
bool printParameterList(QPagedPaintDevice& device, const QString& list, int copies);
