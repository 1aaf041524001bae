#include "RecordingNavigator.h"
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "pictures/SongFont.h"
#include "steps/FormSigmaF.h"
#include "tests/TinyFileSystem.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The list of steps 1 to 4 of the sample design, as step 4 hands it on.
QString stepFourList() {
    return QString::fromUtf8(readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/ui/step4_list.txt")));
}

// Its lines without the line ends.
QStringList listLines(const QString& list) {
    QStringList lines = list.split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    return lines;
}

const QString kStepFiveOpenDrive = QStringLiteral("≡≡≡≡≡≡≡≡≡≡≡≡≡≡\r\n"
                                                  "·蜗轮分度圆直径d2=258.3mm\r\n"
                                                  "·蜗杆顶圆直径da1=75.6mm\r\n"
                                                  "·蜗轮喉圆直径da2=270.9mm\r\n"
                                                  "·蜗杆传动的中心距a=160.65mm\r\n"
                                                  "·蜗轮当量齿数Zv=43.48\r\n"
                                                  "·蜗轮螺旋角系数Yγ=0.92\r\n"
                                                  "·蜗轮齿形系数YF=1.955\r\n"
                                                  "·蜗轮弯曲应力σF=19.53MPa\r\n"
                                                  "·蜗轮许用弯曲应力[σF]=32.05MPa\r\n");

const QString kPassed =
    QStringLiteral("蜗轮实际弯曲应力σF=19.53MPa小于许用弯曲应力[σF]=32.05MPa，验算合格。");

const QString kCoolingAdvice = QStringLiteral("建议采取如下措施提高散热能力：\r\n"
                                              "\r\n"
                                              "＞在箱体外表面加散热片以增加散热面积。\r\n"
                                              "＞在蜗杆轴端安装风扇，加风扇后h=18～35，\r\n"
                                              "  蜗杆转速高时取大值，反之取小值。\r\n"
                                              "＞在油池内安装蛇形水管。\r\n"
                                              "＞采用压力喷油循环润滑。");

enum class Drive { Open = 0, Closed = 1 };

} // namespace

class TestFormSigmaF : public QObject {
    Q_OBJECT

    DesignRecord record;
    ScriptedInteraction interaction;
    RecordingNavigator navigator;
    LookedUpEntries lookedUp;
    Session session{record, interaction, navigator, lookedUp};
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

private slots:
    void initTestCase() {
        registerSongFontSubstitutes();
        QVERIFY(dir.isValid());
    }

