// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/PlotColumns.h"

#include "analysis/RunRecord.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

std::uint64_t PlotBound(std::uint64_t jumps) {
    static constexpr std::uint64_t Steps[] = {10, 15, 20, 30, 50, 75};
    for (std::uint64_t power = 1;; power *= 10) {
        for (std::uint64_t step : Steps) {
            if (step * power >= jumps) {
                return step * power;
            }
        }
    }
}

std::vector<ColumnSpan> ColumnSpans(std::uint64_t jumps, int columns, std::uint64_t bound) {
    const std::uint64_t count = std::max(bound, jumps) + 1; // t = 0..bound
    const std::uint64_t n = std::min(count, static_cast<std::uint64_t>(std::max(columns, 1)));
    std::vector<ColumnSpan> spans;
    spans.reserve(static_cast<std::size_t>(std::min(n, jumps + 1)));
    // Span c is [c count / n, (c + 1) count / n): count < 2^40 and n < 2^20
    // in any run, so the products fit.
    for (std::uint64_t c = 0; c < n; ++c) {
        const std::uint64_t from = c * count / n;
        if (from > jumps) {
            break;
        }
        spans.push_back({from, std::min((c + 1) * count / n, jumps + 1)});
    }
    return spans;
}

std::vector<Envelope> ShareEnvelope(const RunRecord& record, const std::vector<ColumnSpan>& spans) {
    std::vector<Envelope> result;
    result.reserve(spans.size());
    const double percent = 100.0 / record.Fleas();
    for (const ColumnSpan& span : spans) {
        const RunRecord::MinMax range = record.Range(span.from, span.to);
        result.push_back({span.from, range.min * percent, range.max * percent});
    }
    return result;
}

std::vector<PlotPoint> Simplified(const std::vector<PlotPoint>& line, PixelSize pixel,
                                  double tolerance) {
    if (line.size() <= 2) {
        return line;
    }
    // Distances in pixels: x and y scaled to one pixel each.
    const auto px = [&](std::size_t i) { return line[i].x / pixel.x; };
    const auto py = [&](std::size_t i) { return line[i].y / pixel.y; };
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> pending{{0, line.size() - 1}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        const double dx = px(b) - px(a), dy = py(b) - py(a);
        const double length = std::hypot(dx, dy);
        double farthest = -1;
        std::size_t at = a;
        for (std::size_t i = a + 1; i < b; ++i) {
            const double ex = px(i) - px(a), ey = py(i) - py(a);
            const double distance =
                length > 0 ? std::fabs(dx * ey - dy * ex) / length : std::hypot(ex, ey);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest > tolerance) {
            keep[at] = true;
            pending.push_back({a, at});
            pending.push_back({at, b});
        }
    }
    std::vector<PlotPoint> kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (keep[i]) {
            kept.push_back(line[i]);
        }
    }
    return kept;
}

Ribbon ColumnRibbon(const std::vector<Envelope>& columns, std::uint64_t bound, PixelSize pixel,
                    double halfWidth) {
    Ribbon ribbon;
    if (columns.empty()) {
        return ribbon;
    }
    std::vector<PlotPoint> upper, lower;
    upper.reserve(columns.size() + 1);
    lower.reserve(columns.size() + 1);
    const double widen = halfWidth * pixel.y;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        double low = columns[c].low, high = columns[c].high;
        if (c + 1 < columns.size()) {
            low = std::min(low, columns[c + 1].low);
            high = std::max(high, columns[c + 1].high);
        }
        const auto x = static_cast<double>(columns[c].from);
        upper.push_back({x, high + widen});
        lower.push_back({x, low - widen});
    }
    const auto end = static_cast<double>(bound);
    if (upper.back().x < end) {
        upper.push_back({end, upper.back().y});
        lower.push_back({end, lower.back().y});
    }
    ribbon.upper = Simplified(upper, pixel, 0.25);
    ribbon.lower = Simplified(lower, pixel, 0.25);
    return ribbon;
}

std::vector<double> EntropyTable(int fleas) {
    std::vector<double> table;
    table.reserve(static_cast<std::size_t>(fleas) + 1);
    for (int k = 0; k <= fleas; ++k) {
        table.push_back(SplitEntropy(fleas, k));
    }
    return table;
}

double EntropyPlotFloor(const std::vector<Envelope>& run, const std::vector<Envelope>& expected,
                        std::uint64_t burnIn, std::uint64_t jumps) {
    if (jumps < burnIn) {
        return 0;
    }
    double floor = HUGE_VAL;
    for (const std::vector<Envelope>* curve : {&run, &expected}) {
        for (const Envelope& column : *curve) {
            if (column.from >= burnIn && column.from <= jumps) {
                floor = std::min(floor, column.low);
            }
        }
    }
    return floor == HUGE_VAL ? 0 : floor;
}

