// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CountText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(TextToInt, AcceptsDecimalAndHexadecimalNumbers) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"20", 20},
        {"0", 0},
        {"   7", 7},
        {"+15", 15},
        {"-5", -5},
        {"  -0", 0},
        {"0001000", 1000},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$10", 16},
        {"x1f", 31},
        {"X1F", 31},
        {"0x3E8", 1000},
        {"0Xff", 255},
        {" $7fffffff", 2147483647},
        {"$FFFFFFFF", -1},
        {"0x80000000", -2147483647 - 1},
        {"$00000001", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToInt(c.text), std::optional<std::int32_t>(c.value)) << c.text;
    }
}

TEST(TextToInt, RejectsEverythingElse) {
    const char* cases[] = {
        "",
        "   ",
        "+",
        "-",
        "$",
        "0x",
        "x",
        "abc",
        "20,5",
        "20.5",
        "20 ",
        "2 0",
        "\t20",
        "20a",
        "2147483648",
        "-2147483649",
        "99999999999",
        "$100000000",
        "0x123456789",
        "-$10",
        "+0x10",
        "$-1",
        "0x 1",
        "--5",
        "$fg",
        "1e3",
        "\xC2\xA0"
        "20",
        "\xEF\xBC\x92\xEF\xBC\x90", // no-break space; full-width 20
    };
    for (const char* text : cases) {
        EXPECT_EQ(TextToInt(text), std::nullopt) << text;
    }
}

TEST(TextToInt, MessageQuotesTheWholeText) {
    EXPECT_EQ(NotAnIntegerMessage("abc"), "'abc' ist kein gültiger Integerwert");
    EXPECT_EQ(NotAnIntegerMessage("20,5"), "'20,5' ist kein gültiger Integerwert");
    EXPECT_EQ(NotAnIntegerMessage(""), "'' ist kein gültiger Integerwert");
}

} // namespace
