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

// The outline of a curve drawn over pixel columns, as a filled ribbon: its
// upper edge from left to right, its lower edge at the same abscissae or
// fewer. Qt and browsers fill a shape with a few long edges in little time
// and one with hundreds of edges across the plot's height in hundreds of
// milliseconds; a line of more than one pixel costs as much. A curve that
// alternates from jump to jump would be such a shape, drawn as a line.
struct PlotPoint {
    double x, y;
    bool operator==(const PlotPoint&) const = default;
};
struct Ribbon {
    std::vector<PlotPoint> upper, lower;
};
// The scale of a plot: the units of one pixel along x and along y.
struct PixelSize {
    double x, y;
};
// The ribbon of `columns` (per span, as the spans of a plot give them, the
// curve's smallest and largest value) over a plot to `bound`: each column
// covers its own values and those of the next column, which a line through
// them would reach within it, widened by `halfWidth` pixels up and down,
// so that a curve that does not move draws as a line of twice that width.
// Each edge keeps only the points a line through them needs to stay within
// a quarter of a pixel of every column's value: a flat stretch its two
// ends, a smooth curve a few dozen points, a curve that alternates from jump
// to jump the edges of the band it sweeps. The last column reaches to
// `bound`.
Ribbon ColumnRibbon(const std::vector<Envelope>& columns, std::uint64_t bound, PixelSize pixel,
                    double halfWidth);
// The points of `line` that a line within `tolerance` pixels of every point
// needs (Douglas and Peucker): its first and last, and between them those
// farther than `tolerance` from the line through the points kept around them.
std::vector<PlotPoint> Simplified(const std::vector<PlotPoint>& line, PixelSize pixel,
                                  double tolerance);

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
// The bottom of the entropy plot's axis, so that it shows where the run is:
// 0 while the run has not passed `burnIn`, then the lowest value of the
// columns from the burn-in on, of the run's envelope and the expected
// curve's (both per span of the same columns). With 1000 fleas the run
// stays within a few units of its maximum of 689.5, which on an axis from 0
// is a flat line.
double EntropyPlotFloor(const std::vector<Envelope>& run, const std::vector<Envelope>& expected,
                        std::uint64_t burnIn, std::uint64_t jumps);

// The jumps after which the exact law of a run of `fleas` fleas started
// from one side is settled into its two-jump cycle to far below a double's
// resolution, (N/4) ln N + 25 N: past the cut-off at (N/4) ln N every
// further N/2 jumps take off a factor e. From there on every exact curve
// of the run (mean, variance, expected entropy) repeats its values with
// the parity of t.
std::uint64_t SettledAfter(int fleas);

// The exact curves of the left share per span, in percent: the smallest
// and largest mean 100 E[L_t] / N, and the band of two standard deviations
// around it (cut to 0..100), its lowest and its highest edge. Every t of a
// span counts, so that a curve that alternates from jump to jump (2 fleas:
// L_t is 1 at odd t, 0 or 2 at even t) shows as the band it sweeps, not as
// the values at a few sampled jumps. From L_0 = `start` (a run's
// RunRecord::Start), 0 unless given.
struct ShareTheoryColumn {
    std::uint64_t from; // the span's first jump
    double meanLow, meanHigh;
    double bandLow, bandHigh;
};
std::vector<ShareTheoryColumn> ShareTheoryEnvelope(int fleas, const std::vector<ColumnSpan>& spans,
                                                   int start = 0);
// The same columns for a plot drawn again and again with other spans (the
// page's, at every refresh of a growing run): the mean and the band at each
// t up to the settling, computed once and kept, some 27 000 of each for
// N = 1000; every column is then a search through kept values.
class ShareTheoryCurve {
public:
    explicit ShareTheoryCurve(int fleas, int start = 0);
    int Fleas() const { return fleas_; }
    int Start() const { return start_; }
    std::vector<ShareTheoryColumn> Columns(const std::vector<ColumnSpan>& spans);
    // Computes the values up to jump t now, ahead of a plot that will need
    // them; past the settling there is nothing left to compute.
    void ComputeTo(std::uint64_t t);

private:
    struct Values {
        double mean, low, high; // in percent
    };
    const Values& At(std::uint64_t t);

