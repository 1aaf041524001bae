#pragma once

#include "CalculationSheet.h"
#include "DriveForces.h"
#include "DriveGeometry.h"
#include "record/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Composes the sheet of one design: the head, a section per step and the
// extra results, the geometry table and the plots. Its parts are written in
// CalculationSheet.cpp (the steps) and SheetResults.cpp (what follows from a
// finished design).
class SheetComposer {
public:
    explicit SheetComposer(const DesignResult& result);

    CalculationSheet compose(const std::string& date);

private:
    static std::string text(float value) { return numberText(value); }
    static std::string text(double value) { return numberText(static_cast<float>(value)); }
    static std::string text(std::int16_t value) { return numberText(value); }
    static constexpr const char* kChosen = "设计者选取";
    static constexpr const char* kGiven = "已知条件";

    bool lookedUp(std::string_view key) const {
        return std::any_of(lookedUp_.begin(), lookedUp_.end(),
                           [&](const LookedUp& l) { return l.key == key; });
    }
    std::string lookedUpText(std::string_view key) const {
        for (const LookedUp& l : lookedUp_) {
            if (l.key == key) {
                return l.text;
            }
        }
        return {};
    }
    // The source of an entry: its look-up, or the engineer's choice.
    std::string source(std::string_view key, const std::string& lookUp) const {
        return lookedUp(key) ? lookUp : kChosen;
    }

    SheetSection operatingData() const;
    SheetSection threadsAndLoad() const;
    SheetSection contactSizing() const;
    SheetSection efficiency() const;
    SheetSection bendingAndHeat() const;
    SheetSection forces() const;
    SheetSection selfLocking() const;
    SheetSection stiffness() const;
    std::vector<SheetGeometryRow> geometry() const;
    SheetPlot efficiencyPlot() const;
    std::optional<SheetPlot> frictionPlot() const;

    const DesignRecord& r_;
    const StepOneChoiceTexts& choices_;
    const std::vector<LookedUp>& lookedUp_;
    int wheel_;
    int worm_;
    bool thermal_;
    DriveForcesResult forces_ = ComputeDriveForces(r_);
    DriveGeometry geometry_ = ComputeDriveGeometry(r_);
};
