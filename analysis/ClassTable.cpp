// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ClassTable.h"

#include "common/CoreTexts.h"
#include "common/NumberText.h"

#include "analysis/Lesson.h"
#include "analysis/Theory.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

using Refusal = CoreErrorOf<std::invalid_argument>;

// Wraps `why` in the ClassLine text together with the line number and throws, so the reader of a
// pasted table learns where it went wrong. Because it never returns, callers may dereference an
// optional right after the branch that calls it.
[[noreturn]] void RefuseLine(int line, CoreMessage why) {
    throw Refusal(CoreMessage(CoreTexts::ClassLine, {CoreMessage::Number(line), std::move(why)}));
}

// Strips blanks, tabs and line ends on both sides. The result is a view into the caller's
// characters and lives no longer than they do.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A decimal number with a point or a comma as its mark and an optional
// exponent: "12", "-0,5", "2.5e-3". Read in the classic locale, correctly
// rounded, whatever the program's regional settings are.
std::optional<double> ReadNumber(std::string_view text) {
    // A copy, because a decimal comma is rewritten to a point below before the stream reads it.
    std::string s(Trim(text));
    std::size_t i = 0;
    // Moves `i` past a stretch of digits and returns how many there were.
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
        }
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    // Digits on both sides of the mark are added up, so "5," and ",5" both pass while a lone sign
    // or mark is refused.
    std::size_t count = digits();
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        s[i++] = '.';
        count += digits();
    }
    if (count == 0) {
        return std::nullopt;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        // An exponent mark must be followed by a digit: "2e" and "2e-" are no numbers.
        if (digits() == 0) {
            return std::nullopt;
        }
    }
    // The whole text must be used up. There is no thousands separator: "1.234" is 1.234, and
    // "1.234,5" stops at the comma and is refused. Since just signs, digits, one mark and an
    // exponent get this far, words such as "inf" or "nan" cannot reach the stream.
    if (i != s.size()) {
        return std::nullopt;
    }
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // The form can be right and the number still too large for a double, as in "1e999".
    if (in.fail() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The shortest decimal text that reads back as the same double, with a point whatever the locale.
// ClassTableCsv relies on both: no digit is lost, and the value field holds no comma.
std::string NumberOf(double value) {
    return fmt::format("{}", value);
}

CoreMessage ValueMessage(double value) {
    return CoreMessage::Verbatim(NumberOf(value));
}

// The bound lies below 2^53 (about 9e15), where doubles still tell neighbouring whole numbers
// apart, and keeps the later cast to a 64-bit integer defined. NaN and the infinities come out as
// not whole.
bool IsWhole(double value) {
    return std::floor(value) == value && std::abs(value) < 1e15;
}

// Why `value` cannot be a value of the quantity, or nothing.
std::optional<CoreMessage> ValueFault(const ClassSettings& s, double value) {
    // A p-value may be any number from 0 to 1, both ends included; the whole-number rules below
    // are for the other quantities. The negated comparison refuses NaN as well.
    if (s.quantity == ClassQuantity::PValue) {
        if (!(value >= 0 && value <= 1)) {
            return CoreMessage(CoreTexts::ClassPValueRange, {ValueMessage(value)});
        }
        return std::nullopt;
    }
    // Must come before the cast to an integer, which would silently drop a fraction.
    if (!IsWhole(value)) {
        return CoreMessage(CoreTexts::ClassNotWhole, {ValueMessage(value)});
    }
    const auto whole = static_cast<std::int64_t>(value);
    if (s.quantity == ClassQuantity::FirstEvenTime) {
        // The earliest possible time is fleas / 2, and later ones follow in steps of two. With 10
        // fleas, 5, 7 and 9 pass, 4 is too early and 6 has the wrong parity.
        const int half = s.fleas / 2;
        if (whole < half) {
            return CoreMessage(
                CoreTexts::ClassTimeTooEarly,
                {CoreMessage::Number(s.fleas), CoreMessage::Number(half), ValueMessage(value)});
        }
        if ((whole - half) % 2 != 0) {
            // The parity of `half` is the one the time should have had, so it picks the wording.
            return CoreMessage(half % 2 == 0 ? CoreTexts::ClassTimeEven : CoreTexts::ClassTimeOdd,
                               {CoreMessage::Number(s.fleas), ValueMessage(value)});
        }
        return std::nullopt;
    }
    // Holds for a count after a jump and for a hand run alike; 0 and `fleas` themselves are
    // allowed.
    if (whole < 0 || whole > s.fleas) {
        return CoreMessage(CoreTexts::ClassCountRange,
                           {ValueMessage(value), CoreMessage::Number(s.fleas)});
    }
    // A jump changes the count by exactly one, so after `jump` jumps it has the parity of start +
    // jump. From 10 after 3 jumps it must be odd: 6 gives 6 - 10 - 3 = -7, remainder -1, and is
    // refused. Comparing with 0 rather than 1 is what catches the negative remainder.
    if (s.quantity == ClassQuantity::LeftAtJump && (whole - s.start - s.jump) % 2 != 0) {
        return CoreMessage(
            (s.start + s.jump) % 2 == 0 ? CoreTexts::ClassCountEven : CoreTexts::ClassCountOdd,
            {CoreMessage::Number(s.jump), CoreMessage::Number(s.start), ValueMessage(value)});
    }
    return std::nullopt;
}

// Checks rows[from..] after rows[0..from), row i being line lineOf(i).
template <class LineOf>
void CheckFrom(const ClassSettings& s, const std::vector<ClassRow>& rows, std::size_t from,
               LineOf lineOf) {
    std::map<std::string, int, std::less<>> last; // a hand run's last count, by group
    // Rows before `from` are not judged again, but they are still walked so that `last` knows
    // where each group's run stands. lineOf is called for new rows only; ReadClassText depends on
    // this, as its lookup subtracts the number of earlier rows.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ClassRow& row = rows[i];
        if (i >= from) {
            if (auto fault = ValueFault(s, row.value)) {
                RefuseLine(lineOf(i), std::move(*fault));
            }
        }
        // The other quantities have independent rows, so no history is needed.
        if (s.quantity != ClassQuantity::HandRun) {
            continue;
        }
        const int count = static_cast<int>(row.value);
        const auto before = last.find(row.group);
        if (i >= from) {
            // A group's first count must be the starting count, and each later one must differ by
            // exactly 1. With start 10, the counts 10, 9, 10 pass, while 10, 8 is refused at the
            // 8. Rows of several groups may be mixed, since each is compared with the last count
            // of its own group.
            if (before == last.end() && count != s.start) {
                RefuseLine(lineOf(i),
                           CoreMessage(CoreTexts::ClassRunStart,
                                       {CoreMessage::Verbatim(row.group),
                                        CoreMessage::Number(count), CoreMessage::Number(s.start)}));
            }
            if (before != last.end() && std::abs(count - before->second) != 1) {
                RefuseLine(lineOf(i), CoreMessage(CoreTexts::ClassRunStep,
                                                  {CoreMessage::Verbatim(row.group),
                                                   CoreMessage::Number(before->second),
                                                   CoreMessage::Number(count)}));
            }
        }
        // Also done for the rows before `from`; otherwise the first new row of a continued run
        // would be taken for its start.
        last[row.group] = count;
    }
}

