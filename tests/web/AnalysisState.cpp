// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the analysis for a run from a seed, built by the desktop's
// compiler from the core, for the page's tests to hold its analysis view
// against:
//   analysis_state FLEAS SEED JUMPS
// replays the run as the window does (the model, each jump added to the run
// record) and prints one JSON object with the figures each tab shows;
//   analysis_state figures FLEAS SEED JUMPS COLUMNS [START]
// prints, for the same run (from START fleas on the left, 0 unless given), every tab's figures by
// the names the page's binding hands them over (kl_history, kl_distribution, kl_entropy,
// kl_returns), its plots of COLUMNS columns ending at the run's last jump;
//   analysis_state ensemble FLEAS JUMPS RUNS SEED COLUMNS
// those of the Ensemble tab (kl_ensemble) for the ensemble the desktop
// computes on its threads;
//   analysis_state distance FLEAS JUMPS RUNS SEED COLUMNS AT
// its plot of d(t) (kl_distance), read at t = AT;
//   analysis_state runs FLEAS SEED JUMPS COLUMNS RUNS SEVERAL
// the runs Verlauf draws beside the run (kl_history_runs): RUNS - 1 from
// the seeds after SEED, and with SEVERAL 1 runs of 10, 100 and 1000 fleas,
// each replayed here from its seed;
//   analysis_state class FILE
// the Klasse tab's figures for the class table in FILE (the core's CSV):
// its bars, band and verdict, the sentence in German.
#include "analysis/Agreement.h"
#include "analysis/ClassTable.h"
#include "analysis/Distance.h"
#include "analysis/Ensemble.h"
#include "analysis/ManyRuns.h"
#include "analysis/PlotColumns.h"
#include "analysis/ReturnPlot.h"
#include "analysis/RunRecord.h"
#include "analysis/Theory.h"
#include "simulation/FlohModell.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Power(const char* name, const DecimalPower& p) {
    std::printf("\"%s\":{\"mantissa\":%.17g,\"exponent\":%d,\"value\":%.17g},", name, p.mantissa,
                p.exponent, p.value);
}

// JSON written plainly, field by field: "name":value, a comma before each
// but the first of its object or list.
class Writer {
public:
    ~Writer() { std::fputs(out_.c_str(), stdout); }
    void Open(const char* name, char bracket) {
        if (name) {
            Key(name);
        } else {
            Comma();
        }
        out_ += bracket;
        first_ = true;
    }
    void Close(char bracket) {
        out_ += bracket;
        first_ = false;
    }
    void Number(const char* name, double value) {
        Key(name);
        if (std::isfinite(value)) {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", value);
            out_ += text;
        } else {
            out_ += "null";
        }
    }
    void Whole(const char* name, long long value) {
        Key(name);
        out_ += std::to_string(value);
    }
    void Null(const char* name) {
        Key(name);
        out_ += "null";
    }

private:
    void Comma() {
        if (!first_) {
            out_ += ',';
        }
        first_ = false;
    }
    void Key(const char* name) { // none: an element of a list
        Comma();
        if (name == nullptr) {
            return;
        }
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }

    std::string out_;
    bool first_ = true;
};

long long Signed(std::uint64_t value) {
    return static_cast<long long>(value);
}

void Head(Writer& w, const RunRecord& record) {
    w.Whole("fleas", record.Fleas());
    w.Whole("seed", record.Seed());
    w.Whole("jumps", Signed(record.Jumps()));
    w.Whole("current", record.Current());
    w.Whole("burnIn", Signed(record.BurnIn()));
}

void Envelopes(Writer& w, const char* name, const std::vector<Envelope>& columns) {
    w.Open(name, '[');
    for (const Envelope& c : columns) {
        w.Open(nullptr, '{');
        w.Whole("from", Signed(c.from));
        w.Number("low", c.low);
        w.Number("high", c.high);
        w.Close('}');
    }
    w.Close(']');
}

void Bars(Writer& w, const std::vector<HistogramBar>& bars) {
    w.Open("bars", '[');
    for (const HistogramBar& bar : bars) {
        w.Open(nullptr, '{');
        w.Whole("k", bar.split);
        w.Whole("count", Signed(bar.count));
        w.Number("share", bar.share);
        w.Number("law", bar.law);
        w.Close('}');
    }
    w.Close(']');
}

