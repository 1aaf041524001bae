/*
 * Builds the parameter list that grows with the design steps: each later ComposeListStepN copies
 * the text the step before returned into a ListWriter, adds a separator line and its own
 * label-value lines, and hands the whole text back. Step 1 alone starts from nothing and opens
 * with the title line. The steps must run in order, each fed the previous result, or the list
 * shows gaps or repeated groups. Labels are marked with WD_TR but stay in Chinese here.
 */
#include "ParameterList.h"

#include "NumberText.h"
#include "Translatable.h"

namespace {

// The title opens only the step 1 list; kSeparator starts each later step's group and is not
// marked for translation.
constexpr const char* kTitle = WD_TR("core", "≡≡≡≡≡参数列表≡≡≡≡≡");
constexpr const char* kSeparator = "≡≡≡≡≡≡≡≡≡≡≡≡≡≡";

// Builds a list text line by line, each line closed by CR LF.
class ListWriter {
public:
    // An empty start gives a new list; a previous step's text given here is kept, and the new
    // lines follow it.
    explicit ListWriter(std::string text = {}) : text_(std::move(text)) {}

    ListWriter& line(const std::string& text) {
        text_ += text;
        text_ += "\r\n";
        return *this;
    }
    // Label, number and unit join with no spaces after a leading dot: with numberText giving 5.5,
    // value("输入功率P1=", ..., "kW") adds the line ·输入功率P1=5.5kW. With an empty number only the label
    // shows.
    ListWriter& value(const char* label, const std::string& number, const char* unit = "") {
        return line(std::string("·") + label + number + unit);
    }
    // Moves the text out, so call it once, as the last use of the writer.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

} // namespace

// The lines come out in the order of this chain; the four choice texts arrive already as shown,
// and the worm hardness is written as it stands in the record, without numberText.
std::string ComposeListStep1(const DesignRecord& r, const StepOneChoiceTexts& choices) {
    ListWriter list;
    list.line(kTitle)
        .value(WD_TR("core", "输入功率P1="), numberText(r.P1), "kW")
        .value(WD_TR("core", "蜗杆转速n1="), numberText(r.n1), "r/min")
        .value(WD_TR("core", "蜗轮转速n2="), numberText(r.n2), "r/min")
        .value(WD_TR("core", "蜗杆的传动比i="), numberText(r.ratio))
        .value(WD_TR("core", "预计使用寿命："), numberText(r.lifeYears), WD_TR("core", "年"))
        .value(WD_TR("core", "每天工作时间："), numberText(r.hoursPerDay), WD_TR("core", "小时"))
        .value(WD_TR("core", "系统工作条件："), choices.workingCondition)
        .value(WD_TR("core", "系统载荷性质："), choices.loadCharacter)
        .value(WD_TR("core", "蜗轮材料："), choices.wheelMaterial)
        .value(WD_TR("core", "蜗杆材料："), choices.wormMaterial)
        .value(WD_TR("core", "蜗杆表面硬度："), r.wormHardness);
    return list.take();
}

std::string ComposeListStep2(const std::string& previous, const DesignRecord& r) {
    ListWriter list(previous);
    list.line(kSeparator)
        .value(WD_TR("core", "蜗杆头数Z1="), numberText(r.z1))
        .value(WD_TR("core", "蜗轮头数Z2="), numberText(r.z2))
        .value(WD_TR("core", "估计蜗杆啮合效率η1="), numberText(r.eta1d))
        .value(WD_TR("core", "自定轴承效率η2="), numberText(r.eta2d))
        .value(WD_TR("core", "自定搅油效率η3="), numberText(r.eta3d))
        .value(WD_TR("core", "工作转矩T2="), numberText(r.T2), "N·mm")
        .value(WD_TR("core", "工作情况系数KA="), numberText(r.KA))
        .value(WD_TR("core", "动载荷系数Kv="), numberText(r.Kv))
        .value(WD_TR("core", "齿向载荷分布系数Kβ="), numberText(r.Kbeta))
        .value(WD_TR("core", "载荷系数K="), numberText(r.K));
    return list.take();
}

std::string ComposeListStep3(const std::string& previous, const DesignRecord& r) {
    ListWriter list(previous);
    list.line(kSeparator)
        .value(WD_TR("core", "蜗轮许用接触应力[σH]="), numberText(r.sigmaH), "MPa")
        .value(WD_TR("core", "弹性系数ZE="), numberText(r.ZE))
        .value(WD_TR("core", "蜗杆直径系数q="), numberText(r.q))
        .value(WD_TR("core", "蜗杆分度圆直径d1="), numberText(r.d1), "mm")
        .value(WD_TR("core", "蜗杆模数m="), numberText(r.m), "mm");
    return list.take();
}

std::string ComposeListStep4(const std::string& previous, const DesignRecord& r) {
    ListWriter list(previous);
    // The two check lines in this group have an empty number, so they read as plain statements
    // with no value.
    list.line(kSeparator)
        .value(WD_TR("core", "蜗轮圆周速度V2="), numberText(r.v2), "m/s")
        .value(WD_TR("core", "蜗杆分度圆柱导程角γ="), numberText(r.gamma), "°")
        .value(WD_TR("core", "蜗杆的滑动速度Vs="), numberText(r.vs), "m/s")
        .value(WD_TR("core", "动载荷系数Kv选取合理"), "")
        .value(WD_TR("core", "蜗轮材料选取合理"), "")
        .value(WD_TR("core", "当量摩擦角ρ′="), numberText(r.rho), "°")
        .value(WD_TR("core", "蜗杆啮合效率η1="), numberText(r.eta1))
        .value(WD_TR("core", "蜗杆传动轴承效率η2="), numberText(r.eta2))
        .value(WD_TR("core", "蜗杆传动搅油效率η3="), numberText(r.eta3))
        .value(WD_TR("core", "蜗杆传动的效率η="), numberText(r.eta));
    return list.take();
}

std::string ComposeListStep5(const std::string& previous, const DesignRecord& r,
                             bool withThermalBalance) {
    ListWriter list(previous);
    list.line(kSeparator)
        .value(WD_TR("core", "蜗轮分度圆直径d2="), numberText(r.d2), "mm")
        .value(WD_TR("core", "蜗杆顶圆直径da1="), numberText(r.da1), "mm")
        .value(WD_TR("core", "蜗轮喉圆直径da2="), numberText(r.da2), "mm")
        .value(WD_TR("core", "蜗杆传动的中心距a="), numberText(r.a), "mm")
        .value(WD_TR("core", "蜗轮当量齿数Zv="), numberText(r.Zv))
        .value(WD_TR("core", "蜗轮螺旋角系数Yγ="), numberText(r.Ygamma))
        .value(WD_TR("core", "蜗轮齿形系数YF="), numberText(r.YF))
        .value(WD_TR("core", "蜗轮弯曲应力σF="), numberText(r.sigmaF), "MPa")
        .value(WD_TR("core", "蜗轮许用弯曲应力[σF]="), numberText(r.sigmaFAllow), "MPa");
    // Only with the thermal-balance group open do the heat coefficient, area and temperature-rise
    // lines follow; without it the list ends at the allowed bending stress.
    if (withThermalBalance) {
        list.value(WD_TR("core", "表面传热系数h="), numberText(r.hHeat), "[W/(m·m·K)]")
            .value(WD_TR("core", "估算箱体散热面积A="), numberText(r.A), "m·m")
            .value(WD_TR("core", "润滑油的温度升高Δt="), numberText(r.deltaT), "℃");
    }
    return list.take();
}
