// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program shows after K jumps of a run from a seed, built
// by the desktop's compiler from the core, for the page's tests to hold the
// page against:
//   desktop_state FLEAS SEED JUMPS SEPARATOR
// prints one JSON object: the readouts after the last jump as the window
// applies them (the Start readouts, then those of the jump) and the trace
// raster as the indices (y * 400 + x) of its blue pixels; every other
// pixel holds TraceKey.
#include "common/Colours.h"
#include "common/Polyline.h"
#include "common/Raster.h"
#include "simulation/FlohModell.h"
#include "simulation/Readouts.h"
#include "simulation/Trace.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: desktop_state FLEAS SEED JUMPS SEPARATOR\n", stderr);
        return 2;
    }
    const auto fleas = static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 10));
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const long jumps = std::strtol(argv[3], nullptr, 10);
    if (fleas < 2 || fleas > MaxFleas || jumps < 1) {
        std::fputs("desktop_state: 2..1000 fleas and at least one jump\n", stderr);
        return 2;
    }

    // The window's creation, Start, and the ticks.
    Raster raster;
    ResetTrace(Modell.Verlauf);
    Modell.ResetMax();
    PrepareTrace(raster);
    Modell.StartRun(fleas, seed);
    JumpResult last{};
    for (long i = 0; i < jumps; ++i) {
        last = Modell.Jump();
        PushTrace(Modell.Verlauf, last.percent);
    }
    Polyline curve;
    TraceCurve(Modell.Verlauf, curve);
    DrawTrace(raster, curve);
    const Readouts r = JumpReadouts(Modell, last, argv[4]);

    std::printf("{\"progress\":%d,\"label2\":\"%s\",\"label3\":\"%s\",\"labelMax\":\"%s\","
                "\"sprungZahl\":\"%s\",\"blue\":[",
                *r.progress, r.label2->c_str(), r.label3->c_str(), r.labelMax->c_str(),
                r.sprungZahl->c_str());
    const char* comma = "";
    for (int y = 0; y < Raster::Height; ++y) {
        for (int x = 0; x < Raster::Width; ++x) {
            if (raster.Pixel(x, y) == Blue) {
                std::printf("%s%d", comma, y * Raster::Width + x);
                comma = ",";
            }
        }
    }
    std::printf("]}\n");
    return 0;
}