// The chances of the quantity's values 0, 1, 2, ... (times or counts).
std::vector<double> ChancesOf(const ClassSettings& s) {
    // The first-passage law depends on the number of fleas alone; start and jump play no part
    // here.
    if (s.quantity == ClassQuantity::FirstEvenTime) {
        return FirstPassageLaw(s.fleas).P();
    }
    // Begins with all the probability at `start` and moves it on by `jump` jumps, so the entry at
    // k is the chance of k fleas on the left.
    ExactDistribution law(s.fleas, s.start);
    law.Advance(static_cast<std::uint64_t>(s.jump));
    return law.P();
}

std::vector<ClassBin> DiscreteBins(const std::vector<double>& chances,
                                   const std::vector<double>& values) {
    // The values worth showing: all but 1e-5 of the law on either side, and
    // every value observed; of the parity the quantity has.
    constexpr double Cut = 1e-5;
    // -1 stands for "not found yet".
    int low = -1, high = -1;
    double sum = 0;
    for (std::size_t k = 0; k < chances.size(); ++k) {
        // Values of chance 0 are passed over, so neither end of the range can land on a value the
        // quantity cannot take.
        if (chances[k] > 0) {
            sum += chances[k];
            if (low < 0 && sum >= Cut) {
                low = static_cast<int>(k);
            }
            // `high` moves on as long as the sum before this value was still short of 1 - Cut, so
            // it ends on the value that carries the sum past that mark.
            if (sum <= 1 - Cut || high < 0 || sum - chances[k] < 1 - Cut) {
                high = static_cast<int>(k);
            }
        }
    }
    // An observed value outside the likely range widens it, so that it gets a bar of its own kind
    // instead of vanishing.
    for (const double v : values) {
        low = low < 0 ? static_cast<int>(v) : std::min(low, static_cast<int>(v));
        high = std::max(high, static_cast<int>(v));
    }
    // The values of the quantity's parity only, in at most 30 bars.
    const int step = 2;
    // Rounded up, so 30 bars are enough. For low = 20 and high = 80 there are 31 values, perBin is
    // (31 + 29) / 30 = 2, and 16 bars result: 20 to 22, 24 to 26, and so on, the last holding 80
    // alone.
    const int points = (high - low) / step + 1;
    const int perBin = (points + 29) / 30;
    std::vector<ClassBin> bins;
    for (int from = low; from <= high; from += perBin * step) {
        ClassBin bin;
        bin.low = from;
        bin.high = std::min(from + (perBin - 1) * step, high);
        for (int k = from; k <= bin.high; k += step) {
            // An observed value may lie beyond the end of the law's table; it then adds no chance
            // to its bar.
            if (k >= 0 && static_cast<std::size_t>(k) < chances.size()) {
                bin.exact += chances[static_cast<std::size_t>(k)];
            }
        }
        bins.push_back(bin);
    }
    // A bar spans perBin * step whole numbers. In the example above 26 goes to (26 - 20) / 4 = 1,
    // the bar from 24 to 26. This counts on values of the same parity as `low`, which the row
    // checks establish.
    for (const double v : values) {
        const auto index = static_cast<std::size_t>((static_cast<int>(v) - low) / (perBin * step));
        ++bins[std::min(index, bins.size() - 1)].count;
    }
    return bins;
}

