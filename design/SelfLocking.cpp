/*
 * Compares the stored γ and ρ′ and fills one of two sentences with both angles as text. Equal
 * angles count as locking.
 */
#include "SelfLocking.h"

#include "record/NumberText.h"

SelfLocking JudgeSelfLocking(const DesignRecord& r) {
    std::vector<std::string> angles{numberText(r.gamma), numberText(r.rho)};
    if (r.gamma <= r.rho) {
        return {true, filledText(WD_TR("core", "蜗杆导程角γ=%1°≤当量摩擦角ρ′=%2°，"
                                               "蜗杆传动具有自锁性。"),
                                 std::move(angles))};
    }
    return {false, filledText(WD_TR("core", "蜗杆导程角γ=%1°＞当量摩擦角ρ′=%2°，"
                                            "蜗杆传动不具有自锁性。"),
                              std::move(angles))};
}
