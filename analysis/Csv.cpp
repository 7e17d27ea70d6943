// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/Csv.h"

#include "common/CoreMessage.h"
#include "common/CoreTexts.h"

#include "analysis/Lesson.h"
#include "analysis/Theory.h"
#include "simulation/FlohModell.h"
#include "simulation/RandomGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Far more than the longest row: a 20-digit jump, three counts and three
// doubles of at most 24 characters.
constexpr std::size_t MaxRow = 256;

// `value` as std::to_chars(first, last, value) writes it: the shortest
// digits that read back to the same double, plain or with an exponent,
// whichever is shorter, plain on a tie; a whole number plain with all its
// digits. {fmt} finds the shortest digits, here and in the WebAssembly
// build alike, whose library has no floating-point to_chars; its own layout
// is taken apart and laid out again.
void Append(std::string& text, double value) {
    const std::string shortest = fmt::format("{}", value);
    std::string_view s = shortest;
    if (s.starts_with('-')) {
        text += '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s[0] < '0' || s[0] > '9') { // inf, nan
        text += s;
        return;
    }
    // value = digits[0].digits[1..] x 10^exponent
    const std::size_t e = s.find('e');
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    }
    const std::string_view mantissa = s.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::string digits(mantissa.substr(0, point));
    if (point < mantissa.size()) {
        digits += mantissa.substr(point + 1);
    }
    exponent += static_cast<int>(point) - 1;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        text += '0';
        return;
    }
    exponent -= static_cast<int>(first);
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);

    const int n = static_cast<int>(digits.size());
    const int magnitude = std::abs(exponent);
    const int plainLength = exponent >= n - 1 ? exponent + 1
                            : exponent >= 0   ? n + 1
                                              : n + 1 - exponent;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    if (plainLength <= scientificLength) {
        if (exponent >= n - 1) { // whole: every digit, as printf("%.0f") gives
            text += fmt::format("{:.0f}", std::abs(value));
        } else if (exponent >= 0) {
            const auto whole = static_cast<std::size_t>(exponent + 1);
            text.append(digits, 0, whole);
            text += '.';
            text.append(digits, whole);
        } else {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (n > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponent < 0 ? "e-" : "e+";
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    }
}

void Append(std::string& text, std::uint64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// Rows gathered into chunks of at most CsvChunkSize bytes for the output.
class Sink {
public:
    explicit Sink(const CsvOutput& output) : output_(output), buffer_(CsvChunkSize) {}

    // Room for one more row: hands over the full chunk first if need be;
    // false when the output refused it.
    bool MakeRoom() { return CsvChunkSize - used_ >= MaxRow || Flush(); }

    bool Flush() {
        if (used_ == 0) {
            return true;
        }
        const std::string_view chunk(buffer_.data(), used_);
        used_ = 0;
        return output_(chunk);
    }

    void Text(std::string_view text) {
        std::memcpy(buffer_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }

    void Number(std::uint64_t value) {
        used_ = static_cast<std::size_t>(
            std::to_chars(buffer_.data() + used_, buffer_.data() + buffer_.size(), value).ptr -
            buffer_.data());
    }

private:
    const CsvOutput& output_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// "E,X" for E = E[L_t] and X = Var L_t or its square root, from the closed
// forms, until both have reached their limits N/2 and N/4 for good; from
// then on the same text without computing anything.
class TheoryText {
public:
    TheoryText(int fleas, int start, bool standardDeviation)
        : fleas_(fleas), start_(start), standardDeviation_(standardDeviation),
          settleFrom_(SettleFrom(fleas)) {}

    // Any t, in any order (a reversed run asks from its end).
    std::string_view At(std::uint64_t t) {
        if (settled_ && t >= settleFrom_) {
            return settledText_;
        }
        const double mean = ExpectedLeft(fleas_, static_cast<double>(t), start_);
        const double variance = VarianceLeft(fleas_, static_cast<double>(t), start_);
        text_.clear();
        Append(text_, mean);
        text_ += ',';
        Append(text_, standardDeviation_ ? std::sqrt(variance) : variance);
        if (!settled_ && t >= settleFrom_ && mean == fleas_ / 2.0 && variance == fleas_ / 4.0) {
            settled_ = true;
            settledText_ = text_;
        }
        return text_;
    }

private:
    // The first t at which the terms that vanish with t, together less than
    // N^2 q^t with q = max |1 - 2/N|, |1 - 4/N| from any start (|L_0 - N/2|
    // <= N/2), are below 2^-60 of the limit N/4; never for N = 2, whose
    // variance alternates for ever.
    static std::uint64_t SettleFrom(int fleas) {
        const double n = fleas;
        const double q = std::max(std::abs(1 - 2 / n), std::abs(1 - 4 / n));
        if (q >= 1) {
            return std::numeric_limits<std::uint64_t>::max();
        }
        const double bound = (60 * std::numbers::ln2 + std::log(4 * n)) / -std::log(q);
        return static_cast<std::uint64_t>(std::ceil(bound));
    }

    int fleas_;
    int start_;
    bool standardDeviation_;
    std::uint64_t settleFrom_;
    bool settled_ = false;
    std::string text_, settledText_;
};

void CheckFleas(int fleas, int start = 0) {
    if (fleas < 2 || fleas > MaxFleas) {
        throw CoreErrorOf<std::invalid_argument>(
            {CoreTexts::CsvFleas, {CoreMessage::Number(MaxFleas), CoreMessage::Number(fleas)}});
    }
    if (start < 0 || start > fleas) {
        throw CoreErrorOf<std::invalid_argument>(
            {CoreTexts::EnsembleStart, {CoreMessage::Number(fleas), CoreMessage::Number(start)}});
    }
}

// Whether the row of jump t is written: every `every`-th, and the last.
bool Kept(std::uint64_t t, std::uint64_t last, std::uint64_t every) {
    return every <= 1 || t % every == 0 || t == last;
}

} // namespace

bool WriteRunCsv(const CsvOutput& output, int fleas, std::uint64_t jumps, std::uint32_t seed,
                 std::uint64_t every, int start) {
    CheckFleas(fleas, start);
    const auto n = static_cast<std::size_t>(fleas);

    // What depends on the split alone, written once: "left,right,percent,"
    // and "entropy\n".
    std::vector<std::string> counts(n + 1), entropy(n + 1);
    for (std::size_t k = 0; k <= n; ++k) {
        const int left = static_cast<int>(k);
        Append(counts[k], std::uint64_t{k});
        counts[k] += ',';
        Append(counts[k], std::uint64_t{n - k});
        counts[k] += ',';
        Append(counts[k], static_cast<std::uint64_t>(left * 100 / fleas)); // as the window
        counts[k] += ',';
        Append(entropy[k], SplitEntropy(fleas, left));
        entropy[k] += '\n';
    }

    Sink sink(output);
    sink.Text("jump,left,right,left_percent,expected_left,sd_left,entropy\n");
    TheoryText theory(fleas, start, true);

    // The model's jumps: the same draws from the same seed, fleas 1..L_0 on
    // the left at the start (FlohModell::StartRunFrom), the left count kept
    // as it changes rather than counted afresh.
    RandomGenerator generator;
    generator.seed = seed;
    std::vector<bool> onLeft(n);
    std::size_t left = static_cast<std::size_t>(start);
    std::fill(onLeft.begin(), onLeft.begin() + start, true);
    for (std::uint64_t t = 0;; ++t) {
        if (Kept(t, jumps, every)) {
            if (!sink.MakeRoom()) {
                return false;
            }
            sink.Number(t);
            sink.Text(",");
            sink.Text(counts[left]);
            sink.Text(theory.At(t));
            sink.Text(",");
            sink.Text(entropy[left]);
        }
        if (t == jumps) {
            break;
        }
        const auto flea = generator.Index(static_cast<std::uint32_t>(fleas));
        onLeft[flea] = !onLeft[flea];
        left = onLeft[flea] ? left + 1 : left - 1;
    }
    return sink.Flush();
}

bool WriteReversedRunCsv(const CsvOutput& output, int fleas, std::uint64_t jumps,
                         std::uint32_t seed, int start) {
    CheckFleas(fleas, start);
    if (jumps > ReversedCsvJumps) {
        throw std::invalid_argument("WriteReversedRunCsv: more than ReversedCsvJumps jumps");
    }
    const auto n = static_cast<std::size_t>(fleas);
    RandomGenerator generator;
    generator.seed = seed;
    std::vector<bool> onLeft(n);
    std::fill(onLeft.begin(), onLeft.begin() + start, true);
    std::vector<std::uint16_t> left(jumps + 1);
    left[0] = static_cast<std::uint16_t>(start);
    for (std::uint64_t t = 1; t <= jumps; ++t) {
        const auto flea = generator.Index(static_cast<std::uint32_t>(fleas));
        onLeft[flea] = !onLeft[flea];
        left[t] = static_cast<std::uint16_t>(onLeft[flea] ? left[t - 1] + 1 : left[t - 1] - 1);
    }

    Sink sink(output);
    sink.Text("jump,left,right,left_percent,expected_left,sd_left,entropy\n");
    TheoryText theory(fleas, start, true);
    std::string row;
    for (std::uint64_t s = 0; s <= jumps; ++s) {
        const std::uint64_t t = jumps - s;
        const int l = left[t];
        if (!sink.MakeRoom()) {
            return false;
        }
        row.clear();
        Append(row, s);
        row += ',';
        Append(row, static_cast<std::uint64_t>(l));
        row += ',';
        Append(row, static_cast<std::uint64_t>(fleas - l));
        row += ',';
        Append(row, static_cast<std::uint64_t>(l * 100 / fleas));
        row += ',';
        row += theory.At(t);
        row += ',';
        Append(row, SplitEntropy(fleas, l));
        row += '\n';
        sink.Text(row);
    }
    return sink.Flush();
}

std::vector<RunCsvRow> ReadRunCsv(std::string_view text) {
    const auto bad = [](const char* what) {
        return std::invalid_argument(std::string("ReadRunCsv: ") + what);
    };
    constexpr std::string_view header = "jump,left,right";
    if (!text.starts_with(header) || text.size() == header.size() ||
        (text[header.size()] != ',' && text[header.size()] != '\n')) {
        throw bad("not a run's CSV");
    }
    std::vector<RunCsvRow> rows;
    std::size_t at = text.find('\n');
    if (at == std::string_view::npos) {
        throw bad("no rows");
    }
    ++at;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            throw bad("a row without its end");
        }
        const char* p = text.data() + at;
        const char* const last = text.data() + end;
        RunCsvRow row{};
        const auto field = [&](auto& value) {
            const auto [next, error] = std::from_chars(p, last, value);
            if (error != std::errc{} || (next != last && *next != ',')) {
                throw bad("a field that is no whole number");
            }
            p = next == last ? next : next + 1;
        };
        field(row.jump);
        field(row.left);
        field(row.right);
        if (row.left < 0 || row.right < 0) {
            throw bad("a negative count");
        }
        rows.push_back(row);
        at = end + 1;
    }
    return rows;
}

bool WriteEnsembleCsv(const CsvOutput& output, const EnsembleResult& result,
                      const EnsembleSettings& settings, std::uint64_t every) {
    CheckFleas(settings.fleas, settings.start);
    const std::size_t rows = static_cast<std::size_t>(settings.jumps) + 1;
    if (result.cancelled || result.mean.size() != rows || result.variance.size() != rows) {
        throw CoreErrorOf<std::invalid_argument>(CoreMessage(CoreTexts::CsvIncomplete));
    }

    Sink sink(output);
    sink.Text("jump,mean_left,var_left,expected_left,expected_var\n");
    TheoryText theory(settings.fleas, settings.start, false);
    std::string line;
    for (std::size_t t = 0; t < rows; ++t) {
        if (!Kept(t, rows - 1, every)) {
            continue;
        }
        if (!sink.MakeRoom()) {
            return false;
        }
        line.clear();
        Append(line, std::uint64_t{t});
        line += ',';
        Append(line, result.mean[t]);
        line += ',';
        Append(line, result.variance[t]);
        line += ',';
        line += theory.At(t);
        line += '\n';
        sink.Text(line);
    }
    return sink.Flush();
}

bool WriteTheoryCsv(const CsvOutput& output, int fleas, int start, std::uint64_t jumps,
                    std::uint64_t every, bool law) {
    CheckFleas(fleas, start);
    const auto n = static_cast<std::size_t>(fleas);
    std::string chunk = "jump,expected_left,var_left";
    if (law) {
        chunk += ",distance";
        for (std::size_t k = 0; k <= n; ++k) {
            chunk += ",p_";
            Append(chunk, std::uint64_t{k});
        }
    }
    chunk += '\n';

    TheoryText theory(fleas, start, false);
    std::optional<ExactDistribution> p;
    std::vector<double> stationary;
    if (law) {
        p.emplace(fleas, start);
        stationary = StationaryLaw(fleas);
    }
    // Rows of the law are long (1001 numbers at N = 1000): each is made
    // whole, and the chunk handed over before it would grow past its size.
    std::string row;
    for (std::uint64_t t = 0;; ++t) {
        if (Kept(t, jumps, every)) {
            row.clear();
            Append(row, t);
            row += ',';
            row += theory.At(t);
            if (p) {
                p->Advance(t - p->Time());
                row += ',';
                Append(row, ParityDistanceAt(*p, stationary));
                for (const double chance : p->P()) {
                    row += ',';
                    Append(row, chance);
                }
            }
            row += '\n';
            if (chunk.size() + row.size() > CsvChunkSize) {
                if (!output(chunk)) {
                    return false;
                }
                chunk.clear();
            }
            chunk += row;
        }
        if (t == jumps) {
            break;
        }
        // Straight to the next row kept.
        if (every > 1) {
            t = std::min(jumps, (t / every + 1) * every) - 1;
        }
    }
    return output(chunk);
}
