// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/TimeArrow.h"

#include "analysis/Csv.h"
#include "analysis/RunRecord.h"
#include "common/CoreTexts.h"
#include "common/TextTable.h"
#include "tests/analysis/ReplayRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

RunRecord Recorded(int fleas, std::uint32_t seed, std::uint64_t jumps, int start = 0) {
    RunRecord record;
    record.Begin(fleas, seed, start);
    FlohModell model{};
    model.StartRunFrom(fleas, start, seed);
    for (std::uint64_t t = 0; t < jumps; ++t) {
        record.Add(model.Jump().left);
    }
    return record;
}

// Every step of a path changes the count by one, within 0..fleas.
void ExpectModelSteps(const std::vector<int>& left, int fleas) {
    for (std::size_t s = 0; s < left.size(); ++s) {
        ASSERT_GE(left[s], 0) << "step " << s;
        ASSERT_LE(left[s], fleas) << "step " << s;
        if (s > 0) {
            ASSERT_EQ(std::abs(left[s] - left[s - 1]), 1) << "step " << s;
        }
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string Written(bool reversed, int fleas, std::uint64_t jumps, std::uint32_t seed, int start) {
    std::string text;
    const auto out = [&](std::string_view chunk) {
        text += chunk;
        return true;
    };
    const bool ok = reversed ? WriteReversedRunCsv(out, fleas, jumps, seed, start)
                             : WriteRunCsv(out, fleas, jumps, seed, 1, start);
    EXPECT_TRUE(ok);
    return text;
}

} // namespace

TEST(TimeArrow, MirroredSpansCoverTheRunFromItsEnd) {
    // A run of 9 jumps in 4 columns: [0,2) [2,5) [5,7) [7,10).
    const std::vector<ColumnSpan> spans = ColumnSpans(9, 4, 9);
    const std::vector<ColumnSpan> expected{{8, 10}, {5, 8}, {3, 5}, {0, 3}};
    EXPECT_EQ(MirroredSpans(spans, 9), expected);
    // One jump a span: reversed step s is the run's jump T - s.
    EXPECT_EQ(MirroredSpans({{0, 1}, {1, 2}, {3, 4}}, 3),
              (std::vector<ColumnSpan>{{3, 4}, {2, 3}, {0, 1}}));
}

TEST(TimeArrow, ReversedEnvelopeIsTheRunReadBackwards) {
    struct Case {
        int fleas, start, columns;
        std::uint64_t jumps;
    };
    for (const Case c :
         {Case{10, 0, 1000, 300}, Case{10, 0, 37, 300}, Case{7, 7, 50, 1000}, Case{2, 1, 5, 12}}) {
        SCOPED_TRACE(testing::Message() << c.fleas << " fleas, " << c.jumps << " jumps");
        const RunRecord record = Recorded(c.fleas, 4711, c.jumps, c.start);
        std::vector<std::uint16_t> backwards = record.Series();
        std::reverse(backwards.begin(), backwards.end());
        const std::vector<ColumnSpan> spans = ColumnSpans(c.jumps, c.columns, c.jumps);
        const std::vector<Envelope> envelope = ReversedShareEnvelope(record, spans);
        ASSERT_EQ(envelope.size(), spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const auto [low, high] = std::minmax_element(backwards.begin() + spans[i].from,
                                                         backwards.begin() + spans[i].to);
            EXPECT_EQ(envelope[i].from, spans[i].from);
            EXPECT_DOUBLE_EQ(envelope[i].low, 100.0 * *low / c.fleas) << "column " << i;
            EXPECT_DOUBLE_EQ(envelope[i].high, 100.0 * *high / c.fleas) << "column " << i;
        }
        // The reversed run ends where the run began.
        EXPECT_DOUBLE_EQ(ReversedShareEnvelope(record, {{c.jumps, c.jumps + 1}}).front().low,
                         100.0 * c.start / c.fleas);
    }
}

TEST(TimeArrow, ReversedTheoryIsTheRunsTheoryFromItsEnd) {
    const int fleas = 20, start = 3;
    const std::uint64_t jumps = 120;
    ShareTheoryCurve curve(fleas, start);
    const std::vector<ColumnSpan> spans = ColumnSpans(jumps, 1000, jumps);
    const std::vector<ShareTheoryColumn> reversed = ReversedShareTheory(curve, spans, jumps);
    ASSERT_EQ(reversed.size(), jumps + 1);
    for (std::uint64_t s = 0; s <= jumps; ++s) {
        const ShareTheoryColumn forward =
            ShareTheoryEnvelope(fleas, {{jumps - s, jumps - s + 1}}, start).front();
        EXPECT_EQ(reversed[s].from, s);
        EXPECT_DOUBLE_EQ(reversed[s].meanLow, forward.meanLow) << "s = " << s;
        EXPECT_DOUBLE_EQ(reversed[s].bandHigh, forward.bandHigh) << "s = " << s;
    }
    EXPECT_DOUBLE_EQ(reversed.back().meanLow, 100.0 * start / fleas);
}

// The reversed CSV, read back, is the run's rows from the last to the first
// (counts and theory columns alike), numbered 0..T, and a path of the model.
// The runs are long enough for the theory to settle (2 and 4 fleas), so a
// value kept from a later jump would show at an earlier one.
TEST(TimeArrow, ReversedCsvIsTheRunFromItsEndAndAPathOfTheModel) {
    struct Case {
        int fleas, start;
        std::uint64_t jumps;
        std::uint32_t seed;
    };
    for (const Case c :
         {Case{4, 0, 400, 1}, Case{2, 2, 50, 9}, Case{1000, 0, 3000, 123}, Case{13, 5, 0, 7}}) {
        SCOPED_TRACE(testing::Message() << c.fleas << " fleas from " << c.start);
        const std::string forward = Written(false, c.fleas, c.jumps, c.seed, c.start);
        const std::string reversed = Written(true, c.fleas, c.jumps, c.seed, c.start);
        const std::vector<RunCsvRow> rows = ReadRunCsv(reversed);
        const std::vector<RunCsvRow> forwardRows = ReadRunCsv(forward);
        ASSERT_EQ(rows.size(), c.jumps + 1);
        std::vector<int> left;
        for (std::size_t s = 0; s < rows.size(); ++s) {
            EXPECT_EQ(rows[s].jump, s);
            EXPECT_EQ(rows[s].left + rows[s].right, c.fleas);
            left.push_back(rows[s].left);
        }
        ExpectModelSteps(left, c.fleas);
        EXPECT_EQ(left.back(), c.start);

        const std::vector<std::string> f = Lines(forward), r = Lines(reversed);
        ASSERT_EQ(f.size(), r.size());
        EXPECT_EQ(f[0], r[0]); // the same header
        for (std::size_t s = 0; s <= c.jumps; ++s) {
            const std::string& a = r[1 + s];
            const std::string& b = f[1 + c.jumps - s];
            ASSERT_EQ(a.substr(a.find(',')), b.substr(b.find(','))) << "row " << s;
            EXPECT_EQ(rows[s].left, forwardRows[c.jumps - s].left);
        }
    }
}

TEST(TimeArrow, ReversedCsvRefusesWhatItCannotHold) {
    const auto ignore = [](std::string_view) { return true; };
    EXPECT_THROW(WriteReversedRunCsv(ignore, 1, 10, 1), std::invalid_argument);
    EXPECT_THROW(WriteReversedRunCsv(ignore, 10, 10, 1, 11), std::invalid_argument);
    EXPECT_THROW(WriteReversedRunCsv(ignore, 10, ReversedCsvJumps + 1, 1), std::invalid_argument);
    // A refused chunk ends the writing with false.
    EXPECT_FALSE(WriteReversedRunCsv([](std::string_view) { return false; }, 10, 10, 1));
}

TEST(TimeArrow, RunCsvReaderRefusesOtherTexts) {
    for (const char* text :
         {"", "jump,left\n0,1\n", "jump,left,right,x\n0,1,2,3", "jump,left,right\n0,1,x\n",
          "jump,left,right\n0,-1,3\n", "jump,left,right\n0,1;2\n", "jump,left,right,x"}) {
        EXPECT_THROW(ReadRunCsv(text), std::invalid_argument) << text;
    }
    const std::vector<RunCsvRow> rows = ReadRunCsv("jump,left,right\n0,0,3\n1,1,2\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].jump, 1u);
    EXPECT_EQ(rows[1].left, 1);
    EXPECT_EQ(rows[1].right, 2);
}

TEST(TimeArrow, QuizStretchIsAPieceOfTheModelsRunInEitherDirection) {
    struct Case {
        int fleas;
        std::uint64_t jumps;
        QuizFrom from;
    };
    int backward = 0;
    for (const Case c : {Case{20, 200, QuizFrom::Start}, Case{1000, 200, QuizFrom::Settled},
                         Case{2, 7, QuizFrom::Settled}, Case{50, 1, QuizFrom::Start}}) {
        for (std::uint64_t seed = 0; seed < 8; ++seed) {
            SCOPED_TRACE(testing::Message() << c.fleas << " fleas, seed " << seed);
            const QuizStretch stretch = MakeQuizStretch(c.fleas, c.jumps, c.from, seed);
            EXPECT_EQ(stretch.fleas, c.fleas);
            EXPECT_EQ(stretch.from, c.from == QuizFrom::Start ? 0 : RunRecord::BurnInFor(c.fleas));
            ASSERT_EQ(stretch.left.size(), c.jumps + 1);
            ASSERT_EQ(stretch.share.size(), c.jumps + 1);
            ExpectModelSteps(stretch.left, c.fleas);

            std::vector<int> run = ReplayRun(c.fleas, stretch.runSeed, stretch.from + c.jumps);
            run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(stretch.from));
            if (stretch.backward) {
                std::reverse(run.begin(), run.end());
                ++backward;
            }
            EXPECT_EQ(stretch.left, run);
            EXPECT_DOUBLE_EQ(stretch.share[1], 100.0 * stretch.left[1] / c.fleas);
            // The same seed, the same round.
            EXPECT_EQ(MakeQuizStretch(c.fleas, c.jumps, c.from, seed).left, stretch.left);
        }
    }
    // The coin falls both ways.
    EXPECT_GT(backward, 4);
    EXPECT_LT(backward, 28);
}

TEST(TimeArrow, QuizCoinIsFairOverManyRounds) {
    int backward = 0;
    const int rounds = 2000;
    for (int seed = 0; seed < rounds; ++seed) {
        backward +=
            MakeQuizStretch(2, 1, QuizFrom::Start, static_cast<std::uint64_t>(seed)).backward;
    }
    // Within the band that a fair coin keeps to with probability 0.999.
    const BinomialBand band = GuessingBand(rounds, 0.999);
    EXPECT_GE(backward, band.low);
    EXPECT_LE(backward, band.high);
}

TEST(TimeArrow, QuizStretchRefusesOutOfRange) {
    EXPECT_THROW(MakeQuizStretch(1, 200, QuizFrom::Start, 0), std::invalid_argument);
    EXPECT_THROW(MakeQuizStretch(1001, 200, QuizFrom::Start, 0), std::invalid_argument);
    EXPECT_THROW(MakeQuizStretch(10, 0, QuizFrom::Start, 0), std::invalid_argument);
    EXPECT_THROW(MakeQuizStretch(10, RunRecord::FullSeriesLimit + 1, QuizFrom::Start, 0),
                 std::invalid_argument);
}

// Hand-computed from C(n, k) / 2^n.
TEST(TimeArrow, GuessingBandFromExactBinomialSums) {
    struct Case {
        int bets;
        double level;
        BinomialBand band;
    };
    for (const Case c : {
             Case{0, 0.95, {0, 0, 1.0}},
             Case{1, 0.95, {0, 1, 1.0}},
             Case{5, 0.95, {0, 5, 1.0}}, // [1, 4] holds 30/32 < 0.95
             Case{6, 0.95, {1, 5, 62.0 / 64}},
             Case{10, 0.95, {2, 8, 1002.0 / 1024}}, // [3, 7] holds 912/1024
             Case{10, 0.5, {4, 6, 672.0 / 1024}},
             Case{20, 0.95, {6, 14, 1 - 2 * 21700.0 / 1048576}},
         }) {
        SCOPED_TRACE(testing::Message() << c.bets << " bets at " << c.level);
        const BinomialBand band = GuessingBand(c.bets, c.level);
        EXPECT_EQ(band.low, c.band.low);
        EXPECT_EQ(band.high, c.band.high);
        EXPECT_NEAR(band.probability, c.band.probability, 1e-12);
    }
}

// For larger n, against sums of the exact masses by their recurrence: the
// band holds the level, the next narrower does not.
TEST(TimeArrow, GuessingBandIsTheNarrowestHoldingTheLevel) {
    for (const int n : {11, 57, 100, 999, 1000}) {
        SCOPED_TRACE(n);
        std::vector<long double> mass{std::ldexp(1.0L, -n)};
        for (int k = 0; k < n; ++k) {
            mass.push_back(mass.back() * (n - k) / (k + 1));
        }
        const auto within = [&](int low, int high) {
            long double sum = 0;
            for (int k = low; k <= high; ++k) {
                sum += mass[static_cast<std::size_t>(k)];
            }
            return static_cast<double>(sum);
        };
        const BinomialBand band = GuessingBand(n);
        EXPECT_EQ(band.low + band.high, n);
        EXPECT_NEAR(band.probability, within(band.low, band.high), 1e-12);
        EXPECT_GE(band.probability, 0.95);
        EXPECT_LT(within(band.low + 1, band.high - 1), 0.95);
    }
    EXPECT_THROW(GuessingBand(-1), std::invalid_argument);
    EXPECT_THROW(GuessingBand(10, 0), std::invalid_argument);
    EXPECT_THROW(GuessingBand(10, 1), std::invalid_argument);
}

TEST(TimeArrow, ScoreAndVerdict) {
    struct Case {
        int right, bets;
        QuizVerdict verdict;
    };
    for (const Case c : {Case{9, 9, QuizVerdict::TooFew}, Case{0, 0, QuizVerdict::TooFew},
                         Case{5, 10, QuizVerdict::Guessing}, Case{8, 10, QuizVerdict::Guessing},
                         Case{2, 10, QuizVerdict::Guessing}, Case{9, 10, QuizVerdict::Better},
                         Case{1, 10, QuizVerdict::Worse}, Case{10, 10, QuizVerdict::Better},
                         Case{0, 10, QuizVerdict::Worse}, Case{14, 20, QuizVerdict::Guessing},
                         Case{15, 20, QuizVerdict::Better}, Case{5, 20, QuizVerdict::Worse},
                         Case{6, 20, QuizVerdict::Guessing}}) {
        QuizScore score;
        for (int i = 0; i < c.bets; ++i) {
            score.Bet(i < c.right);
        }
        EXPECT_EQ(score.right, c.right);
        EXPECT_EQ(JudgeQuiz(score), c.verdict) << c.right << " of " << c.bets;
    }
    QuizScore score;
    EXPECT_EQ(score.Share(), 0);
    score.Bet(true);
    score.Bet(false);
    score.Bet(true);
    score.Bet(true);
    EXPECT_DOUBLE_EQ(score.Share(), 75);
}

TEST(TimeArrow, VerdictTextsFromTheTable) {
    TextTable english;
    english.Set(CoreTexts::QuizTooFew, "After %1 bets.");
    english.Set(CoreTexts::QuizBetter, "Better.");
    EXPECT_EQ(QuizVerdictText(QuizVerdict::TooFew, english), "After 10 bets.");
    EXPECT_EQ(QuizVerdictText(QuizVerdict::Better, english), "Better.");
    EXPECT_EQ(QuizVerdictText(QuizVerdict::Worse, english), CoreTexts::QuizWorse);
    EXPECT_EQ(QuizVerdictText(QuizVerdict::Guessing, TextTable::German()), CoreTexts::QuizGuessing);
}

// Played back jump by jump, a run passes through its states in reverse, each
// step ±1, to its start; played forward again it is the same run.
TEST(TimeArrow, JumpBackRetracesTheRunAndJumpRedoesIt) {
    struct Case {
        int fleas, start;
        std::uint32_t seed;
        int jumps;
    };
    for (const Case c :
         {Case{20, 0, 7, 300}, Case{2, 1, 0, 9}, Case{1000, 400, 4294967295u, 2000}}) {
        SCOPED_TRACE(testing::Message() << c.fleas << " fleas, seed " << c.seed);
        FlohModell model{};
        model.StartRunFrom(c.fleas, c.start, c.seed);
        const std::uint32_t runSeed = model.Generator.seed;
        std::vector<FlohModell> states{model};
        for (int t = 0; t < c.jumps; ++t) {
            model.Jump();
            states.push_back(model);
        }
        std::vector<int> back{model.LeftCount()};
        for (int t = c.jumps; t > 0; --t) {
            const int flea = JumpBack(model, runSeed);
            ASSERT_EQ(flea, FleaOfJump(runSeed, c.fleas, static_cast<std::uint64_t>(t)));
            const FlohModell& then = states[static_cast<std::size_t>(t - 1)];
            ASSERT_EQ(model.Floh, then.Floh) << "jump " << t;
            ASSERT_EQ(model.Spruenge, then.Spruenge);
            ASSERT_EQ(model.Generator.seed, then.Generator.seed);
            back.push_back(model.LeftCount());
        }
        ExpectModelSteps(back, c.fleas);
        EXPECT_EQ(back.back(), c.start);
        EXPECT_EQ(JumpBack(model, runSeed), -1); // nothing before the start
        for (int t = 1; t <= 5 && t <= c.jumps; ++t) {
            model.Jump();
            EXPECT_EQ(model.Floh, states[static_cast<std::size_t>(t)].Floh);
        }
    }
}