    void init() {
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

    void cleanup() {
        window.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }

    void controlsCarryTheirNamesAndTexts() {
        QCOMPARE(window->objectName(), QStringLiteral("FormσF"));
        QCOMPARE(window->windowTitle(), QStringLiteral("圆柱蜗杆传动设计计算"));
        QCOMPARE(window->size(), QSize(794, 548));
        const QList<std::pair<const char*, const char*>> buttons{
            {"cmdPrint", "打印参数"}, {"cmdSave", "保存参数"},    {"cmdCan", "显示参数"},
            {"cmdEnd", "结束"},       {"cmdcha", "插入法"},       {"cmdσFX", "计算[σF]"},
            {"cmdΔt", "计算Δt"},      {"cmdSheet", "计算说明书"}, {"cmdDrawing", "零件图"},
            {"cmdModel", "三维模型"}};
        for (const auto& [name, caption] : buttons) {
            QCOMPARE(button(name)->text(), QString::fromUtf8(caption));
        }
        QCOMPARE(label("Label9")->text(),
                 QStringLiteral("从下表选取齿形系数YF=          则蜗轮弯曲应力σF="));
        QCOMPARE(label("Label11")->text(), QStringLiteral("表面传热系数h一般取(12～18)"));
        QCOMPARE(entry("TextYF")->maxLength(), 5);
        QCOMPARE(entry("TextYF")->toolTip(), QStringLiteral("中间值计算可用插入法"));
        QCOMPARE(entry("Texth")->maxLength(), 4);
        QCOMPARE(entry("Texth")->toolTip(), QStringLiteral("当箱体通风良好时取大值"));
        QVERIFY(window->findChild<QPlainTextEdit*>("Textbiao5")->isReadOnly());
        QVERIFY(window->findChild<QLabel*>("Picture1"));
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void fonts_data() {
        songFaceColumns();
        QTest::newRow("frame") << "Frame2" << 9.0 << true;
        QTest::newRow("small button") << "cmdcha" << 9.0 << true;
        QTest::newRow("small button 2") << "cmdPrint" << 9.0 << true;
        QTest::newRow("sheet button") << "cmdSheet" << 9.0 << true;
        QTest::newRow("drawing button") << "cmdDrawing" << 9.0 << true;
        QTest::newRow("model button") << "cmdModel" << 9.0 << true;
        QTest::newRow("button") << "cmdσFX" << 10.5 << true;
        QTest::newRow("finishing button") << "cmdEnd" << 10.5 << true;
        QTest::newRow("list") << "Textbiao5" << 10.5 << true;
        QTest::newRow("label in a frame") << "Label9" << 10.5 << false;
        QTest::newRow("entry in a frame") << "Texth" << 10.5 << false;
    }
    void fonts() { verifySongFace(window.get()); }

    void tabOrderFollowsTheSteps() {
        QWidget* control = entry("TextYF");
        QStringList order;
        for (int i = 0; i < 14; ++i) {
            order << control->objectName();
            do {
                control = control->nextInFocusChain();
            } while (control->focusPolicy() != Qt::StrongFocus);
        }
        QCOMPARE(order, QStringList({"TextYF", "cmdChaBiaoYF", "cmdcha", "cmdσFX", "Texth", "cmdΔt",
                                     "cmdCan", "cmdEnd", "cmdSave", "cmdPrint", "cmdSaveDesign",
                                     "cmdSheet", "cmdDrawing", "cmdModel"}));
    }

    void arrivalFromStepFour() {
        arrive(Drive::Closed);
        QCOMPARE(QApplication::focusWidget(), entry("TextYF"));
        QCOMPARE(label("Label6")->text(), QStringLiteral("蜗杆传动的中心距a=160.65mm"));
        QCOMPARE(label("Label8")->text(), QStringLiteral("蜗轮螺旋角系数Yγ=0.92"));
        QVERIFY(label("Label6")->width() >= label("Label6")->sizeHint().width());
        QVERIFY(!button("cmdσFX")->isEnabled());
        QVERIFY(!thermalFrame()->isEnabled());
        QVERIFY(!entry("Texth")->isEnabled());
        QCOMPARE(finishingButtons(), QList<bool>({false, false, false, false}));
        QCOMPARE(background(entry("TextσF")), buttonFace());

        QVERIFY(button("cmdcha")->isEnabled());
        click("cmdcha");
        QCOMPARE(navigator.moves, QList<QString>{"open 5"});
    }

    void toothFormFactor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("stress");
        QTest::addColumn<float>("sigmaF");
        QTest::newRow("table value") << "1.955" << true << "19.53MPa" << 19.53f;
        QTest::newRow("3 is the largest usable") << "3" << true << "29.97MPa" << 29.97f;
        QTest::newRow("above 3, typed through 3") << "3.01" << false << "29.97MPa" << 29.97f;
        QTest::newRow("zero") << "0" << false << "19.53MPa" << 19.53f;
        QTest::newRow("empty") << "" << false << "19.53MPa" << 19.53f;
    }
    void toothFormFactor() {
        QFETCH(QString, text);
        QFETCH(bool, usable);
        QFETCH(QString, stress);
        QFETCH(float, sigmaF);
        arrive(Drive::Closed);
        retype(entry("TextYF"), QStringLiteral("1.955"));
        retype(entry("TextYF"), text);

        QCOMPARE(entry("TextσF")->text(), stress); // an unusable YF keeps the last σF
        QCOMPARE(background(entry("TextσF")), usable ? windowColour() : buttonFace());
        QCOMPARE(button("cmdσFX")->isEnabled(), usable);
        QCOMPARE(record.sigmaF, sigmaF);
    }

    void entriesTakeOnlyNumbers_data() {
        QTest::addColumn<QByteArray>("entryName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::newRow("YF") << QByteArray("TextYF") << "1a.9.5"
                            << "1.95";
        QTest::newRow("YF, no more than five") << QByteArray("TextYF") << "1.95555"
                                               << "1.955";
        QTest::newRow("h") << QByteArray("Texth") << "1-5e"
                           << "15";
        QTest::newRow("h, no more than four") << QByteArray("Texth") << "12345"
                                              << "1234";
    }
    void entriesTakeOnlyNumbers() {
        QFETCH(QByteArray, entryName);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        if (entryName == "Texth") {
            passBendingCheck(Drive::Closed);
        } else {
            arrive(Drive::Closed);
        }
        QLineEdit* box = entry(entryName.constData());
        box->setFocus();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), taken);
    }