// Ten bars of width 0.1, each expecting a tenth of the values.
std::vector<ClassBin> UniformBins(const std::vector<double>& values) {
    std::vector<ClassBin> bins(10);
    for (std::size_t i = 0; i < bins.size(); ++i) {
        bins[i].low = static_cast<double>(i) / 10;
        bins[i].high = static_cast<double>(i + 1) / 10;
        bins[i].exact = 0.1;
    }
    for (const double v : values) {
        // A value on an inner edge belongs to the bar above it. The value 1 would give index 10
        // and is put into the last bar instead.
        ++bins[std::min(static_cast<std::size_t>(v * 10), bins.size() - 1)].count;
    }
    return bins;
}

// Kolmogorov's law holds for large n; Stephens' factor in front of the distance makes it usable
// for small samples too. With n = 25 and distance 0.2 the argument is (5 + 0.12 + 0.022) * 0.2 =
// 1.028, a p-value of about 0.24. `n` must not be 0, which both callers rule out by returning
// early.
double PValueOf(double distance, std::size_t n) {
    const double root = std::sqrt(static_cast<double>(n));
    return KolmogorovTail((root + 0.12 + 0.11 / root) * distance);
}

std::string Percent(double share, Language language) {
    return FixedText(100 * share, 0, language);
}

