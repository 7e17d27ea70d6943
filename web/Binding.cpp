// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into the core: plain C functions over the program's one
// flea model (Modell), its readouts and its trace raster, as the window's
// handlers use them. Texts go both ways as UTF-8; a returned text lives
// until the next call of the same function.
#include "analysis/Agreement.h"
#include "analysis/ClassTable.h"
#include "analysis/Csv.h"
#include "analysis/Distance.h"
#include "analysis/Ensemble.h"
#include "analysis/EnsembleShard.h"
#include "analysis/LessonSetup.h"
#include "analysis/Limits.h"
#include "analysis/ManyRuns.h"
#include "analysis/PlotAxis.h"
#include "analysis/PlotColumns.h"
#include "analysis/ReturnPlot.h"
#include "analysis/RunRecord.h"
#include "analysis/Theory.h"
#include "analysis/TimeArrow.h"
#include "common/Colours.h"
#include "common/CoreMessage.h"
#include "common/CoreTexts.h"
#include "common/CountText.h"
#include "common/NumberText.h"
#include "common/Polyline.h"
#include "common/Raster.h"
#include "common/TextTable.h"
#include "simulation/FlohModell.h"
#include "simulation/RandomGenerator.h"
#include "simulation/Readouts.h"
#include "simulation/Trace.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

Raster TraceRaster;
Polyline TraceLine; // the trace's curve, drawn onto the raster
// The record of the run, beside the model, as the desktop window keeps it.
RunRecord Record;
// The presentation view's run: its own model and record, so that the
// window's run goes on untouched beside it.
FlohModell ViewModel;
RunRecord ViewRecord;
// The record the analysis reads: the window's, or the view's (kl_analyse).
const RunRecord* Analysed = &Record;
std::string DecimalSeparator = ".";
// The core's texts in the page's language: German while empty.
TextTable Texts;
std::string ReadoutsText;

// Readouts as a JSON object holding only the targets that change.
const char* Json(const Readouts& r) {
    std::string& out = ReadoutsText;
    out = "{";
    const auto text = [](const char* name, const std::optional<std::string>& value) {
        if (!value) {
            return;
        }
        out += out.size() > 1 ? ",\"" : "\"";
        out += name;
        out += "\":\"";
        for (const char c : *value) {
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
        out += '"';
    };
    if (r.progress) {
        out += "\"progress\":" + std::to_string(*r.progress);
    }
    if (r.foreColor) {
        out += out.size() > 1 ? "," : "";
        // As CSS wants it: #RRGGBB.
        static const char Hex[] = "0123456789abcdef";
        out += "\"foreColor\":\"#";
        for (int shift = 20; shift >= 0; shift -= 4) {
            out += Hex[(*r.foreColor >> shift) & 0xFu];
        }
        out += '"';
    }
    text("label2", r.label2);
    text("label3", r.label3);
    text("labelMax", r.labelMax);
    text("sprungZahl", r.sprungZahl);
    out += '}';
    return out.c_str();
}

} // namespace

extern "C" {

// The window's creation: an empty trace, no maximum, the raster prepared.
void kl_create() {
    ResetTrace(Modell.Verlauf);
    Modell.ResetMax();
    PrepareTrace(TraceRaster);
}

// The decimal separator of the readouts, from the reader's language.
void kl_set_separator(const char* separator) {
    DecimalSeparator = separator;
}

// From now on the core's text `source` (German, common/CoreTexts.h) reads
// `translation`; the page hands in its catalogue's "Core" texts.
void kl_set_text(const char* source, const char* translation) {
    Texts.Set(source, translation);
}

// A seed as the program takes one from the clock: milliseconds since
// midnight UTC.
std::uint32_t kl_clock_seed() {
    RandomGenerator generator;
    generator.SeedFromClock();
    return generator.seed;
}

// The count box's text as a number: 1 and *value set, or 0 when it is none.
int kl_count(const char* text, std::int32_t* value) {
    const auto number = TextToInt(text);
    if (number) {
        *value = *number;
    }
    return number ? 1 : 0;
}

// The error text for a count text that is not a number.
const char* kl_not_a_number(const char* text) {
    static std::string message;
    message = NotAnIntegerMessage(text, Texts);
    return message.c_str();
}

// Start: a run of `count` (2..1000) fleas from `seed`; the Start readouts.
const char* kl_start(std::int32_t count, std::uint32_t seed) {
    Modell.StartRun(count, seed);
    Record.Begin(count, seed);
    return Json(StartReadouts());
}

// `jumps` (at least 1) jumps, each pushed onto the trace; then the readouts
// of the last one, and the trace drawn anew.
const char* kl_jumps(std::int32_t jumps) {
    JumpResult last{};
    for (std::int32_t i = 0; i < jumps; ++i) {
        last = Modell.Jump();
        Record.Add(last.left);
        PushTrace(Modell.Verlauf, last.percent);
    }
    TraceCurve(Modell.Verlauf, TraceLine);
    DrawTrace(TraceRaster, TraceLine);
    return Json(JumpReadouts(Modell, last, DecimalSeparator, Texts));
}

// Stop: a break in the trace and the maximum reset; nothing redrawn.
void kl_stop() {
    MarkTraceBreak(Modell.Verlauf);
    Modell.ResetMax();
}

// Refresh: the reset texts; the raster cleared and the trace emptied.
const char* kl_refresh() {
    ClearTrace(TraceRaster);
    ResetTrace(Modell.Verlauf);
    return Json(RefreshReadouts(Texts));
}

// The trace raster as RGBA bytes, row by row, 400 x 401, for a canvas; as
// on the desktop, pixels of the colour of the bottom-left one (TraceKey)
// are transparent.
const std::uint8_t* kl_trace_rgba() {
    static std::vector<std::uint8_t> rgba(4u * Raster::Width * Raster::Height);
    const Colour key = TraceRaster.Pixel(0, Raster::Height - 1);
    const Colour* bits = TraceRaster.Bits();
    for (std::size_t i = 0; i < static_cast<std::size_t>(Raster::Width) * Raster::Height; ++i) {
        const Colour c = bits[i];
        std::uint8_t* p = &rgba[4 * i];
        p[0] = static_cast<std::uint8_t>(c >> 16);
        p[1] = static_cast<std::uint8_t>(c >> 8);
        p[2] = static_cast<std::uint8_t>(c);
        p[3] = c == key ? 0 : 255;
    }
    return rgba.data();
}

// Whether flea `flea` (1..1000) sits on the left dog.
int kl_on_left(std::int32_t flea) {
    return Modell.Floh[static_cast<std::size_t>(flea - 1)] ? 1 : 0;
}

// A run of `jumps` jumps from `seed` as CSV, the columns of --simulate;
// `fleas` must lie in 2..1000.
const char* kl_run_csv(std::int32_t fleas, std::uint32_t jumps, std::uint32_t seed) {
    static std::string csv;
    csv.clear();
    WriteRunCsv(
        [](std::string_view chunk) {
            csv += chunk;
            return true;
        },
        fleas, jumps, seed);
    return csv.c_str();
}

} // extern "C"

