// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/LessonSetup.h"
#include "simulation/FlohModell.h"

#include <cstdint>
#include <optional>

// Begins a run of `count` fleas (2..1000) in `model` with fleas 1..`left`
// (0..count) on the left dog and the rest on the right: the model's
// StartRunFrom, for a count the view allows. Seeded from the clock, or from
// `seed` (a replay); the seed taken is
// model.Generator.seed afterwards. From left = 0 it is the main window's run
// from the same seed, jump for jump.
void StartPresentationRun(FlohModell& model, int count, int left,
                          std::optional<std::uint32_t> seed);

// The speed slider's scale (PaceAt, PositionFor) is the set-up's, shared
// with the page's view.
