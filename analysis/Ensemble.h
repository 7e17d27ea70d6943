// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// M independent runs of T jumps from the start, with the program's
// generator: run r starts at stream position r * T of the seed (jump-ahead),
// so the result is the same for any number of threads.
struct EnsembleSettings {
    int fleas = 20; // 2..1000
    std::uint64_t jumps = 1000;
    std::uint32_t runs = 100; // at least 1
    std::uint32_t seed = 0;
    unsigned threads = 0; // 0: every core
};

struct EnsembleResult {
    bool cancelled = false;
    // Per t = 0..T, over the runs: the mean, and the sample variance (M - 1
    // in the denominator; 0 for M = 1).
    std::vector<double> mean;
    std::vector<double> variance;
    std::vector<std::uint64_t> finalCounts; // per k = 0..N: runs with L_T = k
};

// Runs the ensemble on `settings.threads` threads (no more than there are
// runs); each run draws its fleas as the model does from its seed, and the
// per-jump sums are integers, so every thread count gives the same numbers.
// Memory: 32 bytes a jump (the sums and the result) and some 100 KiB per
// thread.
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
