#pragma once

#include "design/DesignResult.h"

#include <QByteArray>

// The forms in which a completed design goes to standard output.
enum class OutputFormat { Text, Gbk, Json };

class DesignOutput {
public:
    // The parameter list as UTF-8 with LF line ends.
    static QByteArray text(const DesignResult& result);
    // The parameter list exactly as the saved file holds it: GBK, CR LF.
    static QByteArray gbk(const DesignResult& result);
    // One JSON object: every design-record field by name, the four step 1
    // choice texts, "lookedUp" (each key the design left to a table look-up
    // with the text it typed, in typing order), the forces, the self-locking,
    // the worm deflection, "geometry" (the whole geometry of the drive, sizes to
    // four decimals) and "list", the parameter list.
    static QByteArray json(const DesignResult& result);

    static QByteArray format(const DesignResult& result, OutputFormat format);
};
