// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Distance.h"

#include "analysis/Ensemble.h"
#include "analysis/Lesson.h"
#include "analysis/Theory.h"

#include "tests/analysis/PathCounts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// d(t) of N fleas from `start` at t = 0..jumps, in long double and by
// another way than the core's: the law stepped over every split, pi from
// pi(0) = 2^-N upward by C(N, k+1) / C(N, k), which long double holds for
// N = 1000 without scaling.
std::vector<long double> LongDoubleDistance(int fleas, int start, std::uint64_t jumps) {
    const auto size = static_cast<std::size_t>(fleas) + 1;
    const long double n = fleas;
    std::vector<long double> pi{std::ldexp(1.0L, -fleas)};
    for (std::size_t k = 0; k + 1 < size; ++k)
        pi.push_back(pi[k] * (n - static_cast<long double>(k)) / static_cast<long double>(k + 1));
    std::vector<long double> p(size, 0.0L), next(size), d;
    p[static_cast<std::size_t>(start)] = 1;
    for (std::uint64_t t = 0; t <= jumps; ++t) {
        long double sum = 0;
        for (std::size_t k = 0; k < size; ++k) {
            const bool reachable = (k + static_cast<std::size_t>(start) + t) % 2 == 0;
            sum += std::fabs(p[k] - (reachable ? 2 * pi[k] : 0.0L));
        }
        d.push_back(sum / 2);
        for (std::size_t k = 0; k < size; ++k) {
            const auto kk = static_cast<long double>(k);
            next[k] = (k > 0 ? p[k - 1] * (n - kk + 1) / n : 0.0L) +
                      (k + 1 < size ? p[k + 1] * (kk + 1) / n : 0.0L);
        }
        p.swap(next);
    }
    return d;
}

} // namespace

// The kept curve, read in any order, against the exact fraction
// 2 N^t 2^N d(t) (PathCounts.h) for small N, and past its settling (where
// it only reads kept values) against the same fraction taken further.
TEST(ParityDistanceCurve, IsTheExactFractionInAnyOrderOfReading) {
    struct Case {
        int fleas, start;
    };
    for (const Case c : {Case{2, 0}, Case{3, 1}, Case{4, 4}, Case{5, 2}, Case{6, 3}}) {
        SCOPED_TRACE(testing::Message() << c.fleas << " fleas from " << c.start);
        constexpr int Jumps = 14;
        ExactPathLaw law(c.fleas, c.start);
        std::vector<double> exact;
        for (int t = 0; t <= Jumps; ++t, law.Step())
            exact.push_back(static_cast<double>(static_cast<long double>(law.DistanceNumerator()) /
                                                (2.0L * static_cast<long double>(law.twoToN) *
                                                 static_cast<long double>(law.nToT))));
        ParityDistanceCurve curve(c.fleas, c.start);
        // Backwards first: the first read computes the whole stretch.
        for (int t = Jumps; t >= 0; --t)
            EXPECT_NEAR(curve.At(static_cast<std::uint64_t>(t)), exact[static_cast<std::size_t>(t)],
                        2e-15)
                << t;
    }
    EXPECT_THROW(ParityDistanceCurve(1), std::invalid_argument);
    EXPECT_THROW(ParityDistanceCurve(6, 7), std::invalid_argument);
}

// N = 1000 against the long double recomputation up to well past the
// settling, and t = 10^6 (which the slider reaches) equal to the settled
// value of its parity.
TEST(ParityDistanceCurve, AgreesWithALongDoubleRecomputationForAThousandFleas) {
    constexpr std::uint64_t Jumps = 30'000;
    for (const int start : {0, 350, 1000}) {
        SCOPED_TRACE(start);
        const std::vector<long double> d = LongDoubleDistance(1000, start, Jumps);
        ParityDistanceCurve curve(1000, start);
        for (std::uint64_t t = 0; t <= Jumps; t += (t < 3000 ? 1 : 97))
            ASSERT_NEAR(curve.At(t), static_cast<double>(d[t]), 1e-12) << t;
        EXPECT_TRUE(curve.Settled());
        EXPECT_LT(curve.Computed(), Jumps);
        EXPECT_NEAR(curve.At(1'000'000), static_cast<double>(d[Jumps]), 1e-12);
        EXPECT_NEAR(curve.At(1'000'001), static_cast<double>(d[Jumps - 1]), 1e-12);
    }
}