    void zeroDiameterIsRefused() {
        record.d1 = 0;
        arrive(Drive::Closed);
        interaction.expectMessage(
            MessageStyle::Exclamation,
            QStringLiteral(
                "蜗杆分度圆直径d1、蜗轮分度圆直径d2或模数m为0，无法计算蜗轮弯曲应力σF！"));
        retype(entry("TextYF"), QStringLiteral("2"));
        QVERIFY(!button("cmdσFX")->isEnabled());
        QVERIFY(entry("TextσF")->text().isEmpty());
        QCOMPARE(record.sigmaF, 0.0f);
    }

    void bendingVerdict_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<float>("cycles");
        QTest::addColumn<float>("sigmaBB");
        QTest::addColumn<QString>("YF");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("allowable");
        QTest::newRow("bronze passes")
            << 1 << 86400000.0f << 0.0f << "1.955" << true
            << "蜗轮实际弯曲应力σF=19.53MPa小于许用弯曲应力[σF]=32.05MPa，验算合格。"
            << "32.05MPa";
        QTest::newRow("bronze at the highest cycles fails")
            << 1 << 25e7f << 0.0f << "3" << false
            << "蜗轮实际弯曲应力σF=29.97MPa大于许用弯曲应力[σF]=28.48MPa，\r\n"
               "验算不合格！请重新选择蜗轮材料。"
            << "";
        QTest::newRow("equal stresses pass")
            << 9 << 86400000.0f << 162.75f << "1.955" << true
            << "蜗轮实际弯曲应力σF=19.53MPa小于许用弯曲应力[σF]=19.53MPa，验算合格。"
            << "19.53MPa";
    }
    void bendingVerdict() {
        QFETCH(int, material);
        QFETCH(float, cycles);
        QFETCH(float, sigmaBB);
        QFETCH(QString, YF);
        QFETCH(bool, passed);
        QFETCH(QString, message);
        QFETCH(QString, allowable);
        navigator.choices.wheelMaterialIndex = material;
        record.cycles = cycles;
        record.sigmaBB = sigmaBB;
        arrive(Drive::Open);
        retype(entry("TextYF"), YF);
        interaction.expectMessage(passed ? MessageStyle::Information : MessageStyle::Critical,
                                  message);
        click("cmdσFX");

        if (passed) {
            QVERIFY(navigator.moves.isEmpty());
            QCOMPARE(entry("TextσFX")->text(), allowable);
            QCOMPARE(background(entry("TextσFX")), windowColour());
        } else {
            QCOMPARE(navigator.moves, QList<QString>{"back 3"});
            QVERIFY(entry("TextσFX")->text().isEmpty());
            QCOMPARE(background(entry("TextσFX")), buttonFace());
            QVERIFY(!button("cmdCan")->isEnabled());
        }
    }

    // A new YF withdraws the verdict on [σF] and what it opened: the thermal
    // balance; the failed check then changes nothing more here.
    void failedCheckAfterANewYf() {
        passBendingCheck(Drive::Closed);
        record.cycles = 25e7f;
        retype(entry("TextYF"), QStringLiteral("3"));
        QCOMPARE(background(entry("TextσFX")), buttonFace());
        QVERIFY(entry("TextσFX")->text().isEmpty());
        QVERIFY(!thermalFrame()->isEnabled());
        interaction.expectMessage(MessageStyle::Critical,
                                  QStringLiteral("蜗轮实际弯曲应力σF=29.97MPa大于许用弯曲应力[σF]="
                                                 "28.48MPa，\r\n验算不合格！请重新选择蜗轮材料。"));
        click("cmdσFX");
        QCOMPARE(navigator.moves, QList<QString>{"back 3"});
        QVERIFY(entry("TextσFX")->text().isEmpty());
        QVERIFY(!thermalFrame()->isEnabled());
    }

    void openDriveFinishesAtOnce() {
        passBendingCheck(Drive::Open);
        QVERIFY(!thermalFrame()->isEnabled());
        QCOMPARE(finishingButtons(), QList<bool>({true, false, false, false}));

        click("cmdCan");
        QCOMPARE(finishingButtons(), QList<bool>({true, true, true, true}));
        QCOMPARE(window->listText(), stepFourList() + kStepFiveOpenDrive);

        click("cmdCan"); // composed anew from the step 4 list, not appended twice
        QCOMPARE(window->listText(), stepFourList() + kStepFiveOpenDrive);

        click("cmdEnd");
        QCOMPARE(navigator.moves, QList<QString>{"end"});
    }

    void closedDriveOpensTheThermalBalance() {
        passBendingCheck(Drive::Closed);
        QVERIFY(thermalFrame()->isEnabled());
        QVERIFY(entry("Texth")->isEnabled());
        QVERIFY(!button("cmdΔt")->isEnabled());
        QCOMPARE(record.A, 0.76f);
        QLabel* area = label("Label12");
        QCOMPARE(area->text(), QStringLiteral("估算箱体散热面积A=0.76m·m"));
        QVERIFY(area->width() >= area->sizeHint().width());
        QVERIFY(area->x() > entry("Texth")->geometry().right());
        QCOMPARE(finishingButtons(), QList<bool>({false, false, false, false}));
    }

    void heatTransferCoefficient_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("usable");
        QTest::newRow("advised") << "15" << true;
        QTest::newRow("beyond the advice") << "40" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("empty") << "" << false;
    }
    void heatTransferCoefficient() {
        QFETCH(QString, text);
        QFETCH(bool, usable);
        passBendingCheck(Drive::Closed);
        retype(entry("Texth"), text);
        QCOMPARE(button("cmdΔt")->isEnabled(), usable);
        QCOMPARE(record.hHeat, text.toFloat());
    }

    void temperatureVerdict_data() {
        QTest::addColumn<float>("P1");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("below the band") << 3.0f << int(MessageStyle::Information)
                                        << "润滑油的温升Δt=47.37℃小于55～70℃，蜗杆传动工作正常。"
                                        << int(Interaction::Answer::Ok) << true << "47.37℃";
        const QString within =
            QStringLiteral("润滑油的温升Δt=63.16℃在55～70℃之间，是否符合设计要求？"
                           "\r\n如果不符合，请重新选取表面传热系数h。");
        QTest::newRow("within, answered yes") << 4.0f << int(MessageStyle::Question) << within
                                              << int(Interaction::Answer::Yes) << true << "63.16℃";
        QTest::newRow("within, answered no") << 4.0f << int(MessageStyle::Question) << within
                                             << int(Interaction::Answer::No) << false << "";
        QTest::newRow("above the band")
            << 5.5f << int(MessageStyle::Critical)
            << "润滑油的温升Δt=86.84℃大于55～70℃，蜗杆传动工作不正常！\r\n"
               "请重新选取表面传热系数h。"
            << int(Interaction::Answer::Ok) << false << "";
    }
    void temperatureVerdict() {
        QFETCH(float, P1);
        QFETCH(int, style);
        QFETCH(QString, message);
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        record.P1 = P1;
        passBendingCheck(Drive::Closed);
        retype(entry("Texth"), QStringLiteral("15"));
        interaction.expectMessage(MessageStyle(style), message, Interaction::Answer(answer));
        if (!accepted) {
            interaction.expectMessage(MessageStyle::Information, kCoolingAdvice);
        }
        click("cmdΔt");

        QLineEdit* rise = entry("TextΔt");
        QCOMPARE(rise->text(), shown);
        QCOMPARE(background(rise), accepted ? windowColour() : buttonFace());
        QCOMPARE(button("cmdΔt")->isEnabled(), accepted);
        QCOMPARE(finishingButtons(), QList<bool>({accepted, false, false, false}));
        if (!accepted) {
            QCOMPARE(QApplication::focusWidget(), entry("Texth"));
            QCOMPARE(entry("Texth")->selectedText(), QStringLiteral("15"));
        }
    }

    void closedDriveListEndsWithTheRise() {
        acceptRise();
        click("cmdCan");
        QCOMPARE(finishingButtons(), QList<bool>({true, true, true, true}));
        const QStringList lines = listLines(window->listText());
        QCOMPARE(lines.size(), listLines(stepFourList()).size() + 13);
        QCOMPARE(lines.mid(lines.size() - 3),
                 QStringList({"·表面传热系数h=15[W/(m·m·K)]", "·估算箱体散热面积A=0.76m·m",
                              "·润滑油的温度升高Δt=63.16℃"}));
    }

    void editingAfterTheListWasShown_data() {
        QTest::addColumn<QByteArray>("entryName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<bool>>("finishing");
        // Each withdraws the list it was part of: nothing can be shown, saved
        // or printed until it is computed again.
        QTest::newRow("h") << QByteArray("Texth") << "16"
                           << QList<bool>({false, false, false, false});
        QTest::newRow("h emptied")
            << QByteArray("Texth") << "" << QList<bool>({false, false, false, false});
        QTest::newRow("YF") << QByteArray("TextYF") << "2"
                            << QList<bool>({false, false, false, false});
    }
    void editingAfterTheListWasShown() {
        QFETCH(QByteArray, entryName);
        QFETCH(QString, text);
        QFETCH(QList<bool>, finishing);
        acceptRise();
        click("cmdCan");
        retype(entry(entryName.constData()), text);
        QCOMPARE(finishingButtons(), finishing);
        QVERIFY(!button("cmdSheet")->isEnabled());
        QVERIFY(!button("cmdDrawing")->isEnabled());
        QVERIFY(!button("cmdModel")->isEnabled());
        QCOMPARE(window->listText(), stepFourList());
        if (entryName == "Texth") {
            QVERIFY(entry("TextΔt")->text().isEmpty());
            QCOMPARE(background(entry("TextΔt")), buttonFace());
            QCOMPARE(button("cmdΔt")->isEnabled(), !text.isEmpty());
        }
    }

    void refusedRiseAfterTheListWasShown() {
        acceptRise();
        click("cmdCan");
        retype(entry("Texth"), QStringLiteral("5"));
        interaction.expectMessage(
            MessageStyle::Critical,
            QStringLiteral("润滑油的温升Δt=189.47℃大于55～70℃，"
                           "蜗杆传动工作不正常！\r\n请重新选取表面传热系数h。"));
        interaction.expectMessage(MessageStyle::Information, kCoolingAdvice);
        click("cmdΔt");
        QCOMPARE(finishingButtons(), QList<bool>({false, false, false, false}));
        QVERIFY(entry("TextΔt")->text().isEmpty());
        QCOMPARE(entry("Texth")->selectedText(), QStringLiteral("5"));
    }

    void newRiseAfterEditingH() {
        acceptRise();
        click("cmdCan");
        retype(entry("Texth"), QStringLiteral("14"));
        interaction.expectMessage(MessageStyle::Question,
                                  QStringLiteral("润滑油的温升Δt=67.67℃在55～70℃之间，"
                                                 "是否符合设计要求？\r\n"
                                                 "如果不符合，请重新选取表面传热系数h。"),
                                  Interaction::Answer::Yes);
        click("cmdΔt");
        QCOMPARE(entry("TextΔt")->text(), QStringLiteral("67.67℃"));
        QCOMPARE(finishingButtons(), QList<bool>({true, false, false, false}));
    }

    void savedFileHoldsTheListInGbk() {
        acceptRise();
        click("cmdCan");
        const QString path = dir.filePath(QStringLiteral("closed drive.Txt"));
        interaction.expectSave(path);
        click("cmdSave");
        const QByteArray golden =
            readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/ui/step5_closed_drive_list.gbk"));
        QVERIFY(!golden.isEmpty());
        QCOMPARE(readFile(path), golden);
        QVERIFY(navigator.moves.contains(QStringLiteral("kept"))); // nothing left to lose
        QCOMPARE(interaction.calls.size(), 3); // the two verdicts, then the save dialog
        QCOMPARE(interaction.calls.last().request.initialName,
                 QStringLiteral("圆柱蜗杆传动设计计算参数表.Txt"));
    }

    // "计算说明书" is enabled with "保存参数" and "打印参数" and stays so; the
    // sheet it saves takes its form from the name's extension.
    void sheetButtonFollowsSaveAndPrint() {
        arrive(Drive::Closed);
        QVERIFY(!button("cmdSheet")->isEnabled());
        QVERIFY(!button("cmdSheet")->toolTip().isEmpty());
        acceptRise();
        QVERIFY(!button("cmdSheet")->isEnabled());
        click("cmdCan");
        QVERIFY(button("cmdSheet")->isEnabled());
        retype(entry("Texth"), QStringLiteral("16"));
        QCOMPARE(finishingButtons(), QList<bool>({false, false, false, false}));
        QVERIFY(!button("cmdSheet")->isEnabled());
        QVERIFY(!button("cmdDrawing")->isEnabled());
        acceptRise();
        click("cmdCan");
        QVERIFY(button("cmdSheet")->isEnabled());

        const QString path = dir.filePath(QStringLiteral("closed drive.pdf"));
        interaction.expectSave(path);
        click("cmdSheet");
        QVERIFY(readFile(path).startsWith("%PDF-"));
        QVERIFY(navigator.moves.contains(QStringLiteral("kept")));
        QCOMPARE(
            interaction.calls.last().request.filters,
            QStringList({"计算说明书 (*.html)", "OpenDocument 文本 (*.odt)", "PDF 文件 (*.pdf)"}));
    }

    // "零件图" is enabled with "计算说明书"; it writes both parts in the form the
    // name's extension asks for.
    void drawingButtonFollowsTheSheet() {
        arrive(Drive::Closed);
        QVERIFY(!button("cmdDrawing")->isEnabled());
        acceptRise();
        QVERIFY(!button("cmdDrawing")->isEnabled());
        click("cmdCan");
        QVERIFY(button("cmdDrawing")->isEnabled());
        QCOMPARE(button("cmdDrawing")->geometry().top(), button("cmdSheet")->geometry().top());

        const QString dxf = dir.filePath(QStringLiteral("drive.dxf"));
        interaction.expectSave(dxf);
        click("cmdDrawing");
        const QByteArray drawn = readFile(dxf);
        QVERIFY(drawn.contains("SECTION"));
        QVERIFY(drawn.contains("AC1015"));
        QVERIFY(drawn.contains("WD-01"));
        QVERIFY(drawn.contains("WD-02"));
        QCOMPARE(interaction.calls.last().request.filters,
                 QStringList({"DXF 图形 (*.dxf)", "PDF 文件 (*.pdf)", "SVG 图形 (*.svg)"}));
        QCOMPARE(interaction.calls.last().request.initialName,
                 QStringLiteral("蜗杆传动零件图.dxf"));

        const QString pdf = dir.filePath(QStringLiteral("drive.pdf"));
        interaction.expectSave(pdf);
        click("cmdDrawing");
        QVERIFY(readFile(pdf).startsWith("%PDF-"));
        QCOMPARE(interaction.calls.last().request.initialName, dxf);
        const QString svg = dir.filePath(QStringLiteral("drive.svg"));
        interaction.expectSave(svg);
        click("cmdDrawing");
        QVERIFY(readFile(svg).contains("<svg"));
    }

    // "三维模型" sits under "零件图" and is enabled and withdrawn with it.
    void modelButtonFollowsTheDrawing() {
        arrive(Drive::Closed);
        const QRect drawing = button("cmdDrawing")->geometry();
        const QRect model = button("cmdModel")->geometry();
        QCOMPARE(model.left(), drawing.left());
        QCOMPARE(model.width(), drawing.width());
        QVERIFY(model.top() > drawing.bottom());
        QVERIFY(!button("cmdModel")->toolTip().isEmpty());
        QVERIFY(!button("cmdModel")->isEnabled());
        acceptRise();
        QVERIFY(!button("cmdModel")->isEnabled());
        click("cmdCan");
        QVERIFY(button("cmdDrawing")->isEnabled());
        QVERIFY(button("cmdModel")->isEnabled());
        retype(entry("TextYF"), QStringLiteral("2"));
        QVERIFY(!button("cmdDrawing")->isEnabled());
        QVERIFY(!button("cmdModel")->isEnabled());
    }

    // A disk that fills up while the list is saved: the list saved before stays
    // whole and the window says the save failed.
    void saveOnAFullDiskIsReported() {
        TinyFileSystem disk;
        if (!disk.mounted()) {
            QSKIP(qPrintable(disk.problem));
        }
        QVERIFY(disk.write(QStringLiteral("list.Txt"), "the list saved before\r\n"));
        QVERIFY(disk.fill());
        acceptRise();
        click("cmdCan");
        const QString path = disk.filePath(QStringLiteral("list.Txt"));
        interaction.expectSave(path);
        interaction.expectMessage(MessageStyle::Critical,
                                  QStringLiteral("无法保存文件：\r\n%1: 磁盘空间不足。"
                                                 "（No space left on device）")
                                      .arg(path));
        click("cmdSave");
        QCOMPARE(disk.read(QStringLiteral("list.Txt")), QByteArray("the list saved before\r\n"));
        QCOMPARE(disk.files(), QStringList{QStringLiteral("list.Txt")});
    }

    void printedListTwiceInOneJob() {
        passBendingCheck(Drive::Open);
        click("cmdCan");
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        interaction.expectPrint(2, pdf);
        click("cmdPrint");

        QProcess tool;
        tool.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(tool.waitForFinished(30000) && tool.exitCode() == 0,
                 qPrintable(tool.errorString() + tool.readAllStandardError()));
        QStringList printed;
        const QString text = QString::fromUtf8(tool.readAllStandardOutput());
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\f]")))) {
            if (!line.trimmed().isEmpty()) {
                printed << line.trimmed();
            }
        }
        const QStringList list = listLines(window->listText());
        QCOMPARE(printed, list + list);
    }

    // "查表" of YF types the factor interpolated for Zv 43.48 (rows 40 and
    // 45); σF follows as for typing.
    void lookUpYFTypesTheInterpolatedFactor() {
        arrive(Drive::Open);
        QVERIFY(button("cmdChaBiaoYF")->isEnabled());
        click("cmdChaBiaoYF");
        settle();
        QCOMPARE(entry("TextYF")->text(), QStringLiteral("1.704"));
        QCOMPARE(record.YF, 1.704f);
        QVERIFY(button("cmdσFX")->isEnabled());
        QVERIFY(entry("TextσF")->text().endsWith(QStringLiteral("MPa")));
        QCOMPARE(QApplication::focusWidget(), entry("TextYF"));
    }

    void refusedYFLeavesTheEntry() {
        record.Zv = 310.5f;
        arrive(Drive::Open);
        retype(entry("TextYF"), QStringLiteral("1.9"));
        interaction.expectMessage(
            MessageStyle::Exclamation,
            QStringLiteral(
                "蜗轮当量齿数Zv=310.5超出齿形系数YF表的范围（20～300），请自行选取YF。"));
        click("cmdChaBiaoYF");
        settle();
        QCOMPARE(entry("TextYF")->text(), QStringLiteral("1.9"));
        QCOMPARE(record.YF, 1.9f);
        // The message asks the engineer to choose YF: the focus is in the entry.
        QCOMPARE(QApplication::focusWidget(), entry("TextYF"));
        QCOMPARE(entry("TextYF")->selectedText(), QStringLiteral("1.9"));
    }

    void lookUpYFLooksLikeTheSmallButtons() {
        arrive(Drive::Open);
        QPushButton* lookUp = button("cmdChaBiaoYF");
        QCOMPARE(lookUp->text(), QStringLiteral("查表"));
        QCOMPARE(lookUp->font(), button("cmdcha")->font());
        QCOMPARE(lookUp->size(), button("cmdcha")->size());
        QVERIFY(lookUp->toolTip().contains(QStringLiteral("齿形系数YF表")));
        QCOMPARE(overlappedControl(lookUp), QString());
        QCOMPARE(entry("TextYF")->nextInFocusChain(), lookUp);
    }
};

QTEST_MAIN(TestFormSigmaF)
#include "tst_FormSigmaF.moc"
