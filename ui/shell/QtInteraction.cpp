#include "shell/QtInteraction.h"

#include "ShownText.h"

#include "dialogs/FileDialogLook.h"
#include "dialogs/SaveFileDialog.h"
#include "entries/PrimeLook.h"
#include "modules/PrintModule.h"
#include "session/Text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

Interaction::Answer QtInteraction::message(QWidget* parent, const Message& message) {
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
    case MessageStyle::SaveFirst:
        icon = QMessageBox::Question;
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    QString text = shownText(message);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, applicationTitle(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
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
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

Interaction::SaveChoice QtInteraction::saveFile(QWidget* parent, const SaveRequest& request) {
    SaveFileDialog dialog(parent, request, [this](QWidget* dialog, const QString& path) {
        const QString question =
            QCoreApplication::translate("QtInteraction", "文件“%1”已经存在。\r\n要替换它吗？")
                .arg(QFileInfo(path).fileName());
        return message(dialog, {MessageStyle::Question, toUtf8(question)}) == Answer::Yes;
    });
    dialog.exec();
    const QString path = dialog.chosenFile();
    return {path, path.isEmpty() ? -1 : dialog.chosenFilter()};
}

bool QtInteraction::print(QWidget* parent, QPrinter& printer, int& copies) {
    // The printer was made by the print module, loaded by then.
    PrintModule module;
    return module.load(nullptr) && module.dialog(parent, printer, copies);
}

QString QtInteraction::openFileName(QWidget* parent, const QStringList& filters,
                                    const QString& title) {
    QFileDialog dialog(parent, title.isEmpty() ? applicationTitle() : title);
    giveFileDialogItsLook(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
