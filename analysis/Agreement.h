#pragma once

#include <cstdint>
#include <vector>

// How well observed counts agree with the exact theory.

struct ChiSquare {
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 1; // upper tail
};

// The upper tail P(X >= x) of a chi-square law with `dof` degrees of freedom.
double ChiSquareUpperTail(double x, int dof);

// Pearson's chi-square of independent observations (e.g. L_T over M runs)
// against `probabilities` (k = 0..N), over the splits of parity `parity`
// (0 even, 1 odd, -1 all), neighbouring splits pooled until each class
// expects at least `minExpected`.
ChiSquare PooledChiSquare(const std::vector<std::uint64_t>& observed,
                          const std::vector<double>& probabilities, int parity,
                          double minExpected = 5.0);

// The z-score of a sample mean of `count` values against an exact mean and
// variance.
double MeanZScore(double sampleMean, double count, double exactMean, double exactVariance);

// The agreement of the time spent at each split by ONE run (successive values
// correlated) with the binomial law, in a form that accounts for the
// correlation; under the law its statistic is chi-square distributed.
ChiSquare CorrelatedAgreement(const std::vector<std::uint64_t>& timeAt, int fleas);
