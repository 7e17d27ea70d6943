// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Ensemble.h"

#include "simulation/FlohModell.h"
#include "simulation/RandomGenerator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

// The runs are taken in groups, one group at a time per thread. A group goes
// through the jumps a piece at a time: every run of the group through one
// piece, its sums gathered in a small buffer and then added to the shared
// per-jump sums. So the memory is the shared sums, a piece's buffer and the
// fleas of one group per thread, whatever the number of threads, and the
// cancel flag is seen after every piece.

namespace {

constexpr std::uint64_t Piece = 2048;                         // jumps; 32 KiB of sums
constexpr std::uint32_t MaxGroup = 64;                        // runs
constexpr std::uint64_t ReportEvery = std::uint64_t{1} << 16; // jumps
constexpr auto ReportInterval = std::chrono::milliseconds(30);

__extension__ typedef unsigned __int128 Wide;

struct Sum {
    std::uint64_t left = 0;   // sum of L_t over runs
    std::uint64_t square = 0; // sum of L_t^2 over runs
};

// A flea's side; not a character type, so that writing it does not make the
// compiler assume the sums changed.
enum class Side : std::uint8_t { Right = 0, Left = 1 };

struct RunState {
    std::uint32_t seed;
    std::int64_t left;
};

// What one thread counts for itself, on cache lines of its own.
struct alignas(64) Tally {
    std::vector<std::uint64_t> finalCounts; // k = 0..N
    std::uint64_t runsDone = 0;
    std::uint64_t unreported = 0; // jumps not yet in the progress
};

// One run through `jumps` jumps, as FlohModell::Jump makes them, with the
// left count kept as it changes instead of counted afresh: the same numbers.
void Advance(RunState& run, Side* sides, std::uint32_t fleas, Sum* sums, std::uint64_t jumps) {
    RandomGenerator generator;
    generator.seed = run.seed;
    std::int64_t left = run.left;
    for (std::uint64_t j = 0; j < jumps; ++j) {
        Side& side = sides[generator.Index(fleas)];
        const std::int64_t step = side == Side::Left ? -1 : 1;
        side = side == Side::Left ? Side::Right : Side::Left;
        left += step;
        sums[j].left += static_cast<std::uint64_t>(left);
        sums[j].square += static_cast<std::uint64_t>(left * left);
    }
    run.seed = generator.seed;
    run.left = left;
}

class Work {
public:
    Work(const EnsembleSettings& settings, const std::function<void(double)>& progress,
         const std::atomic<bool>* cancel, unsigned threads)
        : settings_(settings), progress_(progress), cancel_(cancel),
          group_(std::clamp<std::uint32_t>(settings.runs / (8 * threads), 1, MaxGroup)),
          total_(static_cast<double>(settings.runs) * static_cast<double>(settings.jumps)),
          sums_(static_cast<std::size_t>(settings.jumps) + 1),
          lastReport_(std::chrono::steady_clock::now()) {}

    // Takes groups of runs until none is left or the work is stopped.
    void Worker(Tally& tally) noexcept {
        try {
            const auto fleas = static_cast<std::size_t>(settings_.fleas);
            std::vector<Side> sides(group_ * fleas);
            std::vector<RunState> runs(group_);
            std::vector<Sum> buffer(static_cast<std::size_t>(std::min(Piece, settings_.jumps)));
            for (;;) {
                const std::uint64_t first =
                    nextGroup_.fetch_add(1, std::memory_order_relaxed) * std::uint64_t{group_};
                if (first >= settings_.runs) {
                    break;
                }
                const auto count = static_cast<std::size_t>(
                    std::min<std::uint64_t>(group_, settings_.runs - first));
                if (!RunGroup(first, count, sides, runs, buffer, tally)) {
                    break;
                }
                for (std::size_t i = 0; i < count; ++i) {
                    ++tally.finalCounts[static_cast<std::size_t>(runs[i].left)];
                }
                tally.runsDone += count;
            }
            Flush(tally);
        } catch (...) {
            const std::lock_guard lock(errorMutex_);
            if (!error_) {
                error_ = std::current_exception();
            }
            Stop();
        }
    }

    void Stop() { stop_.store(true, std::memory_order_relaxed); }
    std::exception_ptr Error() const { return error_; }
    const std::vector<Sum>& Sums() const { return sums_; }

private:
    bool Stopped() const {
        return stop_.load(std::memory_order_relaxed) ||
               (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed));
    }