// ---- The analysis view ---------------------------------------------------
//
// Each of its tabs asks for its figures as one JSON object: the run's record
// and the exact theory, computed here by the core's functions; the page
// only draws and words them.

namespace {

std::string AnalysisText;

// A JSON number: the shortest text that reads back to the same double;
// null where JSON has no number (infinite).
void Number(std::string& out, double value) {
    if (std::isfinite(value)) {
        out += fmt::format("{}", value);
    } else {
        out += "null";
    }
}

void Whole(std::string& out, std::uint64_t value) {
    out += std::to_string(value);
}

// `"name":` after a comma unless it opens its object.
void Key(std::string& out, const char* name) {
    if (!out.empty() && out.back() != '{' && out.back() != '[') {
        out += ',';
    }
    out += '"';
    out += name;
    out += "\":";
}
void Field(std::string& out, const char* name, double value) {
    Key(out, name);
    Number(out, value);
}
void WholeField(std::string& out, const char* name, std::uint64_t value) {
    Key(out, name);
    Whole(out, value);
}

// A list of objects, one per element, each written by `fields`.
template <typename T, typename Fields>
void Objects(std::string& out, const char* name, const std::vector<T>& items,
             const Fields& fields) {
    Key(out, name);
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += i ? ",{" : "{";
        fields(items[i]);
        out += '}';
    }
    out += ']';
}

// Envelopes as {from, low, high}.
void Envelopes(std::string& out, const char* name, const std::vector<Envelope>& columns) {
    Objects(out, name, columns, [&](const Envelope& c) {
        WholeField(out, "from", c.from);
        Field(out, "low", c.low);
        Field(out, "high", c.high);
    });
}

void Chi(std::string& out, const ChiSquare& chi) {
    out += "{\"statistic\":";
    Number(out, chi.statistic);
    out += ",\"dof\":" + std::to_string(chi.degreesOfFreedom) + ",\"p\":";
    Number(out, chi.pValue);
    out += '}';
}

void Power(std::string& out, const DecimalPower& p) {
    out += "{\"mantissa\":";
    Number(out, p.mantissa);
    out += ",\"exponent\":" + std::to_string(p.exponent) + ",\"value\":";
    Number(out, p.value);
    out += '}';
}

// A histogram's bars as {k, count, share, law}, share and law in percent.
void Bars(std::string& out, const std::vector<HistogramBar>& bars) {
    Objects(out, "bars", bars, [&](const HistogramBar& bar) {
        WholeField(out, "k", static_cast<std::uint64_t>(bar.split));
        WholeField(out, "count", bar.count);
        Field(out, "share", bar.share);
        Field(out, "law", bar.law);
    });
}

// The head every tab shares.
void Head(std::string& out) {
    out = "{\"fleas\":" + std::to_string(Analysed->Fleas()) +
          ",\"seed\":" + std::to_string(Analysed->Seed()) +
          ",\"jumps\":" + std::to_string(Analysed->Jumps()) +
          ",\"current\":" + std::to_string(Analysed->Current()) +
          ",\"burnIn\":" + std::to_string(Analysed->BurnIn());
}

// The run's jumps 0..T in at most `columns` spans, one a column of the
// plot (the plot ends at the run's last jump), and after them the last
// jump alone, where the plot's curves end.
std::vector<ColumnSpan> Spans(int columns) {
    const std::uint64_t jumps = Analysed->Jumps();
    std::vector<ColumnSpan> spans = ColumnSpans(jumps, columns, jumps);
    spans.push_back({jumps, jumps + 1});
    return spans;
}

// The exact mean and band of the run's count, in percent, kept as far as
// they change (ShareTheoryCurve).
std::optional<ShareTheoryCurve> ShareTheory;
// E[ln C(N, L_t)] for the run's count, from the exact law as far as it
// changes (until it settles, some 27 000 values for N = 1000): what it
// keeps does not grow with the run.
std::optional<ExpectedEntropyCurve> Entropy;
// ln C(N, k), k = 0..N, for the run's count.
std::vector<double> EntropyOfSplit;

// The runs drawn beside the record's on Verlauf (kl_history_runs).
ManyRuns OtherRuns;

// The latest ensemble, merged from its shards.
std::optional<EnsembleSums> Sums;
// The sample counts of the shard last computed (kl_ensemble_shard).
std::string ShardSamples;

// Adds the files /samples-0 .. /samples-(count-1) to `sums`, all or none.
void AddSamples(EnsembleSums& sums, std::int32_t count) {
    const std::vector<std::uint64_t> times = DistanceSampleTimes(sums.jumps);
    const std::size_t splits = static_cast<std::size_t>(sums.fleas) + 1;
    std::vector<std::vector<std::uint64_t>> counts(times.size(),
                                                   std::vector<std::uint64_t>(splits, 0));
    bool whole = true;
    for (std::int32_t i = 0; i < count && whole; ++i) {
        std::ifstream in("/samples-" + std::to_string(i));
        for (std::size_t row = 0; row < times.size() && whole; ++row) {
            std::uint64_t t = 0;
            whole = static_cast<bool>(in >> t) && t == times[row];
            for (std::size_t k = 0; k < splits && whole; ++k) {
                std::uint64_t c = 0;
                whole = static_cast<bool>(in >> c) && c <= sums.runs;
                counts[row][k] += whole ? c : 0;
            }
        }
        std::string rest;
        whole = whole && !(in >> rest);
    }
    for (std::size_t row = 0; row < counts.size() && whole; ++row) {
        std::uint64_t total = 0;
        for (const std::uint64_t c : counts[row]) {
            total += c;
        }
        whole = total == sums.runs;
    }
    sums.sampleTimes = whole ? times : std::vector<std::uint64_t>{};
    sums.sampleCounts = whole ? std::move(counts) : std::vector<std::vector<std::uint64_t>>{};
}
EnsembleResult Result;
std::vector<double> EnsembleLaw; // p_T
// d(t) of the latest ensemble's N, kept as far as it changes.
std::optional<ParityDistanceCurve> DistanceCurve;

// Verlauf's run and exact curves per column of the plot, forwards or read
// from the run's last jump (at step s those of jump T - s).
void ShareFigures(std::string& out, int columns, bool reversed) {
    const int n = Analysed->Fleas();
    const int start = Analysed->Start();
    const std::vector<ColumnSpan> spans = Spans(columns);
    Envelopes(out, "run",
              reversed ? ReversedShareEnvelope(*Analysed, spans) : ShareEnvelope(*Analysed, spans));
    if (!ShareTheory || ShareTheory->Fleas() != n || ShareTheory->Start() != start) {
        ShareTheory.emplace(n, start);
    }
    const std::vector<ShareTheoryColumn> theory =
        reversed ? ReversedShareTheory(*ShareTheory, spans, Analysed->Jumps())
                 : ShareTheory->Columns(spans);
    Objects(out, "theory", theory, [&](const ShareTheoryColumn& c) {
        WholeField(out, "from", c.from);
        Field(out, "meanLow", c.meanLow);
        Field(out, "meanHigh", c.meanHigh);
        Field(out, "bandLow", c.bandLow);
        Field(out, "bandHigh", c.bandHigh);
    });
}

} // namespace

