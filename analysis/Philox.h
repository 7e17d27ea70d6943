// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Philox4x32-10, the counter-based generator of Salmon, Moraes, Dror and
// Shaw, "Parallel random numbers: as easy as 1, 2, 3" (SC 2011): a keyed
// bijection of 128-bit counters, ten rounds of two 32 x 32 -> 64-bit
// products. It passes TestU01's BigCrush, and any counter can be reached
// at once, so each run of an ensemble gets a stream of its own: the key is
// the ensemble's seed, the counter the run's number and a block number
// within the run.
namespace philox {

using Counter = std::array<std::uint32_t, 4>;
using Key = std::array<std::uint32_t, 2>;

inline constexpr std::uint32_t M0 = 0xD2511F53u;
inline constexpr std::uint32_t M1 = 0xCD9E8D57u;
inline constexpr std::uint32_t W0 = 0x9E3779B9u; // the golden ratio
inline constexpr std::uint32_t W1 = 0xBB67AE85u; // sqrt(3) - 1

// One block: the counter put through the ten rounds, the key bumped by
// (W0, W1) between rounds.
constexpr Counter Block(Counter x, Key k) {
    for (int round = 0; round < 10; ++round) {
        if (round > 0) {
            k[0] += W0;
            k[1] += W1;
        }
        const std::uint64_t p0 = std::uint64_t{M0} * x[0];
        const std::uint64_t p1 = std::uint64_t{M1} * x[2];
        x = {static_cast<std::uint32_t>(p1 >> 32) ^ x[1] ^ k[0], static_cast<std::uint32_t>(p1),
             static_cast<std::uint32_t>(p0 >> 32) ^ x[3] ^ k[1], static_cast<std::uint32_t>(p0)};
    }
    return x;
}

// The blocks are made this many at a time, side by side, which the
// compiler turns into vector instructions.
inline constexpr std::size_t Lanes = 16;

// The blocks first..first+Lanes-1 of `stream` under `key`: block b has the
// counter (b low, b high, stream low, stream high). Word w of block i goes
// to out[4 i + w], exactly as Block gives it.
void Blocks(Key key, std::uint64_t stream, std::uint64_t first,
            std::array<std::uint32_t, 4 * Lanes>& out);

} // namespace philox
