// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: chosen from the user's preferred
// languages, installed with its numbers, and heard on the command line.
#include "app/Startup.h"

#include "tests/Catalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(Language, TheFirstGermanOrEnglishOfTheListDecides) {
    const struct {
        QStringList languages;
        Language expected;
    } rows[] = {
        {{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"), QStringLiteral("de")},
         Language::German},
        {{QStringLiteral("en-US"), QStringLiteral("en-Latn-US"), QStringLiteral("en")},
         Language::English},
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, Language::English},
        {{QStringLiteral("de"), QStringLiteral("en")}, Language::German},
        {{QStringLiteral("fr-FR"), QStringLiteral("fr"), QStringLiteral("en")}, Language::English},
        {{QStringLiteral("fr-FR"), QStringLiteral("fr")}, Language::German},
        {{QStringLiteral("C")}, Language::German},
        {{QStringLiteral("POSIX")}, Language::German},
        {{}, Language::German},
        {{QStringLiteral("")}, Language::German},
        {{QStringLiteral("en_GB.UTF-8")}, Language::English},
        {{QStringLiteral("EN")}, Language::English},
        {{QStringLiteral("de-AT")}, Language::German},
        // A language that merely begins like one of ours is another.
        {{QStringLiteral("dsb"), QStringLiteral("eng")}, Language::German},
        {{QStringLiteral("ja-JP"), QStringLiteral("en-US")}, Language::English},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ChooseLanguage(row.languages), row.expected)
            << row.languages.join(',').toStdString();
    }
}

// The real program under a table of environments, as a user's session
// gives them: the first line of its answer to an unknown option.
TEST(Language, TheEnvironmentChoosesAsQtReadsIt) {
    const struct {
        const char* language;   // LANGUAGE
        const char* lcAll;      // LC_ALL
        const char* lcMessages; // LC_MESSAGES
        const char* lang;       // LANG
        Language expected;
    } rows[] = {
        {"", "", "", "de_DE.UTF-8", Language::German},
        {"", "", "", "en_US.UTF-8", Language::English},
        {"", "", "", "C", Language::German},
        {"", "", "", "POSIX", Language::German},
        {"", "C.UTF-8", "", "en_US.UTF-8", Language::German},
        {"", "", "", "fr_FR.UTF-8", Language::German},
        {"", "", "", "", Language::German},
        {"en_GB:de", "", "", "de_DE.UTF-8", Language::English},
        {"de:en", "", "", "en_US.UTF-8", Language::German},
        {"fr:en", "", "", "fr_FR.UTF-8", Language::English},
        {"", "", "en_US.UTF-8", "de_DE.UTF-8", Language::English},
        {"", "de_DE.UTF-8", "en_US.UTF-8", "", Language::German},
        {"", "en_GB.UTF-8", "", "de_DE.UTF-8", Language::English},
    };
    for (const auto& row : rows) {
        QProcessEnvironment env;
        const std::pair<const char*, const char*> variables[] = {{"LANGUAGE", row.language},
                                                                 {"LC_ALL", row.lcAll},
                                                                 {"LC_MESSAGES", row.lcMessages},
                                                                 {"LANG", row.lang}};
        for (const auto& [name, value] : variables) {
            if (*value != '\0') {
                env.insert(QLatin1String(name), QLatin1String(value));
            }
        }
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(KORMELAUF_BINARY), {QStringLiteral("--frobnicate")});
        ASSERT_TRUE(program.waitForFinished(10000));
        const QString said = QString::fromUtf8(program.readAllStandardError());
        const char* expected =
            row.expected == Language::English ? "unknown option" : "unbekannte Option";
        EXPECT_TRUE(said.contains(QLatin1String(expected)))
            << "LANGUAGE=" << row.language << " LC_ALL=" << row.lcAll
            << " LC_MESSAGES=" << row.lcMessages << " LANG=" << row.lang << ": "
            << said.toStdString();
    }
}

// --help for an English reader: every option with its range, and none of
// the catalogue's German; Qt's own parts in English too.
TEST(Language, HelpInEnglishHoldsNoGerman) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KORMELAUF_BINARY), {QStringLiteral("--help")});
    ASSERT_TRUE(program.waitForFinished(10000));
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_EQ(program.exitCode(), 0);

    const std::vector<CatalogueEntry> catalogue = ReadCatalogue(KORMELAUF_CATALOGUE);
    QStringList contexts;
    for (const CatalogueEntry& e : catalogue) {
        contexts << e.context;
    }
    const QStringList german = GermanPieces(catalogue, contexts);
    ASSERT_GT(german.size(), 50) << "the catalogue's German texts";
    for (const QString& piece : german) {
        EXPECT_FALSE(help.contains(piece)) << piece.toStdString();
    }
    for (const char* word : {"Aufruf", "Optionen", "Argumente"}) { // Qt's German
        EXPECT_FALSE(help.contains(QLatin1String(word))) << word;
    }
    for (const char* part :
         {"--help", "--version", "--seed", "--simulate", "--fleas", "--jumps", "--runs",
          "--first-run", "--merge", "0 to 4294967295", "2 to 1000", "0 to 10000000000",
          "0 to 10000000 ", "1 to 1000000", "0 to 4294967294"}) {
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
    }
}

// The core's errors are worded where they are shown: --merge's in English.
TEST(Language, MergeSaysItsMistakeInTheReadersLanguage) {
    for (const auto& [lang, expected] :
         {std::pair{"en_US.UTF-8", "“/nonexistent/shard” cannot be read: "},
          std::pair{"de_DE.UTF-8", "„/nonexistent/shard“ lässt sich nicht lesen: "}}) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("LANG"), QLatin1String(lang));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(KORMELAUF_BINARY),
                      {QStringLiteral("--merge"), QStringLiteral("/nonexistent/shard")});
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 2);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(
            said.startsWith(QStringLiteral("kormelauf: --merge: ") + QString::fromUtf8(expected)))
            << lang << ": " << said.toStdString();
    }
}

// Numbers follow the language of the texts: a point in English whatever
// the regional settings, these settings' separator in German.
TEST(Language, NumbersFollowTheLanguage) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // the user's regional settings
    Translators translators;
    InstallLanguage(*QCoreApplication::instance(), Language::English, translators);
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
    EXPECT_EQ(QCoreApplication::translate("Core", "Anzahl Sprünge: %1"),
              QStringLiteral("Jumps: %1"));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InstallLanguage(*QCoreApplication::instance(), Language::German, translators);
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QCoreApplication::translate("Core", "Anzahl Sprünge: %1"),
              QString::fromUtf8("Anzahl Sprünge: %1"));
    QCoreApplication::removeTranslator(&translators.qt);
    QLocale::setDefault(QLocale::c());
}

} // namespace