void Chi(Writer& w, const char* name, const ChiSquare& chi) {
    w.Open(name, '{');
    w.Number("statistic", chi.statistic);
    w.Whole("dof", chi.degreesOfFreedom);
    w.Number("p", chi.pValue);
    w.Close('}');
}

// Every tab's figures of a run, as the page's binding names them.
void Figures(const RunRecord& record, int columns) {
    const int n = record.Fleas();
    const int start = record.Start();
    const std::uint64_t jumps = record.Jumps();
    const auto t = static_cast<double>(jumps);
    // The page's plots end at the run's last jump, and there once more.
    std::vector<ColumnSpan> spans = ColumnSpans(jumps, columns, jumps);
    spans.push_back({jumps, jumps + 1});

    Writer w;
    w.Open(nullptr, '{');
    w.Open("history", '{');
    Head(w, record);
    Envelopes(w, "run", ShareEnvelope(record, spans));
    w.Open("theory", '[');
    for (const ShareTheoryColumn& c : ShareTheoryEnvelope(n, spans, start)) {
        w.Open(nullptr, '{');
        w.Whole("from", Signed(c.from));
        w.Number("meanLow", c.meanLow);
        w.Number("meanHigh", c.meanHigh);
        w.Number("bandLow", c.bandLow);
        w.Number("bandHigh", c.bandHigh);
        w.Close('}');
    }
    w.Close(']');
    w.Number("expected", ExpectedLeft(n, t, start));
    w.Number("sd", std::sqrt(VarianceLeft(n, t, start)));
    w.Close('}');

    w.Open("distribution", '{');
    Head(w, record);
    const std::vector<std::uint64_t>& time = record.TimeAtAfterBurnIn();
    std::uint64_t counted = 0;
    for (const std::uint64_t c : time) {
        counted += c;
    }
    w.Whole("counted", Signed(counted));
    Bars(w, HistogramBars(time, StationaryLaw(n)));
    if (counted > 0) {
        Chi(w, "agreement", CorrelatedAgreement(time, n));
    }
    w.Close('}');

    w.Open("entropy", '{');
    Head(w, record);
    ExpectedEntropyCurve expected(n, start);
    const std::vector<double> entropy = EntropyTable(n);
    w.Number("maximum", MaxEntropy(n));
    Envelopes(w, "run", EntropyEnvelope(record, spans, entropy));
    Envelopes(w, "expected", expected.Columns(spans));
    w.Number("entropy", SplitEntropy(n, record.Current()));
    w.Number("expectedEntropy", expected.At(jumps));
    w.Close('}');

    w.Open("returns", '{');
    Head(w, record);
    w.Open("rows", '[');
    for (const int k : {0, n / 2, record.Current()}) {
        const auto i = static_cast<std::size_t>(k);
        const std::uint64_t returns = record.Returns()[i];
        const DecimalPower kac = KacReturnTime(n, k);
        w.Open(nullptr, '{');
        w.Whole("k", k);
        w.Open("kac", '{');
        w.Number("mantissa", kac.mantissa);
        w.Whole("exponent", kac.exponent);
        w.Number("value", kac.value);
        w.Close('}');
        w.Whole("returns", Signed(returns));
        if (returns > 0) {
            w.Number("observed", static_cast<double>(record.ReturnLengthSum()[i]) /
                                     static_cast<double>(returns));
        } else {
            w.Null("observed");
        }
        w.Close('}');
    }
    w.Close(']');
    w.Number("relaxation", RelaxationTime(n));
    w.Number("firstEvenExpected", ExpectedFirstEvenTime(n, start));
    w.Whole("firstEven", static_cast<long long>(record.FirstVisit(n / 2)));
    w.Open("plotted", '[');
    for (const ReturnPoint& p : ReturnPlotOf(record).points) {
        w.Open(nullptr, '{');
        w.Whole("k", p.split);
        w.Number("kac", p.kac);
        w.Whole("visits", Signed(p.visits));
        if (p.jumpsPerVisit > 0) {
            w.Number("jumpsPerVisit", p.jumpsPerVisit);
        } else {
            w.Null("jumpsPerVisit");
        }
        w.Close('}');
    }
    w.Close(']');
    w.Number("plottedReturns", PlottedReturns);
    w.Whole("firstPlotted", Signed(FirstPlottedJump(n, record.BurnIn())));
    w.Close('}');
    w.Close('}');
}

