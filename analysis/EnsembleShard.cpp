// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/EnsembleShard.h"

#include "common/CoreTexts.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view Magic = "kormelauf-shard";
constexpr std::size_t MaxLine = 64; // two 20-digit numbers and a blank

void Append(std::string& text, std::uint64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

CoreMessage Path(const std::string& path) { return CoreMessage::Verbatim(path); }

// The whole numbers of a line after its keyword ("runs 0 256"), or nothing
// when the keyword differs or a field is not a whole number.
std::optional<std::vector<std::uint64_t>> Fields(std::string_view line, std::string_view keyword) {
    if (line.substr(0, keyword.size()) != keyword) {
        return std::nullopt;
    }
    line.remove_prefix(keyword.size());
    std::vector<std::uint64_t> values;
    while (!line.empty()) {
        if (line.front() != ' ') {
            return std::nullopt;
        }
        line.remove_prefix(1);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc{} || end == line.data()) {
            return std::nullopt;
        }
        values.push_back(value);
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    }
    return values;
}

// One shard file, read line by line.
class ShardFile {
public:
    explicit ShardFile(const std::string& path) : path_(path), in_(path, std::ios::binary) {
        if (!in_) {
            throw ShardError({CoreTexts::ShardUnreadable,
                              {Path(path), CoreMessage::Verbatim(std::strerror(errno))}});
        }
    }

    // The head: everything before the sums.
    EnsembleSums ReadHead() {
        const auto magic = Fields(Line(), Magic);
        if (!magic || magic->size() != 1) {
            throw Damaged(CoreTexts::ShardNotAShard);
        }
        if ((*magic)[0] != ShardFormat) {
            throw ShardError({CoreTexts::ShardOtherFormat,
                              {Path(path_), CoreMessage::Number((*magic)[0]), CoreMessage::Number(ShardFormat)}});
        }
        EnsembleSums head;
        const std::uint64_t seed = One("seed");
        const std::uint64_t fleas = One("fleas");
        head.jumps = One("jumps");
        if (seed > std::numeric_limits<std::uint32_t>::max() || fleas < 2 || fleas > 1000) {
            throw Damaged(CoreTexts::ShardOutOfRange);
        }
        head.seed = static_cast<std::uint32_t>(seed);
        head.fleas = static_cast<int>(fleas);
        const auto runs = Fields(Line(), "runs");
        if (!runs || runs->size() != 2 || (*runs)[1] == 0 ||
            (*runs)[0] + (*runs)[1] > std::numeric_limits<std::uint32_t>::max()) {
            throw Damaged(CoreTexts::ShardBadLine, "runs");
        }
        head.firstRun = (*runs)[0];
        head.runs = (*runs)[1];
        const auto final = Fields(Line(), "final");
        if (!final || final->size() != fleas + 1) {
            throw Damaged(CoreTexts::ShardBadLine, "final");
        }
        std::uint64_t counted = 0;
        for (const std::uint64_t c : *final) {
            counted += c;
        }
        if (counted != head.runs) {
            throw Damaged(CoreTexts::ShardFinalCounts);
        }
        head.finalCounts = *final;
        if (Line() != "sums") {
            throw Damaged(CoreTexts::ShardNoSums);
        }
        return head;
    }

    // Adds the sums, t = 0..T, to `into`, and checks the end.
    void AddSums(std::vector<EnsembleSums::Jump>& into) {
        for (EnsembleSums::Jump& jump : into) {
            const std::string_view line = Line();
            const char* const end = line.data() + line.size();
            std::uint64_t left = 0, square = 0;
            const auto first = std::from_chars(line.data(), end, left);
            const auto second = first.ec == std::errc{} && first.ptr != end && *first.ptr == ' '
                                    ? std::from_chars(first.ptr + 1, end, square)
                                    : std::from_chars_result{first.ptr, std::errc::invalid_argument};
            if (second.ec != std::errc{} || second.ptr != end || line.empty() || line[0] == ' ') {
                throw Damaged(CoreTexts::ShardTruncated);
            }
            jump.left += left;
            jump.square += square;
        }
        if (Line() != "end") {
            throw Damaged(CoreTexts::ShardNoEnd);
        }
    }

private:
    std::string_view Line() {
        if (!std::getline(in_, line_)) {
            line_.clear(); // matches no line of a shard
        }
        return line_;
    }

    std::uint64_t One(std::string_view keyword) {
        const auto values = Fields(Line(), keyword);
        if (!values || values->size() != 1) {
            throw Damaged(CoreTexts::ShardBadLine, std::string(keyword));
        }
        return (*values)[0];
    }