// A piece of a CSV file for the page (a part of its Blob); true when taken.
EM_JS(int, kl_csv_piece, (const char* data, std::size_t size),
      { return Module.onCsvPiece && Module.onCsvPiece(HEAPU8.slice(data, data + size)) ? 1 : 0; });

// The model reports an ensemble's progress to the page (a worker).
EM_JS(void, kl_report_progress, (double fraction), {
    if (Module.onProgress) {
        Module.onProgress(fraction);
    }
});

extern "C" {

// Verlauf: per column of the plot the run's smallest and largest share of
// fleas on the left, in percent, and the exact mean and its band of two
// standard deviations (ShareTheoryCurve); E[L_T] and its standard
// deviation at the last jump.
const char* kl_history(int columns) {
    std::string& out = AnalysisText;
    Head(out);
    if (!Analysed->Started()) {
        return (out += '}').c_str();
    }
    ShareFigures(out, columns, false);
    const int n = Analysed->Fleas();
    const int start = Analysed->Start();
    const auto t = static_cast<double>(Analysed->Jumps());
    Field(out, "expected", ExpectedLeft(n, t, start));
    Field(out, "sd", std::sqrt(VarianceLeft(n, t, start)));
    out += '}';
    return out.c_str();
}

// Verlauf, backwards ("Rückwärts"): the same fields as kl_history, the run
// read from its last jump (ReversedShareEnvelope) with its exact curves read
// backwards too (ReversedShareTheory): at step s those of jump T - s.
const char* kl_reversed_history(int columns) {
    std::string& out = AnalysisText;
    Head(out);
    if (!Analysed->Started()) {
        return (out += '}').c_str();
    }
    ShareFigures(out, columns, true);
    WholeField(out, "start", static_cast<std::uint64_t>(Analysed->Start()));
    out += '}';
    return out.c_str();
}

// Zeitpfeil: one round of the quiz (MakeQuizStretch) of `fleas` fleas, from
// the start (`settled` 0) or after the burn-in, its seed in two halves:
// {fleas, runSeed, from, backward, share: [...]}, share in percent per step.
const char* kl_quiz_round(std::int32_t fleas, int settled, std::uint32_t seedHigh,
                          std::uint32_t seedLow) {
    const QuizStretch s =
        MakeQuizStretch(fleas, QuizStretchJumps, settled ? QuizFrom::Settled : QuizFrom::Start,
                        (std::uint64_t{seedHigh} << 32) | seedLow);
    std::string& out = AnalysisText;
    out = "{";
    WholeField(out, "fleas", static_cast<std::uint64_t>(s.fleas));
    WholeField(out, "runSeed", s.runSeed);
    WholeField(out, "from", s.from);
    Key(out, "backward");
    out += s.backward ? "true" : "false";
    Key(out, "share");
    out += '[';
    for (std::size_t i = 0; i < s.share.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        Number(out, s.share[i]);
    }
    out += "]}";
    return out.c_str();
}

// Zeitpfeil: `right` of `bets` bets: {right, bets, share (percent), judged
// (after QuizBetsForVerdict bets), low, high, probability (the band of
// guessing, GuessingBand), verdict (its sentence in the page's language)}.
const char* kl_quiz_score(int right, int bets) {
    const QuizScore score{right, bets};
    const BinomialBand band = GuessingBand(bets);
    std::string& out = AnalysisText;
    out = "{";
    WholeField(out, "right", static_cast<std::uint64_t>(right));
    WholeField(out, "bets", static_cast<std::uint64_t>(bets));
    Field(out, "share", score.Share());
    Key(out, "judged");
    out += bets >= QuizBetsForVerdict ? "true" : "false";
    WholeField(out, "low", static_cast<std::uint64_t>(band.low));
    WholeField(out, "high", static_cast<std::uint64_t>(band.high));
    Field(out, "probability", band.probability);
    Key(out, "verdict");
    out += '"';
    for (const char c : QuizVerdictText(JudgeQuiz(score), Texts)) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += "\"}";
    return out.c_str();
}

// Verlauf with more runs: `runs` - 1 runs of the record's N and start from
// the seeds after its own (CompanionSeeds; runs 1..20), and with
// `severalFleas` runs of 10, 100 and 1000 fleas from its seed
// (ComparedFleas), kept up with the record analysed; per run its fleas, start and
// seed, and per column of the plot its smallest and largest share, as
// kl_history's "run".
const char* kl_history_runs(int columns, int runs, int severalFleas) {
    std::string& out = AnalysisText;
    out = "{";
    if (!Analysed->Started()) {
        return (out += '}').c_str();
    }
    std::vector<RunSetup> setups =
        CompanionSeeds(Analysed->Fleas(), Analysed->Start(), Analysed->Seed(),
                       std::clamp(runs, 1, MostRunsTogether));
    if (severalFleas != 0) {
        for (const RunSetup& setup : ComparedFleas(Analysed->Seed())) {
            setups.push_back(setup);
        }
    }
    OtherRuns.Set(setups);
    OtherRuns.AdvanceTo(Analysed->Jumps());
    const std::vector<std::vector<Envelope>> envelopes = OtherRuns.ShareEnvelopes(Spans(columns));
    Key(out, "others");
    out += '[';
    for (std::size_t i = 0; i < setups.size(); ++i) {
        out += i ? ",{" : "{";
        WholeField(out, "fleas", static_cast<std::uint64_t>(setups[i].fleas));
        WholeField(out, "start", static_cast<std::uint64_t>(setups[i].start));
        WholeField(out, "seed", setups[i].seed);
        Envelopes(out, "run", envelopes[i]);
        out += '}';
    }
    out += "]}";
    return out.c_str();
}

// Verteilung: the time at each split after the burn-in beside the binomial
// law, over the splits worth showing (HistogramBars), and the agreement of
// the two (CorrelatedAgreement).
const char* kl_distribution() {
    std::string& out = AnalysisText;
    Head(out);
    if (!Analysed->Started()) {
        return (out += '}').c_str();
    }
    const int n = Analysed->Fleas();
    const std::vector<std::uint64_t>& time = Analysed->TimeAtAfterBurnIn();
    std::uint64_t counted = 0;
    for (const std::uint64_t c : time) {
        counted += c;
    }
    WholeField(out, "counted", counted);
    Bars(out, HistogramBars(time, StationaryLaw(n)));
    if (counted > 0) {
        out += ",\"agreement\":";
        Chi(out, CorrelatedAgreement(time, n));
    }
    out += '}';
    return out.c_str();
}

// The explanation of the agreement figure, for its tooltip.
const char* kl_agreement_explained() {
    static const std::string text = ExplainCorrelatedAgreement();
    return text.c_str();
}

// Entropie: per column of the plot the smallest and largest ln C(N, L) of
// the run (EntropyEnvelope) and of E[ln C(N, L_t)]; both at the last jump,
// and the maximum ln C(N, N/2).
const char* kl_entropy(int columns) {
    std::string& out = AnalysisText;
    Head(out);
    if (!Analysed->Started()) {
        return (out += '}').c_str();
    }
    const int n = Analysed->Fleas();
    if (!Entropy || Entropy->Fleas() != n || Entropy->Start() != Analysed->Start()) {
        Entropy.emplace(n, Analysed->Start());
        EntropyOfSplit = EntropyTable(n);
    }
    const std::vector<ColumnSpan> spans = Spans(columns);
    Field(out, "maximum", MaxEntropy(n));
    Envelopes(out, "run", EntropyEnvelope(*Analysed, spans, EntropyOfSplit));
    Envelopes(out, "expected", Entropy->Columns(spans));
    Field(out, "entropy", EntropyOfSplit[static_cast<std::size_t>(Analysed->Current())]);
    Field(out, "expectedEntropy", Entropy->At(Analysed->Jumps()));
    out += '}';
    return out.c_str();
}

// Wiederkehr: for the start, the middle and the current split, Kac's mean
// return time 2^N / C(N, k), the run's returns and their mean length; the
// relaxation time; the first arrival at N/2, expected and in this run; and
// per split the plotted Kac time and the run's mean return time.
const char* kl_returns() {
    std::string& out = AnalysisText;
    Head(out);
    if (!Analysed->Started()) {
        return (out += '}').c_str();
    }
    const int n = Analysed->Fleas();
    const auto observed = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        const std::uint64_t returns = Analysed->Returns()[i];
        return returns > 0 ? static_cast<double>(Analysed->ReturnLengthSum()[i]) /
                                 static_cast<double>(returns)
                           : -1.0;
    };
    out += ",\"rows\":[";
    const int rows[] = {0, n / 2, Analysed->Current()};
    for (int row = 0; row < 3; ++row) {
        const int k = rows[row];
        out += row ? ",{" : "{";
        out += "\"k\":" + std::to_string(k) + ",\"kac\":";
        Power(out, KacReturnTime(n, k));
        out += ",\"returns\":" + std::to_string(Analysed->Returns()[static_cast<std::size_t>(k)]) +
               ",\"observed\":";
        const double mean = observed(k);
        if (mean >= 0) {
            Number(out, mean);
        } else {
            out += "null";
        }
        out += '}';
    }
    out += "],\"relaxation\":";
    Number(out, RelaxationTime(n));
    out += ",\"firstEvenExpected\":";
    Number(out, ExpectedFirstEvenTime(n, Analysed->Start()));
    out += ",\"firstEven\":" + std::to_string(Analysed->FirstVisit(n / 2));
    // The plot as the desktop draws it (analysis/ReturnPlot): per split
    // Kac's time and, once the run has come back often enough after its
    // burn-in, its jumps per visit there.
    out += ",\"plotted\":[";
    bool first = true;
    for (const ReturnPoint& point : ReturnPlotOf(*Analysed).points) {
        out += first ? "{" : ",{";
        first = false;
        out += "\"k\":" + std::to_string(point.split) + ",\"kac\":";
        Number(out, point.kac);
        out += ",\"visits\":" + std::to_string(point.visits) + ",\"jumpsPerVisit\":";
        if (point.jumpsPerVisit > 0) {
            Number(out, point.jumpsPerVisit);
        } else {
            out += "null";
        }
        out += '}';
    }
    out += "],\"plottedReturns\":";
    Number(out, PlottedReturns);
    WholeField(out, "firstPlotted", FirstPlottedJump(n, Analysed->BurnIn()));
    out += '}';
    return out.c_str();
}