// The Ensemble tab's figures of the ensemble the desktop computes.
void EnsembleFigures(const EnsembleSettings& settings, int columns) {
    const EnsembleResult result = RunEnsemble(settings);
    const int n = settings.fleas;
    const std::uint64_t t = settings.jumps;
    const auto runs = static_cast<double>(settings.runs);
    ExactDistribution law(n);
    law.Advance(t);
    const auto end = static_cast<double>(t);

    Writer w;
    w.Open(nullptr, '{');
    w.Whole("fleas", n);
    w.Whole("jumps", Signed(t));
    w.Whole("runs", settings.runs);
    w.Whole("seed", settings.seed);
    w.Open("columns", '[');
    for (const EnsembleColumn& c :
         EnsembleMeanEnvelope(result.mean, n, settings.runs, ColumnSpans(t, columns, t))) {
        w.Open(nullptr, '{');
        w.Whole("from", Signed(c.from));
        w.Number("meanLow", c.meanLow);
        w.Number("meanHigh", c.meanHigh);
        w.Number("expected", c.expected);
        w.Number("error", c.error);
        w.Close('}');
    }
    w.Close(']');
    Bars(w, HistogramBars(result.finalCounts, law.P()));
    w.Number("meanAtEnd", result.mean[t]);
    w.Number("expectedAtEnd", ExpectedLeft(n, end));
    w.Number("errorAtEnd", 2 * std::sqrt(VarianceLeft(n, end) / runs));
    w.Number("z", MeanZScore(result.mean[t], runs, ExpectedLeft(n, end), VarianceLeft(n, end)));
    Chi(w, "chi", PooledChiSquare(result.finalCounts, law.P(), static_cast<int>(t % 2)));
    w.Close('}');
}

// The Ensemble tab's d(t) of the ensemble the desktop computes: what the
// tab draws and reads at `at`.
void DistanceFigures(const EnsembleSettings& settings, int columns, std::uint64_t at) {
    const EnsembleResult result = RunEnsemble(settings);
    const int n = settings.fleas;
    const std::uint64_t t = settings.jumps;
    ParityDistanceCurve curve(n, settings.start);
    Writer w;
    w.Open(nullptr, '{');
    w.Whole("fleas", n);
    w.Whole("jumps", Signed(t));
    w.Whole("runs", settings.runs);
    w.Whole("seed", settings.seed);
    w.Number("cutOff", CutOffTime(n, settings.start));
    w.Open("exact", '[');
    for (const Envelope& c : curve.Columns(ColumnSpans(t, columns, t))) {
        w.Open(nullptr, '{');
        w.Whole("from", Signed(c.from));
        w.Number("low", c.low);
        w.Number("high", c.high);
        w.Close('}');
    }
    w.Close(']');
    const std::vector<ObservedDistance> observed = ObservedDistances(
        n, settings.start, settings.runs, result.sampleTimes, result.sampleCounts);
    w.Open("floor", '[');
    for (const ObservedDistance& o : observed) {
        w.Open(nullptr, '{');
        w.Whole("t", Signed(o.t));
        w.Number("floor", o.floor);
        w.Close('}');
    }
    w.Close(']');
    w.Open("observed", '[');
    for (const ObservedDistance& o : observed) {
        w.Open(nullptr, '{');
        w.Whole("t", Signed(o.t));
        w.Number("observed", o.observed);
        w.Close('}');
    }
    w.Close(']');
    w.Whole("at", Signed(at));
    w.Number("exactAt", curve.At(at));
    // As the tab reads it: the last sample time at or before `at`.
    const ObservedDistance* last = nullptr;
    for (const ObservedDistance& o : observed) {
        if (o.t <= at) {
            last = &o;
        }
    }
    if (at <= t && last != nullptr) {
        w.Open("observedAt", '{');
        w.Whole("t", Signed(last->t));
        w.Number("observed", last->observed);
        w.Number("floor", last->floor);
        w.Close('}');
    } else {
        w.Null("observedAt");
    }
    w.Close('}');
}