    int fleas_;
    int start_;
    std::uint64_t settled_;
    std::vector<Values> values_; // t = 0..
};

// The mean of an ensemble's runs per span, beside the exact theory: its
// smallest and largest value over the span's jumps, E[L_t] and two
// standard errors of a mean of `runs` runs, 2 sqrt(Var L_t / M), at the
// span's first jump. `mean`: the mean at t = 0..T, the spans within it.
struct EnsembleColumn {
    std::uint64_t from; // the span's first jump
    double meanLow, meanHigh;
    double expected;
    double error;
};
// Two standard errors of the mean of `runs` runs after `t` jumps, from the
// exact variance of L_t: the width of the band the ensemble's mean should
// keep to, 2 sqrt(Var L_t / M). The runs start from L_0 = `start`.
double TwoStandardErrors(int fleas, double t, std::uint64_t runs, int start = 0);
std::vector<EnsembleColumn> EnsembleMeanEnvelope(const std::vector<double>& mean, int fleas,
                                                 std::uint64_t runs,
                                                 const std::vector<ColumnSpan>& spans,
                                                 int start = 0);

// A histogram of counts per split k = 0..N beside a law p(k) over the same
// splits, as every face draws one (the run's time at each split, an
// ensemble's L_T): the splits worth showing, from the first to the last
// where the law reaches 1e-4 of its peak or a count is not 0, each with
// the counts' share of their total and the law, in percent. Throws
// std::invalid_argument when the two differ in length or are empty.
struct HistogramBar {
    int split; // k
    std::uint64_t count;
    double share; // 100 count / total; 0 while nothing is counted
    double law;   // 100 p(k)
};
std::vector<HistogramBar> HistogramBars(const std::vector<std::uint64_t>& counts,
                                        const std::vector<double>& law);

// E[ln C(N, L_t)] for any t, computed from the exact law as far as it
// changes and kept: the law settles to two alternating values (one per
// parity of t) once it has mixed, and from there on the curve is periodic.
// From L_0 = `start`, 0 unless given.
// A curve of the exact law, stepped jump by jump until the law settles into
// its two-jump cycle: the values are kept from t = 0 until then, and past
// them the last two alternate with the parity of t. A kind of curve says
// how to step (`Next`); reading it is the same for all.
class SettlingCurve {
public:
    virtual ~SettlingCurve() = default;
    SettlingCurve(const SettlingCurve&) = delete;
    SettlingCurve& operator=(const SettlingCurve&) = delete;
    double At(std::uint64_t t);
    // The smallest and the largest value for t in [from, to), to > from.
    std::pair<double, double> Range(std::uint64_t from, std::uint64_t to);
    // Range() per span of a plot's columns.
    std::vector<Envelope> Columns(const std::vector<ColumnSpan>& spans);
    // The values computed so far, t = 0..; past them the curve repeats its
    // last two values.
    std::uint64_t Computed() const { return values_.size(); }
    bool Settled() const { return settled_; }

protected:
    SettlingCurve() = default;
    // The value at t = 0, given once by the kind's constructor.
    void Begin(double first) { values_.assign(1, first); }
    // Steps the law once: the value at the next t, and whether the curve
    // has settled with it.
    virtual std::pair<double, bool> Next() = 0;

private:
    void ExtendTo(std::uint64_t t);

    std::vector<double> values_; // at t = 0..size-1
    bool settled_ = false;
};

// E[ln C(N, L_t)] of the exact law, t = 0, 1, ...
class ExpectedEntropyCurve : public SettlingCurve {
public:
    explicit ExpectedEntropyCurve(int fleas, int start = 0);
    int Fleas() const { return fleas_; }
    int Start() const { return law_.Start(); }

private:
    std::pair<double, bool> Next() override;

    int fleas_;
    ExactDistribution law_;
    std::vector<double> logBinomial_; // ln C(N, k), k = 0..N
    std::uint64_t settleBound_;
};