    // Runs first..first+count-1 from the start to the end, piece by piece;
    // false when stopped on the way.
    bool RunGroup(std::uint64_t first, std::size_t count, std::vector<Side>& sides,
                  std::vector<RunState>& runs, std::vector<Sum>& buffer, Tally& tally) {
        const auto fleas = static_cast<std::size_t>(settings_.fleas);
        const std::uint64_t jumps = settings_.jumps;
        std::fill(sides.begin(), sides.end(), Side::Right);
        for (std::size_t i = 0; i < count; ++i) {
            // Run r starts r * T draws into the seed's stream.
            RandomGenerator start;
            start.seed = settings_.seed;
            start.JumpAhead((first + i) * jumps);
            runs[i] = {start.seed, 0};
        }
        for (std::uint64_t done = 0; done < jumps;) {
            if (Stopped()) {
                return false;
            }
            const std::uint64_t length = std::min(Piece, jumps - done);
            std::fill(buffer.begin(), buffer.end(), Sum{});
            for (std::size_t i = 0; i < count; ++i) {
                Advance(runs[i], sides.data() + i * fleas, static_cast<std::uint32_t>(fleas),
                        buffer.data(), length);
            }
            // Integer sums: the order in which the threads add cannot
            // change them.
            {
                const std::lock_guard lock(pieceLocks_[(done / Piece) % pieceLocks_.size()]);
                Sum* const shared = sums_.data() + done + 1;
                for (std::uint64_t j = 0; j < length; ++j) {
                    shared[j].left += buffer[j].left;
                    shared[j].square += buffer[j].square;
                }
            }
            done += length;
            tally.unreported += length * count;
            if (tally.unreported >= ReportEvery) {
                Flush(tally);
            }
        }
        return true;
    }

    // Counts this thread's finished jumps and reports, now and then.
    void Flush(Tally& tally) {
        jumpsDone_.fetch_add(tally.unreported, std::memory_order_relaxed);
        tally.unreported = 0;
        if (!progress_ || total_ == 0) {
            return;
        }
        const std::unique_lock lock(reportMutex_, std::try_to_lock);
        if (!lock.owns_lock()) {
            return; // another thread is reporting
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - lastReport_ < ReportInterval) {
            return;
        }
        lastReport_ = now;
        // Read under the lock, so that the fractions never go back.
        const auto finished = static_cast<double>(jumpsDone_.load(std::memory_order_relaxed));
        progress_(std::min(1.0, finished / total_));
    }

    const EnsembleSettings& settings_;
    const std::function<void(double)>& progress_;
    const std::atomic<bool>* cancel_;
    const std::uint32_t group_;
    const double total_;

    std::vector<Sum> sums_;                 // t = 0..T
    std::array<std::mutex, 16> pieceLocks_; // guard the pieces of sums_, round robin
    std::atomic<std::uint64_t> nextGroup_{0};
    std::atomic<std::uint64_t> jumpsDone_{0};
    std::atomic<bool> stop_{false};

    std::mutex reportMutex_;
    std::chrono::steady_clock::time_point lastReport_;

    std::mutex errorMutex_;
    std::exception_ptr error_;
};

void Check(const EnsembleSettings& s) {
    if (s.fleas < 2 || s.fleas > MaxFleas) {
        throw std::invalid_argument("Ein Ensemble braucht 2 bis " + std::to_string(MaxFleas) +
                                    " Flöhe, nicht " + std::to_string(s.fleas) + ".");
    }
    if (s.runs < 1) {
        throw std::invalid_argument("Ein Ensemble braucht mindestens einen Lauf.");
    }
}

} // namespace

EnsembleResult RunEnsemble(const EnsembleSettings& settings,
                           const std::function<void(double)>& progress,
                           const std::atomic<bool>* cancel) {
    Check(settings);
    unsigned threads =
        settings.threads != 0 ? settings.threads : std::thread::hardware_concurrency();
    threads = std::clamp<unsigned>(threads, 1, settings.runs);

    const std::size_t splits = static_cast<std::size_t>(settings.fleas) + 1;
    std::vector<Tally> tallies(threads);
    for (Tally& tally : tallies) {
        tally.finalCounts.assign(splits, 0);
    }

    Work work(settings, progress, cancel, threads);
    {
        // The calling thread works too; the others are joined before the
        // sums are read, whatever happens.
        std::vector<std::jthread> helpers;
        helpers.reserve(threads - 1);
        try {
            for (unsigned i = 1; i < threads; ++i) {
                helpers.emplace_back([&work, &tally = tallies[i]] { work.Worker(tally); });
            }
        } catch (...) {
            work.Stop();
            throw; // the jthreads join on the way out
        }
        work.Worker(tallies[0]);
    }
    if (work.Error()) {
        std::rethrow_exception(work.Error());
    }

    EnsembleResult result;
    std::uint64_t runsDone = 0;
    for (const Tally& tally : tallies) {
        runsDone += tally.runsDone;
    }
    if (runsDone < settings.runs) {
        result.cancelled = true;
        return result;
    }

    result.finalCounts.assign(splits, 0);
    for (const Tally& tally : tallies) {
        for (std::size_t k = 0; k < splits; ++k) {
            result.finalCounts[k] += tally.finalCounts[k];
        }
    }
    const std::vector<Sum>& sums = work.Sums();
    const Wide m = settings.runs;
    const double runs = settings.runs;
    result.mean.resize(sums.size());
    result.variance.resize(sums.size());
    for (std::size_t t = 0; t < sums.size(); ++t) {
        const Sum s = sums[t];
        result.mean[t] = static_cast<double>(s.left) / runs;
        // (M sum L^2 - (sum L)^2) / (M (M - 1)), the numerator exact.
        const Wide spread = m * s.square - Wide{s.left} * s.left;
        const double numerator = (spread >> 64) == 0 // the common case, converted quickly
                                     ? static_cast<double>(static_cast<std::uint64_t>(spread))
                                     : static_cast<double>(spread);
        result.variance[t] = settings.runs > 1 ? numerator / (runs * (runs - 1.0)) : 0.0;
    }
    if (progress) {
        progress(1.0);
    }
    return result;
}
