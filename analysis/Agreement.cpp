// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Agreement.h"

#include "common/CoreTexts.h"

#include "analysis/Theory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// u - ln(1 + u) for u > -1, without the cancellation near u = 0.
double LogOnePlusGap(double u) {
    if (std::fabs(u) >= 0.25)
        return u - std::log1p(u);
    double sum = 0;
    double power = -u;
    for (int k = 2; k < 200; ++k) {
        power *= -u;
        const double term = power / k;
        sum += term;
        if (std::fabs(term) <= 1e-17 * std::fabs(sum))
            break;
    }
    return sum;
}

// ln(z^a e^-z / Gamma(a)), the factor in front of both the series and the
// continued fraction. For large a the three big terms would cancel; written
// about the peak z = a with Stirling's series, the result keeps its digits.
double LogGammaDensityFactor(double a, double z) {
    if (a < 10)
        return a * std::log(z) - z - std::lgamma(a);
    // lgamma(a) = (a - 1/2) ln a - a + ln(2 pi)/2 + stirling
    const double a2 = a * a;
    const double stirling =
        (1.0 / 12 - (1.0 / 360 - (1.0 / 1260 - (1.0 / 1680 - 1.0 / (1188 * a2)) / a2) / a2) / a2) /
        a;
    return -a * LogOnePlusGap((z - a) / a) + 0.5 * std::log(a / (2 * std::numbers::pi)) - stirling;
}

constexpr int MaxIterations = 1000000;

// The regularised lower incomplete gamma P(a, z) by its series, z < a + 1.
double LowerGammaSeries(double a, double z) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < MaxIterations; ++n) {
        term *= z / (a + n);
        sum += term;
        if (term < sum * 1e-17)
            break;
    }
    return sum * std::exp(LogGammaDensityFactor(a, z));
}

// The regularised upper incomplete gamma Q(a, z) by its continued fraction
// (modified Lentz), z >= a + 1.
double UpperGammaFraction(double a, double z) {
    constexpr double Tiny = 1e-300;
    double b = z + 1 - a;
    double c = 1 / Tiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < MaxIterations; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < Tiny)
            d = Tiny;
        c = b + an / c;
        if (std::fabs(c) < Tiny)
            c = Tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < 1e-16)
            break;
    }
    return h * std::exp(LogGammaDensityFactor(a, z));
}

constexpr int MaxModes = 6;
using Modes = std::array<double, MaxModes + 1>;

// K_j(x) for j = 0..degree <= MaxModes, the Krawtchouk polynomials for
// p = 1/2, from (j + 1) K_{j+1}(x) = (N - 2x) K_j(x) - (N - j + 1) K_{j-1}(x).
Modes Krawtchouk(int fleas, int x, int degree) {
    Modes k{};
    k[0] = 1;
    k[1] = fleas - 2.0 * x;
    for (int j = 1; j < degree; ++j) {
        const auto i = static_cast<std::size_t>(j);
        k[i + 1] = ((fleas - 2.0 * x) * k[i] - (fleas - j + 1.0) * k[i - 1]) / (j + 1);
    }
    return k;
}

} // namespace

double ChiSquareUpperTail(double x, int dof) {
    if (dof < 1)
        throw std::invalid_argument("Ein Chi-Quadrat-Test braucht mindestens einen Freiheitsgrad.");
    if (std::isnan(x))
        return x;
    if (x <= 0)
        return 1;
    if (std::isinf(x))
        return 0;
    const double a = 0.5 * dof;
    const double z = 0.5 * x;
    if (z < a + 1)
        return std::clamp(1 - LowerGammaSeries(a, z), 0.0, 1.0);
    return std::clamp(UpperGammaFraction(a, z), 0.0, 1.0);
}

