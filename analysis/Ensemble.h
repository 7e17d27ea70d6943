#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// M independent runs of T jumps from the start, with the program's
// generator: run r starts at stream position r * T of the seed (jump-ahead),
// so the result is the same for any number of threads.
struct EnsembleSettings {
    int fleas = 20;
    std::uint64_t jumps = 1000;
    std::uint32_t runs = 100;
    std::uint32_t seed = 0;
    unsigned threads = 0; // 0: every core
};

struct EnsembleResult {
    bool cancelled = false;
    std::vector<double> mean;          // per t = 0..T, over the runs
    std::vector<double> variance;      // per t, the sample variance (M - 1 in the denominator; 0 for M = 1)
    std::vector<std::uint64_t> finalCounts; // per k = 0..N: runs with L_T = k
};

// Runs the ensemble on `settings.threads` threads. `progress` (from any of
// the threads, with the fraction done) may be empty; `cancel`, when set,
// ends the work early with `cancelled` true.
EnsembleResult RunEnsemble(const EnsembleSettings& settings,
                           const std::function<void(double)>& progress = {},
                           const std::atomic<bool>* cancel = nullptr);