// One shard of an ensemble, runs firstRun..firstRun+runs-1 of N fleas and
// T jumps from `seed`, as the text `kormelauf --first-run` writes; computed
// on one thread (a worker of the page), its progress reported on the way.
const char* kl_ensemble_shard(std::int32_t fleas, double jumps, std::uint32_t runs,
                              std::uint32_t seed, std::uint32_t firstRun) {
    static std::string text;
    text.clear();
    EnsembleSettings settings;
    settings.fleas = fleas;
    settings.jumps = static_cast<std::uint64_t>(jumps);
    settings.runs = runs;
    settings.seed = seed;
    settings.threads = 1;
    settings.firstRun = firstRun;
    const std::optional<EnsembleSums> sums =
        SumEnsemble(settings, [](double fraction) { kl_report_progress(fraction); });
    ShardSamples.clear();
    for (std::size_t i = 0; i < sums->sampleTimes.size(); ++i) {
        ShardSamples += std::to_string(sums->sampleTimes[i]);
        for (const std::uint64_t c : sums->sampleCounts[i]) {
            ShardSamples += ' ' + std::to_string(c);
        }
        ShardSamples += '\n';
    }
    WriteShard(
        [](std::string_view chunk) {
            text += chunk;
            return true;
        },
        *sums);
    return text.c_str();
}

// The runs' counts per split at the sample times (DistanceSampleTimes) of
// the last shard computed, a line a time, "t c_0 ... c_N": what the
// observed d(t) needs and a shard's format does not hold. The worker hands
// them over beside its shard.
const char* kl_ensemble_samples() {
    return ShardSamples.c_str();
}

// Merges the shards /shard-0 .. /shard-(count-1) of the page's memory file
// system, as `kormelauf --merge` does; then the ensemble's result and the
// exact law of L_T. Returns the number of runs. The shards' sample counts,
// /samples-0 .. (kl_ensemble_samples), are added where every shard has
// them at the ensemble's sample times and each time counts every run;
// else the ensemble has none, and no observed d(t).
double kl_ensemble_merge(std::int32_t count) {
    std::vector<std::string> paths;
    for (std::int32_t i = 0; i < count; ++i) {
        paths.push_back("/shard-" + std::to_string(i));
    }
    Sums = MergeShards(paths);
    AddSamples(*Sums, count);
    Result = ResultOf(*Sums);
    ExactDistribution law(Sums->fleas);
    law.Advance(Sums->jumps);
    EnsembleLaw = law.P();
    return static_cast<double>(Sums->runs);
}

