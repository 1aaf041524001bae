#include "ParameterList.h"

#include "NumberText.h"

namespace {

constexpr const char* kTitle = "≡≡≡≡≡参数列表≡≡≡≡≡";
constexpr const char* kSeparator = "≡≡≡≡≡≡≡≡≡≡≡≡≡≡";

// Builds a list text line by line, each line closed by CR LF.
class ListWriter {
public:
    explicit ListWriter(std::string text = {}) : text_(std::move(text)) {}

    ListWriter& line(const std::string& text) {
        text_ += text;
        text_ += "\r\n";
        return *this;
    }
    ListWriter& value(const char* label, const std::string& number, const char* unit = "") {
        return line(std::string("·") + label + number + unit);
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

} // namespace

std::string ComposeListStep1(const DesignRecord& r, const StepOneChoiceTexts& choices) {
    ListWriter list;
    list.line(kTitle)
        .value("输入功率P1=", numberText(r.P1), "kW")
        .value("蜗杆转速n1=", numberText(r.n1), "r/min")
        .value("蜗轮转速n2=", numberText(r.n2), "r/min")
        .value("蜗杆的传动比i=", numberText(r.ratio))
        .value("预计使用寿命：", numberText(r.lifeYears), "年")
        .value("每天工作时间：", numberText(r.hoursPerDay), "小时")
        .value("系统工作条件：", choices.workingCondition)
        .value("系统载荷性质：", choices.loadCharacter)
        .value("蜗轮材料：", choices.wheelMaterial)
        .value("蜗杆材料：", choices.wormMaterial)
        .value("蜗杆表面硬度：", r.wormHardness);
    return list.take();
}

std::string ComposeListStep2(const std::string& previous, const DesignRecord& r) {
    ListWriter list(previous);
    list.line(kSeparator)
        .value("蜗杆头数Z1=", numberText(r.z1))
        .value("蜗轮头数Z2=", numberText(r.z2))
        .value("估计蜗杆啮合效率η1=", numberText(r.eta1d))
        .value("自定轴承效率η2=", numberText(r.eta2d))
        .value("自定搅油效率η3=", numberText(r.eta3d))
        .value("工作转矩T2=", numberText(r.T2), "N·mm")
        .value("工作情况系数KA=", numberText(r.KA))
        .value("动载荷系数Kv=", numberText(r.Kv))
        .value("齿向载荷分布系数Kβ=", numberText(r.Kbeta))
        .value("载荷系数K=", numberText(r.K));
    return list.take();
}

std::string ComposeListStep3(const std::string& previous, const DesignRecord& r) {
    ListWriter list(previous);
    list.line(kSeparator)
        .value("蜗轮许用接触应力[σH]=", numberText(r.sigmaH), "MPa")
        .value("弹性系数ZE=", numberText(r.ZE))
        .value("蜗杆直径系数q=", numberText(r.q))
        .value("蜗杆分度圆直径d1=", numberText(r.d1), "mm")
        .value("蜗杆模数m=", numberText(r.m), "mm");
    return list.take();
}

std::string ComposeListStep4(const std::string& previous, const DesignRecord& r) {
    ListWriter list(previous);
    list.line(kSeparator)
        .value("蜗轮圆周速度V2=", numberText(r.v2), "m/s")
        .value("蜗杆分度圆柱导程角γ=", numberText(r.gamma), "°")
        .value("蜗杆的滑动速度Vs=", numberText(r.vs), "m/s")
        .value("动载荷系数Kv选取合理", "")
        .value("蜗轮材料选取合理", "")
        .value("当量摩擦角ρ′=", numberText(r.rho), "°")
        .value("蜗杆啮合效率η1=", numberText(r.eta1))
        .value("蜗杆传动轴承效率η2=", numberText(r.eta2))
        .value("蜗杆传动搅油效率η3=", numberText(r.eta3))
        .value("蜗杆传动的效率η=", numberText(r.eta));
    return list.take();
}

std::string ComposeListStep5(const std::string& previous, const DesignRecord& r,
                             bool withThermalBalance) {
    ListWriter list(previous);
    list.line(kSeparator)
        .value("蜗轮分度圆直径d2=", numberText(r.d2), "mm")
        .value("蜗杆顶圆直径da1=", numberText(r.da1), "mm")
        .value("蜗轮喉圆直径da2=", numberText(r.da2), "mm")
        .value("蜗杆传动的中心距a=", numberText(r.a), "mm")
        .value("蜗轮当量齿数Zv=", numberText(r.Zv))
        .value("蜗轮螺旋角系数Yγ=", numberText(r.Ygamma))
        .value("蜗轮齿形系数YF=", numberText(r.YF))
        .value("蜗轮弯曲应力σF=", numberText(r.sigmaF), "MPa")
        .value("蜗轮许用弯曲应力[σF]=", numberText(r.sigmaFAllow), "MPa");
    if (withThermalBalance) {
        list.value("表面传热系数h=", numberText(r.hHeat), "[W/(m·m·K)]")
            .value("估算箱体散热面积A=", numberText(r.A), "m·m")
            .value("润滑油的温度升高Δt=", numberText(r.deltaT), "℃");
    }
    return list.take();
}
