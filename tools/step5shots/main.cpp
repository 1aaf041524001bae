// step5shots [thermal]: shows the step 5 window of a sample design until it is killed.
//   (no state)  YF entered, σF shown, the bending check still to do
//   thermal     the check passed, the rise accepted, the complete list shown
//   live        as thermal, then the application's own message boxes, save and
//               print dialogs, for trying the window by hand
#include "tools/windowshots/AnsweringInteraction.h"
#include "tools/windowshots/SampleNavigator.h"
#include "ui/FormSigmaF.h"
#include "ui/QtInteraction.h"
#include "ui/pictures/SongFont.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Answers by itself while the sample state is set up; in the live state then
// hands every box and dialog to the engineer.
class SwitchingInteraction : public Interaction {
public:
    Answer message(QWidget* parent, const Message& message) override {
        return current().message(parent, message);
    }
    QString saveFileName(QWidget* parent, const SaveRequest& request) override {
        return current().saveFileName(parent, request);
    }
    bool print(QWidget* parent, QPrinter& printer, int& copies) override {
        return current().print(parent, printer, copies);
    }

    bool live = false;

private:
    Interaction& current() { return live ? static_cast<Interaction&>(dialogs_) : answering_; }

    AnsweringInteraction answering_;
    QtInteraction dialogs_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    registerSongFontSubstitutes();
    const bool live = application.arguments().contains(QStringLiteral("live"));
    const bool thermal = live || application.arguments().contains(QStringLiteral("thermal"));

    DesignRecord record;
    record.P1 = 4;
    record.eta = 0.82f;
    record.K = 1.1f;
    record.T2 = 617063.7f;
    record.Ygamma = 0.92f;
    record.Zv = 43.48f;
    record.d1 = 63;
    record.m = 6.3f;
    record.d2 = 258.3f;
    record.da1 = 75.6f;
    record.da2 = 270.9f;
    record.a = 160.65f;
    record.sigmaB = 220;
    record.sigmaS = 140;
    record.cycles = 86400000;
    SwitchingInteraction interaction;
    SampleNavigator navigator;
    navigator.choices.wheelMaterialIndex = 1;
    navigator.choices.workingCondition = 1;
    QFile list(QStringLiteral(WORMDRIVE_SAMPLE_LIST));
    if (list.open(QIODevice::ReadOnly)) {
        navigator.lists.insert(4, QString::fromUtf8(list.readAll()));
    }
    Session session{record, interaction, navigator};

    FormSigmaF window(session);
    window.showGeometry({"蜗杆分度圆直径d1=63mm", "蜗轮分度圆直径d2=258.3mm",
                         "蜗杆顶圆直径da1=75.6mm", "蜗轮喉圆直径da2=270.9mm",
                         "蜗杆传动的中心距a=160.65mm", "蜗轮当量齿数Zv=43.48",
                         "蜗轮螺旋角系数Yγ=0.92"});
    window.setListText(navigator.lists.value(4));
    window.endButton()->setEnabled(false);
    window.move(20, 20);
    window.show();

    window.findChild<QLineEdit*>(QStringLiteral("TextYF"))->setText(QStringLiteral("1.955"));
    if (thermal) {
        window.findChild<QPushButton*>(QStringLiteral("cmdσFX"))->click();
        window.findChild<QLineEdit*>(QStringLiteral("Texth"))->setText(QStringLiteral("15"));
        window.findChild<QPushButton*>(QStringLiteral("cmdΔt"))->click();
        window.showButton()->click();
    }
    interaction.live = live;
    return application.exec();
}
