// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis costs: the run record per jump, ensembles in jumps per second
// on one and on every core, and CSV of a run in bytes and jumps per second.
//   build/bench/analysis_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "Csv.h"
#include "Ensemble.h"
#include "FlohModell.h"
#include "RunRecord.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

constexpr int Fleas = 1000;

// Left counts of a real run at 1000 fleas, replayed round and round.
const std::vector<std::uint16_t>& Lefts() {
    static const std::vector<std::uint16_t> lefts = [] {
        FlohModell m{};
        m.StartRun(Fleas, 1);
        std::vector<std::uint16_t> v(std::size_t{1} << 16);
        for (auto& left : v) {
            left = static_cast<std::uint16_t>(m.Jump().left);
        }
        return v;
    }();
    return lefts;
}

// RunRecord::Add while the full series is kept: a fresh run every 2^24
// jumps, as the window's record would see it.
void BM_RecordAddFullSeries(benchmark::State& state) {
    const auto& lefts = Lefts();
    const std::size_t mask = lefts.size() - 1;
    RunRecord record;
    record.Begin(Fleas, 1);
    std::size_t i = 0;
    for (auto _ : state) {
        if (record.Jumps() + 1 == RunRecord::FullSeriesLimit) {
            record.Begin(Fleas, 1);
        }
        record.Add(lefts[i++ & mask]);
    }
    benchmark::DoNotOptimize(record.Current());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordAddFullSeries);

// RunRecord::Add past the full series, in plotting blocks.
void BM_RecordAddBlocks(benchmark::State& state) {
    const auto& lefts = Lefts();
    const std::size_t mask = lefts.size() - 1;
    RunRecord record;
    record.Begin(Fleas, 1);
    std::size_t i = 0;
    while (record.HasFullSeries()) {
        record.Add(lefts[i++ & mask]);
    }
    for (auto _ : state) {
        record.Add(lefts[i++ & mask]);
    }
    benchmark::DoNotOptimize(record.Current());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordAddBlocks);

// The plot of a whole run of 2^24 jumps, 1000 pixel columns.
void BM_RecordRangePerColumn(benchmark::State& state) {
    const auto& lefts = Lefts();
    const std::size_t mask = lefts.size() - 1;
    RunRecord record;
    record.Begin(Fleas, 1);
    for (std::size_t i = 0; record.Jumps() + 1 < RunRecord::FullSeriesLimit; ++i) {
        record.Add(lefts[i & mask]);
    }
    const std::uint64_t entries = record.Jumps() + 1;
    constexpr std::uint64_t Columns = 1000;
    for (auto _ : state) {
        for (std::uint64_t c = 0; c < Columns; ++c) {
            benchmark::DoNotOptimize(record.Range(c * entries / Columns, (c + 1) * entries / Columns));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Columns));
}
BENCHMARK(BM_RecordRangePerColumn)->Unit(benchmark::kMicrosecond);

// Ensemble jumps per second at 1000 fleas: args are threads (0: every core),
// jumps per run and runs.
void BM_Ensemble(benchmark::State& state) {
    EnsembleSettings settings;
    settings.fleas = Fleas;
    settings.threads = static_cast<unsigned>(state.range(0));
    settings.jumps = static_cast<std::uint64_t>(state.range(1));
    settings.runs = static_cast<std::uint32_t>(state.range(2));
    settings.seed = 12345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunEnsemble(settings));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(settings.jumps) *
                            static_cast<std::int64_t>(settings.runs));
}
BENCHMARK(BM_Ensemble)
    ->ArgNames({"threads", "jumps", "runs"})
    ->Args({1, 1000, 20000})
    ->Args({0, 1000, 20000})
    ->Args({1, 100000, 1000})
    ->Args({0, 100000, 1000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// CSV of one run of 10^7 jumps at 1000 fleas, handed to an output that
// throws it away (as /dev/null would): the time per run is the figure.
void BM_WriteRunCsv(benchmark::State& state) {
    const auto jumps = static_cast<std::uint64_t>(state.range(0));
    std::int64_t bytes = 0;
    const CsvOutput discard = [&bytes](std::string_view chunk) {
        bytes += static_cast<std::int64_t>(chunk.size());
        benchmark::DoNotOptimize(chunk.data());
        return true;
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteRunCsv(discard, Fleas, jumps, 12345));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(jumps));
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_WriteRunCsv)->Arg(10000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
