// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Ensemble.h"

#include "common/CoreMessage.h"
#include "common/CoreTexts.h"

#include "analysis/Distance.h"
#include "analysis/FleaDraws.h"
#include "simulation/FlohModell.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

// The runs are taken in groups, one group at a time per thread. A group goes
// through the jumps a piece at a time: every run of the group through one
// piece, each run's path (its left counts) added to the group's sums of the
// piece, which are then added to the shared per-jump sums. So the memory is
// the shared sums, and a piece's path and sums and the state of one group
// per thread, whatever the number of threads, and the cancel flag is seen
// after every piece.
//
// A jump only moves a flea and writes the new count down; the sums are made
// afterwards over the piece, in a loop the compiler turns into vector
// instructions. At 1000 fleas that is some 8 % quicker than adding to the
// sums at every jump.

namespace {

constexpr std::size_t Piece = 2048;                           // jumps; 20 KiB of path and sums
constexpr std::uint32_t MaxGroup = 64;                        // runs
constexpr std::uint64_t ReportEvery = std::uint64_t{1} << 16; // jumps
constexpr auto ReportInterval = std::chrono::milliseconds(30);
constexpr std::size_t SetUpStretch = std::size_t{1} << 16; // jumps; 1 MiB of sums

__extension__ typedef unsigned __int128 Wide;

using Sum = EnsembleSums::Jump;

// A group's sums of L_t and L_t^2 over one piece, at most MaxGroup runs of
// at most MaxFleas fleas: 32 bits hold them.
static_assert(std::uint64_t{MaxGroup} * MaxFleas * MaxFleas <=
              std::numeric_limits<std::uint32_t>::max());
struct PieceSums {
    std::array<std::uint32_t, Piece> left{};
    std::array<std::uint32_t, Piece> square{};
};
using Path = std::array<std::uint16_t, Piece>; // L after each jump of a piece

struct RunState {
    FleaDraws draws;
    FleaDraws::Batch batch;
    std::size_t next = FleaDraws::BatchSize; // the next draw of the batch
    std::uint32_t left = 0;
};

// What one thread counts for itself, on cache lines of its own.
struct alignas(64) Tally {
    std::vector<std::uint64_t> finalCounts;               // k = 0..N
    std::vector<std::vector<std::uint64_t>> sampleCounts; // per sample time, k = 0..N
    std::uint64_t runsDone = 0;
    std::uint64_t unreported = 0; // jumps not yet in the progress
};

// One run through `jumps` jumps (at most a piece), the left count after
// each written to `path`.
//
// Which fleas sit on the left dog does not matter to the counts, only how
// many: number them so that the left dog's L fleas are 0..L-1. The flea
// drawn is then on the left, and jumps to the right, exactly when its
// number is below L, with chance L/N as in the model; after the jump the
// fleas are numbered afresh in the same way. So a run needs its count
// alone, not a side for every flea.
void Advance(RunState& run, Path& path, std::size_t jumps) {
    std::uint32_t left = run.left;
    std::size_t next = run.next;
    for (std::size_t done = 0; done < jumps;) {
        if (next == FleaDraws::BatchSize) {
            run.draws.Next(run.batch);
            next = 0;
        }
        // At most one jump a draw: the draws passed over make fewer.
        const std::size_t end = std::min(FleaDraws::BatchSize, next + (jumps - done));
        for (; next < end; ++next) {
            const std::uint32_t flea = run.batch[next];
            if (flea == FleaDraws::PassedOver) {
                continue;
            }
            left = flea < left ? left - 1 : left + 1;
            path[done++] = static_cast<std::uint16_t>(left);
        }
    }
    run.next = next;
    run.left = left;
}

// The sums are added in stretches of a fixed length, which the compiler
// makes vector code of.
constexpr std::size_t Stretch = 64;
static_assert(Piece % Stretch == 0);

// Adds a run's path over the first `jumps` jumps of a piece to the group's
// sums, and up to the end of the last stretch what the path held there
// before: sums past `jumps` are never read.
void AddPath(const Path& path, std::size_t jumps, PieceSums& sums) {
    for (std::size_t first = 0; first < jumps; first += Stretch) {
        for (std::size_t j = first; j < first + Stretch; ++j) {
            const std::uint32_t left = path[j];
            sums.left[j] += left;
            sums.square[j] += left * left;
        }
    }
}

class Work {
public:
    Work(const EnsembleSettings& settings, const std::function<void(double)>& progress,
         const std::atomic<bool>* cancel, unsigned threads)
        : settings_(settings), progress_(progress), cancel_(cancel),
          group_(std::clamp<std::uint32_t>(settings.runs / (8 * threads), 1, MaxGroup)),
          total_(static_cast<double>(settings.runs) * static_cast<double>(settings.jumps)),
          sampleTimes_(DistanceSampleTimes(settings.jumps)),
          lastReport_(std::chrono::steady_clock::now()) {}