// Ensemble: per column of the plot the runs' mean, its smallest and
// largest value, with E[L_t] and two standard errors 2 sqrt(Var L_t / M)
// at the column's first jump (EnsembleMeanEnvelope); the final counts
// against p_T (HistogramBars) with their chi-square; the z-score of the
// mean at T.
const char* kl_ensemble(int columns) {
    std::string& out = AnalysisText;
    if (!Sums) {
        return "{}";
    }
    const int n = Sums->fleas;
    const std::uint64_t t = Sums->jumps;
    const auto runs = static_cast<double>(Sums->runs);
    out = "{";
    WholeField(out, "fleas", static_cast<std::uint64_t>(n));
    WholeField(out, "jumps", t);
    WholeField(out, "runs", Sums->runs);
    WholeField(out, "seed", Sums->seed);
    Objects(out, "columns",
            EnsembleMeanEnvelope(Result.mean, n, Sums->runs, ColumnSpans(t, columns, t)),
            [&](const EnsembleColumn& c) {
                WholeField(out, "from", c.from);
                Field(out, "meanLow", c.meanLow);
                Field(out, "meanHigh", c.meanHigh);
                Field(out, "expected", c.expected);
                Field(out, "error", c.error);
            });
    const auto end = static_cast<double>(t);
    Bars(out, HistogramBars(Result.finalCounts, EnsembleLaw));
    Field(out, "meanAtEnd", Result.mean[t]);
    Field(out, "expectedAtEnd", ExpectedLeft(n, end));
    Field(out, "errorAtEnd", TwoStandardErrors(n, end, Sums->runs));
    Field(out, "z", MeanZScore(Result.mean[t], runs, ExpectedLeft(n, end), VarianceLeft(n, end)));
    Key(out, "chi");
    Chi(out, PooledChiSquare(Result.finalCounts, EnsembleLaw, static_cast<int>(t % 2)));
    out += '}';
    return out.c_str();
}

// Ensemble, d(t): the distance of the law of L_t to the equilibrium of
// its parity (ParityDistanceCurve) per column of a plot to T, its smallest
// and largest value; the cut-off; at the ensemble's sample times the floor
// of M runs and, where the runs' counts came with the shards, the observed
// distance (ObservedDistances; the page's shards hold none, so `observed`
// is empty there); and at the time `at`, 0..10^6, the exact d.
const char* kl_distance(int columns, double at) {
    std::string& out = AnalysisText;
    if (!Sums) {
        return "{}";
    }
    const int n = Sums->fleas;
    const std::uint64_t t = Sums->jumps;
    if (!DistanceCurve || DistanceCurve->Fleas() != n || DistanceCurve->Start() != Sums->start) {
        DistanceCurve.emplace(n, Sums->start);
    }
    out = "{";
    WholeField(out, "fleas", static_cast<std::uint64_t>(n));
    WholeField(out, "jumps", t);
    WholeField(out, "runs", Sums->runs);
    WholeField(out, "seed", Sums->seed);
    Field(out, "cutOff", CutOffTime(n, Sums->start));
    Envelopes(out, "exact", DistanceCurve->Columns(ColumnSpans(t, columns, t)));
    const std::vector<double> stationary = StationaryLaw(n);
    Objects(out, "floor", DistanceSampleTimes(t), [&](std::uint64_t time) {
        WholeField(out, "t", time);
        Field(
            out, "floor",
            SamplingFloor(stationary, Sums->runs,
                          static_cast<int>((time + static_cast<std::uint64_t>(Sums->start)) % 2)));
    });
    Objects(out, "observed",
            ObservedDistances(n, Sums->start, Sums->runs, Result.sampleTimes, Result.sampleCounts),
            [&](const ObservedDistance& o) {
                WholeField(out, "t", o.t);
                Field(out, "observed", o.observed);
            });
    const auto time = static_cast<std::uint64_t>(std::clamp(at, 0.0, 1e6));
    WholeField(out, "at", time);
    Field(out, "exactAt", DistanceCurve->At(time));
    // The runs' distance at the last sample time up to `at`, within 0..T.
    Key(out, "observedAt");
    const std::vector<ObservedDistance> observed =
        ObservedDistances(n, Sums->start, Sums->runs, Result.sampleTimes, Result.sampleCounts);
    const auto upTo =
        std::upper_bound(observed.begin(), observed.end(), time,
                         [](std::uint64_t when, const ObservedDistance& o) { return when < o.t; });
    if (time <= t && upTo != observed.begin()) {
        const ObservedDistance& o = *(upTo - 1);
        out += '{';
        WholeField(out, "t", o.t);
        Field(out, "observed", o.observed);
        Field(out, "floor", o.floor);
        out += '}';
    } else {
        out += "null";
    }
    out += '}';
    return out.c_str();
}

// The latest ensemble as CSV, the columns of `kormelauf --simulate --runs M`.
const char* kl_ensemble_csv() {
    static std::string csv;
    csv.clear();
    if (Sums) {
        EnsembleSettings settings;
        settings.fleas = Sums->fleas;
        settings.jumps = Sums->jumps;
        settings.runs = static_cast<std::uint32_t>(Sums->runs);
        settings.seed = Sums->seed;
        WriteEnsembleCsv(
            [](std::string_view chunk) {
                csv += chunk;
                return true;
            },
            Result, settings);
    }
    return csv.c_str();
}

// The jumps the record holds.
double kl_record_jumps() {
    return static_cast<double>(Analysed->Jumps());
}

// The record's run as CSV in pieces of about a megabyte, each handed to the
// page as it is written (kl_csv_piece), so that neither side ever holds the
// whole file: an hour at top speed is some 200 MB. With `every` > 1 only
// the header, every `every`-th jump and the last jump, for spreadsheets
// (at most 1 048 576 rows). 1 when every piece was taken, else 0.
int kl_record_csv_pieces(std::uint32_t every) {
    constexpr std::size_t PieceSize = 1 << 20;
    const std::uint64_t last = Analysed->Jumps();
    std::string piece;
    piece.reserve(PieceSize + 4096);
    std::uint64_t row = 0; // 0: the header, then jump row - 1
    bool taken = true;
    const auto handOver = [&] {
        taken = taken && (piece.empty() || kl_csv_piece(piece.data(), piece.size()) != 0);
        piece.clear();
        return taken;
    };
    std::size_t lineStart = 0; // in piece: where the unfinished row begins
    const auto output = [&](std::string_view chunk) {
        for (const char c : chunk) {
            piece += c;
            if (c != '\n') {
                continue;
            }
            const std::uint64_t jump = row - 1;
            const bool kept = row == 0 || every <= 1 || jump % every == 0 || jump == last;
            ++row;
            if (!kept) {
                piece.resize(lineStart);
            }
            if (piece.size() >= PieceSize && !handOver()) {
                return false;
            }
            lineStart = piece.size();
        }
        return true;
    };
    WriteRunCsv(output, Analysed->Fleas(), last, Analysed->Seed(), 1, Analysed->Start());
    return taken && handOver() ? 1 : 0;
}

// What the page shows as the desktop does, from one place: the analysis
// plots' colours (common/Colours.h) as CSS wants them, and the ranges of
// the flea count and of an ensemble's settings (analysis/Limits.h).
// An axis's round scale (analysis/PlotAxis), as every face draws it:
// {low, high, step, places, labels}.
const char* kl_axis(double low, double high, int ticks, int whole) {
    static std::string out;
    const AxisScale axis = RoundAxis(low, high, ticks, false, whole != 0);
    out = "{";
    Field(out, "low", axis.low);
    Field(out, "high", axis.high);
    Field(out, "step", axis.step);
    WholeField(out, "places", static_cast<std::uint64_t>(axis.places));
    Key(out, "labels");
    out += '[';
    for (std::size_t i = 0; i < axis.labels.size(); ++i) {
        out += i > 0 ? "," : "";
        Number(out, axis.labels[i]);
    }
    out += "]}";
    return out.c_str();
}

