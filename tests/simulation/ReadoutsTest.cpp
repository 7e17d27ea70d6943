// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/Readouts.h"

#include "common/CoreTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

FlohModell ModelWith(std::int32_t anzahl, std::int32_t maxLinks, std::uint32_t spruenge) {
    FlohModell m{};
    m.Anzahl = anzahl;
    m.MaxLinks = maxLinks;
    m.Spruenge = spruenge;
    return m;
}

struct JumpCase {
    std::int32_t anzahl, left, maxLinks;
    std::uint32_t spruenge;
    const char* separator;
    const char* label2;
    const char* label3;
    const char* labelMax;
    const char* sprungZahl;
};

TEST(Readouts, AfterAJump) {
    const JumpCase cases[] = {
        {20, 7, 12, 345, ".", "Flohzahl links = 7", "Flohzahl rechts = 13",
         "Max. links = 12 = 60.0%", "Anzahl Sprünge: 345"},
        {20, 1, 1, 1, ".", "Flohzahl links = 1", "Flohzahl rechts = 19", "Max. links = 1 = 5.0%",
         "Anzahl Sprünge: 1"},
        {1000, 1, 1, 1, ".", "Flohzahl links = 1", "Flohzahl rechts = 999", "Max. links = 1 = 0.1%",
         "Anzahl Sprünge: 1"},
        {1000, 999, 999, 7, ".", "Flohzahl links = 999", "Flohzahl rechts = 1",
         "Max. links = 999 = 99.9%", "Anzahl Sprünge: 7"},
        // Ties round half away from zero, not to even and not by the binary value.
        {16, 1, 1, 1, ".", "Flohzahl links = 1", "Flohzahl rechts = 15", "Max. links = 1 = 6.3%",
         "Anzahl Sprünge: 1"},
        {400, 1, 1, 1, ".", "Flohzahl links = 1", "Flohzahl rechts = 399", "Max. links = 1 = 0.3%",
         "Anzahl Sprünge: 1"},
        {80, 1, 1, 1, ".", "Flohzahl links = 1", "Flohzahl rechts = 79", "Max. links = 1 = 1.3%",
         "Anzahl Sprünge: 1"},
        {16, 0, 3, 9, ".", "Flohzahl links = 0", "Flohzahl rechts = 16", "Max. links = 3 = 18.8%",
         "Anzahl Sprünge: 9"},
        {8, 1, 1, 1, ".", "Flohzahl links = 1", "Flohzahl rechts = 7", "Max. links = 1 = 12.5%",
         "Anzahl Sprünge: 1"},
        {3, 2, 2, 2, ".", "Flohzahl links = 2", "Flohzahl rechts = 1", "Max. links = 2 = 66.7%",
         "Anzahl Sprünge: 2"},
        {2, 2, 2, 2, ".", "Flohzahl links = 2", "Flohzahl rechts = 0", "Max. links = 2 = 100.0%",
         "Anzahl Sprünge: 2"},
        // The user's decimal separator.
        {16, 1, 1, 1, ",", "Flohzahl links = 1", "Flohzahl rechts = 15", "Max. links = 1 = 6,3%",
         "Anzahl Sprünge: 1"},
        {20, 7, 12, 345, ",", "Flohzahl links = 7", "Flohzahl rechts = 13",
         "Max. links = 12 = 60,0%", "Anzahl Sprünge: 345"},
        {3, 1, 1, 1, "\u066B", "Flohzahl links = 1", "Flohzahl rechts = 2",
         "Max. links = 1 = 33\u066B3%", "Anzahl Sprünge: 1"},
        // The jump count is unsigned and shown in full.
        {20, 10, 14, 4294967295u, ".", "Flohzahl links = 10", "Flohzahl rechts = 10",
         "Max. links = 14 = 70.0%", "Anzahl Sprünge: 4294967295"},
        {20, 10, 14, 0, ".", "Flohzahl links = 10", "Flohzahl rechts = 10",
         "Max. links = 14 = 70.0%", "Anzahl Sprünge: 0"},
    };
    for (const JumpCase& c : cases) {
        const FlohModell m = ModelWith(c.anzahl, c.maxLinks, c.spruenge);
        const std::int32_t percent = c.left * 100 / c.anzahl;
        const Readouts r = JumpReadouts(m, {c.left, percent}, c.separator);
        SCOPED_TRACE(c.labelMax);
        EXPECT_EQ(r.progress, percent);
        EXPECT_EQ(r.foreColor, std::nullopt);
        EXPECT_EQ(r.label2, c.label2);
        EXPECT_EQ(r.label3, c.label3);
        EXPECT_EQ(r.labelMax, c.labelMax);
        EXPECT_EQ(r.sprungZahl, c.sprungZahl);
    }
}

