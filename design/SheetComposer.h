#pragma once

#include "CalculationSheet.h"
#include "DriveForces.h"
#include "DriveGeometry.h"
#include "record/DecimalText.h"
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
    // A result of the sheet's own (forces, the worm's stiffness), not one of
    // the list's: four significant digits, as much as its data justify.
    static std::string own(double value) {
        const DecimalText decimal = DecimalText::fromValue(value, 4);
        return decimal.isZero() ? std::string("0") : decimal.plain();
    }
    // The operating time as the sheet states it: "10年", "8小时".
    TranslatableText years() const {
        return filledText(WD_TR("core", "%1年"), {text(r_.lifeYears)});
    }
    TranslatableText hours() const {
        return filledText(WD_TR("core", "%1小时"), {text(r_.hoursPerDay)});
    }
    static constexpr const char* kChosen = WD_TR("core", "设计者选取");
    static constexpr const char* kGiven = WD_TR("core", "已知条件");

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
    TranslatableText source(std::string_view key, const TranslatableText& lookUp) const {
        return lookedUp(key) ? lookUp : TranslatableText(kChosen);
    }

    // The sentence of a check that ran, added to the section's verdicts.
    void addVerdict(SheetSection& section, const std::string& check) const {
        if (const auto found = verdicts_.find(check); found != verdicts_.end()) {
            section.verdicts.push_back(found->second);
        }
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
    const std::map<std::string, TranslatableText>& verdicts_;
    int wheel_;
    int worm_;
    bool thermal_;
    DriveForcesResult forces_ = ComputeDriveForces(r_);
    DriveGeometry geometry_ = ComputeDriveGeometry(r_);
};