// Below 0.01 two decimals would leave next to nothing to read: 0.0034 would appear as 0.00.
std::string PValueText(double p, Language language) {
    return FixedText(p, p < 0.01 ? 4 : 2, language);
}

} // namespace

std::optional<double> ReadClassNumber(std::string_view text) {
    return ReadNumber(text);
}

// Throws on the first setting out of range. The number of fleas is checked first because the range
// of `start` depends on it. All three are checked whatever the quantity, even where the law does
// not use them.
void CheckClassSettings(const ClassSettings& s) {
    if (s.fleas < 2 || s.fleas > MaxClassFleas) {
        throw Refusal(CoreMessage(CoreTexts::ClassFleas, {CoreMessage::Number(MaxClassFleas),
                                                          CoreMessage::Number(s.fleas)}));
    }
    if (s.start < 0 || s.start > s.fleas) {
        throw Refusal(CoreMessage(CoreTexts::ClassStart,
                                  {CoreMessage::Number(s.start), CoreMessage::Number(s.fleas)}));
    }
    if (s.jump < 0 || s.jump > MaxClassJump) {
        throw Refusal(CoreMessage(CoreTexts::ClassJump, {CoreMessage::Number(MaxClassJump),
                                                         CoreMessage::Number(s.jump)}));
    }
}

// Checks a complete table from its first row, with no earlier rows to build on. `firstLine` is the
// line of rows[0], and the rows are taken to follow one per line.
void CheckClassRows(const ClassSettings& settings, const std::vector<ClassRow>& rows,
                    int firstLine) {
    CheckClassSettings(settings);
    CheckFrom(settings, rows, 0, [&](std::size_t i) { return firstLine + static_cast<int>(i); });
}

// Reads pasted lines as rows that continue `before` and returns just the new ones. The earlier
// rows serve as context, so that a hand run can be entered in several portions. One bad line
// throws and nothing of the text is returned.
std::vector<ClassRow> ReadClassText(std::string_view text, const ClassSettings& settings,
                                    const std::vector<ClassRow>& before) {
    CheckClassSettings(settings);
    std::vector<ClassRow> rows = before;
    // The source line of each new row. Blank lines and headings yield no row, so the line cannot
    // be worked out from the row's index.
    std::vector<int> lines;
    int line = 0;
    while (!text.empty()) {
        ++line;
        // The last line may lack its line break; both uses of min deal with that.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view whole = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (whole.empty()) {
            continue;
        }
        // A semicolon or tab always separates the group from the value. A comma does so only if
        // the line as a whole is not a number: "A,12" is group A with 12, but "3,5" is the number
        // 3.5 without a group. "3;0,5" is group 3 with 0.5.
        std::string_view group, value = whole;
        if (const std::size_t cut = whole.find_first_of(";\t"); cut != std::string_view::npos) {
            group = whole.substr(0, cut);
            value = whole.substr(cut + 1);
        } else if (const std::size_t comma = whole.find(',');
                   comma != std::string_view::npos && !ReadNumber(whole)) {
            group = whole.substr(0, comma);
            value = whole.substr(comma + 1);
        }
        value = Trim(value);
        const auto number = ReadNumber(value);
        if (!number) {
            std::string heading(value);
            std::transform(heading.begin(), heading.end(), heading.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // A column heading such as "Gruppe;Wert" is skipped as long as no row has been read;
            // further down the same word is refused as a bad number.
            if (lines.empty() && (heading == "wert" || heading == "value")) {
                continue;
            }
            RefuseLine(line, CoreMessage(CoreTexts::ClassNotANumber,
                                         {CoreMessage::Verbatim(std::string(value))}));
        }
        rows.push_back({std::string(Trim(group)), *number});
        lines.push_back(line);
    }
    // Runs after all lines are parsed, so an unreadable number anywhere is reported before a value
    // that breaks the rules.
    CheckFrom(settings, rows, before.size(),
              [&](std::size_t i) { return lines[i - before.size()]; });
    // Drops the copied context again; the caller already has those rows.
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(before.size()));
    return rows;
}