// The runs beside the run of `fleas` from `seed`, `jumps` jumps long.
void OtherRuns(int fleas, std::uint32_t seed, std::uint64_t jumps, int columns, int runs,
               bool severalFleas) {
    std::vector<ColumnSpan> spans = ColumnSpans(jumps, columns, jumps);
    spans.push_back({jumps, jumps + 1});
    std::vector<RunSetup> setups = CompanionSeeds(fleas, 0, seed, runs);
    if (severalFleas) {
        for (const RunSetup& setup : ComparedFleas(seed)) {
            setups.push_back(setup);
        }
    }
    Writer w;
    w.Open(nullptr, '{');
    w.Open("others", '[');
    for (const RunSetup& setup : setups) {
        FlohModell model;
        model.StartRunFrom(setup.fleas, setup.start, setup.seed);
        RunRecord record;
        record.Begin(setup.fleas, setup.seed, setup.start);
        for (std::uint64_t i = 0; i < jumps; ++i) {
            record.Add(model.Jump().left);
        }
        w.Open(nullptr, '{');
        w.Whole("fleas", setup.fleas);
        w.Whole("start", setup.start);
        w.Whole("seed", setup.seed);
        Envelopes(w, "run", ShareEnvelope(record, spans));
        w.Close('}');
    }
    w.Close(']');
    w.Close('}');
}

RunRecord Replay(std::int32_t fleas, std::uint32_t seed, std::uint64_t jumps, int start = 0) {
    Modell.StartRunFrom(fleas, start, seed);
    RunRecord record;
    record.Begin(fleas, seed, start);
    for (std::uint64_t i = 0; i < jumps; ++i) {
        record.Add(Modell.Jump().left);
    }
    return record;
}

std::uint64_t Arg(const char* text) {
    return std::strtoull(text, nullptr, 10);
}

