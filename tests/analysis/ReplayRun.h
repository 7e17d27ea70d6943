// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "simulation/FlohModell.h"

#include <cstdint>
#include <vector>

// The left counts L_0..L_T of a run of `fleas` fleas from `seed`, from the
// model alone.
inline std::vector<int> ReplayRun(int fleas, std::uint32_t seed, std::uint64_t jumps) {
    FlohModell model{};
    model.StartRun(fleas, seed);
    std::vector<int> left{0};
    left.reserve(static_cast<std::size_t>(jumps) + 1);
    for (std::uint64_t t = 0; t < jumps; ++t) {
        left.push_back(model.Jump().left);
    }
    return left;
}
