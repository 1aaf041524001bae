/*
 * Carries out the program's dialog requests with Qt: message boxes, the save-file dialog and the
 * print dialog. Each one runs modally, and its outcome becomes the plain value the caller works
 * with: an answer, a file name that is empty on cancel, or a flag together with a copy count.
 */
#include "QtInteraction.h"

#include "PrimeLook.h"
#include "Text.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

Interaction::Answer QtInteraction::message(QWidget* parent, const Message& message) {
    // Warning with OK is the default; only questions get Yes and No.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (message.style) {
    case MessageStyle::Critical:
        icon = QMessageBox::Critical;
        break;
    case MessageStyle::Exclamation:
        icon = QMessageBox::Warning;
        break;
    case MessageStyle::Information:
        icon = QMessageBox::Information;
        break;
    case MessageStyle::Question:
        icon = QMessageBox::Question;
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    }
    QString text = toQt(message.text);
    // Message texts break lines with CR LF; they are reduced to LF before they are shown.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, applicationTitle(), text, buttons, parent);
    // Plain text keeps a "<" in a message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    // qt_msgbox_label is the object name Qt gives the box's text label; if it is not found, the
    // primes are left as they are.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        tightenPrimes(label);
    }
    const int pressed = box.exec();
    // The window that asked is active again, as before the box (without a
    // window manager nobody else would give it back the keyboard).
    if (parent) {
        parent->window()->activateWindow();
    }
    switch (pressed) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Any button other than Yes or No, OK included, gives Ok.
        return Answer::Ok;
    }
}

QString QtInteraction::saveFileName(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent, applicationTitle());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    // A selectedFilter outside the list leaves the dialog's own choice of filter.
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size()) {
        dialog.selectNameFilter(request.filters.at(request.selectedFilter));
    }
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // A cancelled dialog, or an accepted one with no file, gives an empty name.
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

bool QtInteraction::print(QWidget* parent, QPrinter& printer, int& copies) {
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // copies is written only when the dialog is accepted; on cancel it keeps the caller's value.
    copies = printer.copyCount();
    return true;
}
