#pragma once

#include <cstdint>
#include <vector>

// The record of one run, from its Start to the next: the seed it started
// from, the left count after every jump, the time spent at each split and,
// per split, the number of returns and their total length. The window keeps
// one beside the model and adds to it on every tick, so Add is cheap.
//
// The full series is kept up to FullSeriesLimit jumps (2 bytes a jump); past
// that only min/max per block, enough to plot; the histogram and the return
// statistics stay exact for the whole run.
class RunRecord {
public:
    static constexpr std::uint64_t FullSeriesLimit = std::uint64_t{1} << 24;

    struct MinMax {
        std::uint16_t min, max;
    };

    // A new run of `fleas` fleas from `seed`, all on the right: L_0 = 0.
    void Begin(int fleas, std::uint32_t seed);
    // The left count after the next jump.
    void Add(int left);

    bool Started() const;
    int Fleas() const;
    std::uint32_t Seed() const;
    std::uint64_t Jumps() const; // t of the latest entry
    int Current() const;         // L_t

    // L_0..L_t, while the run is no longer than FullSeriesLimit.
    bool HasFullSeries() const;
    const std::vector<std::uint16_t>& Series() const;
    // The smallest and largest L_t for t in [from, to), to > from, in
    // O(log) time whatever the length, for plotting per pixel column.
    MinMax Range(std::uint64_t from, std::uint64_t to) const;

    // The jumps after which the run counts as settled, (N/4) ln N + N rounded.
    std::uint64_t BurnIn() const;
    // Per split k = 0..N: the number of t in 0..Jumps() with L_t = k, for the
    // whole run and after the burn-in only.
    const std::vector<std::uint64_t>& TimeAt() const;
    const std::vector<std::uint64_t>& TimeAtAfterBurnIn() const;
    // Per split: the returns to it (visits after the first) and the sum of
    // their lengths (jumps since the previous visit).
    const std::vector<std::uint64_t>& Returns() const;
    const std::vector<std::uint64_t>& ReturnLengthSum() const;
    // The first t with L_t = k, or -1 when k has not been reached.
    std::int64_t FirstVisit(int k) const;
};
