#pragma once

#include <cstdint>
#include <vector>

// The exact theory of the flea chain: N fleas, L_t fleas on the left dog
// after t jumps, L_0 = 0 (all fleas on the right), one flea moving per jump.
// Plain C++; every figure is computed, none is looked up.

// ln C(n, k), exact to double rounding for n up to 1000 and beyond (lgamma).
double LogBinomial(int n, int k);

// The stationary (binomial) law pi(k) = C(N, k) / 2^N for k = 0..N, computed
// in log space: N = 1000 neither overflows nor underflows.
std::vector<double> StationaryLaw(int fleas);

// E[L_t] = N/2 (1 - (1 - 2/N)^t).
double ExpectedLeft(int fleas, double jumps);
// Var L_t = N/4 (1 - (1 - 4/N)^t) + N^2/4 ((1 - 4/N)^t - (1 - 2/N)^(2t)),
// accurate for t up to 1e10 and for N = 2, 3, 4.
double VarianceLeft(int fleas, double jumps);

// The exact law p_t(k) of L_t, advanced one jump at a time by the forward
// recursion p_{t+1}(k) = p_t(k-1)(N-k+1)/N + p_t(k+1)(k+1)/N, O(N) a jump.
// L_t has the parity of t, so p_t(k) = 0 for k of the other parity.
class ExactDistribution {
public:
    explicit ExactDistribution(int fleas);
    void Step();                                     // t -> t + 1
    void Advance(std::uint64_t jumps);               // `jumps` steps
    std::uint64_t Time() const { return time_; }
    int Fleas() const { return fleas_; }
    const std::vector<double>& P() const { return p_; } // p_t(0..N)

private:
    int fleas_;
    std::uint64_t time_ = 0;
    std::vector<double> p_, next_;
};

// The entropy of a split, ln C(N, L); its maximum is at L = N/2 (rounded down).
double SplitEntropy(int fleas, int left);
double MaxEntropy(int fleas);
// E[ln C(N, L_t)] for t = 0..jumps, from the exact law.
std::vector<double> ExpectedEntropy(int fleas, std::uint64_t jumps);

// A positive number that may not fit a double: mantissa * 10^exponent with
// 1 <= mantissa < 10; `value` holds it where it fits (else +inf).
struct DecimalPower {
    double mantissa;
    int exponent;
    double value;
};

// Kac's mean return time to the split k: 2^N / C(N, k) jumps; to the start
// (k = 0) 2^N.
DecimalPower KacReturnTime(int fleas, int left);
// The relaxation time of the mean, -1 / ln(1 - 2/N) jumps (0 for N = 2,
// whose mean is reached after one jump).
double RelaxationTime(int fleas);
// The expected number of jumps from the start (L = 0) until L first reaches
// N/2, for even N; from first-step analysis of the birth-death chain.
double ExpectedFirstEvenTime(int fleas);
