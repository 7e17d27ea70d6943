// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/PlotColumns.h"
#include "analysis/Theory.h"

#include <cstdint>
#include <utility>
#include <vector>

// The distance of the law of L_t to the equilibrium it can reach at time t,
// as the Ensemble tab plots it beside an ensemble: exact, observed over the
// runs, and the floor the observed one cannot go below with M runs.
//
// Equilibrium at time t is pi_t = 2 pi on the splits of the parity of
// L_0 + t and 0 on the others: L_t has that parity for certain, so a plain
// distance to pi never falls below 1/2 for this chain of period 2 and would
// say it never mixes. d(t) = 1/2 sum_k |p_t(k) - pi_t(k)| (ParityDistance in
// Lesson.h) falls from near 1 to near 0.

// d(t) for any t, computed from the exact law as far as it changes and
// kept: O(N) a jump until the law has settled into its two-jump cycle
// (ExactDistribution::Settled; for N = 1000 some 2.7e4 jumps), then the
// last two values alternate, so a slider over t up to 10^6 and more reads
// a kept value. From L_0 = `start`, 0 unless given (0..N, else
// std::invalid_argument).
class ParityDistanceCurve : public SettlingCurve {
public:
    explicit ParityDistanceCurve(int fleas, int start = 0);
    int Fleas() const { return law_.Fleas(); }
    int Start() const { return law_.Start(); }

private:
    std::pair<double, bool> Next() override;

    ExactDistribution law_;
    std::vector<double> stationary_; // pi(k), k = 0..N
};

// The cut-off: the jumps after which the mean's distance from N/2,
// |L_0 - N/2| (1 - 2/N)^t ~ |L_0 - N/2| e^(-2t/N), has shrunk to one
// standard deviation of the equilibrium, sqrt(N)/2:
// t = (N/4) ln((2 L_0 - N)^2 / N), (N/4) ln N from an end, 0 from within
// sqrt(N)/2 of the middle. d(t) falls from near 1 to near 0 within a few
// N/2 jumps around it.
double CutOffTime(int fleas, int start = 0);

// The jumps at which an ensemble counts its runs' splits for the observed
// distance: t = 0 and then about `count` - 1 times spread evenly up to T,
// each once, ascending, T the last (all of 0..T when T < count). A
// function of T alone, so that every range of runs counts at the same
// times.
inline constexpr int DistanceSamples = 201;
std::vector<std::uint64_t> DistanceSampleTimes(std::uint64_t jumps, int count = DistanceSamples);

// The observed distance of M runs at one time t: 1/2 sum_k |c_k / M -
// pi_t(k)|, c_k the runs at k (sum M > 0, else std::invalid_argument),
// pi_t as above for the parity `parity` (0 or 1) of L_0 + t. `stationary`:
// StationaryLaw(N), the same length as `counts`.
double ObservedParityDistance(const std::vector<std::uint64_t>& counts,
                              const std::vector<double>& stationary, int parity);

// The sampling floor: the expected observed distance of M runs drawn from
// pi_t itself, E[1/2 sum_k |c_k / M - q_k|], q = pi_t. Each c_k alone is
// binomial (M, q_k), and de Moivre's mean absolute deviation of a binomial
// law gives each term exactly:
//   E|c - M q| = 2 v (1 - q) C(M, v) q^v (1 - q)^(M - v),  v = floor(M q) + 1,
// so the floor is sum_k v_k (1 - q_k) b(v_k; M, q_k) / M (for large M near
// 1/2 sum_k sqrt(2 q_k (1 - q_k) / (pi M)), the normal law's). A mixed
// ensemble's observed distance scatters about it: with 1000 runs of 20
// fleas some 0.06, never near 0, which is no fault of the runs. runs >= 1,
// parity 0 or 1, else std::invalid_argument.
double SamplingFloor(const std::vector<double>& stationary, std::uint64_t runs, int parity);

// The Ensemble tab's distance plot at the kept times of an ensemble of
// `runs` runs from `start`: per time, the observed distance and the floor.
struct ObservedDistance {
    std::uint64_t t;
    double observed;
    double floor;
};
// `times` and `counts` as EnsembleResult keeps them (counts[i]: runs per
// split k = 0..N at times[i]); the two the same length, else
// std::invalid_argument.
std::vector<ObservedDistance>
ObservedDistances(int fleas, int start, std::uint64_t runs, const std::vector<std::uint64_t>& times,
                  const std::vector<std::vector<std::uint64_t>>& counts);