const char* kl_style() {
    static std::string out;
    out = "{";
    const auto colour = [](const char* name, Colour c) {
        static const char Hex[] = "0123456789abcdef";
        Key(out, name);
        out += "\"#";
        for (int shift = 20; shift >= 0; shift -= 4) {
            out += Hex[(c >> shift) & 0xFu];
        }
        out += '"';
    };
    Key(out, "colours");
    out += '{';
    colour("run", PlotRun);
    colour("right", PlotRight);
    colour("theory", PlotTheory);
    colour("band", PlotBand);
    colour("fleas10", PlotFleas10);
    colour("fleas100", PlotFleas100);
    colour("fleas1000", PlotFleas1000);
    out += '}';
    // The presentation view's (common/Colours.h).
    Key(out, "present");
    out += '{';
    colour("background", PresentationColour::Background);
    colour("text", PresentationColour::Text);
    colour("left", PresentationColour::Left);
    colour("right", PresentationColour::Right);
    colour("mean", PresentationColour::Mean);
    colour("band", PresentationColour::Band);
    colour("axis", PresentationColour::Axis);
    colour("jumped", PresentationColour::Jumped);
    colour("leftTint", PresentationColour::LeftTint);
    colour("rightTint", PresentationColour::RightTint);
    colour("onDot", PresentationColour::OnDot);
    out += '}';
    Key(out, "limits");
    out += '{';
    WholeField(out, "fewestFleas", FewestFleas);
    WholeField(out, "mostFleas", MaxFleas);
    WholeField(out, "fewestRuns", FewestEnsembleRuns);
    WholeField(out, "mostRuns", MostEnsembleRuns);
    WholeField(out, "fewestJumps", FewestEnsembleJumps);
    WholeField(out, "mostJumps", MostEnsembleJumps);
    WholeField(out, "mostSeed", MostSeed);
    WholeField(out, "slowestTempo", SlowestTempo);
    WholeField(out, "fastestTempo", FastestTempo);
    Field(out, "slowestPace", SlowestPace);
    Field(out, "fastestPace", FastestPace);
    Field(out, "defaultPace", DefaultPace);
    Field(out, "animatedPace", AnimatedPace);
    WholeField(out, "paceSteps", PaceSteps);
    WholeField(out, "paceKeyStep", PaceKeyStep);
    out += "}}";
    return out.c_str();
}

// A number as every face of the program writes it (common/NumberText.h):
// `decimals` places, German unless `english`.
const char* kl_number(double value, int decimals, const char* language) {
    static std::string text;
    text = FixedText(value, decimals, LanguageOf(language).value_or(Language::German));
    return text.c_str();
}

// The decimal mark of a language ("de", "en"): the readouts' separator.
const char* kl_decimal_mark(const char* language) {
    static char mark[2] = {};
    mark[0] = EntryOf(LanguageOf(language).value_or(Language::German)).decimal;
    return mark;
}

// A set-up (analysis/LessonSetup.h) from a link's query, "fleas=20&seed=7", as
// {query, command, settings: {name: text}, rejected: [name]}: the query and
// the desktop's command line the core writes for what it took, and the
// names it did not take (unknown, or a value out of range).
const char* kl_setup(const char* query) {
    static std::string out;
    LessonSetup setup;
    std::vector<std::string> rejected;
    std::string_view rest(query);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        if (!name.empty() && !ReadSetting(setup, name, value)) {
            rejected.emplace_back(name);
        }
    }
    const auto text = [](const std::string& value) {
        // Only the core's own words and digits: nothing to escape.
        return "\"" + value + "\"";
    };
    out = "{";
    Key(out, "query");
    out += text(SetupQuery(setup));
    Key(out, "command");
    out += text(SetupCommand(setup));
    Key(out, "rejected");
    out += '[';
    for (std::size_t i = 0; i < rejected.size(); ++i) {
        const bool plain = std::all_of(rejected[i].begin(), rejected[i].end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
        out += i > 0 ? "," : "";
        out += text(plain ? rejected[i] : std::string("?"));
    }
    out += "]}";
    return out.c_str();
}

// The view's speed scale: jumps a second at a slider position, and back.
double kl_pace_at(int position) {
    return PaceAt(position);
}
int kl_position_for(double pace) {
    return PositionFor(pace);
}

} // extern "C"

// ---- The presentation view ----------------------------------------------
//
// The view's own run (ViewModel, ViewRecord) beside the window's: a start
// split L_0, its counts, the flea that jumped, and the trace of the share
// with its exact mean and band, every figure from the core.

namespace {

std::string ViewText;
std::optional<ShareTheoryCurve> ViewTheory;
std::int32_t ViewFlea = 0; // the flea (1..N) that jumped last, 0 for none
// Played backwards, the trace shows the run as played back from where it
// turned (as the desktop's view does): ViewReversed, from the count there.
bool ViewBackwards = false;
RunRecord ViewReversed;

const RunRecord& ViewShown() {
    return ViewBackwards ? ViewReversed : ViewRecord;
}

// The pixel columns of the view's trace over its current bound.
std::vector<ColumnSpan> ViewSpans(int columns) {
    const std::uint64_t jumps = ViewShown().Jumps();
    return ColumnSpans(jumps, columns, PlotBound(jumps));
}

// {left, jumps, flea} of the view's run as it stands.
const char* ViewState() {
    std::string& out = ViewText;
    out = "{";
    WholeField(out, "left", static_cast<std::uint64_t>(ViewModel.LeftCount()));
    WholeField(out, "jumps", std::uint64_t{ViewModel.Spruenge});
    WholeField(out, "flea", static_cast<std::uint64_t>(ViewFlea));
    out += '}';
    return out.c_str();
}

} // namespace

