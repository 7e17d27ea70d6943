// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/CoreMessage.h"
#include "common/Language.h"
#include "common/TextTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The class's own results: what groups of students measured, in their
// programs or by hand with dice or coins, held against the exact law of that
// quantity. Plain C++; both faces draw what is computed here.

// What the class measured.
enum class ClassQuantity {
    FirstEvenTime, // the first jump at which L = N/2 (rounded down), from L_0 = 0
    LeftAtJump,    // the count on the left after `jump` jumps, from L_0 = `start`
    PValue,        // the p-value of a test of a fair run
    HandRun,       // a run by hand, count after count, from L_0 = `start`
};

// The quantities by their names in the CSV file and the page, in the order
// the faces list them.
inline constexpr std::array<std::string_view, 4> ClassQuantityNames{
    "first-even-time", "left-at-jump", "p-value", "hand-run"};

// The settings of a class table. The first time to the even split is
// always counted from L_0 = 0 (its exact law, FirstPassageLaw, is that of
// the program's start), whatever `start` says.
struct ClassSettings {
    ClassQuantity quantity = ClassQuantity::FirstEvenTime;
    int fleas = 10; // 2..MaxClassFleas
    int start = 0;  // 0..fleas
    int jump = 10;  // 0..MaxClassJump, for LeftAtJump
    bool operator==(const ClassSettings&) const = default;
};

inline constexpr int MaxClassFleas = 1000;
inline constexpr int MaxClassJump = 100000;
// Fewer values than this get no verdict: the test would say nothing.
inline constexpr std::size_t MinClassValues = 5;
// The verdict's level: a p-value below it says the values deviate.
inline constexpr double ClassLevel = 0.05;

// One row: a group and the value it measured. A hand run is the values of
// one group, in the order of the rows.
struct ClassRow {
    std::string group;
    double value = 0;
    bool operator==(const ClassRow&) const = default;
};

struct ClassTable {
    ClassSettings settings;
    std::vector<ClassRow> rows;
    bool operator==(const ClassTable&) const = default;
};

// Every refusal below is a CoreErrorOf<std::invalid_argument> with a
// message that names the line (counted from 1) and what is wrong with it.

// Refuses settings out of range (no line).
void CheckClassSettings(const ClassSettings& settings);

// Refuses rows that cannot come from the quantity: a value that is not a
// whole number where one is measured, a time before N/2 jumps or of the
// other parity than N/2, a count outside 0..N or of the wrong parity after
// `jump` jumps, a p-value outside 0..1; a hand run that does not begin at
// L_0 or takes a step other than +1 or -1 (the message names the step).
// Row i is line firstLine + i.
void CheckClassRows(const ClassSettings& settings, const std::vector<ClassRow>& rows,
                    int firstLine = 1);

// Reads pasted text: one value a line, or "group;value", "group<TAB>value"
// or "group,value"; the decimal mark a comma or a point ("0,25", "0.25").
// Empty lines are left out, and a first line whose value reads "Wert" or
// "value" is a heading. A row without a group has the empty group (a hand
// run of them is one run). The rows read are checked after `before` (a
// hand run goes on from its group's last count there); lines are those of
// `text`.
std::vector<ClassRow> ReadClassText(std::string_view text, const ClassSettings& settings,
                                    const std::vector<ClassRow>& before = {});

// A number as a class types it: a decimal point or comma, an optional
// exponent ("12", "0,25", "1e-3"); nothing for any other text.
std::optional<double> ReadClassNumber(std::string_view text);

// The table as CSV:
//   quantity,fleas,start,jump
//   first-even-time,10,0,10
//   group,value
//   A,12
// values with a decimal point in their shortest round-trip form; a group
// with a comma, a quote or a line break is quoted.
std::string ClassTableCsv(const ClassTable& table);
// Reads that CSV back; a file that is not one (or holds rows the settings
// refuse) is refused with the line at fault.
ClassTable ReadClassTableCsv(std::string_view csv);

// One bar of the plot: the values from `low` to `high` (whole numbers for
// times and counts, both ends included; for p-values the interval
// [low, high)), the chance of the exact law there and the class's share.
struct ClassBin {
    double low = 0;
    double high = 0;
    double exact = 0;
    double observed = 0;
    std::size_t count = 0;
};

// The exact law of a hand run from L_0: its mean and the band of two
// standard deviations about it at each jump t = 0..size - 1, and every
// group's run.
struct ClassBand {
    std::vector<double> mean, low, high;
    struct Run {
        std::string group;
        std::vector<int> counts;
    };
    std::vector<Run> runs;
};

enum class ClassVerdictKind { TooFew, Agree, Deviate, Band };

// The class's values against the exact law: Kolmogorov-Smirnov's greatest
// distance D of the values' distribution function from the law's, with its
// p-value (Stephens' approximation, good to about 1 % from 5 values on).
// For the discrete laws (times, counts) the p-value is conservative: a
// class that follows the law is judged to deviate in fewer than 5 % of
// classes. A hand run has no single test (its steps are not independent):
// its verdict counts the counts within the band.
struct ClassVerdict {
    ClassVerdictKind kind = ClassVerdictKind::TooFew;
    std::size_t values = 0; // values judged (hand runs: counts)
    double distance = 0;    // D
    double pValue = 1;
    std::size_t inBand = 0; // hand runs: counts within two standard deviations
};

// The whole picture of a table, as both faces draw it.
struct ClassResult {
    std::vector<ClassBin> bins; // FirstEvenTime, LeftAtJump, PValue
    ClassBand band;             // HandRun
    ClassVerdict verdict;
    std::string sentence; // the verdict in one sentence
    std::string lawName;  // the exact law's name for the legend
};

// The rows must have passed CheckClassRows.
ClassResult ClassResultOf(const ClassTable& table, Language language,
                          const TextTable& texts = TextTable::German());

// The upper tail of Kolmogorov's distribution, P(K > x); 1 for x <= 0.
double KolmogorovTail(double x);
// D and its p-value for `values` against a distribution function `cdf` that
// is continuous (p-values) or steps at whole numbers only (counts, times).
struct KolmogorovSmirnov {
    double distance = 0;
    double pValue = 1;
};
KolmogorovSmirnov KolmogorovSmirnovUniform(std::vector<double> values);
KolmogorovSmirnov KolmogorovSmirnovDiscrete(const std::vector<double>& values,
                                            const std::vector<double>& chances);
