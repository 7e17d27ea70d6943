// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/TextTable.h"

#include <cstdint>
#include <string>
#include <vector>

// How well observed counts agree with the exact theory.

// A chi-square figure. degreesOfFreedom 0 means there was nothing to test
// (no observations, or a single class): statistic 0, pValue 1.
struct ChiSquare {
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 1; // upper tail
};

// The upper tail P(X >= x) of a chi-square law with `dof` >= 1 degrees of
// freedom (the regularised upper incomplete gamma function Q(dof/2, x/2)),
// to about 1e-13 relative for dof up to some thousands; 1 for x <= 0.
// Throws std::invalid_argument for dof < 1.
double ChiSquareUpperTail(double x, int dof);

// Pearson's chi-square of independent observations (e.g. L_T over M runs)
// against `probabilities` (k = 0..N), over the splits of parity `parity`
// (0 even, 1 odd, -1 all), neighbouring splits pooled from k = 0 upward
// until each class expects at least `minExpected` (a short remainder at the
// top joins the last class). The probabilities are renormalised over the
// chosen splits, so the stationary law with a parity stands for the law of
// L_t at large t of that parity (2 pi there). Observations at the other
// parity are not counted; one at a chosen split of probability 0 makes the
// statistic infinite (p-value 0). Throws std::invalid_argument when the two
// vectors differ in length.
ChiSquare PooledChiSquare(const std::vector<std::uint64_t>& observed,
                          const std::vector<double>& probabilities, int parity,
                          double minExpected = 5.0);

// The z-score of a sample mean of `count` values against an exact mean and
// variance: (sampleMean - exactMean) / sqrt(exactVariance / count); 0 when
// the variance is 0 and the means agree, +-inf when they do not.
double MeanZScore(double sampleMean, double count, double exactMean, double exactVariance);

// The agreement of the time spent at each split by ONE run (timeAt[k], k =
// 0..N, successive values correlated) with the binomial law, in a form that
// accounts for the correlation. The Krawtchouk polynomials K_j (p = 1/2) are
// the chain's eigenfunctions with eigenvalue 1 - 2j/N; the time average of
// K_j(L_t) over T jumps has the variance C(N, j) (N - j) / j / T, and those
// of different j are uncorrelated, so the sum over j = 1..min(N - 1, 6) of
// the squared averages over their variances is chi-square with
// min(N - 1, 6) degrees of freedom, asymptotically: a run of 500 N jumps
// and more rejects 5 to 8 % of fair runs at a nominal 5 % (a naive Pearson
// chi-square some 40 % at N = 10, nearly all at N = 40). The run should
// have passed its burn-in before the histogram starts. Throws std::invalid_argument unless timeAt
// has N + 1 entries, N >= 2.
ChiSquare CorrelatedAgreement(const std::vector<std::uint64_t>& timeAt, int fleas);

// A short German explanation of CorrelatedAgreement's figure for a tooltip:
// what it compares, why it differs from a plain chi-square and how to read
// its p-value.
std::string ExplainCorrelatedAgreement(const TextTable& texts = TextTable::German());