void ClassFigures(const char* path) {
    std::string csv;
    if (std::FILE* in = std::fopen(path, "rb")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
            csv.append(buffer, got);
        }
        std::fclose(in);
    }
    const ClassResult r = ClassResultOf(ReadClassTableCsv(csv), Language::German);
    {
        Writer w;
        w.Open(nullptr, '{');
        w.Open("bins", '[');
        for (const ClassBin& bin : r.bins) {
            w.Open(nullptr, '{');
            w.Number("low", bin.low);
            w.Number("high", bin.high);
            w.Number("exact", bin.exact);
            w.Number("observed", bin.observed);
            w.Whole("count", static_cast<long long>(bin.count));
            w.Close('}');
        }
        w.Close(']');
        w.Open("band", '{');
        for (const auto& [name, values] :
             {std::pair{"mean", &r.band.mean}, {"low", &r.band.low}, {"high", &r.band.high}}) {
            w.Open(name, '[');
            for (const double v : *values) {
                w.Number(nullptr, v);
            }
            w.Close(']');
        }
        w.Close('}');
        w.Open("verdict", '{');
        w.Whole("values", static_cast<long long>(r.verdict.values));
        w.Number("distance", r.verdict.distance);
        w.Number("pValue", r.verdict.pValue);
        w.Whole("inBand", static_cast<long long>(r.verdict.inBand));
        w.Close('}');
        w.Close('}');
    }
    std::printf("\n{\"sentence\":\"%s\"}\n", r.sentence.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "class") == 0) {
        ClassFigures(argv[2]);
        return 0;
    }
    if ((argc == 6 || argc == 7) && std::strcmp(argv[1], "figures") == 0) {
        const auto fleas = static_cast<std::int32_t>(Arg(argv[2]));
        const auto start = static_cast<int>(argc == 7 ? Arg(argv[6]) : 0);
        if (fleas < 2 || fleas > MaxFleas || start > fleas) {
            std::fputs("analysis_state: 2..1000 fleas, 0..FLEAS on the left\n", stderr);
            return 2;
        }
        Figures(Replay(fleas, static_cast<std::uint32_t>(Arg(argv[3])), Arg(argv[4]), start),
                static_cast<int>(Arg(argv[5])));
        std::puts("");
        return 0;
    }
    if (argc == 7 && std::strcmp(argv[1], "ensemble") == 0) {
        EnsembleSettings settings;
        settings.fleas = static_cast<int>(Arg(argv[2]));
        settings.jumps = Arg(argv[3]);
        settings.runs = static_cast<std::uint32_t>(Arg(argv[4]));
        settings.seed = static_cast<std::uint32_t>(Arg(argv[5]));
        EnsembleFigures(settings, static_cast<int>(Arg(argv[6])));
        std::puts("");
        return 0;
    }
    if (argc == 8 && std::strcmp(argv[1], "runs") == 0) {
        OtherRuns(static_cast<int>(Arg(argv[2])), static_cast<std::uint32_t>(Arg(argv[3])),
                  Arg(argv[4]), static_cast<int>(Arg(argv[5])), static_cast<int>(Arg(argv[6])),
                  Arg(argv[7]) != 0);
        std::puts("");
        return 0;
    }
    if (argc == 8 && std::strcmp(argv[1], "distance") == 0) {
        EnsembleSettings settings;
        settings.fleas = static_cast<int>(Arg(argv[2]));
        settings.jumps = Arg(argv[3]);
        settings.runs = static_cast<std::uint32_t>(Arg(argv[4]));
        settings.seed = static_cast<std::uint32_t>(Arg(argv[5]));
        DistanceFigures(settings, static_cast<int>(Arg(argv[6])), Arg(argv[7]));
        std::puts("");
        return 0;
    }
    if (argc != 4) {
        std::fputs("usage: analysis_state FLEAS SEED JUMPS\n", stderr);
        return 2;
    }
    const auto fleas = static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 10));
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const auto jumps = static_cast<std::uint64_t>(std::strtoull(argv[3], nullptr, 10));
    if (fleas < 2 || fleas > MaxFleas) {
        std::fputs("analysis_state: 2..1000 fleas\n", stderr);
        return 2;
    }
    Modell.StartRun(fleas, seed);
    RunRecord record;
    record.Begin(fleas, seed);
    for (std::uint64_t i = 0; i < jumps; ++i) {
        record.Add(Modell.Jump().left);
    }
    const auto t = static_cast<double>(jumps);
    const int n = fleas;
    const int current = record.Current();
    std::printf("{\"current\":%d,\"burnIn\":%llu,", current,
                static_cast<unsigned long long>(record.BurnIn()));
    std::printf("\"expected\":%.17g,\"sd\":%.17g,", ExpectedLeft(n, t),
                std::sqrt(VarianceLeft(n, t)));
    std::uint64_t counted = 0;
    for (const std::uint64_t c : record.TimeAtAfterBurnIn()) {
        counted += c;
    }
    const ChiSquare chi = CorrelatedAgreement(record.TimeAtAfterBurnIn(), n);
    std::printf("\"counted\":%llu,\"chi\":{\"statistic\":%.17g,\"dof\":%d,\"p\":%.17g},",
                static_cast<unsigned long long>(counted), chi.statistic, chi.degreesOfFreedom,
                chi.pValue);
    std::printf("\"entropy\":%.17g,\"expectedEntropy\":%.17g,\"maxEntropy\":%.17g,",
                SplitEntropy(n, current), ExpectedEntropy(n, jumps)[jumps], MaxEntropy(n));
    const int splits[] = {0, n / 2, current};
    const char* names[] = {"start", "middle", "now"};
    for (int row = 0; row < 3; ++row) {
        const auto k = static_cast<std::size_t>(splits[row]);
        Power(names[row], KacReturnTime(n, splits[row]));
        const std::uint64_t returns = record.Returns()[k];
        std::printf("\"%sReturns\":%llu,\"%sObserved\":%.17g,", names[row],
                    static_cast<unsigned long long>(returns), names[row],
                    returns > 0 ? static_cast<double>(record.ReturnLengthSum()[k]) /
                                      static_cast<double>(returns)
                                : -1.0);
    }
    // The Wiederkehr plot as the desktop's tab draws it.
    std::printf("\"plotted\":[");
    const ReturnPlot plot = ReturnPlotOf(record);
    for (std::size_t i = 0; i < plot.points.size(); ++i) {
        const ReturnPoint& p = plot.points[i];
        std::printf("%s{\"k\":%d,\"kac\":%.17g,\"jumpsPerVisit\":%.17g}", i > 0 ? "," : "", p.split,
                    p.kac, p.jumpsPerVisit);
    }
    std::printf("],");
    std::printf("\"relaxation\":%.17g,\"firstEvenExpected\":%.17g,\"firstEven\":%lld}\n",
                RelaxationTime(n), ExpectedFirstEvenTime(n),
                static_cast<long long>(record.FirstVisit(n / 2)));
    return 0;
}
