// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CoreMessage.h"
#include "common/CoreTexts.h"
#include "common/CountText.h"
#include "common/TextTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(TextTable, FormatsPlaceholders) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* expected;
    };
    const Case cases[] = {
        {"Flohzahl links = %1", {"7"}, "Flohzahl links = 7"},
        {"Flohzahl links = %1", {""}, "Flohzahl links = "},
        // The order of the placeholders is the translation's, not the arguments'.
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1 und %1", {"x"}, "x und x"},
        // A percent sign without a digit is text, also at the end.
        {"Max. links = %1 = %2%", {"12", "60,0"}, "Max. links = 12 = 60,0%"},
        {"100 % sicher", {"x"}, "100 % sicher"},
        {"%", {}, "%"},
        // An argument is not read again: a file named "%2" stays "%2".
        {"%1 fehlt (%2)", {"%2.txt", "b"}, "%2.txt fehlt (b)"},
        // A placeholder without its argument stays as it is.
        {"%1 und %3", {"a", "b"}, "a und %3"},
        {"%0", {"a"}, "%0"},
        // Two digits as in QString::arg: %10 is the tenth, %1 followed by 0 is not.
        {"%10", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "zehn"}, "zehn"},
        {"%10", {"eins"}, "%10"},
        {"", {"a"}, ""},
        {"äöü %1 ß", {"„x“"}, "äöü „x“ ß"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatText(c.pattern, c.arguments), c.expected) << c.pattern;
    }
}

TEST(TextTable, TranslatesAndFallsBackToTheSource) {
    TextTable english;
    EXPECT_EQ(english.Text(CoreTexts::LeftCount), "Flohzahl links = %1"); // empty: German
    english.Set(CoreTexts::LeftCount, "Fleas on the left = %1");
    english.Set("Ein Wort", "A word");
    EXPECT_EQ(english.Size(), 2u);
    EXPECT_EQ(english.Format(CoreTexts::LeftCount, {"7"}), "Fleas on the left = 7");
    EXPECT_EQ(english.Text("Ein Wort"), "A word");
    // A source the table lacks is shown in German rather than not at all.
    EXPECT_EQ(english.Format(CoreTexts::RightCount, {"13"}), "Flohzahl rechts = 13");
    // Set again replaces; an empty translation takes the entry out.
    english.Set("Ein Wort", "One word");
    EXPECT_EQ(english.Text("Ein Wort"), "One word");
    english.Set("Ein Wort", "");
    EXPECT_EQ(english.Text("Ein Wort"), "Ein Wort");
    EXPECT_EQ(english.Size(), 1u);
    // The German table is empty and stays so.
    EXPECT_EQ(TextTable::German().Size(), 0u);
    EXPECT_EQ(TextTable::German().Text(CoreTexts::LeftCount), CoreTexts::LeftCount);
}

TEST(TextTable, CountMessageInBothLanguages) {
    TextTable english;
    english.Set(CoreTexts::NotAnInteger, "'%1' is not a valid integer value");
    EXPECT_EQ(NotAnIntegerMessage("abc"), "'abc' ist kein gültiger Integerwert");
    EXPECT_EQ(NotAnIntegerMessage("%1", english), "'%1' is not a valid integer value");
}

TEST(CoreMessage, NestsCoreTextsAndVerbatimArguments) {
    TextTable english;
    english.Set("%1 unterscheidet sich: %2", "%1 differs: %2");
    english.Set("Startwert", "seed");
    const CoreMessage m("%1 unterscheidet sich: %2",
                        {CoreMessage("Startwert"), CoreMessage::Verbatim("Startwert")});
    EXPECT_EQ(m.Text(), "Startwert unterscheidet sich: Startwert");
    // Only the core text is translated; the verbatim argument is shown as it is.
    EXPECT_EQ(m.Text(english), "seed differs: Startwert");
    EXPECT_EQ(CoreMessage("%1 / %2", {CoreMessage::Number(std::uint64_t{18446744073709551615u}),
                                      CoreMessage::Number(-3)})
                  .Text(),
              "18446744073709551615 / -3");

    // The error reads German to what(), and the reader's language where shown.
    const CoreError error(m);
    EXPECT_STREQ(error.what(), "Startwert unterscheidet sich: Startwert");
    EXPECT_EQ(ErrorText(error, english), "seed differs: Startwert");
    EXPECT_EQ(ErrorText(std::runtime_error("intern"), english), "intern");
}

// Every text marked in CoreTexts.h is in CoreTexts::All, once: a text left
// out would never be looked up in the catalogue, and so never translated.
TEST(CoreTexts, AllListsEveryMarkedText) {
    std::ifstream header(KORMELAUF_SOURCE_DIR "/common/CoreTexts.h");
    ASSERT_TRUE(header) << "common/CoreTexts.h not found";
    std::ostringstream read;
    read << header.rdbuf();
    const std::string text = read.str();
    std::size_t marked = 0;
    const std::string mark = "QT_TRANSLATE_NOOP(\"Core\", ";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        ++marked;
    }
    const std::set<std::string> all(std::begin(CoreTexts::All), std::end(CoreTexts::All));
    EXPECT_EQ(std::size(CoreTexts::All), marked);
    EXPECT_EQ(all.size(), marked) << "a text is listed twice";
}

} // namespace