std::vector<Envelope> EntropyEnvelope(const RunRecord& record, const std::vector<ColumnSpan>& spans,
                                      const std::vector<double>& entropy) {
    std::vector<Envelope> result;
    result.reserve(spans.size());
    const int fleas = record.Fleas();
    for (const ColumnSpan& span : spans) {
        const RunRecord::MinMax range = record.Range(span.from, span.to);
        // ln C(N, k) rises up to k = N/2 and falls beyond: its largest value
        // on [min, max] is at the point of the span nearest to N/2.
        const auto nearest = static_cast<std::size_t>(
            std::clamp(fleas / 2, static_cast<int>(range.min), static_cast<int>(range.max)));
        result.push_back(
            {span.from, std::min(entropy[range.min], entropy[range.max]), entropy[nearest]});
    }
    return result;
}

std::uint64_t SettledAfter(int fleas) {
    const double n = std::max(fleas, 2);
    return static_cast<std::uint64_t>(std::ceil(n / 4 * std::log(n) + 25 * n));
}

namespace {

// Calls `each(t)` for every t of [from, to) that can hold a value of its
// own of a curve settled into a two-jump cycle after `settled` jumps: every
// t up to settled + 1, beyond that the first two (one of each parity).
template <class Each>
void ForEachDistinct(std::uint64_t from, std::uint64_t to, std::uint64_t settled,
                     const Each& each) {
    const std::uint64_t cycle = settled + 2;
    std::uint64_t t = from;
    for (; t < to && t < cycle; ++t) {
        each(t);
    }
    for (const std::uint64_t end = std::min(to, t + 2); t < end; ++t) {
        each(t);
    }
}

} // namespace

namespace {

// The exact mean 100 E[L_t] / N and the band of two standard deviations
// around it, cut to 0..100.
struct ShareTheory {
    double mean, low, high;
};
ShareTheory ShareTheoryAt(int fleas, std::uint64_t t, int start) {
    const double percent = 100.0 / fleas;
    const auto x = static_cast<double>(t);
    const double mean = ExpectedLeft(fleas, x, start);
    const double spread = 2 * std::sqrt(VarianceLeft(fleas, x, start));
    return {mean * percent, std::max(0.0, (mean - spread) * percent),
            std::min(100.0, (mean + spread) * percent)};
}

void Widen(ShareTheoryColumn& column, double mean, double low, double high) {
    column.meanLow = std::min(column.meanLow, mean);
    column.meanHigh = std::max(column.meanHigh, mean);
    column.bandLow = std::min(column.bandLow, low);
    column.bandHigh = std::max(column.bandHigh, high);
}

} // namespace

