// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/Theory.h"

#include <cstdint>
#include <utility>
#include <vector>

class RunRecord;

// The right end of a plot of `jumps` jumps: the next of 1, 1.5, 2, 3, 5 and
// 7.5 times a power of ten, at least 10. It stays put while a run grows into
// it (which then fills three fifths of the plot or more), so that a plot's
// columns and axis change only now and then: six times in each tenfold of
// the run's length.
std::uint64_t PlotBound(std::uint64_t jumps);

// The jumps t = 0..bound split into at most `columns` consecutive spans
// [from, to) of nearly equal length, one per pixel column of a plot (one
// jump each while there are no more jumps than columns); of them the spans
// that reach into t = 0..jumps, the last one cut at jumps. bound >= jumps.
struct ColumnSpan {
    std::uint64_t from, to;
    bool operator==(const ColumnSpan&) const = default;
};
std::vector<ColumnSpan> ColumnSpans(std::uint64_t jumps, int columns, std::uint64_t bound);

// The smallest and the largest value over a span.
struct Envelope {
    std::uint64_t from; // the span's first jump
    double low, high;
};

// Per span, the left share 100 L_t / N of the record's run, from the
// record's min/max per span.
std::vector<Envelope> ShareEnvelope(const RunRecord& record, const std::vector<ColumnSpan>& spans);
// Per span, the entropy ln C(N, L_t) of the record's run: the largest at
// the split nearest to N/2 that the span reached, the smallest at one of
// its extremes. `entropy`: ln C(N, k) for k = 0..N.
std::vector<Envelope> EntropyEnvelope(const RunRecord& record, const std::vector<ColumnSpan>& spans,
                                      const std::vector<double>& entropy);
// ln C(N, k) for k = 0..N.
std::vector<double> EntropyTable(int fleas);

// E[ln C(N, L_t)] for any t, computed from the exact law as far as it
// changes and kept: the law settles to two alternating values (one per
// parity of t) once it has mixed, and from there on the curve is periodic.
class ExpectedEntropyCurve {
public:
    explicit ExpectedEntropyCurve(int fleas);
    int Fleas() const { return fleas_; }
    double At(std::uint64_t t);
    // The smallest and the largest value for t in [from, to), to > from.
    std::pair<double, double> Range(std::uint64_t from, std::uint64_t to);
    // The values computed so far, t = 0..; past them the curve repeats its
    // last two values.
    std::uint64_t Computed() const { return values_.size(); }
    bool Settled() const { return settled_; }

private:
    void ExtendTo(std::uint64_t t);

    int fleas_;
    ExactDistribution law_;
    std::vector<double> logBinomial_; // ln C(N, k), k = 0..N
    std::vector<double> values_;      // E at t = 0..size-1
    std::uint64_t settleBound_;
    bool settled_ = false;
};
