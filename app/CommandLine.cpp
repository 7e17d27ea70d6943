// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <limits>

namespace {

// Qt's own options, which QGuiApplication takes out of the arguments later;
// known here so that they are no mistake.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},   {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"session", true},        {"display", true},
    {"geometry", true}, {"style", true},              {"stylesheet", true},
    {"reverse", false}, {"widgetcount", false},       {"nograb", false},
    {"dograb", false},  {"sync", false},
};

CommandLine Mistake(const QString& line) {
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.error = line;
    result.exitCode = 2;
    return result;
}

// A whole decimal number in min..max, or nothing.
std::optional<std::uint64_t> WholeNumber(const QString& text, std::uint64_t min, std::uint64_t max) {
    if (text.isEmpty() || text.size() > 20) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c.unicode() - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

QString RangeMistake(const QString& option, const QString& value, std::uint64_t min,
                     std::uint64_t max) {
    return QStringLiteral("--%1: „%2“ ist keine ganze Zahl von %3 bis %4")
        .arg(option, value, QString::number(min), QString::number(max));
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Kormelauf zeigt das Ehrenfest-Modell: Zwei Hunde teilen sich 2 bis 1000 Flöhe;\n"
        "immer wieder springt ein zufällig gewählter Floh zum anderen Hund.\n"
        "Mit --simulate schreibt es Läufe als CSV, ohne Fenster."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("Jeder Lauf beginnt mit dem Startwert S (0 bis 4294967295) statt mit der Uhrzeit."),
        QStringLiteral("S"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QStringLiteral("Schreibt einen Lauf (oder mit --runs viele) als CSV auf die Standardausgabe."));
    const QCommandLineOption fleas(QStringLiteral("fleas"),
                                   QStringLiteral("Mit --simulate: Anzahl Flöhe, 2 bis 1000 (20)."),
                                   QStringLiteral("N"));
    const QCommandLineOption jumps(QStringLiteral("jumps"),
                                   QStringLiteral("Mit --simulate: Anzahl Sprünge je Lauf (1000)."),
                                   QStringLiteral("T"));
    const QCommandLineOption runs(QStringLiteral("runs"),
                                  QStringLiteral("Mit --simulate: Anzahl unabhängiger Läufe (1)."),
                                  QStringLiteral("M"));
    for (const auto& option : {seed, simulate, fleas, jumps, runs}) {
        parser.addOption(option);
    }
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QLatin1String(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        return Mistake(parser.errorText());
    }
    if (parser.isSet(help)) {
        CommandLine result;
        result.action = CommandLine::Action::Exit;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        CommandLine result;
        result.action = CommandLine::Action::Exit;
        result.output = QCoreApplication::applicationName() + QLatin1Char(' ') +
                        QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Mistake(QStringLiteral("unerwartetes Argument „%1“").arg(parser.positionalArguments().first()));
    }
    for (const QString& name : parser.optionNames()) {
        if (parser.optionNames().count(name) > 1) {
            return Mistake(QStringLiteral("--%1 ist mehr als einmal angegeben").arg(name));
        }
    }

    CommandLine result;
    result.platform = parser.value(QStringLiteral("platform"));
    if (parser.isSet(seed)) {
        const auto value = WholeNumber(parser.value(seed), 0, std::numeric_limits<std::uint32_t>::max());
        if (!value) {
            return Mistake(RangeMistake(QStringLiteral("seed"), parser.value(seed), 0,
                                        std::numeric_limits<std::uint32_t>::max()));
        }
        result.seed = static_cast<std::uint32_t>(*value);
    }
    if (!parser.isSet(simulate)) {
        for (const auto& option : {fleas, jumps, runs}) {
            if (parser.isSet(option)) {
                return Mistake(QStringLiteral("--%1 gilt nur mit --simulate").arg(option.names().first()));
            }
        }
        return result;
    }

    result.action = CommandLine::Action::Simulate;
    if (parser.isSet(fleas)) {
        const auto value = WholeNumber(parser.value(fleas), MinFleas, MaxFleasOption);
        if (!value) {
            return Mistake(RangeMistake(QStringLiteral("fleas"), parser.value(fleas), MinFleas, MaxFleasOption));
        }
        result.fleas = static_cast<int>(*value);
    }
    if (parser.isSet(runs)) {
        const auto value = WholeNumber(parser.value(runs), 1, MaxRuns);
        if (!value) {
            return Mistake(RangeMistake(QStringLiteral("runs"), parser.value(runs), 1, MaxRuns));
        }
        result.runs = static_cast<std::uint32_t>(*value);
    }
    if (parser.isSet(jumps)) {
        // An ensemble keeps its sums per jump; one run is written as it goes.
        const std::uint64_t max = result.runs > 1 ? MaxEnsembleJumps : MaxJumps;
        const auto value = WholeNumber(parser.value(jumps), 0, max);
        if (!value) {
            return Mistake(RangeMistake(QStringLiteral("jumps"), parser.value(jumps), 0, max));
        }
        result.jumps = *value;
    }
    return result;
}