// Writes the form that ReadClassTableCsv accepts: two headings, each followed by its data. The
// headings are compared word for word there, so a change here needs the same change there.
std::string ClassTableCsv(const ClassTable& table) {
    const ClassSettings& s = table.settings;
    std::string csv = "quantity,fleas,start,jump\n";
    // The quantity is stored by name, which ties ClassQuantityNames to the order of the
    // enumeration: the reader turns the position in that list back into the value.
    csv += fmt::format("{},{},{},{}\n", ClassQuantityNames[static_cast<std::size_t>(s.quantity)],
                       s.fleas, s.start, s.jump);
    csv += "group,value\n";
    for (const ClassRow& row : table.rows) {
        // A group holding a comma, a quote or a line break is put in quotes, and quotes inside are
        // doubled: a"b becomes "a""b".
        if (row.group.find_first_of(",\"\r\n") != std::string::npos) {
            csv += '"';
            for (const char c : row.group) {
                csv += c == '"' ? std::string("\"\"") : std::string(1, c);
            }
            csv += '"';
        } else {
            csv += row.group;
        }
        csv += ',' + NumberOf(row.value) + '\n';
    }
    return csv;
}

// Splits the text into lines first, then checks the two headings and the settings, and finally
// reads the rows. Line numbers in refusals count these split lines, so a quoted group with a line
// break inside counts as one.
ClassTable ReadClassTableCsv(std::string_view csv) {
    std::vector<std::string> lines;
    while (!csv.empty()) {
        // An odd number of quotes up to `end` means the break lies inside a quoted field. Doubled
        // quotes add two and leave the parity as it is. If a quote is never closed, the line runs
        // to the end of the text.
        std::size_t end = std::min(csv.find('\n'), csv.size());
        // A quoted field may hold a line break: the line goes on.
        while (std::count(csv.begin(), csv.begin() + static_cast<std::ptrdiff_t>(end), '"') % 2 !=
                   0 &&
               end < csv.size()) {
            end = std::min(csv.find('\n', end + 1), csv.size());
        }
        std::string line(csv.substr(0, end));
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        csv.remove_prefix(std::min(end + 1, csv.size()));
    }
    // Only blank lines at the end are dropped. One between the rows has no comma and is refused
    // below.
    while (!lines.empty() && Trim(lines.back()).empty()) {
        lines.pop_back();
    }
    if (lines.empty()) {
        throw Refusal(CoreMessage(CoreTexts::ClassCsvEmpty));
    }
    // A missing line is refused in the same way as a wrong one.
    const auto heading = [&](std::size_t index, std::string_view expected) {
        if (index >= lines.size() || Trim(lines[index]) != expected) {
            RefuseLine(static_cast<int>(index + 1),
                       CoreMessage(CoreTexts::ClassCsvHeading,
                                   {CoreMessage::Verbatim(std::string(expected))}));
        }
    };
    heading(0, "quantity,fleas,start,jump");
    ClassTable table;
    {
        // The conditional yields a string of its own, kept alive by the reference until the end of
        // this block; the views in `fields` point into it. A missing line becomes a single empty
        // field, which the count of four then refuses.
        const std::string& line = lines.size() > 1 ? lines[1] : std::string();
        std::vector<std::string_view> fields;
        std::string_view rest = line;
        for (std::size_t cut; (cut = rest.find(',')) != std::string_view::npos;) {
            fields.push_back(rest.substr(0, cut));
            rest.remove_prefix(cut + 1);
        }
        fields.push_back(rest);
        // Takes plain whole numbers only: "10" passes, "10.0" and "1e1" do not. The bound of 1e9
        // keeps the cast within int. It indexes `fields` unchecked, so it must not be called
        // before the count is known to be 4.
        const auto whole = [&](std::size_t i) -> std::optional<int> {
            const auto v = ReadNumber(fields[i]);
            if (!v || !IsWhole(*v) || std::abs(*v) > 1e9 ||
                fields[i].find_first_of(".,eE") != std::string_view::npos) {
                return std::nullopt;
            }
            return static_cast<int>(*v);
        };
        if (fields.size() != 4) {
            RefuseLine(2, CoreMessage(CoreTexts::ClassCsvSettings));
        }
        const auto name =
            std::find(ClassQuantityNames.begin(), ClassQuantityNames.end(), Trim(fields[0]));
        if (name == ClassQuantityNames.end()) {
            RefuseLine(2, CoreMessage(CoreTexts::ClassCsvQuantity,
                                      {CoreMessage::Verbatim(std::string(fields[0]))}));
        }
        const auto fleas = whole(1), start = whole(2), jump = whole(3);
        if (!fleas || !start || !jump) {
            RefuseLine(2, CoreMessage(CoreTexts::ClassCsvSettings));
        }
        table.settings = {static_cast<ClassQuantity>(name - ClassQuantityNames.begin()), *fleas,
                          *start, *jump};
        try {
            CheckClassSettings(table.settings);
        } catch (const Refusal& refused) {
            RefuseLine(2, refused.Message());
        }
    }
    heading(2, "group,value");
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        std::string group;
        std::size_t at = 0;
        if (!line.empty() && line[0] == '"') {
            // Collects the group without its outer quotes, turning a doubled quote back into one.
            // The loop stops on the closing quote, or at the line's end if there is none.
            for (at = 1; at < line.size(); ++at) {
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        group += '"';
                        ++at;
                    } else {
                        break;
                    }
                } else {
                    group += line[at];
                }
            }
            ++at; // past the closing quote
            // `at` is past the line's end if the closing quote was missing, and equal to its
            // length if nothing follows the quote. Otherwise a comma has to come next.
            if (at > line.size() || at == line.size() || line[at] != ',') {
                RefuseLine(static_cast<int>(i + 1), CoreMessage(CoreTexts::ClassCsvColumns));
            }
        } else {
            at = line.find(',');
            if (at == std::string_view::npos) {
                RefuseLine(static_cast<int>(i + 1), CoreMessage(CoreTexts::ClassCsvColumns));
            }
            group = line.substr(0, at);
        }
        // The value takes the rest of the line. A second comma is a column too many, so a decimal
        // comma, accepted in pasted text, is refused here: "A,0,5" fails while "A,0.5" passes.
        const std::string_view field = line.substr(at + 1);
        if (field.find(',') != std::string_view::npos) {
            RefuseLine(static_cast<int>(i + 1), CoreMessage(CoreTexts::ClassCsvColumns));
        }
        const auto value = ReadNumber(field);
        if (!value) {
            RefuseLine(static_cast<int>(i + 1),
                       CoreMessage(CoreTexts::ClassNotANumber,
                                   {CoreMessage::Verbatim(std::string(field))}));
        }
        table.rows.push_back({std::move(group), *value});
    }
    CheckClassRows(table.settings, table.rows, 4);
    return table;
}

