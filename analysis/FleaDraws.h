// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/Philox.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The jumping fleas of one run of an ensemble: run r of the ensemble with
// seed S draws from the Philox stream r under the key (S, 0), so that a run
// is the same whichever thread or machine computes it. Each 32-bit word of
// the stream gives two draws, its low half first; a half h becomes the flea
// (h N) div 2^16, unless (h N) mod 2^16 < 2^16 mod N, when it is passed
// over (Lemire's multiply and reject): every flea is exactly equally likely.
class FleaDraws {
public:
    static constexpr philox::Key KeyOf(std::uint32_t seed) { return {seed, 0}; }

    FleaDraws() = default;
    FleaDraws(std::uint32_t seed, std::uint64_t run, std::uint32_t fleas)
        : key_(KeyOf(seed)), run_(run), fleas_(fleas), threshold_((1u << 16) % fleas) {}

    // The next fleas of the run, at least one and at most `wanted`; they
    // stay valid until the next call.
    const std::uint16_t* Next(std::size_t wanted, std::size_t& count) {
        while (pos_ == end_) {
            Refill();
        }
        count = end_ - pos_ < wanted ? end_ - pos_ : wanted;
        const std::uint16_t* const fleas = draws_.data() + pos_;
        pos_ += count;
        return fleas;
    }

private:
    void Refill() {
        std::array<std::uint32_t, 4 * philox::Lanes> words;
        philox::Blocks(key_, run_, block_, words);
        block_ += philox::Lanes;
        std::size_t n = 0;
        for (const std::uint32_t word : words) {
            for (const std::uint32_t half : {word & 0xFFFFu, word >> 16}) {
                const std::uint32_t product = half * fleas_;
                draws_[n] = static_cast<std::uint16_t>(product >> 16);
                n += (product & 0xFFFFu) >= threshold_ ? 1 : 0;
            }
        }
        pos_ = 0;
        end_ = n;
    }

    philox::Key key_{};
    std::uint64_t run_ = 0;
    std::uint32_t fleas_ = 2;
    std::uint32_t threshold_ = 0;
    std::uint64_t block_ = 0; // the next block of the stream
    std::array<std::uint16_t, 8 * philox::Lanes> draws_{};
    std::size_t pos_ = 0, end_ = 0;
};
