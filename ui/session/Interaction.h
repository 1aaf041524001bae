#pragma once

#include "record/Message.h"

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// Everything that asks the engineer something in a modal dialog goes through
// this seam: the windows never open a message box, a file dialog or a print
// dialog themselves. The application uses the Qt dialogs; the tests play back
// scripted answers.
class Interaction {
public:
    enum class Answer { Ok, Yes, No, Cancel };

    struct SaveRequest {
        QString initialName; // the name offered
        QStringList filters; // "All Files (*.*)", "Text Files(*.txt)", ...
        int selectedFilter = 0;
        QString defaultSuffix; // appended to a name typed without one
    };

    virtual ~Interaction() = default;

    // A modal box with the application title, the icon and buttons of the style.
    virtual Answer message(QWidget* parent, const Message& message) = 0;

    // The save dialog: the name typed wins over a file still selected in its
    // list, and an existing file is chosen only once the engineer agrees to
    // replace it. An empty name when cancelled.
    virtual QString saveFileName(QWidget* parent, const SaveRequest& request) = 0;

    // The print dialog on `printer`: false when cancelled; else the copies asked.
    virtual bool print(QWidget* parent, QPrinter& printer, int& copies) = 0;

    // The open dialog for an existing file of one of `filters`; an empty name when cancelled.
    virtual QString openFileName(QWidget* parent, const QStringList& filters) = 0;
};

// The title of every message box.
inline QString applicationTitle() {
    return QStringLiteral("圆柱蜗杆传动设计计算");
}
