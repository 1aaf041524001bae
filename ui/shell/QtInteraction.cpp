#include "shell/QtInteraction.h"

#include "ShownText.h"

#include "dialogs/FileDialogLook.h"
#include "dialogs/SaveFileDialog.h"
#include "entries/PrimeLook.h"
#include "entries/ShowingAhead.h"
#include "modules/PrintModule.h"
#include "session/Text.h"
#include "shell/IdleWork.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

QtInteraction::QtInteraction() : idle_(std::make_unique<IdleWork>()) {}

QtInteraction::~QtInteraction() {
    delete saveAhead_.data();
}

void QtInteraction::windowShown(QWidget* window, const SaveRequest& likelySave) {
    // Another window asks its own saves.
    if (window != shown_) {
        lastSave_.reset();
    }
    shown_ = window;
    likelySave_ = likelySave;
    idle_->waitForPaintOf(window);
    prepareSaveDialog(window);
}

bool QtInteraction::preparingAhead() const {
    return idle_->pending();
}

void QtInteraction::prepareSaveDialog(QWidget* window) {
    idle_->clear();
    const QPointer<QWidget> parent(window);
    if (!iconsRead_) {
        // The icons of its tool buttons, one a piece, once in the run: the
        // style keeps them (SharedLookStyle), and every dialog made after
        // only takes them.
        for (const QStyle::StandardPixmap icon :
             {QStyle::SP_ArrowBack, QStyle::SP_ArrowForward, QStyle::SP_FileDialogToParent,
              QStyle::SP_FileDialogNewFolder, QStyle::SP_FileDialogListView,
              QStyle::SP_FileDialogDetailedView}) {
            idle_->add([this, icon] {
                QApplication::style()->standardIcon(icon);
                iconsRead_ = icon == QStyle::SP_FileDialogDetailedView;
            });
        }
    }
    idle_->add([this, parent] {
        if (!parent) {
            return;
        }
        if (!saveAhead_) {
            saveAhead_ = new SaveFileDialog(parent);
            // Painted ahead once its folder is listed: the files' icons are
            // then read too.
            auto* files = saveAhead_->findChild<QFileSystemModel*>();
            QObject::connect(
                files, &QFileSystemModel::directoryLoaded, saveAhead_,
                [this] { paintSaveDialogAhead(); }, Qt::SingleShotConnection);
        } else if (saveAhead_->parentWidget() != parent) {
            saveAhead_->setParent(parent, saveAhead_->windowFlags());
        }
    });
    idle_->add([this] {
        if (saveAhead_) {
            polishAhead(saveAhead_);
            saveAhead_->prepareNameField();
            if (const std::optional<SaveRequest>& expected = lastSave_ ? lastSave_ : likelySave_) {
                saveAhead_->expect(*expected);
            }
        }
    });
    paintSaveDialogAhead();
}

void QtInteraction::paintSaveDialogAhead() {
    constexpr int kBands = 4;
    for (int band = 0; band < kBands; ++band) {
        idle_->add([this, band] {
            if (saveAhead_) {
                paintAhead(saveAhead_, band, kBands);
            }
        });
    }
}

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
    SaveFileDialog* ahead = saveAhead_.data();
    saveAhead_ = nullptr;
    std::unique_ptr<SaveFileDialog> dialog;
    if (ahead && ahead->parentWidget() == parent && ahead->canAsk(request)) {
        dialog.reset(ahead);
    } else {
        // One made for another window, or that cannot take this request,
        // goes first: it writes its settings as it goes, before the dialog
        // asked writes its own.
        delete ahead;
        dialog = std::make_unique<SaveFileDialog>(parent);
    }
    lastSave_ = request;
    dialog->ask(request, [this](QWidget* asking, const QString& path) {
        const QString question =
            QCoreApplication::translate("QtInteraction", "文件“%1”已经存在。\r\n要替换它吗？")
                .arg(QFileInfo(path).fileName());
        return message(asking, {MessageStyle::Question, toUtf8(question)}) == Answer::Yes;
    });
    // A dialog made ahead lies where its window was made, under a step
    // window raised since; without a window manager it would show there.
    // Raised once shown, as the dialog's own loop starts.
    QTimer::singleShot(0, dialog.get(), &QWidget::raise);
    dialog->exec();
    const QString path = dialog->chosenFile();
    const SaveChoice choice{path, path.isEmpty() ? -1 : dialog->chosenFilter()};
    const QByteArray state = dialog->saveState();
    // Gone before the next is made: its settings are the ones the next reads.
    dialog.reset();
    renewSaveDialog(state);
    return choice;
}

void QtInteraction::renewSaveDialog(const QByteArray& state) {
    if (saveAhead_) {
        saveAhead_->restoreState(state);
        delete saveAhead_.data();
    }
    if (shown_) {
        prepareSaveDialog(shown_);
        idle_->settleFirst();
    }
}

bool QtInteraction::print(QWidget* parent, QPrinter& printer, int& copies) {
    // The printer was made by the print module, loaded by then.
    PrintModule module;
    return module.load(nullptr) && module.dialog(parent, printer, copies);
}

QString QtInteraction::openFileName(QWidget* parent, const QStringList& filters,
                                    const QString& title) {
    QString chosen;
    QByteArray state;
    {
        QFileDialog dialog(parent, title.isEmpty() ? applicationTitle() : title);
        giveFileDialogItsLook(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = dialog.selectedFiles().constFirst();
        }
        state = dialog.saveState();
    }
    renewSaveDialog(state);
    return chosen;
}