// P(K > x) for Kolmogorov's limiting law. Two series for the same function are used, each on the
// side where it needs few terms. They meet at 1.18, where both give about 0.1235.
double KolmogorovTail(double x) {
    if (x <= 0) {
        return 1;
    }
    constexpr double Pi = std::numbers::pi;
    if (x < 1.18) {
        // P(K <= x) = sqrt(2 pi) / x * sum exp(-(2j - 1)^2 pi^2 / (8 x^2)),
        // which converges fast for small x.
        double sum = 0;
        for (int j = 1; j <= 20; ++j) {
            const double odd = 2.0 * j - 1;
            sum += std::exp(-odd * odd * Pi * Pi / (8 * x * x));
        }
        return std::clamp(1 - std::sqrt(2 * Pi) / x * sum, 0.0, 1.0);
    }
    double sum = 0;
    // The terms alternate in sign and shrink with the square of j. At x = 1.18, the slowest case
    // here, the fourth is already below 1e-17 and ends the sum.
    for (int j = 1; j <= 100; ++j) {
        const double term = std::exp(-2.0 * j * j * x * x);
        sum += (j % 2 == 1 ? term : -term);
        if (term < 1e-17) {
            break;
        }
    }
    return std::clamp(2 * sum, 0.0, 1.0);
}