std::vector<ShareTheoryColumn> ShareTheoryEnvelope(int fleas, const std::vector<ColumnSpan>& spans,
                                                   int start) {
    std::vector<ShareTheoryColumn> result;
    result.reserve(spans.size());
    const std::uint64_t settled = SettledAfter(fleas);
    for (const ColumnSpan& span : spans) {
        ShareTheoryColumn column{span.from, HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
        ForEachDistinct(span.from, span.to, settled, [&](std::uint64_t t) {
            const ShareTheory v = ShareTheoryAt(fleas, t, start);
            Widen(column, v.mean, v.low, v.high);
        });
        result.push_back(column);
    }
    return result;
}

ShareTheoryCurve::ShareTheoryCurve(int fleas, int start)
    : fleas_(fleas), start_(start), settled_(SettledAfter(fleas)) {}

const ShareTheoryCurve::Values& ShareTheoryCurve::At(std::uint64_t t) {
    while (values_.size() <= t) {
        const ShareTheory v = ShareTheoryAt(fleas_, values_.size(), start_);
        values_.push_back({v.mean, v.low, v.high});
    }
    return values_[static_cast<std::size_t>(t)];
}

void ShareTheoryCurve::ComputeTo(std::uint64_t t) {
    At(std::min(t, settled_ + 1));
}

std::vector<ShareTheoryColumn> ShareTheoryCurve::Columns(const std::vector<ColumnSpan>& spans) {
    std::vector<ShareTheoryColumn> result;
    result.reserve(spans.size());
    for (const ColumnSpan& span : spans) {
        ShareTheoryColumn column{span.from, HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
        // Past the settling the values repeat with the parity of t: the
        // first two of them stand for the rest (ForEachDistinct), and the
        // t of the same parity within the kept ones for those.
        ForEachDistinct(span.from, span.to, settled_, [&](std::uint64_t t) {
            const std::uint64_t cycle = settled_ + 2;
            const Values& v = At(t < cycle ? t : cycle - 2 + (t - cycle) % 2);
            Widen(column, v.mean, v.low, v.high);
        });
        result.push_back(column);
    }
    return result;
}

std::vector<HistogramBar> HistogramBars(const std::vector<std::uint64_t>& counts,
                                        const std::vector<double>& law) {
    if (counts.size() != law.size() || law.empty()) {
        throw std::invalid_argument("HistogramBars: counts and law of different splits");
    }
    const double peak = *std::max_element(law.begin(), law.end());
    std::size_t first = law.size(), last = 0;
    std::uint64_t total = 0;
    for (std::size_t k = 0; k < law.size(); ++k) {
        total += counts[k];
        if (law[k] >= 1e-4 * peak || counts[k] > 0) {
            first = std::min(first, k);
            last = std::max(last, k);
        }
    }
    std::vector<HistogramBar> bars;
    for (std::size_t k = first; k <= last && first < law.size(); ++k) {
        const double share =
            total > 0 ? 100.0 * static_cast<double>(counts[k]) / static_cast<double>(total) : 0.0;
        bars.push_back({static_cast<int>(k), counts[k], share, 100 * law[k]});
    }
    return bars;
}

double TwoStandardErrors(int fleas, double t, std::uint64_t runs, int start) {
    return 2 * std::sqrt(VarianceLeft(fleas, t, start) /
                         static_cast<double>(std::max<std::uint64_t>(runs, 1)));
}

std::vector<EnsembleColumn> EnsembleMeanEnvelope(const std::vector<double>& mean, int fleas,
                                                 std::uint64_t runs,
                                                 const std::vector<ColumnSpan>& spans, int start) {
    std::vector<EnsembleColumn> result;
    result.reserve(spans.size());
    for (const ColumnSpan& span : spans) {
        const auto begin = mean.begin() + static_cast<std::ptrdiff_t>(span.from);
        const auto [low, high] =
            std::minmax_element(begin, mean.begin() + static_cast<std::ptrdiff_t>(span.to));
        const auto t = static_cast<double>(span.from);
        result.push_back({span.from, *low, *high, ExpectedLeft(fleas, t, start),
                          TwoStandardErrors(fleas, t, runs, start)});
    }
    return result;
}

double SettlingCurve::At(std::uint64_t t) {
    ExtendTo(t);
    if (t < values_.size()) {
        return values_[static_cast<std::size_t>(t)];
    }
    // Settled: the last two values alternate with the parity of t.
    const std::uint64_t last = values_.size() - 1;
    return values_[static_cast<std::size_t>((t - last) % 2 == 0 ? last : last - 1)];
}

std::pair<double, double> SettlingCurve::Range(std::uint64_t from, std::uint64_t to) {
    ExtendTo(to - 1);
    double low = At(from), high = low;
    const std::uint64_t stored = std::min<std::uint64_t>(to, values_.size());
    for (std::uint64_t t = from + 1; t < stored; ++t) {
        low = std::min(low, values_[static_cast<std::size_t>(t)]);
        high = std::max(high, values_[static_cast<std::size_t>(t)]);
    }
    // Past the stored values the curve repeats; two of them cover both parities.
    const std::uint64_t rest = std::max(stored, from + 1);
    for (std::uint64_t t = rest; t < std::min(to, rest + 2); ++t) {
        const double v = At(t);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return {low, high};
}

std::vector<Envelope> SettlingCurve::Columns(const std::vector<ColumnSpan>& spans) {
    std::vector<Envelope> result;
    result.reserve(spans.size());
    for (const ColumnSpan& span : spans) {
        const auto [low, high] = Range(span.from, span.to);
        result.push_back({span.from, low, high});
    }
    return result;
}

void SettlingCurve::ExtendTo(std::uint64_t t) {
    while (!settled_ && values_.size() <= t) {
        const auto [value, settled] = Next();
        values_.push_back(value);
        settled_ = settled;
    }
}

ExpectedEntropyCurve::ExpectedEntropyCurve(int fleas, int start)
    : fleas_(fleas), law_(fleas, start), logBinomial_(EntropyTable(fleas)),
      // Started from all fleas on one side, the law is within e^-50 of its
      // two-jump cycle (in total variation) by SettledAfter(N) jumps; from
      // any other start, where the mean has less far to go, no later. E[ln
      // C] is then exact to far below a double's resolution.
      settleBound_(SettledAfter(fleas)) {
    Begin(logBinomial_[static_cast<std::size_t>(start)]); // ln C(N, L_0)
}

std::pair<double, bool> ExpectedEntropyCurve::Next() {
    law_.Step();
    const std::vector<double>& p = law_.P();
    double sum = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (p[k] > 0) {
            sum += p[k] * logBinomial_[k];
        }
    }
    // Two values at least, so that the cycle has both of its parities.
    return {sum, Computed() + 1 > 2 && (law_.Settled() || law_.Time() >= settleBound_)};
}
