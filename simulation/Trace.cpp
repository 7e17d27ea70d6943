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

void TraceCurve(const Verlauf_t& verlauf, Polyline& curve) {
    const auto entry = [&verlauf](int i) { return verlauf[static_cast<std::size_t>(i)]; };
    curve.points.resize(TraceLength + 1);
    curve.colours.resize(TraceLength);
    curve.points[0] = {398 - 4 * entry(TraceLength - 1), 399};
    std::size_t line = 0;
    for (int i = TraceLength - 1; i >= 0; --i, ++line) {
        curve.points[line + 1] = {399 - 4 * entry(i), 2 * i};
        curve.colours[line] = entry(i) < 100 ? Blue : TraceKey;
    }
}

void DrawTrace(Raster& raster, const Polyline& curve) {
    ClearTrace(raster);
    if (curve.points.empty()) {
        return;
    }
    raster.MoveTo(curve.points[0].x, curve.points[0].y);
    for (std::size_t i = 0; i < curve.colours.size() && i + 1 < curve.points.size(); ++i) {
        raster.pen = curve.colours[i];
        raster.LineTo(curve.points[i + 1].x, curve.points[i + 1].y);
    }
}

void PrepareTrace(Raster& raster) {
    raster.fill = TraceKey;
    ClearTrace(raster);
    raster.MoveTo(0, 0);
}