// Takes the values by copy because it sorts them. An empty sample returns the default result,
// which also avoids dividing by n = 0.
KolmogorovSmirnov KolmogorovSmirnovUniform(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const double n = static_cast<double>(values.size());
    double distance = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double u = std::clamp(values[i], 0.0, 1.0);
        // The observed distribution jumps at each value, so the gap is taken both just after the
        // jump, (i + 1) / n, and just before it, i / n. For 0.2 and 0.6 the gaps are 0.3 and 0.2,
        // then 0.4 and 0.1, so the distance is 0.4.
        distance = std::max(
            {distance, static_cast<double>(i + 1) / n - u, u - static_cast<double>(i) / n});
    }
    return {distance, PValueOf(distance, values.size())};
}

// `chances[k]` is the chance of the value k. The p-value comes from the law for continuous
// quantities; for a discrete one it tends to be too large, so the test errs towards agreement.
KolmogorovSmirnov KolmogorovSmirnovDiscrete(const std::vector<double>& values,
                                            const std::vector<double>& chances) {
    if (values.empty()) {
        return {};
    }
    // Both distribution functions step at whole numbers only: the greatest
    // distance is found at one of them.
    std::vector<std::size_t> counts(chances.size() + 1);
    for (const double v : values) {
        // The extra slot at the end gathers values beyond the table. The loop below never adds it
        // to `seen`, so such values show as a gap at the last k: one value in four beyond the
        // table leaves 0.75 against nearly 1.
        ++counts[std::min(static_cast<std::size_t>(std::max(v, 0.0)), chances.size())];
    }
    const double n = static_cast<double>(values.size());
    double law = 0, seen = 0, distance = 0;
    for (std::size_t k = 0; k < chances.size(); ++k) {
        law += chances[k];
        seen += static_cast<double>(counts[k]);
        distance = std::max(distance, std::abs(seen / n - law));
    }
    // Values beyond the law's table lie in its tail (less than 1e-13).
    distance = std::max(distance, std::abs(1.0 - law));
    return {distance, PValueOf(distance, values.size())};
}

