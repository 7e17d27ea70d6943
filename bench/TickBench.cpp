// SPDX-License-Identifier: GPL-3.0-or-later
// One timer tick's simulation work: a jump, its readout texts, the trace
// history and the redraw of the whole trace raster.
//   build/bench/tick_bench
#include "simulation/FlohModell.h"
#include "simulation/Readouts.h"
#include "simulation/Trace.h"

#include <benchmark/benchmark.h>

#include <memory>

static void Tick(benchmark::State& state) {
    auto raster = std::make_unique<Raster>();
    Polyline curve;
    FlohModell model{};
    ResetTrace(model.Verlauf);
    PrepareTrace(*raster);
    model.StartRun(static_cast<std::int32_t>(state.range(0)));
    model.Generator.seed = 12345;
    // Let the run reach its even split, where it spends its time.
    for (int i = 0; i < 20000; ++i) {
        PushTrace(model.Verlauf, model.Jump().percent);
    }
    for (auto _ : state) {
        const JumpResult jump = model.Jump();
        Readouts readouts = JumpReadouts(model, jump, ",");
        benchmark::DoNotOptimize(readouts);
        PushTrace(model.Verlauf, jump.percent);
        TraceCurve(model.Verlauf, curve);
        DrawTrace(*raster, curve);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Tick)
    ->Arg(2)
    ->Arg(20)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
