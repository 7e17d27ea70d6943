// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/EnsembleShard.h"

#include "common/CoreTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

EnsembleSums Sums(int fleas, std::uint64_t jumps, std::uint32_t seed, std::uint32_t first,
                  std::uint32_t runs) {
    EnsembleSettings s;
    s.fleas = fleas;
    s.jumps = jumps;
    s.seed = seed;
    s.firstRun = first;
    s.runs = runs;
    return *SumEnsemble(s);
}

std::string Text(const EnsembleSums& sums) {
    std::string text;
    EXPECT_TRUE(WriteShard(
        [&text](std::string_view chunk) {
            text += chunk;
            return true;
        },
        sums));
    return text;
}

// Shard files in a folder of their own, removed afterwards.
class ShardFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kormelauf-shards-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string File(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path dir_;
};

TEST_F(ShardFiles, MergeInAnyOrderIsTheWholeEnsemble) {
    // T beyond a chunk of text, so that the writer hands over several.
    const EnsembleSums whole = Sums(40, 9000, 5, 0, 30);
    const std::vector<std::string> paths{File("c", Text(Sums(40, 9000, 5, 17, 13))),
                                         File("a", Text(Sums(40, 9000, 5, 0, 1))),
                                         File("b", Text(Sums(40, 9000, 5, 1, 16)))};
    const EnsembleSums merged = MergeShards(paths);
    EXPECT_EQ(merged.perJump, whole.perJump);
    EXPECT_EQ(merged.finalCounts, whole.finalCounts);
    EXPECT_EQ(merged.runs, 30u);
    EXPECT_EQ(merged.firstRun, 0u);
    EXPECT_EQ(merged.seed, 5u);
    EXPECT_EQ(merged.fleas, 40);
    EXPECT_EQ(merged.jumps, 9000u);
    // And so the same mean and variance, to the bit.
    EXPECT_EQ(ResultOf(merged).variance, ResultOf(whole).variance);
}

TEST(Shard, TextIsAsDocumented) {
    const std::string text = Text(Sums(2, 3, 9, 4, 2));
    const std::string head = "kormelauf-shard 2\nseed 9\nfleas 2\njumps 3\nruns 4 2\nfinal ";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Every run has L_0 = 0 and L_1 = 1.
    EXPECT_NE(text.find("\nsums\n0 0\n2 2\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 4), "end\n");
}

TEST(Shard, ARefusingOutputEndsTheWriting) {
    int calls = 0;
    EXPECT_FALSE(WriteShard([&calls](std::string_view) { return ++calls < 2; }, Sums(20, 20000, 1, 0, 2)));
    EXPECT_EQ(calls, 2);
}

TEST_F(ShardFiles, MistakesAreOneLineNamingTheFile) {
    const std::string a = Text(Sums(10, 50, 3, 0, 4));
    const std::string b = Text(Sums(10, 50, 3, 4, 4));
    std::string oneFormat = a;
    oneFormat.replace(0, 17, "kormelauf-shard 1");
    std::string threeFormat = a;
    threeFormat.replace(0, 17, "kormelauf-shard 3");
    std::string tampered = a;
    tampered.replace(tampered.find("final ") + 6, 1, "9");
    struct Case {
        const char* name;
        std::map<std::string, std::string> files; // name -> text
        const char* mentions;
    };
    const std::vector<Case> cases{
        {"another seed", {{"a", a}, {"x", Text(Sums(10, 50, 4, 4, 4))}}, "Startwert 4 statt 3"},
        {"other fleas", {{"a", a}, {"x", Text(Sums(11, 50, 3, 4, 4))}}, "Flohzahl 11 statt 10"},
        {"other jumps", {{"a", a}, {"x", Text(Sums(10, 51, 3, 4, 4))}}, "Sprünge 51 statt 50"},
        {"overlap", {{"a", a}, {"b", b}, {"x", Text(Sums(10, 50, 3, 6, 4))}}, "überschneidet"},
        {"the same twice", {{"a", a}, {"a2", a}}, "überschneidet"},
        {"a gap", {{"a", a}, {"x", Text(Sums(10, 50, 3, 5, 4))}}, "Lauf 4 (vor"},
        {"no run 0", {{"b", b}}, "Läufe 0 bis 3"},
        {"cut short", {{"a", a}, {"b", b.substr(0, b.size() / 2)}}, "abgeschnitten"},
        {"no end", {{"a", a}, {"b", b.substr(0, b.size() - 4)}}, "„end“"},
        {"no shard", {{"a", "jump,mean_left\n0,0\n"}}, "kein Teilergebnis"},
        {"an empty file", {{"a", ""}}, "kein Teilergebnis"},
        {"an earlier format", {{"a", oneFormat}}, "Format 1"},
        {"a later format", {{"a", threeFormat}}, "Format 3"},
        {"final counts that miss runs", {{"a", tampered}}, "Endverteilung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> paths;
        for (const auto& [name, text] : c.files) {
            paths.push_back(File(name, text));
        }
        try {
            MergeShards(paths);
            ADD_FAILURE() << "no error";
        } catch (const ShardError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
            EXPECT_NE(message.find("„"), std::string::npos) << "names a file: " << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        for (const std::string& path : paths) {
            fs::remove(path);
        }
    }
    EXPECT_THROW(MergeShards({(dir_ / "missing").string()}), ShardError);
    EXPECT_THROW(MergeShards({}), ShardError);
}

// The same mistakes for another reader: the message is made from the core
// texts and their arguments where it is shown, its words translated with
// it, the file names and numbers as they are.
TEST_F(ShardFiles, MistakesAreWordedInTheReadersLanguage) {
    TextTable english;
    english.Set(CoreTexts::ShardDiffers, "“%1” does not fit “%2”: %3 %4 instead of %5");
    english.Set(CoreTexts::Seed, "seed");
    english.Set(CoreTexts::ShardsMissing, "%1 missing (before “%2”)");
    english.Set(CoreTexts::OneRun, "run %1");
    const std::string a = File("a", Text(Sums(10, 50, 3, 0, 4)));
    const struct {
        std::vector<std::string> paths;
        std::string english;
    } cases[] = {
        {{a, File("x", Text(Sums(10, 50, 4, 4, 4)))},
         "“" + (dir_ / "x").string() + "” does not fit “" + a + "”: seed 4 instead of 3"},
        {{a, File("y", Text(Sums(10, 50, 3, 5, 4)))}, "run 4 missing (before “" + (dir_ / "y").string() + "”)"},
    };
    for (const auto& c : cases) {
        try {
            MergeShards(c.paths);
            ADD_FAILURE() << "no error";
        } catch (const ShardError& e) {
            EXPECT_EQ(e.Text(english), c.english);
            EXPECT_EQ(ErrorText(e, english), c.english);
            EXPECT_EQ(e.Text(TextTable::German()), e.what()); // German, as thrown
        }
    }
}

} // namespace
