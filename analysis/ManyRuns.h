// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/PlotColumns.h"
#include "analysis/RunRecord.h"
#include "simulation/FlohModell.h"

#include <cstdint>
#include <memory>
#include <vector>

// Runs beside the window's run on the History plot, each of the program's
// flea model (FlohModell, the generator the window uses) from a seed of its
// own, so that any of them is the run the main window makes from that seed:
//
// - several runs of the same N and start L_0 from the seeds S + 1, S + 2,
//   ..., S the window's run's seed (CompanionSeeds): with it, `runs` runs
//   drawn together in the exact mean's band, which shows the spread the band
//   predicts;
// - runs of several N (ComparedFleas: 10, 100, 1000) from the seed S and the
//   start 0, in shares, which shows the share settling ever closer to 1/2 as
//   N grows.
//
// The runs keep up with the window's run as it grows (AdvanceTo), a jump at
// a time, their records bounded as the window's is (RunRecord).
struct RunSetup {
    int fleas;
    int start;
    std::uint32_t seed;
    bool operator==(const RunSetup&) const = default;
};

// The most runs drawn together, the window's own included.
inline constexpr int MostRunsTogether = 20;
// The runs 2..`runs` beside a run of `fleas` fleas from `start` and `seed`:
// seeds seed + 1 .. seed + runs - 1 (modulo 2^32); none for runs = 1.
// runs 1..MostRunsTogether, else std::invalid_argument.
std::vector<RunSetup> CompanionSeeds(int fleas, int start, std::uint32_t seed, int runs);
// The flea counts compared side by side, each from `seed` and the start 0.
std::vector<RunSetup> ComparedFleas(std::uint32_t seed);

class ManyRuns {
public:
    ManyRuns() = default;
    // Begins the runs of `setups` anew at t = 0 (each setup's fleas 2..1000,
    // start 0..fleas, else std::invalid_argument); nothing done when they
    // are the runs held already.
    void Set(const std::vector<RunSetup>& setups);
    const std::vector<RunSetup>& Setups() const { return setups_; }
    // Each run to `jumps` jumps; a smaller count than before (the window
    // began a new run) starts them all again.
    void AdvanceTo(std::uint64_t jumps);
    std::uint64_t Jumps() const { return jumps_; }
    const RunRecord& Record(std::size_t i) const { return *runs_[i].record; }
    // Per run, its left share 100 L_t / N per span (ShareEnvelope), the
    // spans within 0..Jumps().
    std::vector<std::vector<Envelope>> ShareEnvelopes(const std::vector<ColumnSpan>& spans) const;

private:
    struct Run {
        std::unique_ptr<FlohModell> model;
        std::unique_ptr<RunRecord> record;
    };
    void Restart();

    std::vector<RunSetup> setups_;
    std::vector<Run> runs_;
    std::uint64_t jumps_ = 0;
};