extern "C" {

// A run of `fleas` (2..1000) in the view, fleas 1..`left` (0..fleas) on the
// left dog, from `seed` (0..2^32 - 1) or, when it is negative, from the
// clock. Returns the seed taken. Out of range: 0 fleas, nothing started.
double kl_view_start(std::int32_t fleas, std::int32_t left, double seed) {
    if (fleas < FewestFleas || fleas > MaxFleas || left < 0 || left > fleas) {
        return -1;
    }
    std::optional<std::uint32_t> given;
    if (seed >= 0) {
        given = static_cast<std::uint32_t>(seed);
    }
    ViewModel.StartRunFrom(fleas, left, given);
    ViewRecord.Begin(fleas, ViewModel.Generator.seed, left);
    ViewBackwards = false;
    ViewFlea = 0;
    return ViewModel.Generator.seed;
}

// `count` jumps of the view's run (0 for none): then {left, jumps, flea},
// the count on the left, the jumps since the start and the flea (1..N)
// that jumped last, 0 before the first. After kl_view_back the run goes on
// from where it stands, with the jumps it made there before.
const char* kl_view_jumps(std::int32_t count) {
    if (ViewModel.Anzahl == 0) {
        return "{}";
    }
    if (ViewBackwards) {
        // The record up to here, replayed from the run's seed.
        FlohModell replay{};
        replay.StartRunFrom(ViewRecord.Fleas(), ViewRecord.Start(), ViewRecord.Seed());
        ViewRecord.Begin(ViewRecord.Fleas(), ViewRecord.Seed(), ViewRecord.Start());
        while (replay.Spruenge != ViewModel.Spruenge) {
            ViewRecord.Add(replay.Jump().left);
        }
        ViewBackwards = false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        if (i + 1 == count) {
            // The flea the next draw picks, from a copy of the generator.
            RandomGenerator next = ViewModel.Generator;
            ViewFlea = static_cast<std::int32_t>(
                           next.Index(static_cast<std::uint32_t>(ViewModel.Anzahl))) +
                       1;
        }
        ViewRecord.Add(ViewModel.Jump().left);
    }
    // The exact curve kept computed to twice the run's length, two values
    // a jump: the frame in which the plot's range grows (to less than twice)
    // finds the values of its new jumps there, instead of computing
    // thousands of them at once.
    if (ViewTheory && ViewTheory->Fleas() == ViewRecord.Fleas() &&
        ViewTheory->Start() == ViewRecord.Start()) {
        ViewTheory->ComputeTo(2 * ViewRecord.Jumps());
    }
    return ViewState();
}

// The view's run played backwards by `count` jumps (0 for none), down to
// its start at most: each undone jump's flea changes dog again. Returns
// {left, jumps, flea} as kl_view_jumps does, flea the one undone last.
const char* kl_view_back(std::int32_t count) {
    if (ViewModel.Anzahl == 0) {
        return "{}";
    }
    if (!ViewBackwards) {
        ViewReversed.Begin(ViewModel.Anzahl, ViewRecord.Seed(), ViewModel.LeftCount());
        ViewBackwards = true;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const int flea = JumpBack(ViewModel, ViewRecord.Seed());
        if (flea < 0) {
            break;
        }
        ViewFlea = flea + 1;
        ViewReversed.Add(ViewModel.LeftCount());
    }
    return ViewState();
}

// Whether flea `flea` (1..N) of the view's run sits on the left dog.
int kl_view_on_left(std::int32_t flea) {
    return flea >= 1 && flea <= ViewModel.Anzahl &&
                   ViewModel.Floh[static_cast<std::size_t>(flea - 1)]
               ? 1
               : 0;
}

// The view's trace over `columns` pixel columns: {bound, jumps, spans,
// columns, run}, the plot's right end (PlotBound), the jumps made, the
// spans of equal length the plot is cut into (one a pixel column, or one a
// jump when there are fewer), those the run reaches into and, from span
// `first` on, each one's smallest and largest share in percent, flat:
// [low, high, low, high, ...]. Played backwards: of the run played back.
const char* kl_view_trace(int columns, int first) {
    std::string& out = ViewText;
    const RunRecord& shown = ViewShown();
    const std::vector<ColumnSpan> spans = ViewSpans(columns);
    const auto from =
        static_cast<std::size_t>(std::clamp(first, 0, static_cast<int>(spans.size())));
    out = "{";
    WholeField(out, "bound", PlotBound(shown.Jumps()));
    WholeField(out, "jumps", shown.Jumps());
    WholeField(out, "spans",
               std::min<std::uint64_t>(PlotBound(shown.Jumps()) + 1,
                                       static_cast<std::uint64_t>(std::max(columns, 1))));
    WholeField(out, "columns", spans.size());
    Key(out, "run");
    out += '[';
    if (shown.Started()) {
        const std::vector<Envelope> run = ShareEnvelope(
            shown, std::vector<ColumnSpan>(spans.begin() + static_cast<std::ptrdiff_t>(from),
                                           spans.end()));
        for (std::size_t i = 0; i < run.size(); ++i) {
            out += i > 0 ? "," : "";
            Number(out, run[i].low);
            out += ',';
            Number(out, run[i].high);
        }
    }
    out += "]}";
    return out.c_str();
}

// The exact mean and its band of two standard deviations of the view's
// run from its L_0, in percent, over `columns` pixel columns of the plot to
// its current bound: {bound, theory: [meanLow, meanHigh, bandLow, bandHigh,
// ...]}, flat, one group of four a column. Played backwards: from the
// count where the run turned.
const char* kl_view_theory(int columns) {
    std::string& out = ViewText;
    const RunRecord& shown = ViewShown();
    const std::uint64_t bound = PlotBound(shown.Jumps());
    out = "{";
    WholeField(out, "bound", bound);
    Key(out, "theory");
    out += '[';
    if (shown.Started()) {
        const int n = shown.Fleas();
        const int start = shown.Start();
        if (!ViewTheory || ViewTheory->Fleas() != n || ViewTheory->Start() != start) {
            ViewTheory.emplace(n, start);
        }
        const std::vector<ShareTheoryColumn> theory =
            ViewTheory->Columns(ColumnSpans(bound, columns, bound));
        for (std::size_t i = 0; i < theory.size(); ++i) {
            const ShareTheoryColumn& c = theory[i];
            for (const double value : {c.meanLow, c.meanHigh, c.bandLow, c.bandHigh}) {
                out += out.back() == '[' ? "" : ",";
                Number(out, value);
            }
        }
    }
    out += "]}";
    return out.c_str();
}

// Which run the analysis reads: the window's (0) or the view's (1).
void kl_analyse(int view) {
    Analysed = view != 0 ? &ViewRecord : &Record;
}

} // extern "C"

// ---- Klasse: the class's own results --------------------------------------
//
// The page keeps its table as the core's CSV (ClassTableCsv) and hands it
// in with every change; each kl_class_ call answers with the table after
// the change, or the table unchanged and the refusal that names the line:
// {csv, refusal, quantity, fleas, start, jump, rows: [{group, value, text}],
// bins: [{low, high, exact, observed, count}], band: {mean, low, high,
// runs: [{group, counts}]}, verdict: {kind, values, distance, pValue,
// inBand}, sentence, lawName}, the texts in `language` ("de", "en").

namespace {

void JsonText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}
void TextField(std::string& out, const char* name, std::string_view text) {
    Key(out, name);
    JsonText(out, text);
}
void Numbers(std::string& out, const char* name, const std::vector<double>& values) {
    Key(out, name);
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += i ? "," : "";
        Number(out, values[i]);
    }
    out += ']';
}

