// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis costs: the run record per jump, ensembles in jumps per second
// on one and on every core, the flea draws alone (the ensembles' generator
// beside the window's), CSV of a run in bytes and jumps per second, and the
// parity distance d(t) of 1000 fleas up to 10^5 jumps from an end and from
// the middle.
//   build/bench/analysis_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "analysis/Csv.h"
#include "analysis/Distance.h"
#include "analysis/Ensemble.h"
#include "analysis/FleaDraws.h"
#include "analysis/Lesson.h"
#include "analysis/RunRecord.h"
#include "simulation/FlohModell.h"
#include "simulation/RandomGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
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

// Plotting a run: min/max per pixel column. Args: the jumps of the run and
// the columns; the time per column (items) should not grow with the jumps a
// column spans: 10^3 a column (full series) against 10^7 (blocks).
void BM_RecordRangePerColumn(benchmark::State& state) {
    const auto& lefts = Lefts();
    const std::size_t mask = lefts.size() - 1;
    const auto jumps = static_cast<std::uint64_t>(state.range(0));
    const auto columns = static_cast<std::uint64_t>(state.range(1));
    RunRecord record;
    record.Begin(Fleas, 1);
    for (std::uint64_t t = 0; t < jumps; ++t) {
        record.Add(lefts[t & mask]);
    }
    const std::uint64_t entries = jumps + 1;
    std::uint64_t c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(record.Range(c * entries / columns, (c + 1) * entries / columns));
        c = c + 1 == columns ? 0 : c + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordRangePerColumn)
    ->ArgNames({"jumps", "columns"})
    ->Args({1000000, 1000})
    ->Args({10000000, 1000})
    ->Args({100000000, 10});

// Ensemble jumps per second at 1000 fleas: args are threads, jumps per run
// and runs. The goals: 5 * 10^8 a second on one core, 1.8 times that on two.
// items_per_second is by the clock on the wall, so on two cores it shows
// the scaling only on an otherwise idle machine; the
// CPU column is the whole process's, and jumps_per_cpu_second (jumps over
// the CPU time of all threads) is the rate per core, which a busy machine
// does not spoil.
void BM_Ensemble(benchmark::State& state) {
    EnsembleSettings settings;
    settings.fleas = Fleas;
    settings.threads = static_cast<unsigned>(state.range(0));
    settings.jumps = static_cast<std::uint64_t>(state.range(1));
    settings.runs = static_cast<std::uint32_t>(state.range(2));
    settings.seed = 12345;
    const std::clock_t cpuBefore = std::clock();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunEnsemble(settings));
    }
    const double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const double jumps = static_cast<double>(state.iterations()) *
                         static_cast<double>(settings.jumps) * settings.runs;
    state.SetItemsProcessed(static_cast<std::int64_t>(jumps));
    state.counters["jumps_per_cpu_second"] = jumps / cpuSeconds;
}
BENCHMARK(BM_Ensemble)
    ->ArgNames({"threads", "jumps", "runs"})
    ->Args({1, 1000, 20000})
    ->Args({2, 1000, 20000})
    ->Args({1, 100000, 1000})
    ->Args({2, 100000, 1000})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Flea draws at 1000 fleas, nothing done with them: what the generator alone
// costs of a jump, the ensembles' (Philox4x32-10, two draws a 32-bit word)
// beside the window's (a 32-bit linear congruential generator) for
// comparison. The window's draws form one chain, each waiting for the one
// before, so in a loop that also moves fleas they overlap with that work;
// the ensembles' come in independent batches.
void BM_FleaDraws(benchmark::State& state) {
    FleaDraws draws(12345, 7, Fleas);
    FleaDraws::Batch batch;
    for (auto _ : state) {
        draws.Next(batch);
        benchmark::DoNotOptimize(batch);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * FleaDraws::BatchSize));
}
BENCHMARK(BM_FleaDraws);

void BM_DescribedDraws(benchmark::State& state) {
    RandomGenerator generator;
    generator.seed = 12345;
    FleaDraws::Batch batch;
    for (auto _ : state) {
        for (std::uint16_t& flea : batch) {
            flea = static_cast<std::uint16_t>(generator.Index(Fleas));
        }
        benchmark::DoNotOptimize(batch);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * FleaDraws::BatchSize));
}
BENCHMARK(BM_DescribedDraws);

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

// The curve d(t), t = 0..10^5, of 1000 fleas from L_0 = arg: the exact law
// stepped, O(N) a jump, until it settles into its two-jump cycle; the rest
// alternates.
void BM_ParityDistance(benchmark::State& state) {
    const int start = static_cast<int>(state.range(0));
    constexpr std::uint64_t Jumps = 100000;
    for (auto _ : state) {
        const std::vector<double> d = ParityDistance(Fleas, Jumps, start);
        benchmark::DoNotOptimize(d.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Jumps));
}
BENCHMARK(BM_ParityDistance)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

// The Ensemble tab's d(t) plot of 1000 fleas from L_0 = 0 over 640 pixel
// columns to T = arg: first drawn (the curve computed until it settles,
// then read per column), and drawn again with the curve kept, as a move of
// the slider over t or a new size of the plot does.
void BM_ParityDistanceColumns(benchmark::State& state) {
    const auto jumps = static_cast<std::uint64_t>(state.range(0));
    const std::vector<ColumnSpan> spans = ColumnSpans(jumps, 640, jumps);
    for (auto _ : state) {
        ParityDistanceCurve curve(Fleas);
        const std::vector<Envelope> columns = curve.Columns(spans);
        benchmark::DoNotOptimize(columns.data());
    }
}
BENCHMARK(BM_ParityDistanceColumns)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ParityDistanceColumnsKept(benchmark::State& state) {
    const auto jumps = static_cast<std::uint64_t>(state.range(0));
    const std::vector<ColumnSpan> spans = ColumnSpans(jumps, 640, jumps);
    ParityDistanceCurve curve(Fleas);
    curve.At(jumps);
    std::uint64_t t = 0;
    for (auto _ : state) {
        const std::vector<Envelope> columns = curve.Columns(spans);
        benchmark::DoNotOptimize(columns.data());
        benchmark::DoNotOptimize(curve.At(t));
        t = (t + 7919) % (jumps + 1);
    }
}
BENCHMARK(BM_ParityDistanceColumnsKept)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
