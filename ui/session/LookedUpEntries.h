#pragma once

#include "design/DesignResult.h"

#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

class QLineEdit;

// Which entries of the windows hold a text a table look-up typed ("查表", or
// an opened design's "auto"), by design key ("sigmaH", "ZE", "m3q", "q",
// "d1", "m", "rho", "YF"). An entry counts as looked up from the moment the
// look-up types its text until its text changes to anything else (the
// engineer edited it, or the window cleared it) or the entry goes.
class LookedUpEntries : public QObject {
public:
    // Types `text` into `entry` as the engineer would, noted as looked up for `key`.
    void type(QLineEdit* entry, const std::string& key, const QString& text);

    // The entries that still hold their looked-up texts, in the order typed.
    std::vector<LookedUp> entries() const;

private:
    void entryChanged(const QString& text);

    struct Mark {
        QPointer<QLineEdit> entry;
        std::string key;
        QString text;
    };
    std::vector<Mark> marks_;
};