ChiSquare PooledChiSquare(const std::vector<std::uint64_t>& observed,
                          const std::vector<double>& probabilities, int parity,
                          double minExpected) {
    if (observed.size() != probabilities.size())
        throw std::invalid_argument(
            "Beobachtung und Verteilung haben verschieden viele Aufteilungen.");
    if (parity < -1 || parity > 1)
        throw std::invalid_argument("Die Parität muss -1, 0 oder 1 sein.");
    const auto chosen = [parity](std::size_t k) {
        return parity < 0 || static_cast<int>(k % 2) == parity;
    };

    double total = 0;
    double probabilityTotal = 0;
    bool impossible = false;
    for (std::size_t k = 0; k < observed.size(); ++k) {
        if (!chosen(k))
            continue;
        total += static_cast<double>(observed[k]);
        probabilityTotal += probabilities[k];
        impossible = impossible || (observed[k] > 0 && !(probabilities[k] > 0));
    }
    if (total == 0)
        return {};
    if (impossible || !(probabilityTotal > 0))
        return {Infinity, 0, 0};

    struct Class {
        double observed = 0, expected = 0;
    };
    std::vector<Class> classes;
    Class open;
    for (std::size_t k = 0; k < observed.size(); ++k) {
        if (!chosen(k))
            continue;
        open.observed += static_cast<double>(observed[k]);
        open.expected += total * probabilities[k] / probabilityTotal;
        if (open.expected > 0 && open.expected >= minExpected) {
            classes.push_back(open);
            open = {};
        }
    }
    if (classes.empty()) {
        classes.push_back(open);
    } else {
        classes.back().observed += open.observed;
        classes.back().expected += open.expected;
    }
    if (classes.size() < 2)
        return {};

    double statistic = 0;
    for (const Class& c : classes)
        statistic += (c.observed - c.expected) * (c.observed - c.expected) / c.expected;
    const int dof = static_cast<int>(classes.size()) - 1;
    return {statistic, dof, ChiSquareUpperTail(statistic, dof)};
}

double MeanZScore(double sampleMean, double count, double exactMean, double exactVariance) {
    if (!(count > 0))
        throw std::invalid_argument("Ein Mittelwert braucht mindestens einen Wert.");
    const double difference = sampleMean - exactMean;
    if (exactVariance <= 0)
        return difference == 0 ? 0 : std::copysign(Infinity, difference);
    return difference / std::sqrt(exactVariance / count);
}

ChiSquare CorrelatedAgreement(const std::vector<std::uint64_t>& timeAt, int fleas) {
    if (fleas < 2 || timeAt.size() != static_cast<std::size_t>(fleas) + 1)
        throw std::invalid_argument("Die Verweilzeiten passen nicht zur Flohzahl.");
    // Never j = N: K_N(L) = (-1)^L flips with every jump (eigenvalue -1) and
    // tells nothing about the law.
    const int modes = std::min(fleas - 1, MaxModes);

    double jumps = 0;
    Modes sums{}; // sum over the jumps of K_j(L_t)
    for (int x = 0; x <= fleas; ++x) {
        const auto time = static_cast<double>(timeAt[static_cast<std::size_t>(x)]);
        if (time == 0)
            continue;
        jumps += time;
        const Modes k = Krawtchouk(fleas, x, modes);
        for (std::size_t j = 1; j <= static_cast<std::size_t>(modes); ++j)
            sums[j] += time * k[j];
    }
    if (jumps == 0)
        return {};

    // T mean_j^2 / (E_pi[K_j^2] (1 + lambda) / (1 - lambda)), with
    // E_pi[K_j^2] = C(N, j) and (1 + lambda) / (1 - lambda) = (N - j) / j for
    // lambda = 1 - 2j/N.
    double statistic = 0;
    for (int j = 1; j <= modes; ++j) {
        const double sum = sums[static_cast<std::size_t>(j)];
        statistic += sum / jumps * sum / std::exp(LogBinomial(fleas, j)) * j / (fleas - j);
    }
    return {statistic, modes, ChiSquareUpperTail(statistic, modes)};
}

std::string ExplainCorrelatedAgreement(const TextTable& texts) {
    return std::string(texts.Text(CoreTexts::CorrelatedAgreementExplained));
}
