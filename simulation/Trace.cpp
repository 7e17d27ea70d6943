// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trace.h"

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
    raster.MoveTo(398 - 4 * verlauf[TraceLength - 1], 399);
    for (int i = TraceLength - 1; i >= 0; --i) {
        const std::int32_t entry = verlauf[static_cast<std::size_t>(i)];
        raster.pen = entry < 100 ? Blue : TraceKey;
        raster.LineTo(399 - 4 * entry, 2 * i);
    }
}

void PrepareTrace(Raster& raster) {
    raster.fill = TraceKey;
    ClearTrace(raster);
    raster.MoveTo(0, 0);
}
