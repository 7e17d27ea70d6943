// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/TimeArrow.h"

#include "common/CoreMessage.h"
#include "common/CoreTexts.h"
#include "common/TextTable.h"

#include "analysis/RunRecord.h"
#include "simulation/FlohModell.h"
#include "simulation/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "analysis/Theory.h"

namespace {

// SplitMix64: well-mixed words from any seed, however plain (0, 1, 2, ...).
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

} // namespace

std::vector<ColumnSpan> MirroredSpans(const std::vector<ColumnSpan>& spans, std::uint64_t jumps) {
    std::vector<ColumnSpan> mirrored;
    mirrored.reserve(spans.size());
    for (const ColumnSpan& span : spans) {
        const std::uint64_t to = std::min(span.to, jumps + 1);
        const std::uint64_t from = std::min(span.from, to);
        mirrored.push_back({jumps + 1 - to, jumps + 1 - from});
    }
    return mirrored;
}

std::vector<Envelope> ReversedShareEnvelope(const RunRecord& record,
                                            const std::vector<ColumnSpan>& spans) {
    std::vector<Envelope> envelope = ShareEnvelope(record, MirroredSpans(spans, record.Jumps()));
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        envelope[i].from = spans[i].from;
    }
    return envelope;
}

std::vector<ShareTheoryColumn> ReversedShareTheory(ShareTheoryCurve& curve,
                                                   const std::vector<ColumnSpan>& spans,
                                                   std::uint64_t jumps) {
    std::vector<ShareTheoryColumn> columns = curve.Columns(MirroredSpans(spans, jumps));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].from = spans[i].from;
    }
    return columns;
}

int FleaOfJump(std::uint32_t runSeed, int fleas, std::uint64_t jump) {
    RandomGenerator generator;
    generator.seed = runSeed;
    generator.JumpAhead(jump - 1);
    return static_cast<int>(generator.Index(static_cast<std::uint32_t>(fleas)));
}

int JumpBack(FlohModell& model, std::uint32_t runSeed) {
    if (model.Spruenge == 0) {
        return -1;
    }
    RandomGenerator before;
    before.seed = runSeed;
    before.JumpAhead(model.Spruenge - 1);
    RandomGenerator draw = before;
    const auto flea = draw.Index(static_cast<std::uint32_t>(model.Anzahl));
    model.Floh[flea] = !model.Floh[flea];
    --model.Spruenge;
    model.Generator = before;
    return static_cast<int>(flea);
}

QuizStretch MakeQuizStretch(int fleas, std::uint64_t jumps, QuizFrom from, std::uint64_t seed) {
    if (fleas < 2 || fleas > MaxFleas) {
        throw CoreErrorOf<std::invalid_argument>(
            {CoreTexts::RecordFleas, {CoreMessage::Number(MaxFleas), CoreMessage::Number(fleas)}});
    }
    if (jumps < 1 || jumps > RunRecord::FullSeriesLimit) {
        throw std::invalid_argument("MakeQuizStretch: jumps out of range");
    }
    std::uint64_t state = seed;
    RandomGenerator generator;
    generator.seed = static_cast<std::uint32_t>(SplitMix(state) >> 32);
    QuizStretch stretch;
    stretch.fleas = fleas;
    stretch.runSeed = generator.seed;
    stretch.backward = (SplitMix(state) >> 63) != 0;
    stretch.from = from == QuizFrom::Settled ? RunRecord::BurnInFor(fleas) : 0;

    // The model's jumps, all fleas on the right at the start, as a run of
    // the window from this seed.
    std::vector<bool> onLeft(static_cast<std::size_t>(fleas));
    int left = 0;
    stretch.left.reserve(jumps + 1);
    for (std::uint64_t t = 0; t <= stretch.from + jumps; ++t) {
        if (t >= stretch.from) {
            stretch.left.push_back(left);
        }
        const auto flea = generator.Index(static_cast<std::uint32_t>(fleas));
        onLeft[flea] = !onLeft[flea];
        left += onLeft[flea] ? 1 : -1;
    }
    if (stretch.backward) {
        std::reverse(stretch.left.begin(), stretch.left.end());
    }
    stretch.share.reserve(stretch.left.size());
    for (const int l : stretch.left) {
        stretch.share.push_back(100.0 * l / fleas);
    }
    return stretch;
}

BinomialBand GuessingBand(int bets, double level) {
    if (bets < 0 || !(level > 0 && level < 1)) {
        throw std::invalid_argument("GuessingBand: bets < 0 or level outside (0, 1)");
    }
    // P(X = k) = C(n, k) / 2^n, from the logarithms so that no n overflows.
    const auto mass = [bets](int k) {
        return std::exp(LogBinomial(bets, k) - bets * std::numbers::ln2);
    };
    // Widen the band inwards-out: drop tails of equal size while what stays
    // holds at least `level`.
    BinomialBand band{0, bets, 1.0};
    double tail = 0; // P(X < low), the same as P(X > high)
    for (int low = 0; 2 * (low + 1) <= bets; ++low) {
        const double nextTail = tail + mass(low);
        if (1 - 2 * nextTail < level) {
            break;
        }
        tail = nextTail;
        band = {low + 1, bets - low - 1, 1 - 2 * tail};
    }
    return band;
}

QuizVerdict JudgeQuiz(const QuizScore& score) {
    if (score.bets < QuizBetsForVerdict) {
        return QuizVerdict::TooFew;
    }
    const BinomialBand band = GuessingBand(score.bets);
    if (score.right > band.high) {
        return QuizVerdict::Better;
    }
    if (score.right < band.low) {
        return QuizVerdict::Worse;
    }
    return QuizVerdict::Guessing;
}

std::string QuizVerdictText(QuizVerdict verdict, const TextTable& texts) {
    switch (verdict) {
    case QuizVerdict::TooFew:
        return texts.Format(CoreTexts::QuizTooFew, {std::to_string(QuizBetsForVerdict)});
    case QuizVerdict::Guessing:
        return std::string(texts.Text(CoreTexts::QuizGuessing));
    case QuizVerdict::Better:
        return std::string(texts.Text(CoreTexts::QuizBetter));
    case QuizVerdict::Worse:
        return std::string(texts.Text(CoreTexts::QuizWorse));
    }
    return {};
}
