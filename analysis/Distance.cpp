// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Distance.h"

#include "analysis/Lesson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Measures how far the law of the left count, or a sample of runs, lies from the equilibrium of
// its parity. The curve object holds one law and one equilibrium vector: construction hands the
// distance at jump 0 to Begin, and each Next moves the law one jump on, so values come in time
// order only. For samples, ObservedDistances pairs the distance of the counts at each time with
// the floor that chance alone leaves, both taken against the same equilibrium.
ParityDistanceCurve::ParityDistanceCurve(int fleas, int start)
    : law_(fleas, start), stationary_(StationaryLaw(fleas)) {
    Begin(ParityDistanceAt(law_, stationary_));
}

std::pair<double, bool> ParityDistanceCurve::Next() {
    law_.Step();
    // p_{t+2} = p_t bit for bit from here on, and so is d.
    return {ParityDistanceAt(law_, stationary_), law_.Settled()};
}

// N/4 ln((2 L_0 - N)^2 / N), cut at 0 for starts within about sqrt(N)/2 of the even split. N = 100
// from L_0 = 0: ratio 100, so 25 ln 100 = 115.1 jumps.
double CutOffTime(int fleas, int start) {
    if (fleas < 2 || start < 0 || start > fleas)
        throw std::invalid_argument("a cut-off needs N >= 2 and 0 <= L_0 <= N");
    const double n = fleas;
    const double gap = 2.0 * start - n;
    const double ratio = gap * gap / n;
    return ratio > 1 ? n / 4 * std::log(ratio) : 0.0;
}

std::vector<std::uint64_t> DistanceSampleTimes(std::uint64_t jumps, int count) {
    if (count < 2)
        throw std::invalid_argument("at least two sample times");
    std::vector<std::uint64_t> times;
    const auto last = static_cast<std::uint64_t>(count - 1);
    // With too few jumps for `count` distinct times, every jump is taken once and the result may
    // be shorter than `count`.
    if (jumps <= last) {
        for (std::uint64_t t = 0; t <= jumps; ++t)
            times.push_back(t);
        return times;
    }
    // i T / (count - 1), rounded down: strictly ascending, as T > count - 1.
    __extension__ typedef unsigned __int128 Product;
    // The product can pass 64 bits before the division brings it back to at most T. T = 10, count
    // = 4 gives 0, 3, 6, 10.
    for (std::uint64_t i = 0; i <= last; ++i)
        times.push_back(static_cast<std::uint64_t>(Product{i} * jumps / last));
    return times;
}

double ObservedParityDistance(const std::vector<std::uint64_t>& counts,
                              const std::vector<double>& stationary, int parity) {
    if (counts.size() != stationary.size() || (parity != 0 && parity != 1))
        throw std::invalid_argument("counts and law of the same splits, parity 0 or 1");
    std::uint64_t total = 0;
    for (const std::uint64_t c : counts)
        total += c;
    if (total == 0)
        throw std::invalid_argument("no runs counted");
    const auto m = static_cast<double>(total);
    double sum = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        // Doubled, because one parity carries half the equilibrium's mass; a count on the other
        // parity adds its whole share. Counts 3, 0, 1 against 1/4, 1/2, 1/4 at parity 0: (0.25 + 0
        // + 0.25) / 2 = 0.25.
        const double target = static_cast<int>(k % 2) == parity ? 2 * stationary[k] : 0.0;
        sum += std::fabs(static_cast<double>(counts[k]) / m - target);
    }
    return sum / 2;
}

namespace {

// E|c - M q| / M for c binomial (M, q), by de Moivre: 2 v (1 - q) b(v; M,
// q) / M with v = floor(M q) + 1; b in logarithms, as C(M, v) for M =
// 10^5 is far beyond a double.
double MeanAbsoluteShareDeviation(std::uint64_t runs, double q) {
    if (q <= 0 || q >= 1)
        return 0;
    const auto m = static_cast<double>(runs);
    const double v = std::floor(m * q) + 1;
    // M q can round up to M for q just below 1; lgamma would then meet its pole at 0.
    if (v > m)
        return 0;
    const double logB = std::lgamma(m + 1) - std::lgamma(v + 1) - std::lgamma(m - v + 1) +
                        v * std::log(q) + (m - v) * std::log1p(-q);
    return 2 * v * (1 - q) * std::exp(logB) / m;
}

} // namespace

// Expectations add, so this is the mean of ObservedParityDistance over independent runs that
// follow the equilibrium exactly.
double SamplingFloor(const std::vector<double>& stationary, std::uint64_t runs, int parity) {
    if (runs < 1 || (parity != 0 && parity != 1))
        throw std::invalid_argument("a floor needs runs >= 1 and parity 0 or 1");
    double sum = 0;
    for (std::size_t k = static_cast<std::size_t>(parity); k < stationary.size(); k += 2)
        sum += MeanAbsoluteShareDeviation(runs, 2 * stationary[k]);
    return sum / 2;
}

std::vector<ObservedDistance>
ObservedDistances(int fleas, int start, std::uint64_t runs, const std::vector<std::uint64_t>& times,
                  const std::vector<std::vector<std::uint64_t>>& counts) {
    if (times.size() != counts.size())
        throw std::invalid_argument("a count per time");
    const std::vector<double> stationary = StationaryLaw(fleas);
    // The floor depends on t through its parity alone.
    double floors[2] = {-1, -1};
    std::vector<ObservedDistance> result;
    result.reserve(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Each jump changes the left count by one, so its parity is that of t + L_0.
        const int parity = static_cast<int>((times[i] + static_cast<std::uint64_t>(start)) % 2);
        if (floors[parity] < 0)
            floors[parity] = SamplingFloor(stationary, runs, parity);
        result.push_back(
            {times[i], ObservedParityDistance(counts[i], stationary, parity), floors[parity]});
    }
    return result;
}
