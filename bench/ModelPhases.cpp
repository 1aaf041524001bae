// The solid model of a design built phase by phase, each phase timed in
// wall and processor time: the worm, the wheel, the volumes, the STEP data.
//   model-phases DESIGN_FILE [STEP_FILE]

#include "design/Design.h"
#include "design/DesignRun.h"
#include "model/DriveSolids.h"
#include "model/SolidTools.h"
#include "model/StepFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

// A moment taken at construction in both steady wall time and processor time. Assigning {} to a
// Clock restarts it at the current moment.
struct Clock {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
};

void Report(const char* phase, const Clock& start) {
    // The end moment is taken on entry, so the printing itself is not counted in the phase.
    // Processor seconds are ticks ÷ CLOCKS_PER_SEC; for example, 250000 ticks at 1000000 per
    // second give 0.25 s.
    const Clock end;
    std::printf("%-14s %7.2f s wall %7.2f s processor\n", phase,
                std::chrono::duration<double>(end.wall - start.wall).count(),
                double(end.cpu - start.cpu) / CLOCKS_PER_SEC);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: model-phases DESIGN_FILE [STEP_FILE]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto design = Design::parse(text.str(), argv[1], &error);
    if (!design) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Only a completed design has a record to compute geometry from. Parsing and the design run
    // lie outside every timed phase.
    const DesignResult result = runDesign(*design);
    if (result.outcome != DesignOutcome::Complete) {
        std::fprintf(stderr, "the design does not complete\n");
        return 1;
    }
    const DriveGeometry g = ComputeDriveGeometry(result.record);

    // all spans the solids, volumes and STEP phases together, while start is reassigned before
    // each phase.
    const Clock all;
    Clock start;
    const DriveSolids solids = BuildDriveSolids(g, {});
    Report("solids", start);
    // These two sub-times are the ones BuildDriveSolids reports in solids.seconds, and they fall
    // within the solids phase.
    std::printf("  worm thread    %7.2f s\n", solids.seconds.worm);
    std::printf("  wheel teeth    %7.2f s\n", solids.seconds.wheel);
    start = {};
    const double worm = ShapeVolume(solids.worm);
    const double wheel = ShapeVolume(solids.wheel);
    Report("volumes", start);
    start = {};
    const std::string bytes = StepBytes({WormStepPart(solids.worm), WheelStepPart(solids.wheel)});
    Report("STEP", start);
    Report("all", all);
    // Sizes are in decimal megabytes; for example, 2500000 bytes print as 2.5 MB.
    std::printf("volumes: worm %.0f mm³, wheel %.0f mm³; STEP %.1f MB\n", worm, wheel,
                bytes.size() / 1e6);
    // The STEP file is written only when a second argument is given. It is written after the
    // timing, so the file output is in no phase.
    if (argc > 2) {
        std::ofstream(argv[2], std::ios::binary) << bytes;
    }
    return 0;
}
