#pragma once

#include "record/Message.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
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
        QString title;         // the dialog's title; empty: the application's
        // The filters are forms of the file (HTML, ODT, PDF): a name whose
        // extension names none of them gets the chosen filter's extension.
        bool filtersAreForms = false;

        // The name saved when `typed` is accepted with filter `filter` chosen.
        QString nameFor(const QString& typed, int filter) const {
            if (!filtersAreForms || typed.isEmpty() || filter < 0 || filter >= filters.size()) {
                return typed;
            }
            const QString suffix = QFileInfo(typed).suffix();
            for (const QString& form : filters) {
                if (!suffix.isEmpty() &&
                    extensionOf(form).compare(suffix, Qt::CaseInsensitive) == 0) {
                    return typed;
                }
            }
            const QString extension = extensionOf(filters.at(filter));
            return extension.isEmpty() ? typed : typed + u'.' + extension;
        }
        // "pdf" of "PDF 文件 (*.pdf)"; empty for "*.*".
        static QString extensionOf(const QString& filter) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
            return match.hasMatch() ? match.captured(1) : QString();
        }
    };

    // What the save dialog returns: the file and the filter chosen with it.
    struct SaveChoice {
        QString path; // empty when cancelled
        int filter = -1;
    };

    virtual ~Interaction() = default;

    // A modal box with the application title, the icon and buttons of the style.
    virtual Answer message(QWidget* parent, const Message& message) = 0;

    // The save dialog: the name typed wins over a file still selected in its
    // list (as SaveRequest::nameFor makes it), and an existing file is chosen
    // only once the engineer agrees to replace it. An empty path when cancelled.
    virtual SaveChoice saveFile(QWidget* parent, const SaveRequest& request) = 0;
    // The same where only the file counts.
    QString saveFileName(QWidget* parent, const SaveRequest& request) {
        return saveFile(parent, request).path;
    }

    // The print dialog on `printer`: false when cancelled; else the copies asked.
    virtual bool print(QWidget* parent, QPrinter& printer, int& copies) = 0;

    // The open dialog, titled `title`, for an existing file of one of
    // `filters`; an empty name when cancelled.
    virtual QString openFileName(QWidget* parent, const QStringList& filters,
                                 const QString& title) = 0;

    // `window` is the one shown now, `likelySave` the save it most likely
    // asks: the seam may make ready, in idle time, the dialogs its questions
    // will need. Nothing by default.
    virtual void windowShown(QWidget* window, const SaveRequest& likelySave) {
        (void)window;
        (void)likelySave;
    }
};

// The title of every message box.
inline QString applicationTitle() {
    return QCoreApplication::translate("Interaction", "圆柱蜗杆传动设计计算");
}
