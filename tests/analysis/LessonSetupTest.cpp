// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/LessonSetup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads a query as the page hands it over: name=value pairs joined by '&'.
LessonSetup ReadQuery(const std::string& query) {
    LessonSetup setup;
    std::size_t at = 0;
    while (at < query.size()) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        EXPECT_TRUE(ReadSetting(setup, pair.substr(0, equals), pair.substr(equals + 1))) << pair;
        at = end + 1;
    }
    return setup;
}

LessonSetup Lesson() {
    LessonSetup s;
    s.view = SetupView::Presentation;
    s.fleas = 20;
    s.start = 5;
    s.seed = 4294967295u;
    s.speed = 2;
    s.language = "en";
    s.tab = "history";
    return s;
}

TEST(LessonSetup, LinkAndCommandLineNameTheSameSettingsInOneOrder) {
    LessonSetup window;
    window.fleas = 1000;
    window.seed = 0;
    window.tempo = 50;
    window.language = "de";
    const struct {
        LessonSetup setup;
        std::string query;
        std::string command;
    } cases[] = {
        {LessonSetup{}, "", "kormelauf"},
        {Lesson(), "view=present&fleas=20&start=5&seed=4294967295&speed=2&lang=en&tab=history",
         "kormelauf --present --fleas 20 --start 5 --seed 4294967295 --speed 2 --lang en "
         "--tab history"},
        {window, "fleas=1000&seed=0&tempo=50&lang=de",
         "kormelauf --fleas 1000 --seed 0 --tempo 50 --lang de"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SetupQuery(c.setup), c.query);
        EXPECT_EQ(SetupCommand(c.setup), c.command);
        EXPECT_EQ(ReadQuery(c.query), c.setup) << c.query;
    }
}

// Every speed the slider can give survives the link: written to four
// digits, read back, it lands on the same slider position, and writing it
// again gives the same text.
TEST(LessonSetup, EverySliderSpeedComesBackToItsPosition) {
    for (int position = 0; position <= PaceSteps; ++position) {
        LessonSetup s;
        s.speed = PaceAt(position);
        const LessonSetup back = ReadQuery(SetupQuery(s));
        ASSERT_TRUE(back.speed);
        EXPECT_EQ(PositionFor(*back.speed), position) << SetupQuery(s);
        EXPECT_EQ(SetupQuery(back), SetupQuery(s));
    }
}

TEST(LessonSetup, RefusesWhatNoEditionCanTakeAndKeepsTheSetup) {
    const struct {
        const char* name;
        const char* text;
    } refused[] = {
        {"fleas", "1"},           {"fleas", "1001"},      {"fleas", "+5"},     {"fleas", " 5"},
        {"fleas", "20.0"},        {"fleas", ""},          {"fleas", "٢٠"},     {"start", "1001"},
        {"start", "-1"},          {"seed", "4294967296"}, {"seed", "0x10"},    {"tempo", "0"},
        {"tempo", "51"},          {"speed", "0.4"},       {"speed", "1000.1"}, {"speed", "1e3"},
        {"speed", "1,5"},         {"speed", ".5"},        {"speed", "5."},     {"speed", "1.2.3"},
        {"lang", "fr"},           {"lang", "DE"},         {"tab", "Verlauf"},  {"tab", ""},
        {"view", "presentation"}, {"colour", "red"},      {"", "5"},
    };
    for (const auto& r : refused) {
        LessonSetup s = Lesson();
        EXPECT_FALSE(ReadSetting(s, r.name, r.text)) << r.name << "=" << r.text;
        EXPECT_EQ(s, Lesson()) << r.name << "=" << r.text;
    }
    // The edges themselves are taken.
    LessonSetup s;
    for (const auto& [name, text] : {std::pair{"fleas", "2"},
                                     {"fleas", "1000"},
                                     {"start", "0"},
                                     {"seed", "4294967295"},
                                     {"tempo", "1"},
                                     {"speed", "0.5"},
                                     {"speed", "1000"},
                                     {"view", "window"},
                                     {"tab", "ensemble"},
                                     {"tab", "quiz"},
                                     {"tab", "class"}}) {
        EXPECT_TRUE(ReadSetting(s, name, text)) << name << "=" << text;
    }
}

} // namespace
