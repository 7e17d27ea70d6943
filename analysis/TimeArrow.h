// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/PlotColumns.h"

#include <cstdint>
#include <string>
#include <vector>

class RunRecord;
class TextTable;
struct FlohModell;

// Time's arrow. Every jump is its own inverse (the flea that jumped jumps
// back), so a run read from its end, L_T, L_{T-1}, ..., L_0, is a path the
// model can take as well: at reversed step s the flea of the run's jump
// T - s jumps back. In equilibrium the chain is reversible, and a stretch
// of a settled run looks the same either way; from all fleas on one dog it
// does not.

// The spans of a reversed plot of a run of `jumps` jumps, laid on the run:
// reversed step s shows L_{T-s}, so the span [a, b) of the reversed plot
// covers the run's jumps [T + 1 - b, T + 1 - a). Spans within 0..T.
std::vector<ColumnSpan> MirroredSpans(const std::vector<ColumnSpan>& spans, std::uint64_t jumps);

// The left share of the record's run read backwards, per span of the
// reversed plot (ColumnSpans over 0..Jumps()), each at its span's first
// reversed step.
std::vector<Envelope> ReversedShareEnvelope(const RunRecord& record,
                                            const std::vector<ColumnSpan>& spans);
// The run's exact mean and band, read backwards with it: at reversed step s
// the curves of the run's jump T - s, from the run's own start.
std::vector<ShareTheoryColumn> ReversedShareTheory(ShareTheoryCurve& curve,
                                                   const std::vector<ColumnSpan>& spans,
                                                   std::uint64_t jumps);

// The flea that jumped at jump `jump` (1..) of a run from `runSeed` with
// `fleas` fleas: the generator moved on by jump - 1 draws, then its draw.
int FleaOfJump(std::uint32_t runSeed, int fleas, std::uint64_t jump);
// Plays `model`'s run one jump backwards: the flea of its latest jump (from
// `runSeed`, the seed its run began with) changes dog again, the jump count
// goes back by one and the generator to where it stood before that jump,
// so that Jump() redoes it. Returns the flea (0-based), or -1 at jump 0.
int JumpBack(FlohModell& model, std::uint32_t runSeed);

// ---- "Which way does the film run?" ----------------------------------------

// The jumps of a stretch the quiz shows, and the bets after which it judges.
inline constexpr std::uint64_t QuizStretchJumps = 200;
inline constexpr int QuizBetsForVerdict = 10;

// Where a stretch begins: at the run's start, all fleas on the right dog, or
// after the burn-in (RunRecord::BurnInFor), where the run has settled.
enum class QuizFrom { Start, Settled };

// One stretch, as shown: `jumps` + 1 counts, read backwards when `backward`.
struct QuizStretch {
    int fleas = 0;
    std::uint32_t runSeed = 0; // the seed of the run it is cut from, for a replay
    std::uint64_t from = 0;    // the run's jump where the stretch begins
    bool backward = false;     // the coin: the film runs backwards
    std::vector<int> left;     // the left count at each shown step
    std::vector<double> share; // the same in percent, 100 L / N
};
// A stretch of `jumps` (1..65536) jumps of a fresh run of `fleas` (2..1000)
// fleas, shown forwards or backwards as a coin decides. Run and coin come
// from `seed` alone (SplitMix64: its first word seeds the run, its second
// is the coin), so that a round is the same on every face. Else
// std::invalid_argument.
QuizStretch MakeQuizStretch(int fleas, std::uint64_t jumps, QuizFrom from, std::uint64_t seed);

// The central band of right bets out of `bets` that pure guessing (p = 1/2)
// lands in with probability `level` or more: the narrowest [low, bets - low]
// with P(low <= X <= bets - low) >= level for X ~ Bin(bets, 1/2), from the
// exact binomial sums, and that probability. bets >= 0, level in (0, 1).
struct BinomialBand {
    int low = 0, high = 0;
    double probability = 1;
};
BinomialBand GuessingBand(int bets, double level = 0.95);

// The class's score, and what it says once there are enough bets.
struct QuizScore {
    int right = 0;
    int bets = 0;
    void Bet(bool wasRight) {
        ++bets;
        right += wasRight ? 1 : 0;
    }
    double Share() const { return bets ? 100.0 * right / bets : 0; } // percent
};
enum class QuizVerdict {
    TooFew,   // fewer than QuizBetsForVerdict bets
    Guessing, // within the band of guessing
    Better,   // above it: the class sees the arrow
    Worse,    // below it: the class sees it too, and bets against it
};
QuizVerdict JudgeQuiz(const QuizScore& score);
// The verdict in one sentence, in the table's language.
std::string QuizVerdictText(QuizVerdict verdict, const TextTable& texts);