    // The file named in `text`, with the line's keyword where it names one.
    ShardError Damaged(const char* text, std::string keyword = {}) const {
        return ShardError({text, {Path(path_), CoreMessage::Verbatim(std::move(keyword))}});
    }

    std::string path_;
    std::ifstream in_;
    std::string line_;
};

CoreMessage Runs(std::uint64_t first, std::uint64_t end) {
    return end - first == 1 ? CoreMessage(CoreTexts::OneRun, {CoreMessage::Number(first)})
                            : CoreMessage(CoreTexts::RunsFromTo, {CoreMessage::Number(first),
                                                                  CoreMessage::Number(end - 1)});
}

} // namespace

bool WriteShard(const CsvOutput& output, const EnsembleSums& sums) {
    std::string text = std::string(Magic) + " " + std::to_string(ShardFormat) + "\n";
    text += "seed " + std::to_string(sums.seed) + "\n";
    text += "fleas " + std::to_string(sums.fleas) + "\n";
    text += "jumps " + std::to_string(sums.jumps) + "\n";
    text += "runs " + std::to_string(sums.firstRun) + " " + std::to_string(sums.runs) + "\n";
    text += "final";
    for (const std::uint64_t c : sums.finalCounts) {
        text += ' ';
        Append(text, c);
    }
    text += "\nsums\n";
    for (const EnsembleSums::Jump& jump : sums.perJump) {
        if (text.size() + MaxLine > CsvChunkSize) {
            if (!output(text)) {
                return false;
            }
            text.clear();
        }
        Append(text, jump.left);
        text += ' ';
        Append(text, jump.square);
        text += '\n';
    }
    text += "end\n";
    return output(text);
}

EnsembleSums MergeShards(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        throw ShardError(CoreMessage(CoreTexts::NoShards));
    }
    struct Head {
        EnsembleSums sums;
        const std::string* path;
    };
    std::vector<Head> heads;
    for (const std::string& path : paths) {
        heads.push_back({ShardFile(path).ReadHead(), &path});
        const EnsembleSums& a = heads.front().sums;
        const EnsembleSums& b = heads.back().sums;
        const auto differs = [&](const char* what, std::uint64_t x, std::uint64_t y) {
            return ShardError({CoreTexts::ShardDiffers,
                               {Path(path), Path(*heads.front().path), CoreMessage(what),
                                CoreMessage::Number(y), CoreMessage::Number(x)}});
        };
        if (b.seed != a.seed) {
            throw differs(CoreTexts::Seed, a.seed, b.seed);
        }
        if (b.fleas != a.fleas) {
            throw differs(CoreTexts::Fleas, static_cast<std::uint64_t>(a.fleas),
                          static_cast<std::uint64_t>(b.fleas));
        }
        if (b.jumps != a.jumps) {
            throw differs(CoreTexts::Jumps, a.jumps, b.jumps);
        }
    }
    std::sort(heads.begin(), heads.end(),
              [](const Head& x, const Head& y) { return x.sums.firstRun < y.sums.firstRun; });
    std::uint64_t next = 0;
    const Head* previous = nullptr;
    for (const Head& head : heads) {
        const std::uint64_t first = head.sums.firstRun;
        if (first < next) {
            throw ShardError({CoreTexts::ShardsOverlap,
                              {Path(*head.path), Runs(first, first + head.sums.runs),
                               Path(*previous->path),
                               Runs(previous->sums.firstRun,
                                    previous->sums.firstRun + previous->sums.runs)}});
        }
        if (first > next) {
            throw ShardError({CoreTexts::ShardsMissing, {Runs(next, first), Path(*head.path)}});
        }
        next = first + head.sums.runs;
        previous = &head;
    }

    EnsembleSums merged;
    merged.fleas = heads.front().sums.fleas;
    merged.jumps = heads.front().sums.jumps;
    merged.seed = heads.front().sums.seed;
    merged.runs = next;
    merged.finalCounts.assign(static_cast<std::size_t>(merged.fleas) + 1, 0);
    merged.perJump.resize(static_cast<std::size_t>(merged.jumps) + 1);
    for (const Head& head : heads) {
        ShardFile file(*head.path);
        const EnsembleSums again = file.ReadHead();
        if (again.firstRun != head.sums.firstRun || again.finalCounts != head.sums.finalCounts) {
            throw ShardError({CoreTexts::ShardChanged, {Path(*head.path)}});
        }
        file.AddSums(merged.perJump);
        for (std::size_t k = 0; k < merged.finalCounts.size(); ++k) {
            merged.finalCounts[k] += head.sums.finalCounts[k];
        }
    }
    return merged;
}
