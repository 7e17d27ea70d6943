// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Colours.h"
#include "simulation/FlohModell.h"
#include "common/Raster.h"

#include <cstdint>

// The jump trace: the history of the last 200 jumps (FlohModell::Verlauf)
// and its drawing, a curve that runs down the raster with the newest jump at
// the top. A jump with left percentage P lies at x = 4 * P - 1; entry i at
// y = 2 * i. Lines into an entry of 100 (an empty place, or 0 % on the left)
// are drawn in TraceKey and so do not show.

// Every entry := 100.
void ResetTrace(Verlauf_t& verlauf);
// The newest entry := 100, so that the next run's curve is set apart.
void MarkTraceBreak(Verlauf_t& verlauf);
// Shifts the history by one and stores 100 - `percent` as the newest entry.
void PushTrace(Verlauf_t& verlauf, std::int32_t percent);

// Fills the whole raster with TraceKey.
void ClearTrace(Raster& raster);
// Clears the raster and draws the history as 200 connected lines.
void DrawTrace(Raster& raster, const Verlauf_t& verlauf);
// The curve DrawTrace draws, for drawing it elsewhere: start(x, y) with its
// first point, then, oldest entry first, line(x, y, colour) with the end
// and the colour of each of its TraceLength lines.
template <class Start, class Line>
void WalkTrace(const Verlauf_t& verlauf, Start&& start, Line&& line) {
    start(398 - 4 * verlauf[TraceLength - 1], 399);
    for (int i = TraceLength - 1; i >= 0; --i) {
        const std::int32_t entry = verlauf[static_cast<std::size_t>(i)];
        line(399 - 4 * entry, 2 * i, entry < 100 ? Blue : TraceKey);
    }
}
// First use of the raster: fill colour TraceKey, cleared, pen at (0, 0).
void PrepareTrace(Raster& raster);
