// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

CommandLine Parse(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("kormelauf")};
    for (const char* a : arguments) {
        list << QString::fromUtf8(a);
    }
    return ParseCommandLine(list);
}

using Action = CommandLine::Action;

struct Row {
    std::vector<const char*> arguments;
    Action action;
    int exitCode;
    const char* errorMentions; // what the one-line message must name; "" for none
};

// Names the row by its arguments in test listings.
void PrintTo(const Row& row, std::ostream* out) {
    *out << "kormelauf";
    for (const char* a : row.arguments) {
        *out << ' ' << a;
    }
}

class CommandLineTable : public ::testing::TestWithParam<Row> {};

TEST_P(CommandLineTable, ActsAndExitsAsAsked) {
    const Row& row = GetParam();
    QStringList list{QStringLiteral("kormelauf")};
    for (const char* a : row.arguments) {
        list << QString::fromUtf8(a);
    }
    const CommandLine c = ParseCommandLine(list);
    EXPECT_EQ(c.action, row.action) << list.join(' ').toStdString();
    EXPECT_EQ(c.exitCode, row.exitCode);
    if (*row.errorMentions != '\0') {
        EXPECT_TRUE(c.error.contains(QString::fromUtf8(row.errorMentions)))
            << c.error.toStdString();
        EXPECT_FALSE(c.error.contains(QLatin1Char('\n'))) << "one line: " << c.error.toStdString();
        EXPECT_TRUE(c.output.isEmpty());
    } else {
        EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineTable,
    ::testing::Values(
        // The window, as without options; Qt's own options are no mistake.
        Row{{}, Action::OpenWindow, 0, ""},
        Row{{"-platform", "offscreen", "-reverse"}, Action::OpenWindow, 0, ""},
        Row{{"-style", "Fusion", "--seed", "7"}, Action::OpenWindow, 0, ""},
        Row{{"--help"}, Action::Exit, 0, ""}, Row{{"--help-all"}, Action::Exit, 0, ""},
        Row{{"-help-all"}, Action::Exit, 0, ""}, Row{{"--version"}, Action::Exit, 0, ""},
        Row{{"--simulate"}, Action::Simulate, 0, ""},
        Row{{"--simulate", "--fleas", "1000", "--jumps", "0", "--seed", "4294967295", "--runs",
             "3"},
            Action::Simulate,
            0,
            ""},
        // Mistakes: one line naming the option, exit code 2.
        Row{{"--present", "--seed", "7"}, Action::OpenWindow, 0, ""},
        // The presentation view is a window: none beside a CSV.
        Row{{"--present", "--simulate"}, Action::Exit, 2, "--present gilt nicht mit --simulate"},
        Row{{"--theory", "--present"}, Action::Exit, 2, "--present gilt nicht mit --theory"},
        Row{{"--merge", "a", "--present"}, Action::Exit, 2, "--present gilt nicht mit --merge"},
        Row{{"--frobnicate"}, Action::Exit, 2, "frobnicate"},
        Row{{"stray"}, Action::Exit, 2, "stray"},
        Row{{"--simulate", "--fleas", "1"}, Action::Exit, 2, "--fleas"},
        Row{{"--simulate", "--fleas", "1001"}, Action::Exit, 2, "2 bis 1000"},
        Row{{"--simulate", "--fleas", "20.5"}, Action::Exit, 2, "--fleas"},
        Row{{"--simulate", "--fleas", "+20"}, Action::Exit, 2, "--fleas"},
        Row{{"--simulate", "--jumps", "-1"}, Action::Exit, 2, "--jumps"},
        Row{{"--simulate", "--jumps", "1e6"}, Action::Exit, 2, "--jumps"},
        Row{{"--simulate", "--jumps", "10000000001"}, Action::Exit, 2, "10000000000"},
        Row{{"--simulate", "--runs", "2", "--jumps", "10000001"}, Action::Exit, 2, "10000000"},
        Row{{"--simulate", "--runs", "0"}, Action::Exit, 2, "--runs"},
        Row{{"--simulate", "--runs", "abc"}, Action::Exit, 2, "--runs"},
        Row{{"--simulate", "--seed", "4294967296"}, Action::Exit, 2, "0 bis 4294967295"},
        Row{{"--simulate", "--seed", "99999999999999999999999"}, Action::Exit, 2, "--seed"},
        Row{{"--seed", ""}, Action::Exit, 2, "--seed"},
        Row{{"--simulate", "--fleas", "20", "--fleas", "30"}, Action::Exit, 2, "fleas"},
        Row{{"--seed", "1", "--seed", "1"}, Action::Exit, 2, "seed"},
        Row{{"--jumps", "20"}, Action::Exit, 2, "--simulate"},
        Row{{"--runs", "20"}, Action::Exit, 2, "--simulate"},
        // The replay line of one run: the window with seed and count.
        Row{{"--seed", "72522063", "--fleas", "1000"}, Action::OpenWindow, 0, ""},
        Row{{"--fleas", "1001"}, Action::Exit, 2, "2 bis 1000"},
        // Shards and their merge.
        Row{{"--simulate", "--seed", "1", "--runs", "5", "--first-run", "0"},
            Action::Simulate,
            0,
            ""},
        Row{{"--simulate", "--seed", "1", "--first-run", "4294967294"}, Action::Simulate, 0, ""},
        Row{{"--simulate", "--seed", "1", "--runs", "2", "--first-run", "4294967294"},
            Action::Exit,
            2,
            "0 bis 4294967293"},
        Row{{"--simulate", "--runs", "5", "--first-run", "0"}, Action::Exit, 2, "--seed"},
        Row{{"--seed", "1", "--first-run", "0"}, Action::Exit, 2, "--simulate"},
        Row{{"--simulate", "--seed", "1", "--first-run", "3", "--jumps", "10000001"},
            Action::Exit,
            2,
            "10000000"},
        Row{{"--merge", "a", "b"}, Action::Merge, 0, ""},
        Row{{"--merge"}, Action::Exit, 2, "Teilergebnis"},
        Row{{"--merge", "a", "--seed", "1"}, Action::Exit, 2, "--seed"},
        Row{{"--merge", "a", "--simulate"}, Action::Exit, 2, "--simulate"},
        // A start split for runs and ensembles, within the fleas.
        Row{{"--simulate", "--start", "5"}, Action::Simulate, 0, ""},
        Row{{"--simulate", "--fleas", "7", "--start", "7", "--runs", "3"}, Action::Simulate, 0, ""},
        Row{{"--simulate", "--seed", "1", "--start", "0", "--first-run", "0"},
            Action::Simulate,
            0,
            ""},
        Row{{"--simulate", "--fleas", "7", "--start", "8"},
            Action::Exit,
            2,
            "--start: „8“ ist keine ganze Zahl von 0 bis 7"},
        Row{{"--simulate", "--start", "21"}, Action::Exit, 2, "0 bis 20"},
        Row{{"--simulate", "--start", "-1"}, Action::Exit, 2, "--start"},
        Row{{"--simulate", "--start", "x"}, Action::Exit, 2, "--start"},
        Row{{"--start", "3"},
            Action::Exit,
            2,
            "--start gilt nur mit --simulate, --theory oder --present"},
        Row{{"--seed", "1", "--start", "3"}, Action::Exit, 2, "--start gilt nur"},
        Row{{"--merge", "a", "--start", "3"}, Action::Exit, 2, "--start gilt nicht mit --merge"},
        Row{{"--simulate", "--start", "1", "--start", "1"}, Action::Exit, 2, "start"},
        // The exact theory: no runs, so no seed and no ensemble.
        Row{{"--theory"}, Action::Theory, 0, ""},
        Row{{"--theory", "--law", "--fleas", "1000", "--start", "1000", "--jumps", "10000000000",
             "--every", "100", "--comment"},
            Action::Theory,
            0,
            ""},
        Row{{"--theory", "--seed", "1"}, Action::Exit, 2, "--seed gilt nicht mit --theory"},
        Row{{"--theory", "--runs", "2"}, Action::Exit, 2, "--runs gilt nicht mit --theory"},
        Row{{"--theory", "--simulate"}, Action::Exit, 2, "--simulate gilt nicht mit --theory"},
        Row{{"--theory", "--first-run", "0"}, Action::Exit, 2, "--first-run gilt nicht"},
        Row{{"--theory", "--jumps", "10000000001"}, Action::Exit, 2, "0 bis 10000000000"},
        Row{{"--theory", "--start", "21"}, Action::Exit, 2, "0 bis 20"},
        Row{{"--merge", "a", "--theory"}, Action::Exit, 2, "--theory gilt nicht mit --merge"},
        Row{{"--law"}, Action::Exit, 2, "--law gilt nur mit --theory"},
        Row{{"--simulate", "--law"}, Action::Exit, 2, "--law gilt nur mit --theory"},
        // The parser's complaints in the program's voice: the option as
        // typed, with its dashes, in the program's quotes.
        Row{{"--bogus"}, Action::Exit, 2, "„--bogus“"},
        Row{{"-bogus"}, Action::Exit, 2, "„-bogus“"},
        Row{{"--simulate", "--seed"}, Action::Exit, 2, "--seed: der Wert S fehlt"},
        Row{{"--simulate=yes"}, Action::Exit, 2, "--simulate nimmt keinen Wert"},
        // A lesson's settings: the core's ranges and words, for the window alone.
        Row{{"--tempo", "0"}, Action::Exit, 2, "--tempo: „0“ ist keine ganze Zahl von 1 bis 50"},
        Row{{"--tempo", "51"}, Action::Exit, 2, "1 bis 50"},
        Row{{"--tempo", "2.5"}, Action::Exit, 2, "--tempo: „2.5“"},
        Row{{"--speed", "0.4"},
            Action::Exit,
            2,
            "--speed: „0.4“ ist keine Zahl von 0.5 bis 1000 (mit Dezimalpunkt)"},
        Row{{"--speed", "1000.5"}, Action::Exit, 2, "--speed"},
        Row{{"--speed", "2,5"}, Action::Exit, 2, "Dezimalpunkt"},
        Row{{"--lang", "fr"}, Action::Exit, 2, "--lang: „fr“ ist keine der Sprachen de, en"},
        Row{{"--tab", "Verlauf"},
            Action::Exit,
            2,
            "--tab: „Verlauf“ ist keiner der Reiter history, distribution, entropy, returns, "
            "ensemble"},
        Row{{"--present", "--fleas", "10", "--start", "11"},
            Action::Exit,
            2,
            "--start: „11“ ist keine ganze Zahl von 0 bis 10"},
        Row{{"--simulate", "--tempo", "5"},
            Action::Exit,
            2,
            "--tempo gilt nicht mit --simulate: es gilt dem Fenster"},
        Row{{"--theory", "--speed", "2"}, Action::Exit, 2, "--speed gilt nicht mit --theory"},
        Row{{"--merge", "a", "--tab", "history"}, Action::Exit, 2, "--tab gilt nicht mit --merge"},
        Row{{"--tempo", "5", "--tempo", "6"}, Action::Exit, 2, "--tempo ist mehr als einmal"},
        Row{{"--simulate", "--lang", "en"}, Action::Simulate, 0, ""},
        Row{{"--present", "--start", "20", "--speed", "1000", "--tab", "ensemble"},
            Action::OpenWindow,
            0,
            ""}));

// Set-ups as a link carries them, written as the desktop's command line:
// each must read back whole, so that a set-up made on the page opens the
// same on the desktop.
LessonSetup MakeSetup(SetupView view, std::optional<int> fleas, std::optional<int> start,
                      std::optional<std::uint32_t> seed, std::optional<int> tempo,
                      std::optional<double> speed, const char* language, const char* tab) {
    return {view, fleas, start, seed, tempo, speed, language, tab};
}

TEST(CommandLine, ReadsBackEveryLessonSetup) {
    const LessonSetup setups[] = {
        MakeSetup(SetupView::Window, {}, {}, {}, {}, {}, "", ""),
        MakeSetup(SetupView::Presentation, 100, 100, 12345, {}, 1000, "en", "history"),
        MakeSetup(SetupView::Window, 2, {}, 0, 50, {}, "de", "ensemble"),
        MakeSetup(SetupView::Presentation, 1000, 0, 4294967295u, 1, 0.5, "", "returns"),
        MakeSetup(SetupView::Presentation, {}, 7, {}, {}, 31.62, "en", "distribution"),
        MakeSetup(SetupView::Window, 999, {}, 1, 25, 2, "", "entropy"),
    };
    for (const LessonSetup& setup : setups) {
        const QString command = QString::fromStdString(SetupCommand(setup));
        const CommandLine read = ParseCommandLine(command.split(QLatin1Char(' ')));
        EXPECT_EQ(read.action, Action::OpenWindow)
            << command.toStdString() << ": " << read.error.toStdString();
        EXPECT_TRUE(read.setup == setup) << command.toStdString();
        // What the window and the view take from the same options.
        EXPECT_EQ(read.present, setup.view == SetupView::Presentation);
        EXPECT_EQ(read.fleas, setup.fleas);
        EXPECT_EQ(read.seed, setup.seed);
        EXPECT_EQ(read.start, setup.start.value_or(0));
    }
}

TEST(CommandLine, KnowsEverySettingALinkCanCarry) {
    // A setting new in the core's table needs its option here: each is
    // known to the parser and read by the core's rules, so a value no
    // setting takes is refused by its name, never as an unknown option.
    for (const std::string_view name : SetupSettings) {
        const QString option = name == "view" ? QStringLiteral("--present")
                                              : QStringLiteral("--") + QLatin1String(name);
        const CommandLine bad =
            ParseCommandLine({QStringLiteral("kormelauf"), QStringLiteral("--present"),
                              option + QStringLiteral("=-1")});
        EXPECT_EQ(bad.exitCode, 2) << option.toStdString();
        EXPECT_FALSE(bad.error.contains(QLatin1String("unbekannte Option")))
            << bad.error.toStdString();
        EXPECT_TRUE(bad.error.contains(option)) << bad.error.toStdString();
        const CommandLine help = Parse({"--help"});
        EXPECT_TRUE(help.output.contains(option)) << option.toStdString();
    }
}

TEST(CommandLine, ReadsTheDataOptionsAndTheirDefaults) {
    const CommandLine defaults = Parse({"--simulate"});
    EXPECT_FALSE(defaults.fleas.has_value()); // DefaultFleas
    EXPECT_FALSE(defaults.firstRun.has_value());
    EXPECT_EQ(defaults.jumps, 1000u);
    EXPECT_EQ(defaults.runs, 1u);
    EXPECT_EQ(defaults.start, 0);
    EXPECT_FALSE(defaults.law);
    EXPECT_FALSE(defaults.seed.has_value()); // the clock's, as the window takes it

    const CommandLine from = Parse({"--simulate", "--fleas", "30", "--start", "30"});
    EXPECT_EQ(from.start, 30);
    const CommandLine theory = Parse(
        {"--theory", "--law", "--fleas", "9", "--start", "4", "--jumps", "77", "--every", "5"});
    EXPECT_EQ(theory.action, Action::Theory);
    EXPECT_TRUE(theory.law);
    EXPECT_EQ(theory.fleas, 9);
    EXPECT_EQ(theory.start, 4);
    EXPECT_EQ(theory.jumps, 77u);
    EXPECT_EQ(theory.every, 5u);
    EXPECT_FALSE(Parse({"--theory"}).law);

    const CommandLine given = Parse(
        {"--simulate", "--fleas=1000", "--jumps", "10000000000", "--seed", "0", "--runs", "1"});
    EXPECT_EQ(given.fleas, 1000);

    const CommandLine shard =
        Parse({"--simulate", "--seed", "3", "--runs", "7", "--first-run", "21"});
    EXPECT_EQ(shard.firstRun, 21u);
    EXPECT_EQ(shard.runs, 7u);
    EXPECT_EQ(Parse({"--merge", "x", "y"}).shards,
              (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(given.jumps, 10'000'000'000u);
    ASSERT_TRUE(given.seed.has_value());
    EXPECT_EQ(*given.seed, 0u);

    EXPECT_EQ(Parse({"-platform", "wayland"}).platform, QStringLiteral("wayland"));
}

TEST(CommandLine, HelpAndVersionSayWhatTheyShould) {
    QCoreApplication::setApplicationName(QStringLiteral("kormelauf"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    const CommandLine help = Parse({"--help"});
    for (const char* option :
         {"--help", "--version", "--seed", "--simulate", "--fleas", "--jumps", "--runs",
          "--first-run", "--merge", "--start <L0>", "--theory", "--law"}) {
        EXPECT_TRUE(help.output.contains(QLatin1String(option))) << option;
    }
    // Every option's range, and the window generator's repeats.
    for (const char* range :
         {"0 bis 4294967295", "2 bis 1000", "0 bis 10000000000", "0 bis 10000000 ", "1 bis 1000000",
          "0 bis 4294967294", "2^30", "S+2^31"}) {
        EXPECT_TRUE(help.output.contains(QString::fromUtf8(range))) << range;
    }
    EXPECT_FALSE(help.output.contains(QLatin1String("widgetcount"))) << "Qt's options stay hidden";
    // --help-all: the same, and Qt's options that the window takes.
    const CommandLine all = Parse({"--help-all"});
    EXPECT_TRUE(all.output.startsWith(help.output));
    for (const char* option : {"-platform WERT", "-style WERT", "-reverse\n", "-widgetcount\n"}) {
        EXPECT_TRUE(all.output.contains(QLatin1String(option))) << option;
    }
    EXPECT_EQ(Parse({"--version"}).output, QStringLiteral("kormelauf 1.0.0\n"));
}

} // namespace
