// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What `kormelauf` is asked to do by its command line.
struct CommandLine {
    enum class Action {
        OpenWindow, // no options, or only --seed and Qt's own
        Simulate,   // --simulate: CSV on stdout, no window
        Exit,       // --help, --version or a mistake: print and end
    };
    Action action = Action::OpenWindow;

    // For Exit: what to print on stdout (help, version) or stderr (one line
    // naming the mistake), and the exit code (0, or 2 for a mistake).
    QString output;
    QString error;
    int exitCode = 0;

    std::optional<std::uint32_t> seed; // --seed S: every run starts from S
    int fleas = 20;                    // --fleas N
    std::uint64_t jumps = 1000;        // --jumps T
    std::uint32_t runs = 1;            // --runs M

    QString platform; // Qt's -platform, when given
};

// The accepted ranges of the data options.
inline constexpr int MinFleas = 2;
inline constexpr int MaxFleasOption = 1000;
inline constexpr std::uint64_t MaxJumps = 10'000'000'000;       // one run, streamed
inline constexpr std::uint64_t MaxEnsembleJumps = 10'000'000;   // per run of an ensemble
inline constexpr std::uint32_t MaxRuns = 1'000'000;

// Reads the arguments (the program's name first), Qt's own options such as
// -platform or -reverse included; needs a QCoreApplication for the texts.
CommandLine ParseCommandLine(const QStringList& arguments);
