#pragma once

#include "StepSession.h"
#include "pictures/SongFont.h"
#include "steps/FormSigmaF.h"

#include <QColor>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// What the tests of step 5 share: the sample design arriving from step 4, the window's
// controls, and the engineer's ways through the bending check and the thermal balance.

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The list of steps 1 to 4 of the sample design, as step 4 hands it on.
inline QString stepFourList() {
    return QString::fromUtf8(readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/ui/step4_list.txt")));
}

// Its lines without the line ends.
inline QStringList listLines(const QString& list) {
    QStringList lines = list.split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    return lines;
}

inline const QString kStepFiveOpenDrive = QStringLiteral("≡≡≡≡≡≡≡≡≡≡≡≡≡≡\r\n"
                                                         "·蜗轮分度圆直径d2=258.3mm\r\n"
                                                         "·蜗杆顶圆直径da1=75.6mm\r\n"
                                                         "·蜗轮喉圆直径da2=270.9mm\r\n"
                                                         "·蜗杆传动的中心距a=160.65mm\r\n"
                                                         "·蜗轮当量齿数Zv=43.48\r\n"
                                                         "·蜗轮螺旋角系数Yγ=0.92\r\n"
                                                         "·蜗轮齿形系数YF=1.955\r\n"
                                                         "·蜗轮弯曲应力σF=19.53MPa\r\n"
                                                         "·蜗轮许用弯曲应力[σF]=32.05MPa\r\n");

inline const QString kPassed =
    QStringLiteral("蜗轮实际弯曲应力σF=19.53MPa小于许用弯曲应力[σF]=32.05MPa，验算合格。");

inline const QString kCoolingAdvice = QStringLiteral("建议采取如下措施提高散热能力：\r\n"
                                                     "\r\n"
                                                     "＞在箱体外表面加散热片以增加散热面积。\r\n"
                                                     "＞在蜗杆轴端安装风扇，加风扇后h=18～35，\r\n"
                                                     "  蜗杆转速高时取大值，反之取小值。\r\n"
                                                     "＞在油池内安装蛇形水管。\r\n"
                                                     "＞采用压力喷油循环润滑。");

enum class Drive { Open = 0, Closed = 1 };

class FormSigmaFFixture : protected StepSession {
protected:
    std::unique_ptr<FormSigmaF> window;
    QTemporaryDir dir;

    QLineEdit* entry(const char* name) const {
        auto* found = window->findChild<QLineEdit*>(QString::fromUtf8(name));
        Q_ASSERT(found);
        return found;
    }
    QPushButton* button(const char* name) const {
        auto* found = window->findChild<QPushButton*>(QString::fromUtf8(name));
        Q_ASSERT(found);
        return found;
    }
    QLabel* label(const char* name) const {
        auto* found = window->findChild<QLabel*>(QString::fromUtf8(name));
        Q_ASSERT(found);
        return found;
    }
    QGroupBox* thermalFrame() const { return window->findChild<QGroupBox*>("Frame3"); }

    // The background a result box shows.
    QColor background(QLineEdit* box) const {
        return box->palette().color(QPalette::Disabled, QPalette::Base);
    }
    QColor windowColour() const {
        return window->palette().color(QPalette::Active, QPalette::Base);
    }
    QColor buttonFace() const {
        return window->palette().color(QPalette::Active, QPalette::Button);
    }

    // Replaces the text of an entry key by key, as the engineer does.
    void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QCOMPARE(box->text(), text);
    }

    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // The state step 4 leaves behind when it opens step 5.
    void arrive(Drive drive) {
        navigator.choices.workingCondition = static_cast<int>(drive);
        window->showGeometry({"蜗杆分度圆直径d1=63mm", "蜗轮分度圆直径d2=258.3mm",
                              "蜗杆顶圆直径da1=75.6mm", "蜗轮喉圆直径da2=270.9mm",
                              "蜗杆传动的中心距a=160.65mm", "蜗轮当量齿数Zv=43.48",
                              "蜗轮螺旋角系数Yγ=0.92"});
        window->setListText(navigator.lists.value(4));
        window->endButton()->setEnabled(false);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void passBendingCheck(Drive drive) {
        arrive(drive);
        retype(entry("TextYF"), QStringLiteral("1.955"));
        interaction.expectMessage(MessageStyle::Information, kPassed);
        click("cmdσFX");
    }

    // A closed drive through to an accepted rise of 63.16 ℃.
    void acceptRise() {
        passBendingCheck(Drive::Closed);
        retype(entry("Texth"), QStringLiteral("15"));
        interaction.expectMessage(MessageStyle::Question,
                                  QStringLiteral("润滑油的温升Δt=63.16℃在55～70℃之间，"
                                                 "是否符合设计要求？\r\n"
                                                 "如果不符合，请重新选取表面传热系数h。"),
                                  Interaction::Answer::Yes);
        click("cmdΔt");
    }

    // The finishing buttons: "显示参数", "结束", "保存参数", "打印参数".
    QList<bool> finishingButtons() const {
        return {button("cmdCan")->isEnabled(), button("cmdEnd")->isEnabled(),
                button("cmdSave")->isEnabled(), button("cmdPrint")->isEnabled()};
    }

    // Once for all tests: the Song face's stand-ins, and the folder the files are saved in.
    void prepareOnce() {
        registerSongFontSubstitutes();
        QVERIFY(dir.isValid());
    }

    // The sample design as step 4 hands it on, and a new window for it.
    void openWindow() {
        record = DesignRecord{};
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
        record.sigmaB = 220; // ZCuSn10P1, sand cast
        record.sigmaS = 140;
        record.cycles = 86400000;
        navigator.moves.clear();
        navigator.choices = StepOneChoices{};
        navigator.choices.wheelMaterialIndex = 1;
        navigator.lists = {{4, stepFourList()}};
        window = std::make_unique<FormSigmaF>(session);
    }

    // After each test: the window goes, and every box scripted for it was shown.
    void closeWindow() {
        window.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }
};
