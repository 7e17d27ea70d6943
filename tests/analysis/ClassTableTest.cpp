// SPDX-License-Identifier: GPL-3.0-or-later
// The class table: what it refuses (with the line and the reason), what it
// reads, its CSV, the exact laws it plots (against values worked out by
// hand or counted path by path) and its verdict on classes drawn from the
// law and from a wrong one.
#include "analysis/ClassTable.h"

#include "tests/analysis/PathCounts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

ClassSettings Settings(ClassQuantity quantity, int fleas, int start = 0, int jump = 10) {
    return {quantity, fleas, start, jump};
}

// The German message of a refusal, or "" where nothing was refused.
std::string Refusal(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::invalid_argument& refused) {
        return refused.what();
    }
    return "";
}

struct RefusedCase {
    const char* name;
    ClassSettings settings;
    const char* text;
    const char* message;
};

const RefusedCase RefusedCases[] = {
    {"not a number", Settings(ClassQuantity::PValue, 10), "0,5\nzwölf\n",
     "Zeile 2: „zwölf“ ist keine Zahl."},
    {"two decimal marks", Settings(ClassQuantity::PValue, 10), "A;0,5,1",
     "Zeile 1: „0,5,1“ ist keine Zahl."},
    {"a time not whole", Settings(ClassQuantity::FirstEvenTime, 10), "A;7,5",
     "Zeile 1: 7.5 ist keine ganze Zahl."},
    {"a time before N/2", Settings(ClassQuantity::FirstEvenTime, 10), "A;5\nB;3",
     "Zeile 2: Bei 10 Flöhen ist die gleiche Aufteilung frühestens nach 5 Sprüngen "
     "erreicht, nicht nach 3."},
    {"a negative time", Settings(ClassQuantity::FirstEvenTime, 10), "-5",
     "Zeile 1: Bei 10 Flöhen ist die gleiche Aufteilung frühestens nach 5 Sprüngen "
     "erreicht, nicht nach -5."},
    {"an even time for N/2 odd", Settings(ClassQuantity::FirstEvenTime, 10), "\n\n8",
     "Zeile 3: Bei 10 Flöhen wird die gleiche Aufteilung nur nach einer ungeraden Zahl "
     "von Sprüngen erreicht, nicht nach 8."},
    {"an odd time for N/2 even", Settings(ClassQuantity::FirstEvenTime, 9), "A\t9",
     "Zeile 1: Bei 9 Flöhen wird die gleiche Aufteilung nur nach einer geraden Zahl von "
     "Sprüngen erreicht, nicht nach 9."},
    {"a count above N", Settings(ClassQuantity::LeftAtJump, 10, 0, 3), "A;11",
     "Zeile 1: 11 Flöhe links gibt es bei 10 Flöhen nicht (0 bis 10)."},
    {"a count of the wrong parity", Settings(ClassQuantity::LeftAtJump, 10, 2, 3), "3\n4",
     "Zeile 2: Nach 3 Sprüngen von 2 links aus ist die Zahl links ungerade, nicht 4."},
    {"a count of the other wrong parity", Settings(ClassQuantity::LeftAtJump, 10, 1, 3), "3",
     "Zeile 1: Nach 3 Sprüngen von 1 links aus ist die Zahl links gerade, nicht 3."},
    {"a p-value above 1", Settings(ClassQuantity::PValue, 10), "Gruppe;Wert\nA;1,2",
     "Zeile 2: Ein p-Wert liegt zwischen 0 und 1, nicht bei 1.2."},
    {"a p-value below 0", Settings(ClassQuantity::PValue, 10), "-0.01",
     "Zeile 1: Ein p-Wert liegt zwischen 0 und 1, nicht bei -0.01."},
    {"a hand run's step of two", Settings(ClassQuantity::HandRun, 10), "0\n1\n\n3",
     "Zeile 4: Im Handlauf von „“ geht es von 1 auf 3; ein Sprung ändert die Zahl links "
     "um genau 1."},
    {"a hand run standing still", Settings(ClassQuantity::HandRun, 10, 4), "A;4\nA;5\nA;5",
     "Zeile 3: Im Handlauf von „A“ geht es von 5 auf 5; ein Sprung ändert die Zahl links "
     "um genau 1."},
    {"steps counted by group", Settings(ClassQuantity::HandRun, 10), "A;0\nB;0\nA;1\nB;2",
     "Zeile 4: Im Handlauf von „B“ geht es von 0 auf 2; ein Sprung ändert die Zahl links "
     "um genau 1."},
    {"a hand run away from L0", Settings(ClassQuantity::HandRun, 10, 3), "A;3\nB;4",
     "Zeile 2: Der Handlauf von „B“ beginnt bei 4, nicht beim Start links 3."},
    {"a hand run's count above N", Settings(ClassQuantity::HandRun, 2, 2), "2\n3",
     "Zeile 2: 3 Flöhe links gibt es bei 2 Flöhen nicht (0 bis 2)."},
    {"a heading only on the first line", Settings(ClassQuantity::PValue, 10), "0.5\nGruppe;Wert",
     "Zeile 2: „Wert“ ist keine Zahl."},
    {"too few fleas", Settings(ClassQuantity::PValue, 1), "0.5",
     "Die Klassentabelle braucht 2 bis 1000 Flöhe, nicht 1."},
    {"a start beyond N", Settings(ClassQuantity::HandRun, 10, 11), "11",
     "Der Start links muss zwischen 0 und 10 liegen, nicht bei 11."},
    {"too many jumps", Settings(ClassQuantity::LeftAtJump, 10, 0, 100001), "1",
     "Die Zahl der Sprünge muss zwischen 0 und 100000 liegen, nicht bei 100001."},
};

class ClassTextRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ClassTextRefused, NamesTheLineAndTheFault) {
    const RefusedCase& c = GetParam();
    EXPECT_EQ(Refusal([&] { ReadClassText(c.text, c.settings); }), c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassTextRefused, ::testing::ValuesIn(RefusedCases),
                         [](const auto& param) {
                             std::string name;
                             for (const char c : std::string(param.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(ClassText, ReadsEveryLayoutAndBothDecimalMarks) {
    const auto rows = ReadClassText("Gruppe;Wert\r\nA;0,25\nB\t0.5\n  C , 0,75 \n0,125\n\n1e-3\n",
                                    Settings(ClassQuantity::PValue, 10));
    const std::vector<ClassRow> expected{
        {"A", 0.25}, {"B", 0.5}, {"C", 0.75}, {"", 0.125}, {"", 0.001}};
    EXPECT_EQ(rows, expected);
}

TEST(ClassText, AHandRunGoesOnFromTheRowsBefore) {
    const ClassSettings s = Settings(ClassQuantity::HandRun, 6, 0);
    const std::vector<ClassRow> before{{"A", 0}, {"A", 1}, {"B", 0}};
    EXPECT_EQ(ReadClassText("A;2\nB;1\nC;0", s, before),
              (std::vector<ClassRow>{{"A", 2}, {"B", 1}, {"C", 0}}));
    // Line 1 of the pasted text, though the run began in the table.
    EXPECT_EQ(Refusal([&] { ReadClassText("A;3", s, before); }),
              "Zeile 1: Im Handlauf von „A“ geht es von 1 auf 3; ein Sprung ändert die Zahl "
              "links um genau 1.");
    // The rows before are not checked again, nor returned.
    EXPECT_TRUE(ReadClassText("", s, before).empty());
}

TEST(ClassRows, RefusesAnEditedRowByItsLine) {
    const ClassSettings s = Settings(ClassQuantity::HandRun, 6, 0);
    EXPECT_EQ(Refusal([&] { CheckClassRows(s, {{"A", 0}, {"A", 1}, {"A", 0}}); }), "");
    EXPECT_EQ(Refusal([&] {
                  CheckClassRows(s, {{"A", 0}, {"A", 1}, {"A", 1}});
              }),
              "Zeile 3: Im Handlauf von „A“ geht es von 1 auf 1; ein Sprung ändert die Zahl "
              "links um genau 1.");
    EXPECT_EQ(Refusal([&] {
                  CheckClassRows(s, {{"A", 0}, {"A", 7}}, 10);
              }),
              "Zeile 11: 7 Flöhe links gibt es bei 6 Flöhen nicht (0 bis 6).");
}

TEST(ClassCsv, RoundTripsSettingsAwkwardGroupsAndEveryDouble) {
    ClassTable table;
    table.settings = Settings(ClassQuantity::PValue, 37, 5, 123);
    table.rows = {
        {"a,b", 0.1}, {"sagt \"hallo\"", 1e-7}, {"", 2.0 / 3}, {"Zwei\nZeilen", 1}, {"Ärger", 0}};
    const std::string csv = ClassTableCsv(table);
    EXPECT_TRUE(csv.starts_with("quantity,fleas,start,jump\np-value,37,5,123\ngroup,value\n"
                                "\"a,b\",0.1\n\"sagt \"\"hallo\"\"\",1e-07\n,"))
        << csv;
    EXPECT_EQ(ReadClassTableCsv(csv), table);
    // Windows' line ends read the same.
    std::string crlf;
    for (const char c : csv) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_EQ(ReadClassTableCsv(crlf).rows.size(), table.rows.size());

    for (int q = 0; q < 4; ++q) {
        ClassTable each;
        each.settings = Settings(static_cast<ClassQuantity>(q), 4, 0, 2);
        each.rows = {{"G", q == 2 ? 0.5 : (q == 3 ? 0 : 2)}};
        EXPECT_EQ(ReadClassTableCsv(ClassTableCsv(each)), each) << ClassQuantityNames[q];
    }
}

TEST(ClassCsv, RefusesABadFileByItsLine) {
    const std::string head = "quantity,fleas,start,jump\nleft-at-jump,10,0,3\ngroup,value\n";
    const struct {
        std::string csv;
        const char* message;
    } cases[] = {
        {"", "Die Datei ist keine Klassentabelle: Sie ist leer."},
        {"jump,left\n0,0\n", "Zeile 1: Erwartet wird „quantity,fleas,start,jump“."},
        {"quantity,fleas,start,jump\n", "Zeile 2: Erwartet werden die Messgröße und drei ganze "
                                        "Zahlen: Flöhe, Start links, Sprünge."},
        {"quantity,fleas,start,jump\ncoin-flips,10,0,3\n",
         "Zeile 2: „coin-flips“ ist keine Messgröße der Klassentabelle."},
        {"quantity,fleas,start,jump\nhand-run,10,0,2.5\n",
         "Zeile 2: Erwartet werden die Messgröße und drei ganze Zahlen: Flöhe, Start links, "
         "Sprünge."},
        {"quantity,fleas,start,jump\nhand-run,1001,0,3\n",
         "Zeile 2: Die Klassentabelle braucht 2 bis 1000 Flöhe, nicht 1001."},
        {"quantity,fleas,start,jump\nhand-run,10,0,3\n", "Zeile 3: Erwartet wird „group,value“."},
        {head + "A,1\nB\n", "Zeile 5: Erwartet werden zwei Spalten: Gruppe und Wert."},
        {head + "A,1,2\n", "Zeile 4: Erwartet werden zwei Spalten: Gruppe und Wert."},
        {head + "\"A\"x,1\n", "Zeile 4: Erwartet werden zwei Spalten: Gruppe und Wert."},
        {head + "A,eins\n", "Zeile 4: „eins“ ist keine Zahl."},
        {head + "A,1\nB,2\n", "Zeile 5: Nach 3 Sprüngen von 0 links aus ist die Zahl links "
                              "ungerade, nicht 2."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal([&] { ReadClassTableCsv(c.csv); }), c.message) << c.csv;
    }
}

// --- The exact laws.

TEST(ClassLaw, FirstEvenTimeOfFourFleasIsGeometric) {
    // From 0 the first jump gives 1; from 1 the even split 2 follows with
    // chance 3/4, else 0 and two jumps more: P(T = 2k) = (1/4)^(k-1) 3/4.
    ClassTable table{Settings(ClassQuantity::FirstEvenTime, 4), {}};
    const ClassResult result = ClassResultOf(table, Language::German);
    ASSERT_GE(result.bins.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(result.bins[i].low, 2.0 + 2.0 * static_cast<double>(i));
        EXPECT_EQ(result.bins[i].high, result.bins[i].low);
        EXPECT_NEAR(result.bins[i].exact, 0.75 * std::pow(0.25, static_cast<double>(i)), 1e-15);
    }
}

TEST(ClassLaw, LeftAtJumpIsThePathCountsLaw) {
    // N^t p_t(k) as whole numbers, the sequences of picks counted
    // (tests/analysis/PathCounts.h).
    for (const auto& [fleas, start, jump] : {std::tuple{6, 0, 5}, {7, 3, 4}, {5, 5, 9}}) {
        ClassTable table{Settings(ClassQuantity::LeftAtJump, fleas, start, jump), {}};
        const ClassResult result = ClassResultOf(table, Language::German);
        ExactPathLaw exact(fleas, start);
        for (int t = 0; t < jump; ++t) {
            exact.Step();
        }
        const std::vector<std::int64_t>& paths = exact.ways;
        const auto all = static_cast<double>(exact.nToT);
        double shown = 0;
        for (const ClassBin& bin : result.bins) {
            ASSERT_EQ(bin.low, bin.high);
            const auto k = static_cast<std::size_t>(bin.low);
            EXPECT_EQ((static_cast<int>(k) + start + jump) % 2, 0) << "a split L_t cannot have";
            EXPECT_NEAR(bin.exact, static_cast<double>(paths[k]) / all, 1e-14) << k;
            shown += bin.exact;
        }
        EXPECT_NEAR(shown, 1, 1e-4) << "the bars show nearly all of the law";
    }
}

TEST(ClassLaw, ManySplitsAreBinnedAndThePValuesUniform) {
    ClassTable times{Settings(ClassQuantity::FirstEvenTime, 200), {}};
    const ClassResult binned = ClassResultOf(times, Language::German);
    EXPECT_LE(binned.bins.size(), 30u);
    double sum = 0;
    for (std::size_t i = 0; i < binned.bins.size(); ++i) {
        sum += binned.bins[i].exact;
        if (i > 0) {
            EXPECT_EQ(binned.bins[i].low, binned.bins[i - 1].high + 2);
        }
    }
    EXPECT_NEAR(sum, 1, 1e-3);

    ClassTable p{Settings(ClassQuantity::PValue, 10),
                 {{"A", 0}, {"B", 0.95}, {"C", 1}, {"D", 0.1}}};
    const ClassResult uniform = ClassResultOf(p, Language::German);
    ASSERT_EQ(uniform.bins.size(), 10u);
    for (const ClassBin& bin : uniform.bins) {
        EXPECT_DOUBLE_EQ(bin.exact, 0.1);
    }
    EXPECT_EQ(uniform.bins[0].count, 1u);
    EXPECT_EQ(uniform.bins[1].count, 1u); // 0.1 opens the second bar
    EXPECT_EQ(uniform.bins[9].count, 2u); // 1 closes the last
    EXPECT_DOUBLE_EQ(uniform.bins[9].observed, 0.5);
}

// --- The test and the verdict.

TEST(ClassVerdict, KolmogorovTailAtItsKnownQuantiles) {
    // The tables' critical values: 1.3581 at 5 %, 1.6276 at 1 %, 1.2239 at 10 %.
    EXPECT_NEAR(KolmogorovTail(1.3581), 0.05, 2e-5);
    EXPECT_NEAR(KolmogorovTail(1.6276), 0.01, 2e-5);
    EXPECT_NEAR(KolmogorovTail(1.2239), 0.10, 5e-5);
    // Either side of the switch between the two series: no step.
    EXPECT_NEAR(KolmogorovTail(1.1799999), KolmogorovTail(1.1800001), 1e-6);
    EXPECT_NEAR(KolmogorovTail(0.5), 0.9639452, 1e-6);
    EXPECT_EQ(KolmogorovTail(0), 1);
    EXPECT_LT(KolmogorovTail(4), 1e-13);
}

// Draws from `chances` (by the inverse of its distribution function).
std::vector<double> Draw(const std::vector<double>& chances, std::size_t n,
                         std::mt19937_64& random) {
    std::vector<double> values;
    for (std::size_t i = 0; i < n; ++i) {
        double u = static_cast<double>(random() >> 11) * 0x1p-53, sum = 0;
        std::size_t k = 0;
        while (k + 1 < chances.size() && (sum += chances[k]) <= u) {
            ++k;
        }
        values.push_back(static_cast<double>(k));
    }
    return values;
}

std::vector<ClassRow> Rows(const std::vector<double>& values) {
    std::vector<ClassRow> rows;
    for (const double v : values) {
        rows.push_back({"G", v});
    }
    return rows;
}

std::vector<double> LawOf(const ClassSettings& s) {
    ClassTable table{s, {}};
    const ClassResult r = ClassResultOf(table, Language::German);
    std::vector<double> chances(static_cast<std::size_t>(r.bins.back().high) + 1);
    for (const ClassBin& bin : r.bins) {
        chances[static_cast<std::size_t>(bin.low)] = bin.exact;
    }
    return chances;
}

struct Rates {
    double fromTheLaw, fromAWrongLaw;
};

// The share of `classes` classes of `n` values each judged to deviate,
// drawn from the law of `right` and from that of `wrong`.
Rates RejectionRates(const ClassSettings& right, const ClassSettings& wrong, std::size_t n,
                     int classes) {
    std::mt19937_64 random(20261218);
    const std::vector<double> law = LawOf(right), other = LawOf(wrong);
    int fair = 0, unfair = 0;
    for (int c = 0; c < classes; ++c) {
        const auto judged = [&](const std::vector<double>& values) {
            ClassTable table{right, Rows(values)};
            const ClassVerdictKind kind = ClassResultOf(table, Language::German).verdict.kind;
            EXPECT_NE(kind, ClassVerdictKind::TooFew);
            return kind == ClassVerdictKind::Deviate ? 1 : 0;
        };
        fair += judged(Draw(law, n, random));
        unfair += judged(Draw(other, n, random));
    }
    return {static_cast<double>(fair) / classes, static_cast<double>(unfair) / classes};
}

TEST(ClassVerdict, DiscreteLawsAreConservativeAndSeeAWrongLaw) {
    // 400 classes: the share judged to deviate has a standard error of
    // about 1.1 % at 5 %.
    const Rates times = RejectionRates(Settings(ClassQuantity::FirstEvenTime, 10),
                                       Settings(ClassQuantity::FirstEvenTime, 14), 30, 400);
    EXPECT_LE(times.fromTheLaw, 0.06);
    EXPECT_GE(times.fromAWrongLaw, 0.8);
    // The count after 8 jumps from 0 against the one from 4.
    const Rates counts = RejectionRates(Settings(ClassQuantity::LeftAtJump, 20, 0, 8),
                                        Settings(ClassQuantity::LeftAtJump, 20, 4, 8), 30, 400);
    EXPECT_LE(counts.fromTheLaw, 0.06);
    EXPECT_GE(counts.fromAWrongLaw, 0.5);
}

TEST(ClassVerdict, UniformPValuesAreJudgedAtTheirLevel) {
    std::mt19937_64 random(7);
    int fair = 0, skewed = 0;
    constexpr int Classes = 1000;
    for (int c = 0; c < Classes; ++c) {
        std::vector<double> uniform, squared;
        for (int i = 0; i < 25; ++i) {
            const double u = static_cast<double>(random() >> 11) * 0x1p-53;
            uniform.push_back(u);
            squared.push_back(u * u); // small p-values too often: an unfair run
        }
        const ClassSettings s = Settings(ClassQuantity::PValue, 10);
        ClassTable a{s, Rows(uniform)}, b{s, Rows(squared)};
        fair += ClassResultOf(a, Language::German).verdict.kind == ClassVerdictKind::Deviate;
        skewed += ClassResultOf(b, Language::German).verdict.kind == ClassVerdictKind::Deviate;
    }
    // Stephens' approximation: within a standard error or two (0.7 %) of 5 %.
    EXPECT_NEAR(static_cast<double>(fair) / Classes, 0.05, 0.015);
    EXPECT_GE(static_cast<double>(skewed) / Classes, 0.7);
}

TEST(ClassVerdict, SaysInOneSentenceInEitherLanguage) {
    const ClassSettings s = Settings(ClassQuantity::PValue, 10);
    ClassTable few{s, Rows({0.1, 0.5, 0.9})};
    EXPECT_EQ(ClassResultOf(few, Language::German).sentence,
              "Zu wenige Werte für ein Urteil: 3, nötig sind mindestens 5.");

    // Six values spread evenly pass; six near zero do not (D = 0.9).
    ClassTable even{s, Rows({0.05, 0.25, 0.45, 0.55, 0.75, 0.95})};
    const ClassResult passed = ClassResultOf(even, Language::German);
    EXPECT_EQ(passed.verdict.kind, ClassVerdictKind::Agree);
    EXPECT_NEAR(passed.verdict.distance, 0.1 + 0.05 / 3, 1e-12); // 1/6 - 0.05
    EXPECT_EQ(passed.sentence, "Die 6 Werte der Klasse passen zum exakten Gesetz "
                               "(Kolmogorow-Smirnow-Test: p = 1,00).");
    ClassTable low{s, Rows({0.01, 0.02, 0.03, 0.04, 0.05, 0.1})};
    const ClassResult failed = ClassResultOf(low, Language::English);
    EXPECT_EQ(failed.verdict.kind, ClassVerdictKind::Deviate);
    EXPECT_NEAR(failed.verdict.distance, 0.9 - 1.0 / 6 + 1.0 / 6, 1e-12);
    EXPECT_LT(failed.verdict.pValue, 0.001);

    TextTable english;
    english.Set("Die %1 Werte der Klasse weichen vom exakten Gesetz ab "
                "(Kolmogorow-Smirnow-Test: p = %2, unter 5 %).",
                "The class's %1 values deviate from the exact law (Kolmogorov-Smirnov test: "
                "p = %2, below 5 %).");
    EXPECT_EQ(ClassResultOf(low, Language::English, english).sentence.substr(0, 42),
              "The class's 6 values deviate from the exac");
}

TEST(ClassVerdict, AHandRunCountsItsStepsWithinTheBand) {
    // N = 4 from 0: E[L_t] = 2 (1 - 2^-t), Var L_t = 1 - 4^(1-t) for t >= 1;
    // at t = 4 the band reaches 1.875 + 2 sqrt(63/64) = 3.86, below 4.
    ClassTable table{Settings(ClassQuantity::HandRun, 4, 0),
                     {{"A", 0}, {"B", 0}, {"A", 1}, {"A", 2}, {"A", 3}, {"A", 4}, {"A", 3}}};
    const ClassResult result = ClassResultOf(table, Language::German);
    ASSERT_EQ(result.band.runs.size(), 2u);
    EXPECT_EQ(result.band.runs[0].counts, (std::vector<int>{0, 1, 2, 3, 4, 3}));
    EXPECT_EQ(result.band.runs[1].counts, (std::vector<int>{0}));
    ASSERT_EQ(result.band.mean.size(), 6u);
    EXPECT_DOUBLE_EQ(result.band.mean[4], 1.875);
    EXPECT_NEAR(result.band.high[4], 1.875 + 2 * std::sqrt(63.0 / 64), 1e-12);
    EXPECT_DOUBLE_EQ(result.band.low[1], 1) << "after one jump the count is sure";
    EXPECT_EQ(result.verdict.kind, ClassVerdictKind::Band);
    EXPECT_EQ(result.verdict.inBand, 6u);
    EXPECT_EQ(result.verdict.values, 7u);
    EXPECT_EQ(result.sentence,
              "6 von 7 Zahlen der Handläufe (86 %) liegen im Band von zwei "
              "Standardabweichungen um den exakten Mittelwert; bei Läufen nach dem Gesetz "
              "sind es meist um 95 %.");

    ClassTable none{Settings(ClassQuantity::HandRun, 4, 0), {{"A", 0}}};
    EXPECT_EQ(ClassResultOf(none, Language::German).verdict.kind, ClassVerdictKind::TooFew);
}

} // namespace