// Every maximum that can occur, against the exact decimal rounding of the
// fraction maxLinks * 1000 / anzahl tenths, done in integers.
TEST(Readouts, MaxPercentRoundsEveryFractionHalfAwayFromZero) {
    for (std::int32_t n = 2; n <= 1000; ++n) {
        for (std::int32_t m = 1; m <= n; ++m) {
            const std::int64_t tenths = (2000LL * m + n) / (2LL * n);
            const std::string expected =
                std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
            ASSERT_EQ(MaxPercentText(ModelWith(n, m, 0), ","), expected) << m << "/" << n;
        }
    }
}

TEST(Readouts, AtStartAndAtRefresh) {
    Readouts start;
    start.sprungZahl = "";
    start.progress = 100;
    start.foreColor = Blue;
    EXPECT_EQ(StartReadouts(), start);

    Readouts refresh; // the gauge keeps what it shows
    refresh.label2 = "Flohzahl links = ";
    refresh.label3 = "Flohzahl rechts = ";
    refresh.labelMax = "Max. links = ";
    refresh.sprungZahl = "Anzahl Sprünge ="; // no blank after the equals sign
    EXPECT_EQ(RefreshReadouts(), refresh);
}

// The texts come from the table handed in; the numbers stay the core's.
TEST(Readouts, InTheLanguageOfTheTable) {
    TextTable texts;
    texts.Set(CoreTexts::LeftCount, "Left = %1");
    texts.Set(CoreTexts::RightCount, "Right = %1");
    texts.Set(CoreTexts::MaxLeft, "%2% = max %1");
    texts.Set(CoreTexts::MaxLeftEmpty, "Max =");
    texts.Set(CoreTexts::JumpCount, "Jumps: %1");
    texts.Set(CoreTexts::JumpCountEmpty, "Jumps =");
    const Readouts r = JumpReadouts(ModelWith(20, 12, 345), {7, 35}, ".", texts);
    EXPECT_EQ(r.label2, "Left = 7");
    EXPECT_EQ(r.label3, "Right = 13");
    EXPECT_EQ(r.labelMax, "60.0% = max 12");
    EXPECT_EQ(r.sprungZahl, "Jumps: 345");
    const Readouts refresh = RefreshReadouts(texts);
    EXPECT_EQ(refresh.label2, "Left = ");
    EXPECT_EQ(refresh.label3, "Right = ");
    EXPECT_EQ(refresh.labelMax, "Max =");
    EXPECT_EQ(refresh.sprungZahl, "Jumps =");
}

TEST(Readouts, TheFirstJumpOfARunWithTwentyFleas) {
    FlohModell m{};
    m.StartRun(20);
    const Readouts r = JumpReadouts(m, m.Jump(), ".");
    EXPECT_EQ(r.progress, 5);
    EXPECT_EQ(r.label2, "Flohzahl links = 1");
    EXPECT_EQ(r.label3, "Flohzahl rechts = 19");
    EXPECT_EQ(r.labelMax, "Max. links = 1 = 5.0%");
    EXPECT_EQ(r.sprungZahl, "Anzahl Sprünge: 1");
}

} // namespace
