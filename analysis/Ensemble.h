// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// M independent runs of T jumps from the start split L_0 (`start`, 0 unless
// set: all fleas on the right). Run r draws its fleas from a
// stream of its own (FleaDraws: Philox4x32-10 keyed by the seed, the run's
// number as the stream), so an ensemble is a function of the seed, N, T and
// M alone: the same for any number of threads, and for any split of its
// runs into ranges computed apart and added up (shards).
// The most jumps a run of an ensemble may have: its sums take 16 bytes a
// jump, 160 MB at this bound, and a shard of it some 250 MB of text.
inline constexpr std::uint64_t MaxEnsembleJumps = 10'000'000;

struct EnsembleSettings {
    int fleas = 20; // 2..1000
    int start = 0;  // L_0 of every run, 0..fleas
    std::uint64_t jumps = 1000;
    std::uint32_t runs = 100; // at least 1
    std::uint32_t seed = 0;
    unsigned threads = 0; // 0: every core the process may run on (UsableCores)
    // The number of the first run: runs firstRun..firstRun+runs-1 of the
    // ensemble; firstRun + runs at most 2^32 - 1.
    std::uint32_t firstRun = 0;
};

struct EnsembleResult {
    bool cancelled = false;
    // Per t = 0..T, over the runs: the mean, and the sample variance (M - 1
    // in the denominator; 0 for M = 1).
    std::vector<double> mean;
    std::vector<double> variance;
    std::vector<std::uint64_t> finalCounts; // per k = 0..N: runs with L_T = k
    // The runs per split k = 0..N at the times DistanceSampleTimes(T)
    // (Distance.h), for the observed distance to equilibrium; empty for
    // sums merged from shards, which do not keep them.
    std::vector<std::uint64_t> sampleTimes;
    std::vector<std::vector<std::uint64_t>> sampleCounts;
};

// What a range of runs adds up to, in integers: all that an exact merge of
// ranges needs.
struct EnsembleSums {
    struct Jump {
        std::uint64_t left = 0;   // the sum of L_t over the runs
        std::uint64_t square = 0; // the sum of L_t^2
        bool operator==(const Jump&) const = default;
    };
    int fleas = 0;
    int start = 0; // L_0 of every run
    std::uint64_t jumps = 0;
    std::uint32_t seed = 0;
    std::uint64_t firstRun = 0;
    std::uint64_t runs = 0;
    std::vector<Jump> perJump;              // t = 0..T
    std::vector<std::uint64_t> finalCounts; // k = 0..N: runs with L_T = k
    // As in EnsembleResult: the runs per split at a few hundred times.
    // Exact integers too, added by a merge of ranges computed here; a shard
    // does not hold them.
    std::vector<std::uint64_t> sampleTimes;
    std::vector<std::vector<std::uint64_t>> sampleCounts;
};

// Runs the ensemble on `settings.threads` threads (no more than there are
// runs). The per-jump sums are integers, so every thread count gives the
// same numbers. Memory: 32 bytes a jump (the sums and the result) and some
// 100 KiB per thread, and the counts at the sample times, 8 (N + 1) bytes
// a time per thread (1.6 MB at N = 1000).
//
// `progress` (from any of the threads, one call at a time, a few dozen times
// a second at most, with the fraction done; 1 at the end) may be empty;
// `cancel`, when set, ends the work within milliseconds with `cancelled`
// true and the vectors empty. No thread is left running on return, also when
// `progress` throws: its exception is passed on. Settings out of range throw
// std::invalid_argument.
EnsembleResult RunEnsemble(const EnsembleSettings& settings,
                           const std::function<void(double)>& progress = {},
                           const std::atomic<bool>* cancel = nullptr);

// The same work, runs firstRun..firstRun+runs-1, as integer sums; nothing
// when cancelled.
std::optional<EnsembleSums> SumEnsemble(const EnsembleSettings& settings,
                                        const std::function<void(double)>& progress = {},
                                        const std::atomic<bool>* cancel = nullptr);

// The cores this process may run on: on Linux those of its CPU affinity
// (taskset, Slurm's --cpus-per-task, a container's cpuset), elsewhere all
// of the machine's; at least 1.
unsigned UsableCores();

// The mean, variance and final counts of summed runs.
EnsembleResult ResultOf(const EnsembleSums& sums);