// A plot's columns: each the smallest and largest d over its span, also
// for spans past the kept values, against ParityDistance read jump by jump.
TEST(ParityDistanceCurve, ColumnsHoldTheCurvesExtremesPerSpan) {
    struct Case {
        int fleas, start;
        std::uint64_t jumps;
        int columns;
    };
    for (const Case c : {Case{3, 0, 40, 400}, Case{20, 0, 5000, 300}, Case{20, 13, 5001, 7},
                         Case{100, 0, 20'000, 640}}) {
        SCOPED_TRACE(testing::Message() << c.fleas << " fleas, " << c.jumps << " jumps");
        const std::vector<double> d = ParityDistance(c.fleas, c.jumps, c.start);
        const std::vector<ColumnSpan> spans = ColumnSpans(c.jumps, c.columns, c.jumps);
        ParityDistanceCurve curve(c.fleas, c.start);
        const std::vector<Envelope> columns = curve.Columns(spans);
        ASSERT_EQ(columns.size(), spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            double low = 2, high = -1;
            for (std::uint64_t t = spans[i].from; t < spans[i].to; ++t) {
                low = std::min(low, d[t]);
                high = std::max(high, d[t]);
            }
            ASSERT_EQ(columns[i].from, spans[i].from);
            ASSERT_DOUBLE_EQ(columns[i].low, low) << i;
            ASSERT_DOUBLE_EQ(columns[i].high, high) << i;
        }
    }
}

TEST(CutOffTime, IsWhereTheMeanIsOneStandardDeviationFromTheMiddle) {
    struct Case {
        int fleas, start;
        double expected;
    };
    for (const Case c :
         {Case{1000, 0, 250 * std::log(1000.0)}, Case{1000, 1000, 250 * std::log(1000.0)},
          Case{100, 30, 25 * std::log(16.0)}, Case{100, 95, 25 * std::log(81.0)},
          Case{1000, 500, 0}, Case{1000, 510, 0}, Case{2, 0, 0.5 * std::log(2.0)}}) {
        SCOPED_TRACE(testing::Message() << c.fleas << " fleas from " << c.start);
        EXPECT_NEAR(CutOffTime(c.fleas, c.start), c.expected, 1e-9 * (1 + c.expected));
    }
    // The cut-off lies where d falls steepest: d well above 1/2 at half of
    // it, well below at twice.
    ParityDistanceCurve curve(1000);
    const double cut = CutOffTime(1000);
    EXPECT_GT(curve.At(static_cast<std::uint64_t>(cut / 2)), 0.95);
    EXPECT_LT(curve.At(static_cast<std::uint64_t>(2 * cut)), 0.05);
    EXPECT_THROW(CutOffTime(1), std::invalid_argument);
    EXPECT_THROW(CutOffTime(10, 11), std::invalid_argument);
}

TEST(DistanceSampleTimes, SpreadFromZeroToTheEndEachOnce) {
    EXPECT_EQ(DistanceSampleTimes(4), (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(DistanceSampleTimes(0), (std::vector<std::uint64_t>{0}));
    EXPECT_EQ(DistanceSampleTimes(10, 3), (std::vector<std::uint64_t>{0, 5, 10}));
    for (const std::uint64_t jumps : {200ULL, 201ULL, 999ULL, 1'000'000ULL, 10'000'000ULL}) {
        SCOPED_TRACE(jumps);
        const std::vector<std::uint64_t> times = DistanceSampleTimes(jumps);
        ASSERT_EQ(times.size(), std::min<std::uint64_t>(jumps + 1, DistanceSamples));
        EXPECT_EQ(times.front(), 0u);
        EXPECT_EQ(times.back(), jumps);
        for (std::size_t i = 1; i < times.size(); ++i)
            ASSERT_LT(times[i - 1], times[i]) << i;
    }
    EXPECT_THROW(DistanceSampleTimes(10, 1), std::invalid_argument);
}

// 2 fleas: pi = 1/4, 1/2, 1/4; at even parity the target is 1/2, 0, 1/2.
TEST(ObservedParityDistance, HalvesTheSumOfTheSharesGaps) {
    const std::vector<double> pi = StationaryLaw(2);
    struct Case {
        std::vector<std::uint64_t> counts;
        int parity;
        double expected;
    };
    for (const Case& c : {Case{{3, 0, 1}, 0, 0.25}, Case{{2, 0, 2}, 0, 0}, Case{{0, 4, 0}, 1, 0},
                          Case{{0, 4, 0}, 0, 1}, Case{{1, 2, 1}, 0, 0.5}}) {
        SCOPED_TRACE(c.expected);
        EXPECT_DOUBLE_EQ(ObservedParityDistance(c.counts, pi, c.parity), c.expected);
    }
    EXPECT_THROW(ObservedParityDistance({0, 0, 0}, pi, 0), std::invalid_argument);
    EXPECT_THROW(ObservedParityDistance({1, 1}, pi, 0), std::invalid_argument);
    EXPECT_THROW(ObservedParityDistance({1, 1, 1}, pi, 2), std::invalid_argument);
}

// The floor against every ordered draw of M runs from pi_t, weighed by
// its chance: the expected observed distance, by enumeration.
TEST(SamplingFloor, IsTheExpectedDistanceOfMDrawsFromEquilibrium) {
    struct Case {
        int fleas, runs, parity;
    };
    for (const Case c : {Case{2, 1, 0}, Case{2, 3, 1}, Case{4, 3, 0}, Case{4, 4, 1}, Case{5, 3, 1},
                         Case{6, 2, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << c.fleas << " fleas, " << c.runs << " runs, parity " << c.parity);
        const std::vector<double> pi = StationaryLaw(c.fleas);
        const auto splits = static_cast<std::size_t>(c.fleas) + 1;
        std::vector<double> q(splits);
        for (std::size_t k = 0; k < splits; ++k)
            q[k] = static_cast<int>(k % 2) == c.parity ? 2 * pi[k] : 0.0;
        long double expected = 0;
        std::size_t draws = 1;
        for (int r = 0; r < c.runs; ++r)
            draws *= splits;
        for (std::size_t code = 0; code < draws; ++code) {
            std::vector<std::uint64_t> counts(splits, 0);
            long double chance = 1;
            for (std::size_t rest = code, r = 0; r < static_cast<std::size_t>(c.runs);
                 ++r, rest /= splits) {
                ++counts[rest % splits];
                chance *= q[rest % splits];
            }
            if (chance > 0)
                expected += chance * ObservedParityDistance(counts, pi, c.parity);
        }
        EXPECT_NEAR(SamplingFloor(pi, static_cast<std::uint64_t>(c.runs), c.parity),
                    static_cast<double>(expected), 1e-13);
    }
    // Many runs: near the normal law's 1/2 sum sqrt(2 q (1 - q) / (pi M)).
    const std::vector<double> pi = StationaryLaw(20);
    for (const std::uint64_t runs : {1000ULL, 100'000ULL}) {
        double normal = 0;
        for (std::size_t k = 0; k < pi.size(); k += 2)
            normal += std::sqrt(2 * 2 * pi[k] * (1 - 2 * pi[k]) /
                                (std::numbers::pi * static_cast<double>(runs)));
        EXPECT_NEAR(SamplingFloor(pi, runs, 0), normal / 2, 0.03 * normal / 2) << runs;
    }
    EXPECT_THROW(SamplingFloor(pi, 0, 0), std::invalid_argument);
    EXPECT_THROW(SamplingFloor(pi, 5, -1), std::invalid_argument);
}

// The counts an ensemble keeps for the observed distance: at the sample
// times, each time's counts summing to the runs, at splits of the time's
// parity only, their mean the ensemble's mean there, the last the final
// counts; the same on any number of threads and for ranges added up.
TEST(EnsembleSamples, CountEveryRunAtEachSampleTime) {
    EnsembleSettings settings;
    settings.fleas = 7;
    settings.start = 2;
    settings.jumps = 3000;
    settings.runs = 300;
    settings.seed = 11;
    settings.threads = 1;
    const EnsembleResult one = RunEnsemble(settings);
    settings.threads = 3;
    const EnsembleResult three = RunEnsemble(settings);
    ASSERT_EQ(one.sampleTimes, DistanceSampleTimes(settings.jumps));
    ASSERT_EQ(one.sampleCounts.size(), one.sampleTimes.size());
    EXPECT_EQ(one.sampleCounts, three.sampleCounts);
    EXPECT_EQ(one.sampleCounts.back(), one.finalCounts);
    for (std::size_t i = 0; i < one.sampleTimes.size(); ++i) {
        const std::uint64_t t = one.sampleTimes[i];
        std::uint64_t total = 0, left = 0;
        for (std::size_t k = 0; k < one.sampleCounts[i].size(); ++k) {
            const std::uint64_t c = one.sampleCounts[i][k];
            total += c;
            left += c * k;
            if ((k + 2 + t) % 2 != 0) {
                ASSERT_EQ(c, 0u) << "t " << t << ", k " << k;
            }
        }
        ASSERT_EQ(total, settings.runs) << t;
        ASSERT_DOUBLE_EQ(static_cast<double>(left) / settings.runs, one.mean[t]) << t;
    }

    settings.runs = 120;
    const std::optional<EnsembleSums> first = SumEnsemble(settings);
    settings.firstRun = 120;
    settings.runs = 180;
    const std::optional<EnsembleSums> second = SumEnsemble(settings);
    ASSERT_TRUE(first && second);
    for (std::size_t i = 0; i < one.sampleCounts.size(); ++i)
        for (std::size_t k = 0; k < one.sampleCounts[i].size(); ++k)
            ASSERT_EQ(first->sampleCounts[i][k] + second->sampleCounts[i][k],
                      one.sampleCounts[i][k]);
}

// Real runs: the observed distance starts at d(0) = 1 - 2 pi(L_0), keeps
// above the exact d (by the triangle inequality, give or take the floor),
// and once the law has mixed scatters about the floor.
TEST(ObservedDistances, FollowTheExactCurveDownToTheFloor) {
    EnsembleSettings settings;
    settings.fleas = 20;
    settings.jumps = 2000;
    settings.runs = 2000;
    settings.seed = 5;
    const EnsembleResult result = RunEnsemble(settings);
    const std::vector<ObservedDistance> observed = ObservedDistances(
        settings.fleas, settings.start, settings.runs, result.sampleTimes, result.sampleCounts);
    ASSERT_EQ(observed.size(), result.sampleTimes.size());
    ParityDistanceCurve exact(settings.fleas);
    EXPECT_DOUBLE_EQ(observed[0].observed, exact.At(0));
    double late = 0, floor = 0;
    int lateCount = 0;
    for (const ObservedDistance& o : observed) {
        EXPECT_GT(o.observed, exact.At(o.t) - 3 * o.floor) << o.t;
        EXPECT_LT(o.observed, exact.At(o.t) + 3 * o.floor) << o.t;
        if (o.t >= 500) {
            late += o.observed;
            floor += o.floor;
            ++lateCount;
        }
    }
    // Far past the cut-off (about 15 jumps) d(t) is below 1e-6: what is
    // seen is sampling alone, and its mean the floor.
    EXPECT_LT(exact.At(500), 1e-6);
    EXPECT_NEAR(late / lateCount, floor / lateCount, 0.1 * floor / lateCount);
    EXPECT_THROW(ObservedDistances(20, 0, 10, {0, 1}, {{}}), std::invalid_argument);
}
