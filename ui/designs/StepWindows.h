#pragma once

struct DesignRecord;
class LookedUpEntries;
class StepWindow;

// What keeping and walking a design needs of the application shell: the step
// windows, the record behind them and a fresh start.
class StepWindows {
public:
    virtual ~StepWindows() = default;

    // The step window (1 to 5), null while it has never been shown.
    virtual StepWindow* window(int step) const = 0;
    virtual DesignRecord& record() = 0;
    virtual LookedUpEntries& lookedUp() = 0;
    // Drops the design: every window and dialog goes, the record is cleared
    // and a fresh step 1 window is shown where the window shown was.
    virtual void startAfresh() = 0;
};
