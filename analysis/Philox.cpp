// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Philox.h"

namespace philox {

void Blocks(Key key, std::uint64_t stream, std::uint64_t first,
            std::array<std::uint32_t, 4 * Lanes>& out) {
    // The rounds of Block, each over all lanes at once: every line below
    // is the same operation on Lanes independent values.
    std::uint32_t x0[Lanes], x1[Lanes], x2[Lanes], x3[Lanes];
    for (std::size_t i = 0; i < Lanes; ++i) {
        const std::uint64_t block = first + i;
        x0[i] = static_cast<std::uint32_t>(block);
        x1[i] = static_cast<std::uint32_t>(block >> 32);
        x2[i] = static_cast<std::uint32_t>(stream);
        x3[i] = static_cast<std::uint32_t>(stream >> 32);
    }
    std::uint32_t k0 = key[0], k1 = key[1];
    for (int round = 0; round < 10; ++round) {
        if (round > 0) {
            k0 += W0;
            k1 += W1;
        }
        for (std::size_t i = 0; i < Lanes; ++i) {
            const std::uint64_t p0 = std::uint64_t{M0} * x0[i];
            const std::uint64_t p1 = std::uint64_t{M1} * x2[i];
            x0[i] = static_cast<std::uint32_t>(p1 >> 32) ^ x1[i] ^ k0;
            x2[i] = static_cast<std::uint32_t>(p0 >> 32) ^ x3[i] ^ k1;
            x1[i] = static_cast<std::uint32_t>(p1);
            x3[i] = static_cast<std::uint32_t>(p0);
        }
    }
    for (std::size_t i = 0; i < Lanes; ++i) {
        out[4 * i] = x0[i];
        out[4 * i + 1] = x1[i];
        out[4 * i + 2] = x2[i];
        out[4 * i + 3] = x3[i];
    }
}

} // namespace philox