// Builds all that is shown for a table: the law's name, a band or bars, the verdict and its
// sentence. `language` shapes the numbers while `texts` supplies the wording, so the two should
// match. Only the settings are checked here; the rows are expected to have passed CheckClassRows.
ClassResult ClassResultOf(const ClassTable& table, Language language, const TextTable& texts) {
    const ClassSettings& s = table.settings;
    CheckClassSettings(s);
    ClassResult result;
    std::vector<double> values;
    values.reserve(table.rows.size());
    for (const ClassRow& row : table.rows) {
        values.push_back(row.value);
    }
    ClassVerdict& verdict = result.verdict;
    verdict.values = values.size();

    if (s.quantity == ClassQuantity::HandRun) {
        result.lawName =
            CoreMessage(CoreTexts::ClassLawBand, {CoreMessage::Number(s.start)}).Text(texts);
        ClassBand& band = result.band;
        // Splits the rows into runs by group, in order of first appearance. Within a run the
        // position of a count is its number of jumps, the first being the start at t = 0.
        for (const ClassRow& row : table.rows) {
            auto run = std::find_if(band.runs.begin(), band.runs.end(),
                                    [&](const ClassBand::Run& r) { return r.group == row.group; });
            if (run == band.runs.end()) {
                band.runs.push_back({row.group, {}});
                // push_back may move the runs in memory and leave the old iterator dangling.
                run = band.runs.end() - 1;
            }
            run->counts.push_back(static_cast<int>(row.value));
        }
        std::size_t longest = 0;
        for (const ClassBand::Run& run : band.runs) {
            longest = std::max(longest, run.counts.size());
        }
        // The band reaches as far as the longest run, so band.mean[t] exists for every count
        // compared below.
        for (std::size_t t = 0; t < longest; ++t) {
            const double mean = ExpectedLeft(s.fleas, static_cast<double>(t), s.start);
            // Two standard deviations to either side. Rounding can push a variance of 0 slightly
            // below it, which the square root would turn into NaN.
            const double spread =
                2 *
                std::sqrt(std::max(0.0, VarianceLeft(s.fleas, static_cast<double>(t), s.start)));
            band.mean.push_back(mean);
            band.low.push_back(mean - spread);
            band.high.push_back(mean + spread);
        }
        for (const ClassBand::Run& run : band.runs) {
            for (std::size_t t = 0; t < run.counts.size(); ++t) {
                // A count on the band's edge is within it; the margin takes
                // the rounding of the exact values.
                if (std::abs(run.counts[t] - band.mean[t]) <=
                    (band.high[t] - band.mean[t]) + 1e-9) {
                    ++verdict.inBand;
                }
            }
        }
        // Counted over all groups together, starting counts included, as is the share given in the
        // sentence.
        if (values.size() < 2) {
            verdict.kind = ClassVerdictKind::TooFew;
            result.sentence = CoreMessage(CoreTexts::ClassNoRun).Text(texts);
        } else {
            verdict.kind = ClassVerdictKind::Band;
            result.sentence =
                CoreMessage(CoreTexts::ClassInBand,
                            {CoreMessage::Verbatim(WholeText(verdict.inBand, language)),
                             CoreMessage::Verbatim(WholeText(values.size(), language)),
                             CoreMessage::Verbatim(Percent(static_cast<double>(verdict.inBand) /
                                                               static_cast<double>(values.size()),
                                                           language))})
                    .Text(texts);
        }
        return result;
    }

    KolmogorovSmirnov test;
    if (s.quantity == ClassQuantity::PValue) {
        result.lawName = CoreMessage(CoreTexts::ClassLawUniform).Text(texts);
        result.bins = UniformBins(values);
        test = KolmogorovSmirnovUniform(values);
    } else {
        result.lawName = s.quantity == ClassQuantity::FirstEvenTime
                             ? CoreMessage(CoreTexts::ClassLawFirstEven).Text(texts)
                             : CoreMessage(CoreTexts::ClassLawLeft, {CoreMessage::Number(s.jump),
                                                                     CoreMessage::Number(s.start)})
                                   .Text(texts);
        const std::vector<double> chances = ChancesOf(s);
        result.bins = DiscreteBins(chances, values);
        test = KolmogorovSmirnovDiscrete(values, chances);
    }
    // Turns the counts into shares, so that they can be drawn against `exact`. Without values the
    // shares are 0 rather than 0 / 0.
    for (ClassBin& bin : result.bins) {
        bin.observed = values.empty()
                           ? 0.0
                           : static_cast<double>(bin.count) / static_cast<double>(values.size());
    }
    // Too small a sample gets no judgement: the bars and the law's name are returned, but distance
    // and p-value keep their defaults.
    if (values.size() < MinClassValues) {
        verdict.kind = ClassVerdictKind::TooFew;
        result.sentence =
            CoreMessage(CoreTexts::ClassTooFew,
                        {CoreMessage::Number(static_cast<std::uint64_t>(values.size())),
                         CoreMessage::Number(static_cast<std::uint64_t>(MinClassValues))})
                .Text(texts);
        return result;
    }
    verdict.distance = test.distance;
    verdict.pValue = test.pValue;
    // A p-value exactly at ClassLevel still counts as agreement.
    verdict.kind = test.pValue < ClassLevel ? ClassVerdictKind::Deviate : ClassVerdictKind::Agree;
    result.sentence = CoreMessage(verdict.kind == ClassVerdictKind::Agree ? CoreTexts::ClassAgree
                                                                          : CoreTexts::ClassDeviate,
                                  {CoreMessage::Verbatim(WholeText(values.size(), language)),
                                   CoreMessage::Verbatim(PValueText(test.pValue, language))})
                          .Text(texts);
    return result;
}
