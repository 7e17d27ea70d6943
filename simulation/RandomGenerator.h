// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The random generator that picks the jumping flea: a linear congruential
// generator on one 32-bit seed, seed := seed * 134775813 + 1 (mod 2^32).
// Nothing but the flea model draws from it.
class RandomGenerator {
public:
    static constexpr std::uint32_t Multiplier = 134775813u; // 0x08088405
    static constexpr std::uint32_t Increment = 1u;

    // An index in 0..n-1: the upper 32 bits of the 64-bit product seed * n,
    // taken after the seed has moved on by one step.
    std::uint32_t Index(std::uint32_t n) {
        seed = seed * Multiplier + Increment;
        return static_cast<std::uint32_t>((std::uint64_t{seed} * n) >> 32);
    }

    // Moves the seed on by `steps` draws at once, in O(log steps): the same
    // seed as `steps` calls of Index would leave.
    void JumpAhead(std::uint64_t steps);

    // Seeds from the milliseconds since midnight UTC.
    void SeedFromClock();

    std::uint32_t seed = 0;
};
