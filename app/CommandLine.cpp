// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "common/Language.h"
#include "controls/SpinEdit.h"
#include "controls/TrackBar.h"
#include "window/Borvendel.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

// Qt's own options, which QGuiApplication takes out of the arguments later;
// known here so that they are no mistake.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

// --help-all's part beyond --help: Qt's options that the window takes.
QString QtOptionsHelp() {
    QString text = QLatin1Char('\n') +
                   QCoreApplication::translate(
                       "CommandLine", "Optionen von Qt für das Fenster (siehe die "
                                      "Dokumentation von QGuiApplication und QApplication):") +
                   QLatin1Char('\n');
    const QString value = QCoreApplication::translate("CommandLine", "WERT");
    for (const QtOption& qt : QtOptions) {
        text += QStringLiteral("  -") + QLatin1String(qt.name);
        if (qt.takesValue) {
            text += QLatin1Char(' ') + value;
        }
        text += QLatin1Char('\n');
    }
    return text;
}

CommandLine Mistake(const QString& line) {
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.error = line;
    result.exitCode = 2;
    return result;
}

// A whole decimal number in min..max, or nothing.
std::optional<std::uint64_t> WholeNumber(const QString& text, std::uint64_t min,
                                         std::uint64_t max) {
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
    return QCoreApplication::translate("CommandLine",
                                       "--%1: „%2“ ist keine ganze Zahl von %3 bis %4")
        .arg(option, value, QString::number(min), QString::number(max));
}

// Reads a setting of a lesson's link by the core's rules (its ranges, its
// words) into `setup`; the line naming the mistake, or an empty one.
QString ReadLessonSetting(LessonSetup& setup, const QString& name, const QString& value) {
    if (ReadSetting(setup, name.toStdString(), value.toStdString())) {
        return {};
    }
    if (name == QLatin1String("lang")) {
        QStringList codes;
        for (const LanguageEntry& language : Languages) {
            codes << QString::fromLatin1(language.code);
        }
        return QCoreApplication::translate("CommandLine", "--lang: „%1“ ist keine der Sprachen %2")
            .arg(value, codes.join(QStringLiteral(", ")));
    }
    if (name == QLatin1String("tab")) {
        QStringList tabs;
        for (const std::string_view tab : SetupTabs) {
            tabs << QString::fromLatin1(tab.data(), static_cast<qsizetype>(tab.size()));
        }
        return QCoreApplication::translate("CommandLine", "--tab: „%1“ ist keiner der Reiter %2")
            .arg(value, tabs.join(QStringLiteral(", ")));
    }
    const SettingRange range = RangeOf(name.toStdString()).value_or(SettingRange{});
    if (name == QLatin1String("speed")) {
        return QCoreApplication::translate(
                   "CommandLine", "--speed: „%1“ ist keine Zahl von %2 bis %3 (mit Dezimalpunkt)")
            .arg(value, QString::number(range.low), QString::number(range.high));
    }
    return RangeMistake(name, value, static_cast<std::uint64_t>(range.low),
                        static_cast<std::uint64_t>(range.high));
}

// The parser's own complaint in the program's voice: the option as it was
// typed, with its dashes, in the program's quotes.
QString ParserMistake(const QCommandLineParser& parser, const QStringList& arguments,
                      const QList<QCommandLineOption>& options) {
    const auto typed = [&arguments](const QString& name) -> QString {
        for (const QString& a : arguments.mid(1)) {
            const QString bare = a.section(QLatin1Char('='), 0, 0);
            if (bare.startsWith(QLatin1Char('-')) &&
                bare.mid(bare.startsWith(QStringLiteral("--")) ? 2 : 1) == name) {
                return bare;
            }
        }
        return QStringLiteral("--") + name;
    };
    if (!parser.unknownOptionNames().isEmpty()) {
        return QCoreApplication::translate("CommandLine",
                                           "unbekannte Option „%1“ (--help nennt alle)")
            .arg(typed(parser.unknownOptionNames().first()));
    }
    for (const QCommandLineOption& option : options) {
        const QString name = option.names().first();
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            const QString& a = arguments[i];
            const QString bare = a.section(QLatin1Char('='), 0, 0);
            if (bare != QStringLiteral("--") + name && bare != QStringLiteral("-") + name) {
                continue;
            }
            if (option.valueName().isEmpty() && a.contains(QLatin1Char('='))) {
                return QCoreApplication::translate("CommandLine", "%1 nimmt keinen Wert").arg(bare);
            }
            if (!option.valueName().isEmpty() && !a.contains(QLatin1Char('=')) &&
                i + 1 == arguments.size()) {
                return QCoreApplication::translate("CommandLine", "%1: der Wert %2 fehlt")
                    .arg(bare, option.valueName());
            }
        }
    }
    return parser.errorText(); // no other mistake is known to the parser
}

} // namespace

