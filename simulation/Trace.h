// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Colours.h"
#include "common/Polyline.h"
#include "common/Raster.h"
#include "simulation/FlohModell.h"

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
// The curve of the history, the one place that knows where its points lie:
// its start (398 - 4 * entry 199, 399), then, oldest entry first, the end of
// each of its TraceLength lines, (399 - 4 * entry i, 2 * i), in Blue, or in
// TraceKey into an entry of 100. Fills `curve` in place: after the first call
// it takes no memory.
void TraceCurve(const Verlauf_t& verlauf, Polyline& curve);
// Clears the raster and draws `curve` on it as connected lines: the history
// as 200 lines, when TraceCurve made it.
void DrawTrace(Raster& raster, const Polyline& curve);
// First use of the raster: fill colour TraceKey, cleared, pen at (0, 0).
void PrepareTrace(Raster& raster);