    // Sets the shared sums to zero, a stretch at a time: at T = 10^7 they
    // are 160 MB, some 0.2 s of writing, and a stop asked for meanwhile is
    // seen within a stretch. False when stopped.
    bool Prepare() {
        const std::size_t size = static_cast<std::size_t>(settings_.jumps) + 1;
        sums_.reserve(size); // untouched until written
        while (sums_.size() < size) {
            if (Stopped()) {
                return false;
            }
            sums_.resize(std::min(size, sums_.size() + SetUpStretch));
        }
        return true;
    }

    // Takes groups of runs until none is left or the work is stopped.
    void Worker(Tally& tally) noexcept {
        try {
            std::vector<RunState> runs(group_);
            auto piece = std::make_unique<PieceWork>();
            for (;;) {
                const std::uint64_t first =
                    nextGroup_.fetch_add(1, std::memory_order_relaxed) * std::uint64_t{group_};
                if (first >= settings_.runs) {
                    break;
                }
                const auto count = static_cast<std::size_t>(
                    std::min<std::uint64_t>(group_, settings_.runs - first));
                if (!RunGroup(first, count, runs, *piece, tally)) {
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
    std::vector<Sum>& Sums() { return sums_; }
    const std::vector<std::uint64_t>& SampleTimes() const { return sampleTimes_; }

private:
    bool Stopped() const {
        return stop_.load(std::memory_order_relaxed) ||
               (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed));
    }

    // What a thread needs for a piece of its group.
    struct PieceWork {
        Path path;
        PieceSums sums;
    };

    // Runs first..first+count-1 (counted from settings_.firstRun) from the
    // start to the end, piece by piece; false when stopped on the way.
    bool RunGroup(std::uint64_t first, std::size_t count, std::vector<RunState>& runs,
                  PieceWork& piece, Tally& tally) {
        const auto fleas = static_cast<std::size_t>(settings_.fleas);
        const std::uint64_t jumps = settings_.jumps;
        for (std::size_t i = 0; i < count; ++i) {
            runs[i].draws = FleaDraws(settings_.seed, settings_.firstRun + first + i,
                                      static_cast<std::uint32_t>(fleas));
            runs[i].next = FleaDraws::BatchSize;
            runs[i].left = static_cast<std::uint32_t>(settings_.start);
        }
        for (std::uint64_t done = 0; done < jumps;) {
            if (Stopped()) {
                return false;
            }
            const auto length =
                static_cast<std::size_t>(std::min<std::uint64_t>(Piece, jumps - done));
            piece.sums = {};
            // The sample times within this piece's jumps done+1..done+length.
            const auto firstSample =
                std::upper_bound(sampleTimes_.begin(), sampleTimes_.end(), done);
            const auto endSample = std::upper_bound(firstSample, sampleTimes_.end(), done + length);
            for (std::size_t i = 0; i < count; ++i) {
                Advance(runs[i], piece.path, length);
                AddPath(piece.path, length, piece.sums);
                for (auto s = firstSample; s != endSample; ++s) {
                    const std::uint16_t left = piece.path[static_cast<std::size_t>(*s - done - 1)];
                    ++tally.sampleCounts[static_cast<std::size_t>(s - sampleTimes_.begin())][left];
                }
            }
            // Integer sums: the order in which the threads add cannot
            // change them.
            {
                const std::lock_guard lock(pieceLocks_[(done / Piece) % pieceLocks_.size()]);
                Sum* const shared = sums_.data() + done + 1;
                for (std::size_t j = 0; j < length; ++j) {
                    shared[j].left += piece.sums.left[j];
                    shared[j].square += piece.sums.square[j];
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
    const std::vector<std::uint64_t> sampleTimes_; // ascending, from 0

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
        throw CoreErrorOf<std::invalid_argument>(
            {CoreTexts::EnsembleFleas,
             {CoreMessage::Number(MaxFleas), CoreMessage::Number(s.fleas)}});
    }
    if (s.start < 0 || s.start > s.fleas) {
        throw CoreErrorOf<std::invalid_argument>(
            {CoreTexts::EnsembleStart,
             {CoreMessage::Number(s.fleas), CoreMessage::Number(s.start)}});
    }
    if (s.runs < 1) {
        throw CoreErrorOf<std::invalid_argument>(CoreMessage(CoreTexts::EnsembleNoRuns));
    }
    if (std::uint64_t{s.firstRun} + s.runs > std::numeric_limits<std::uint32_t>::max()) {
        throw CoreErrorOf<std::invalid_argument>(CoreMessage(CoreTexts::EnsembleRunsEnd));
    }
}

// Joins the threads it holds when it goes, whatever happens.
class Helpers {
public:
    explicit Helpers(Work& work) : work_(work) {}
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;
    ~Helpers() {
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    void Start(unsigned count, std::vector<Tally>& tallies) {
        threads_.reserve(count);
        try {
            for (unsigned i = 1; i <= count; ++i) {
                threads_.emplace_back([this, &tally = tallies[i]] { work_.Worker(tally); });
            }
        } catch (...) {
            work_.Stop();
            throw; // the threads started so far are joined on the way out
        }
    }

private:
    Work& work_;
    std::vector<std::thread> threads_;
};

} // namespace

std::optional<EnsembleSums> SumEnsemble(const EnsembleSettings& settings,
                                        const std::function<void(double)>& progress,
                                        const std::atomic<bool>* cancel) {
    Check(settings);
    unsigned threads = settings.threads != 0 ? settings.threads : UsableCores();
    threads = std::clamp<unsigned>(threads, 1, settings.runs);

    const std::size_t splits = static_cast<std::size_t>(settings.fleas) + 1;
    std::vector<Tally> tallies(threads);
    const std::size_t samples = DistanceSampleTimes(settings.jumps).size();
    for (Tally& tally : tallies) {
        tally.finalCounts.assign(splits, 0);
        tally.sampleCounts.assign(samples, std::vector<std::uint64_t>(splits, 0));
    }

    Work work(settings, progress, cancel, threads);
    if (!work.Prepare()) {
        return std::nullopt;
    }
    {
        // The calling thread works too; the others are joined before the
        // sums are read.
        Helpers helpers(work);
        helpers.Start(threads - 1, tallies);
        work.Worker(tallies[0]);
    }
    if (work.Error()) {
        std::rethrow_exception(work.Error());
    }

    std::uint64_t runsDone = 0;
    for (const Tally& tally : tallies) {
        runsDone += tally.runsDone;
    }
    if (runsDone < settings.runs) {
        return std::nullopt;
    }

    EnsembleSums sums;
    sums.fleas = settings.fleas;
    sums.start = settings.start;
    sums.jumps = settings.jumps;
    sums.seed = settings.seed;
    sums.firstRun = settings.firstRun;
    sums.runs = settings.runs;
    sums.perJump = std::move(work.Sums());
    // t = 0 is no jump of any run: every run is at its start.
    const auto start = static_cast<std::uint64_t>(settings.start);
    sums.perJump[0] = {settings.runs * start, settings.runs * start * start};
    sums.finalCounts.assign(splits, 0);
    sums.sampleTimes = work.SampleTimes();
    sums.sampleCounts.assign(samples, std::vector<std::uint64_t>(splits, 0));
    for (const Tally& tally : tallies) {
        for (std::size_t k = 0; k < splits; ++k) {
            sums.finalCounts[k] += tally.finalCounts[k];
            for (std::size_t i = 0; i < samples; ++i) {
                sums.sampleCounts[i][k] += tally.sampleCounts[i][k];
            }
        }
    }
    // t = 0, the first sample time, again: every run at its start.
    sums.sampleCounts[0][static_cast<std::size_t>(settings.start)] = settings.runs;
    return sums;
}

unsigned UsableCores() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // The calling thread's affinity, which a process starts with and its
    // threads inherit. More than 1024 CPUs fail with EINVAL: then all.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0) {
            return static_cast<unsigned>(count);
        }
    }
#endif
    return std::max(1U, std::thread::hardware_concurrency());
}

EnsembleResult ResultOf(const EnsembleSums& sums) {
    EnsembleResult result;
    result.finalCounts = sums.finalCounts;
    result.sampleTimes = sums.sampleTimes;
    result.sampleCounts = sums.sampleCounts;
    const Wide m = sums.runs;
    const auto runs = static_cast<double>(sums.runs);
    result.mean.resize(sums.perJump.size());
    result.variance.resize(sums.perJump.size());
    for (std::size_t t = 0; t < sums.perJump.size(); ++t) {
        const Sum s = sums.perJump[t];
        result.mean[t] = static_cast<double>(s.left) / runs;
        // (M sum L^2 - (sum L)^2) / (M (M - 1)), the numerator exact.
        const Wide spread = m * s.square - Wide{s.left} * s.left;
        const double numerator = (spread >> 64) == 0 // the common case, converted quickly
                                     ? static_cast<double>(static_cast<std::uint64_t>(spread))
                                     : static_cast<double>(spread);
        result.variance[t] = sums.runs > 1 ? numerator / (runs * (runs - 1.0)) : 0.0;
    }
    return result;
}

EnsembleResult RunEnsemble(const EnsembleSettings& settings,
                           const std::function<void(double)>& progress,
                           const std::atomic<bool>* cancel) {
    const std::optional<EnsembleSums> sums = SumEnsemble(settings, progress, cancel);
    if (!sums) {
        EnsembleResult cancelled;
        cancelled.cancelled = true;
        return cancelled;
    }
    EnsembleResult result = ResultOf(*sums);
    if (progress) {
        progress(1.0);
    }
    return result;
}