const char* ClassJson(const ClassTable& table, const std::string& refusal, const char* code) {
    const Language language = LanguageOf(code).value_or(Language::German);
    const ClassSettings& s = table.settings;
    const ClassResult r = ClassResultOf(table, language, Texts);
    std::string& out = AnalysisText;
    out = "{";
    TextField(out, "csv", ClassTableCsv(table));
    TextField(out, "refusal", refusal);
    TextField(out, "quantity", ClassQuantityNames[static_cast<std::size_t>(s.quantity)]);
    WholeField(out, "fleas", static_cast<std::uint64_t>(s.fleas));
    WholeField(out, "start", static_cast<std::uint64_t>(s.start));
    WholeField(out, "jump", static_cast<std::uint64_t>(s.jump));
    const char mark = EntryOf(language).decimal;
    Objects(out, "rows", table.rows, [&](const ClassRow& row) {
        TextField(out, "group", row.group);
        Field(out, "value", row.value);
        // As the class types it, in its language: read back the same.
        std::string text = fmt::format("{}", row.value);
        std::replace(text.begin(), text.end(), '.', mark);
        TextField(out, "text", text);
    });
    Objects(out, "bins", r.bins, [&](const ClassBin& bin) {
        Field(out, "low", bin.low);
        Field(out, "high", bin.high);
        Field(out, "exact", bin.exact);
        Field(out, "observed", bin.observed);
        WholeField(out, "count", bin.count);
    });
    Key(out, "band");
    out += '{';
    Numbers(out, "mean", r.band.mean);
    Numbers(out, "low", r.band.low);
    Numbers(out, "high", r.band.high);
    Objects(out, "runs", r.band.runs, [&](const ClassBand::Run& run) {
        TextField(out, "group", run.group);
        Numbers(out, "counts", std::vector<double>(run.counts.begin(), run.counts.end()));
    });
    out += '}';
    Key(out, "verdict");
    out += '{';
    static constexpr const char* Kinds[] = {"too-few", "agree", "deviate", "band"};
    TextField(out, "kind", Kinds[static_cast<std::size_t>(r.verdict.kind)]);
    WholeField(out, "values", r.verdict.values);
    Field(out, "distance", r.verdict.distance);
    Field(out, "pValue", r.verdict.pValue);
    WholeField(out, "inBand", r.verdict.inBand);
    out += '}';
    TextField(out, "sentence", r.sentence);
    TextField(out, "lawName", r.lawName);
    out += '}';
    return out.c_str();
}

// What a kl_class_ call asks for.
struct ClassRequest {
    enum { Load, Paste, Settings, SetRow, Remove } action;
    const char* text = "";  // Paste: the lines; SetRow: the value
    const char* group = ""; // SetRow
    int index = 0;          // SetRow, Remove (-1: every row); Settings: the quantity
    int fleas = 0, start = 0, jump = 0;
};

// The request applied to `t`; throws a refusal.
void Apply(ClassTable& t, const ClassRequest& r) {
    const auto at = static_cast<std::size_t>(std::max(r.index, 0));
    switch (r.action) {
    case ClassRequest::Load:
        break;
    case ClassRequest::Paste: {
        const std::vector<ClassRow> rows = ReadClassText(r.text, t.settings, t.rows);
        t.rows.insert(t.rows.end(), rows.begin(), rows.end());
        break;
    }
    case ClassRequest::Settings:
        if (r.index < 0 || r.index >= static_cast<int>(ClassQuantityNames.size())) {
            throw std::invalid_argument("quantity");
        }
        t.settings = {static_cast<ClassQuantity>(r.index), r.fleas, std::min(r.start, r.fleas),
                      r.jump};
        CheckClassSettings(t.settings);
        break;
    case ClassRequest::SetRow:
        // An empty value removes the row.
        if (std::string_view(r.text).find_first_not_of(" \t") == std::string_view::npos) {
            if (at < t.rows.size()) {
                t.rows.erase(t.rows.begin() + static_cast<std::ptrdiff_t>(at));
            }
        } else if (const auto number = ReadClassNumber(r.text)) {
            if (at >= t.rows.size()) {
                t.rows.push_back({r.group, *number});
            } else {
                t.rows[at] = {r.group, *number};
            }
        } else {
            throw CoreErrorOf<std::invalid_argument>(CoreMessage(
                CoreTexts::ClassLine,
                {CoreMessage::Number(static_cast<std::int64_t>(at) + 1),
                 CoreMessage(CoreTexts::ClassNotANumber, {CoreMessage::Verbatim(r.text)})}));
        }
        break;
    case ClassRequest::Remove:
        if (r.index < 0) {
            t.rows.clear();
        } else if (at < t.rows.size()) {
            t.rows.erase(t.rows.begin() + static_cast<std::ptrdiff_t>(at));
        }
        break;
    }
    CheckClassRows(t.settings, t.rows);
}

} // namespace

// The one function of the page's core that catches exceptions (the build's
// EXCEPTION_CATCHING_ALLOWED): the request applied to the table of `csv`
// and checked; refused, the table as it was and the refusal's text. (What
// the frames between the throw and here held is not freed: a few bytes a
// refusal.)
extern "C" const char* kl_class_change(const char* csv, const char* language,
                                       const ClassRequest* request) {
    ClassTable table;
    try {
        table = *csv == '\0' ? ClassTable{} : ReadClassTableCsv(csv);
    } catch (const std::exception& error) {
        return ClassJson(ClassTable{}, ErrorText(error, Texts), language);
    }
    try {
        ClassTable next = table;
        Apply(next, *request);
        return ClassJson(next, std::string(), language);
    } catch (const std::exception& error) {
        return ClassJson(table, ErrorText(error, Texts), language);
    }
}

extern "C" {

// The table of `csv` (a file loaded, the one kept in the browser); a text
// that is no table gives the empty one and the refusal.
const char* kl_class_load(const char* csv, const char* language) {
    const ClassRequest r{ClassRequest::Load};
    return kl_class_change(csv, language, &r);
}

// Pasted or typed lines (ReadClassText) after the rows.
const char* kl_class_paste(const char* csv, const char* text, const char* language) {
    const ClassRequest r{ClassRequest::Paste, text};
    return kl_class_change(csv, language, &r);
}

// The settings: the quantity by its index in ClassQuantityNames.
const char* kl_class_settings(const char* csv, int quantity, int fleas, int start, int jump,
                              const char* language) {
    const ClassRequest r{ClassRequest::Settings, "", "", quantity, fleas, start, jump};
    return kl_class_change(csv, language, &r);
}

// Row `index` (counted from 0; the row after the last adds one) set to
// `group` and the number `value` reads; an empty value removes the row.
const char* kl_class_set_row(const char* csv, int index, const char* group, const char* value,
                             const char* language) {
    const ClassRequest r{ClassRequest::SetRow, value, group, index};
    return kl_class_change(csv, language, &r);
}

// Row `index` removed; `index` -1: every row.
const char* kl_class_remove(const char* csv, int index, const char* language) {
    const ClassRequest r{ClassRequest::Remove, "", "", index};
    return kl_class_change(csv, language, &r);
}

} // extern "C"
