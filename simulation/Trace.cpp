// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/Trace.h"

#include <algorithm>

void ResetTrace(Verlauf_t& verlauf) {
    verlauf.fill(100);
}

void MarkTraceBreak(Verlauf_t& verlauf) {
    verlauf[0] = 100;
}

void PushTrace(Verlauf_t& verlauf, std::int32_t percent) {
    std::move_backward(verlauf.begin(), verlauf.end() - 1, verlauf.end());
    verlauf[0] = 100 - percent;
}

void ClearTrace(Raster& raster) {
    raster.Clear();
}

void DrawTrace(Raster& raster, const Verlauf_t& verlauf) {
    ClearTrace(raster);
    WalkTrace(
        verlauf, [&raster](int x, int y) { raster.MoveTo(x, y); },
        [&raster](int x, int y, Colour colour) {
            raster.pen = colour;
            raster.LineTo(x, y);
        });
}

void PrepareTrace(Raster& raster) {
    raster.fill = TraceKey;
    ClearTrace(raster);
    raster.MoveTo(0, 0);
}