namespace {

// The command line read; `language` the one --lang gives, as soon as it is
// read, for help and mistakes too.
CommandLine Parse(const QStringList& arguments, std::string& language) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Kormelauf zeigt das Ehrenfest-Modell: Zwei Hunde teilen sich 2 bis 1000 Flöhe;\n"
        "immer wieder springt ein zufällig gewählter Floh zum anderen Hund.\n"
        "Mit --simulate schreibt es Läufe als CSV, ohne Fenster.\n"
        "\n"
        "Ein einzelner Lauf (im Fenster und mit --simulate ohne --runs) zieht seine Flöhe\n"
        "aus dem 32-Bit-Kongruenzgenerator des Programms: Nach 2^30 Sprüngen wiederholen\n"
        "sich die Züge bis auf eine Umbenennung der Flöhe, und bei einer durch 4 teilbaren\n"
        "Flohzahl geben die Startwerte S, S+2^30, S+2^31 und S+3·2^30 (mod 2^32) denselben\n"
        "Lauf. Ein Ensemble (--runs M ab 2) zieht jeden Lauf aus einem eigenen Strom von\n"
        "Philox4x32-10 zum Startwert: gleich für jede Zahl von Kernen und jede Aufteilung.\n"
        "\n"
        "Exit-Status: 0 fertig; 1 Ausgabe nicht schreibbar oder keine Anzeige; 2 Fehler in\n"
        "der Befehlszeile oder in Teilergebnissen; 130 und 143 abgebrochen (SIGINT, SIGTERM)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QCoreApplication::translate(
            "CommandLine",
            "Startwert S, 0 bis 4294967295: Jeder Lauf beginnt damit statt mit der Uhrzeit."),
        QStringLiteral("S"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QCoreApplication::translate("CommandLine",
                                    "Schreibt einen Lauf (oder mit --runs viele) als CSV auf die "
                                    "Standardausgabe, ohne Fenster."));
    const QCommandLineOption fleas(
        QStringLiteral("fleas"),
        QCoreApplication::translate(
            "CommandLine",
            "Anzahl Flöhe, 2 bis 1000 (20): im Fenster vorgegeben, mit --simulate gerechnet."),
        QStringLiteral("N"));
    const QCommandLineOption jumps(
        QStringLiteral("jumps"),
        QCoreApplication::translate(
            "CommandLine",
            "Mit --simulate oder --theory: Sprünge, 0 bis 10000000000 für einen Lauf oder die "
            "Theorie, 0 bis 10000000 je Lauf im Ensemble (1000)."),
        QStringLiteral("T"));
    const QCommandLineOption start(
        QStringLiteral("start"),
        QCoreApplication::translate(
            "CommandLine",
            "Mit --simulate, --theory oder --present: Die Flöhe 1 bis L0 beginnen auf dem linken "
            "Hund, L0 von 0 bis N (0); die exakte Theorie gilt von dort."),
        QStringLiteral("L0"));
    const QCommandLineOption runs(
        QStringLiteral("runs"),
        QCoreApplication::translate(
            "CommandLine",
            "Mit --simulate: Anzahl unabhängiger Läufe, 1 bis 1000000 (1); ab 2 ein Ensemble."),
        QStringLiteral("M"));
    const QCommandLineOption firstRun(
        QStringLiteral("first-run"),
        QCoreApplication::translate(
            "CommandLine",
            "Mit --simulate und --seed: rechnet nur die Läufe R bis R+M-1 des Ensembles, "
            "R von 0 bis 4294967294, und schreibt sie als Teilergebnis für --merge."),
        QStringLiteral("R"));
    const QCommandLineOption every(
        QStringLiteral("every"),
        QCoreApplication::translate(
            "CommandLine",
            "Mit --simulate, --theory oder --merge: schreibt nur jeden K-ten Sprung und den "
            "letzten, K von 1 bis 10000000000 (1), etwa für eine Tabellenkalkulation."),
        QStringLiteral("K"));
    const QCommandLineOption comment(
        QStringLiteral("comment"),
        QCoreApplication::translate(
            "CommandLine",
            "Mit --simulate, --theory oder --merge: beginnt die CSV mit Zeilen nach #, die sagen, "
            "wie sie entstand: Version, Befehlszeile, Startwert, Zufallsgenerator, Anfang."));
    const QCommandLineOption theory(
        QStringLiteral("theory"),
        QCoreApplication::translate(
            "CommandLine",
            "Schreibt die exakte Theorie als CSV, ohne Lauf: E[L_t] und Var L_t für --fleas, "
            "--start und --jumps, mit --every ausgedünnt."));
    const QCommandLineOption law(
        QStringLiteral("law"),
        QCoreApplication::translate(
            "CommandLine",
            "Mit --theory: dazu je Sprung den Abstand d(t) zum Gleichgewicht seiner Parität und "
            "die exakte Verteilung p_t(k) für jedes k von 0 bis N."));
    const QCommandLineOption merge(
        QStringLiteral("merge"),
        QCoreApplication::translate(
            "CommandLine",
            "Fügt die Teilergebnisse DATEI … zusammen und schreibt die CSV des Ensembles, "
            "Byte für Byte wie auf einem Rechner gerechnet."));
    const QCommandLineOption present(
        QStringLiteral("present"),
        QCoreApplication::translate("CommandLine",
                                    "Öffnet mit dem Fenster die Vorführung (auch F3 im Fenster)."));
    const QCommandLineOption tempo(
        QStringLiteral("tempo"),
        QCoreApplication::translate("CommandLine",
                                    "Stellt den Regler „Tempo“ des Fensters auf P, 1 bis 50 (10)."),
        QStringLiteral("P"));
    const QCommandLineOption speed(
        QStringLiteral("speed"),
        QCoreApplication::translate(
            "CommandLine", "Sprünge je Sekunde in der Vorführung, V von 0.5 bis 1000 (2)."),
        QStringLiteral("V"));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QCoreApplication::translate(
            "CommandLine", "Sprache des Programms, de oder en, statt der aus LANG und LANGUAGE."),
        QStringLiteral("CODE"));
    const QCommandLineOption tab(
        QStringLiteral("tab"),
        QCoreApplication::translate(
            "CommandLine",
            "Öffnet die Analyse beim Reiter NAME: history, distribution, entropy, returns, "
            "ensemble, quiz (Zeitpfeil) oder class (Klasse); mit --present die des Laufs der "
            "Vorführung."),
        QStringLiteral("NAME"));
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "DATEI"),
        QCoreApplication::translate("CommandLine",
                                    "Mit --merge: ein Teilergebnis von --first-run."),
        QCoreApplication::translate("CommandLine", "[DATEI …]"));
    const QList<QCommandLineOption> ours{seed,     simulate, fleas,   start,  jumps, runs,
                                         firstRun, every,    comment, theory, law,   merge,
                                         present,  tempo,    speed,   lang,   tab};
    for (const auto& option : ours) {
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
        return Mistake(ParserMistake(parser, arguments, ours));
    }
    if (parser.isSet(lang)) {
        LessonSetup chosen;
        if (QString line = ReadLessonSetting(chosen, lang.names().first(), parser.value(lang));
            !line.isEmpty()) {
            return Mistake(line);
        }
        language = chosen.language;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        CommandLine result;
        result.action = CommandLine::Action::Exit;
        result.output = parser.helpText();
        if (!parser.isSet(help)) {
            result.output += QtOptionsHelp();
        }
        return result;
    }
    if (parser.isSet(version)) {
        CommandLine result;
        result.action = CommandLine::Action::Exit;
        result.output = QCoreApplication::applicationName() + QLatin1Char(' ') +
                        QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    for (const QString& name : parser.optionNames()) {
        if (parser.optionNames().count(name) > 1) {
            return Mistake(
                QCoreApplication::translate("CommandLine", "--%1 ist mehr als einmal angegeben")
                    .arg(name));
        }
    }

    CommandLine result;
    result.platform = parser.value(QStringLiteral("platform"));
    for (const auto& option : {tempo, speed, tab}) {
        if (!parser.isSet(option)) {
            continue;
        }
        for (const auto& other : {simulate, theory, merge}) {
            if (parser.isSet(other)) {
                return Mistake(QCoreApplication::translate(
                                   "CommandLine", "--%1 gilt nicht mit --%2: es gilt dem Fenster")
                                   .arg(option.names().first(), other.names().first()));
            }
        }
        if (QString line =
                ReadLessonSetting(result.setup, option.names().first(), parser.value(option));
            !line.isEmpty()) {
            return Mistake(line);
        }
    }
    if (parser.isSet(every)) {
        const auto value = WholeNumber(parser.value(every), 1, MaxJumps);
        if (!value) {
            return Mistake(RangeMistake(QStringLiteral("every"), parser.value(every), 1, MaxJumps));
        }
        if (parser.isSet(firstRun)) {
            return Mistake(QCoreApplication::translate(
                "CommandLine", "--every gilt nicht mit --first-run: ein Teilergebnis hält jeden "
                               "Sprung, --merge kann auslassen"));
        }
        result.every = *value;
    }
    if (parser.isSet(comment)) {
        if (parser.isSet(firstRun)) {
            return Mistake(QCoreApplication::translate(
                "CommandLine", "--comment gilt nicht mit --first-run: ein Teilergebnis hat sein "
                               "eigenes Format"));
        }
        result.comment = true;
        // The command line as a shell reads it back: plain words as they
        // are, others in single quotes.
        static const QRegularExpression special(QStringLiteral("[^A-Za-z0-9_./=:,+-]"));
        QStringList words{QStringLiteral("kormelauf")};
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            const QString& word = arguments[i];
            words << (!word.isEmpty() && !word.contains(special)
                          ? word
                          : QLatin1Char('\'') +
                                QString(word).replace(QLatin1String("'"), QLatin1String("'\\''")) +
                                QLatin1Char('\''));
        }
        result.invocation = words.join(QLatin1Char(' '));
    }
    if (parser.isSet(present)) {
        for (const auto& option : {simulate, theory, merge}) {
            if (parser.isSet(option)) {
                return Mistake(QCoreApplication::translate(
                                   "CommandLine",
                                   "--present gilt nicht mit --%1: die Vorführung ist ein Fenster")
                                   .arg(option.names().first()));
            }
        }
        result.present = true;
        result.setup.view = SetupView::Presentation;
    }
    if (parser.isSet(merge)) {
        for (const auto& option :
             {seed, simulate, fleas, start, jumps, runs, firstRun, theory, law}) {
            if (parser.isSet(option)) {
                return Mistake(
                    QCoreApplication::translate("CommandLine",
                                                "--%1 gilt nicht mit --merge: Startwert und Größen "
                                                "stehen in den Teilergebnissen")
                        .arg(option.names().first()));
            }
        }
        if (parser.positionalArguments().isEmpty()) {
            return Mistake(QCoreApplication::translate(
                "CommandLine", "--merge braucht mindestens ein Teilergebnis"));
        }
        result.action = CommandLine::Action::Merge;
        result.shards = parser.positionalArguments();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Mistake(QCoreApplication::translate("CommandLine", "unerwartetes Argument „%1“")
                           .arg(parser.positionalArguments().first()));
    }
    for (const auto& option : {seed, fleas}) {
        if (!parser.isSet(option)) {
            continue;
        }
        if (QString line =
                ReadLessonSetting(result.setup, option.names().first(), parser.value(option));
            !line.isEmpty()) {
            return Mistake(line);
        }
    }
    result.seed = result.setup.seed;
    result.fleas = result.setup.fleas;
    if (parser.isSet(start)) {
        const int fleasGiven = result.fleas.value_or(DefaultFleas);
        const auto value =
            WholeNumber(parser.value(start), 0, static_cast<std::uint64_t>(fleasGiven));
        if (!value) {
            return Mistake(RangeMistake(QStringLiteral("start"), parser.value(start), 0,
                                        static_cast<std::uint64_t>(fleasGiven)));
        }
        result.start = static_cast<int>(*value);
    }
    if (parser.isSet(law) && !parser.isSet(theory)) {
        return Mistake(QCoreApplication::translate("CommandLine", "--law gilt nur mit --theory"));
    }
    if (parser.isSet(theory)) {
        for (const auto& option : {simulate, seed, runs, firstRun}) {
            if (parser.isSet(option)) {
                return Mistake(QCoreApplication::translate(
                                   "CommandLine",
                                   "--%1 gilt nicht mit --theory: die Theorie kennt keinen Zufall")
                                   .arg(option.names().first()));
            }
        }
        result.action = CommandLine::Action::Theory;
        result.law = parser.isSet(law);
        if (parser.isSet(jumps)) {
            const auto value = WholeNumber(parser.value(jumps), 0, MaxJumps);
            if (!value) {
                return Mistake(
                    RangeMistake(QStringLiteral("jumps"), parser.value(jumps), 0, MaxJumps));
            }
            result.jumps = *value;
        }
        return result;
    }
    if (!parser.isSet(simulate)) {
        for (const auto& option : {runs, firstRun}) {
            if (parser.isSet(option)) {
                return Mistake(
                    QCoreApplication::translate("CommandLine", "--%1 gilt nur mit --simulate")
                        .arg(option.names().first()));
            }
        }
        for (const auto& option : {jumps, every, comment}) {
            if (parser.isSet(option)) {
                return Mistake(QCoreApplication::translate(
                                   "CommandLine", "--%1 gilt nur mit --simulate oder --theory")
                                   .arg(option.names().first()));
            }
        }
        if (parser.isSet(start)) {
            if (!result.present) {
                return Mistake(QCoreApplication::translate(
                    "CommandLine", "--start gilt nur mit --simulate, --theory oder --present: das "
                                   "Fenster beginnt jeden Lauf mit allen Flöhen rechts"));
            }
            result.setup.start = result.start;
        }
        return result;
    }

    result.action = CommandLine::Action::Simulate;
    if (parser.isSet(runs)) {
        const auto value = WholeNumber(parser.value(runs), 1, MaxRuns);
        if (!value) {
            return Mistake(RangeMistake(QStringLiteral("runs"), parser.value(runs), 1, MaxRuns));
        }
        result.runs = static_cast<std::uint32_t>(*value);
    }
    if (parser.isSet(firstRun)) {
        if (!result.seed) {
            return Mistake(QCoreApplication::translate(
                "CommandLine", "--first-run braucht --seed: alle Teile eines Ensembles "
                               "haben denselben Startwert"));
        }
        const std::uint64_t max = std::uint64_t{MaxFirstRun} + 1 - result.runs;
        const auto value = WholeNumber(parser.value(firstRun), 0, max);
        if (!value) {
            return Mistake(
                RangeMistake(QStringLiteral("first-run"), parser.value(firstRun), 0, max));
        }
        result.firstRun = static_cast<std::uint32_t>(*value);
    }
    if (parser.isSet(jumps)) {
        // An ensemble keeps its sums per jump; one run is written as it goes.
        const bool ensemble = result.runs > 1 || result.firstRun;
        const std::uint64_t max = ensemble ? MaxEnsembleJumps : MaxJumps;
        const auto value = WholeNumber(parser.value(jumps), 0, max);
        if (!value) {
            return Mistake(RangeMistake(QStringLiteral("jumps"), parser.value(jumps), 0, max));
        }
        result.jumps = *value;
    }
    return result;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    std::string language;
    CommandLine result = Parse(arguments, language);
    result.setup.language = language;
    return result;
}

void ApplyToWindow(const CommandLine& options, TForm1& window) {
    window.setReplaySeed(options.seed);
    if (options.fleas) {
        // The count box under its name in the window's design.
        auto* const count = window.findChild<SpinEdit*>(QStringLiteral("Flohzahl"));
        if (count == nullptr) {
            throw std::logic_error("Das Fenster hat kein Feld „Flohzahl“.");
        }
        count->setValue(*options.fleas);
    }
    if (options.setup.tempo) {
        // The slider as the user would move it: the window hears its change.
        auto* const slider = window.findChild<TrackBar*>(QStringLiteral("Tempo"));
        if (slider == nullptr) {
            throw std::logic_error("Das Fenster hat keinen Regler „Tempo“.");
        }
        slider->setPosition(*options.setup.tempo);
    }
}
