#include "SelfLocking.h"

#include "record/NumberText.h"

SelfLocking JudgeSelfLocking(const DesignRecord& r) {
    const std::string angles = "蜗杆导程角γ=" + numberText(r.gamma) + "°";
    const std::string friction = "当量摩擦角ρ′=" + numberText(r.rho) + "°";
    if (r.gamma <= r.rho) {
        return {true, angles + "≤" + friction + "，蜗杆传动具有自锁性。"};
    }
    return {false, angles + "＞" + friction + "，蜗杆传动不具有自锁性。"};
}
