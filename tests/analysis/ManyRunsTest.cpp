// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ManyRuns.h"

#include "analysis/Theory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// The run the main window makes from `setup`, recorded as the window does.
std::unique_ptr<RunRecord> WindowRun(const RunSetup& setup, std::uint64_t jumps) {
    FlohModell model;
    model.StartRunFrom(setup.fleas, setup.start, setup.seed);
    auto record = std::make_unique<RunRecord>();
    record->Begin(setup.fleas, setup.seed, setup.start);
    for (std::uint64_t t = 0; t < jumps; ++t)
        record->Add(model.Jump().left);
    return record;
}

} // namespace

TEST(CompanionSeeds, FollowTheWindowsSeed) {
    EXPECT_EQ(CompanionSeeds(20, 0, 7, 1), std::vector<RunSetup>{});
    EXPECT_EQ(CompanionSeeds(20, 3, 7, 4),
              (std::vector<RunSetup>{{20, 3, 8}, {20, 3, 9}, {20, 3, 10}}));
    EXPECT_EQ(CompanionSeeds(5, 5, 4294967294u, 3),
              (std::vector<RunSetup>{{5, 5, 4294967295u}, {5, 5, 0}}));
    EXPECT_EQ(CompanionSeeds(1000, 0, 1, MostRunsTogether).size(), 19u);
    EXPECT_THROW(CompanionSeeds(20, 0, 7, 0), std::invalid_argument);
    EXPECT_THROW(CompanionSeeds(20, 0, 7, MostRunsTogether + 1), std::invalid_argument);
    EXPECT_EQ(ComparedFleas(9), (std::vector<RunSetup>{{10, 0, 9}, {100, 0, 9}, {1000, 0, 9}}));
}

// Each run is the window's run from its seed, kept up with piece by piece,
// started again when the window's run starts again (fewer jumps).
TEST(ManyRuns, AreTheWindowsRunsFromTheirSeeds) {
    const std::vector<RunSetup> setups = {{20, 0, 8}, {20, 0, 9}, {50, 17, 3}, {1000, 0, 2}};
    ManyRuns runs;
    runs.Set(setups);
    for (const std::uint64_t jumps : {0ULL, 37ULL, 1000ULL, 70'000ULL})
        runs.AdvanceTo(jumps);
    const std::vector<ColumnSpan> spans = ColumnSpans(70'000, 640, PlotBound(70'000));
    const std::vector<std::vector<Envelope>> envelopes = runs.ShareEnvelopes(spans);
    ASSERT_EQ(envelopes.size(), setups.size());
    for (std::size_t i = 0; i < setups.size(); ++i) {
        SCOPED_TRACE(i);
        const auto window = WindowRun(setups[i], 70'000);
        EXPECT_EQ(runs.Record(i).Current(), window->Current());
        EXPECT_EQ(runs.Record(i).TimeAt(), window->TimeAt());
        const std::vector<Envelope> expected = ShareEnvelope(*window, spans);
        ASSERT_EQ(envelopes[i].size(), expected.size());
        for (std::size_t c = 0; c < expected.size(); ++c) {
            ASSERT_EQ(envelopes[i][c].low, expected[c].low) << c;
            ASSERT_EQ(envelopes[i][c].high, expected[c].high) << c;
        }
    }
    runs.AdvanceTo(500);
    EXPECT_EQ(runs.Record(2).TimeAt(), WindowRun(setups[2], 500)->TimeAt());
    // The same setups again keep the runs; others begin anew.
    runs.Set(setups);
    EXPECT_EQ(runs.Jumps(), 500u);
    runs.Set({setups[0]});
    EXPECT_EQ(runs.Jumps(), 0u);
    EXPECT_EQ(runs.Record(0).Jumps(), 0u);
    EXPECT_THROW(runs.Set({{1, 0, 1}}), std::invalid_argument);
    EXPECT_THROW(runs.Set({{10, 11, 1}}), std::invalid_argument);
}

// Twenty runs of 100 fleas keep to the exact band of two standard
// deviations about as often as it says, some 95 % of the time, on the way
// there and in equilibrium alike.
TEST(ManyRuns, KeepToTheExactBandAsOftenAsItPredicts) {
    const int fleas = 100;
    ManyRuns runs;
    runs.Set(CompanionSeeds(fleas, 0, 12345, MostRunsTogether));
    const std::uint64_t jumps = 20'000;
    runs.AdvanceTo(jumps);
    int inside = 0, counted = 0;
    for (std::size_t i = 0; i < runs.Setups().size(); ++i) {
        const auto& series = runs.Record(i).Series();
        for (std::uint64_t t = 50; t <= jumps; t += 25) {
            const double mean = ExpectedLeft(fleas, static_cast<double>(t));
            const double sd = std::sqrt(VarianceLeft(fleas, static_cast<double>(t)));
            inside += std::fabs(series[t] - mean) <= 2 * sd ? 1 : 0;
            ++counted;
        }
    }
    EXPECT_NEAR(static_cast<double>(inside) / counted, 0.95, 0.03);
}

// Side by side, the share settles ever closer to a half as N grows: its
// spread about 50 % in equilibrium is 50 / sqrt(N) percent.
TEST(ManyRuns, OfSeveralFleaCountsSpreadLessTheMoreFleas) {
    ManyRuns runs;
    runs.Set(ComparedFleas(4));
    const std::uint64_t jumps = 60'000;
    runs.AdvanceTo(jumps);
    for (std::size_t i = 0; i < 3; ++i) {
        const RunRecord& r = runs.Record(i);
        const std::uint64_t from = RunRecord::BurnInFor(r.Fleas());
        double square = 0;
        for (std::uint64_t t = from; t <= jumps; ++t) {
            const double share = 100.0 * r.Series()[t] / r.Fleas();
            square += (share - 50) * (share - 50);
        }
        const double spread = std::sqrt(square / static_cast<double>(jumps - from + 1));
        EXPECT_NEAR(spread, 50 / std::sqrt(r.Fleas()), 0.25 * 50 / std::sqrt(r.Fleas()))
            << r.Fleas();
    }
}
