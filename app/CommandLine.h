// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/Ensemble.h"    // MaxEnsembleJumps
#include "analysis/LessonSetup.h" // LessonSetup

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What `kormelauf` is asked to do by its command line.
struct CommandLine {
    enum class Action {
        OpenWindow, // no options, or only a lesson's (--present, --seed, --fleas, ...) and Qt's
        Simulate,   // --simulate: CSV (or with --first-run a shard) on stdout, no window
        Merge,      // --merge SHARD...: the ensemble's CSV from its shards
        Theory,     // --theory: the exact theory as CSV, no run
        Exit,       // --help, --version or a mistake: print and end
    };
    Action action = Action::OpenWindow;

    // For Exit: what to print on stdout (help, version) or stderr (one line
    // naming the mistake), and the exit code (0, or 2 for a mistake).
    QString output;
    QString error;
    int exitCode = 0;

    std::optional<std::uint32_t> seed;     // --seed S: every run starts from S
    std::optional<int> fleas;              // --fleas N: the window's count box, or the runs'
    int start = 0;                         // --start L0: fleas 1..L0 on the left at the start
    bool law = false;                      // --law: --theory with d(t) and p_t(k)
    std::uint64_t jumps = 1000;            // --jumps T
    std::uint32_t runs = 1;                // --runs M
    std::optional<std::uint32_t> firstRun; // --first-run R: a shard of runs R..R+M-1
    std::uint64_t every = 1;               // --every K: every K-th row, and the last
    // --comment: the CSV begins with # lines saying how it was made; the
    // command line as given, for them.
    bool comment = false;
    QString invocation;
    QStringList shards; // --merge: the shard files

    QString platform;     // Qt's -platform, when given
    bool present = false; // --present: the presentation view opens with the window

    // What a lesson's link can carry, as given (for OpenWindow; for the
    // others the language alone): --present, --fleas, --start (with
    // --present), --seed, --tempo, --speed, --lang and --tab.
    LessonSetup setup;
};

// The accepted ranges of the data options.
inline constexpr int DefaultFleas = 20;
inline constexpr std::uint64_t MaxJumps = 10'000'000'000;   // one run, streamed
inline constexpr std::uint32_t MaxRuns = 1'000'000;         // in one call
inline constexpr std::uint32_t MaxFirstRun = 4'294'967'294; // the last run, R + M - 1, too

class TForm1;

// Hands the window what the command line gives it: the seed of every run
// (--seed), the count box's number (--fleas) and the Tempo slider's
// position (--tempo), so that `kormelauf --seed S --fleas N` and Start
// replay the run of N fleas from S.
void ApplyToWindow(const CommandLine& options, TForm1& window);

// Reads the arguments (the program's name first), Qt's own options such as
// -platform or -reverse included; needs a QCoreApplication for the texts.
CommandLine ParseCommandLine(const QStringList& arguments);
