// SPDX-License-Identifier: GPL-3.0-or-later
#include "handbook/HandbookTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// The pace the main window starts at (a jump every 50 ms), and one a
// computer might reach without drawing anything.
constexpr double WindowPace = 20;
constexpr double ComputerPace = 1e9;

bool German(Language language) {
    return language == Language::German;
}

std::string Pick(Language language, const char* german, const char* english) {
    return German(language) ? german : english;
}

std::string Cell(const std::string& text) {
    return "<td>" + text + "</td>";
}

// A table: its header row, then its rows of cells.
struct Table {
    std::string name;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    std::string Html() const {
        std::ostringstream out;
        out << "<table class=\"data\" data-table=\"" << name
            << "\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr>";
        for (const std::string& h : header)
            out << "<th>" << h << "</th>";
        out << "</tr>\n";
        for (const std::vector<std::string>& row : rows) {
            out << "<tr>";
            for (const std::string& cell : row)
                out << Cell(cell);
            out << "</tr>\n";
        }
        out << "</table>";
        return out.str();
    }
};

std::string Whole(std::uint64_t value, Language language) {
    return FixedText(static_cast<double>(value), 0, language);
}

// E[L_t] and its standard deviation for 100 fleas.
Table MeanTable(Language language) {
    const int fleas = 100;
    Table t{
        "mean",
        {Pick(language, "Sprünge t", "jumps t"), "E[L<sub>t</sub>]",
         Pick(language, "Standardabweichung σ<sub>t</sub>", "standard deviation σ<sub>t</sub>")},
        {}};
    for (int jumps : {0, 10, 20, 50, 100, 200, 500, 1000})
        t.rows.push_back({Whole(jumps, language),
                          FixedText(ExpectedLeft(fleas, jumps), 2, language),
                          FixedText(std::sqrt(VarianceLeft(fleas, jumps)), 2, language)});
    return t;
}

// The binomial law for 10 fleas.
Table LawTable(Language language) {
    const int fleas = 10;
    Table t{"law", {"k", "C(10, k)", "π(k) = C(10, k) / 2<sup>10</sup>"}, {}};
    const std::vector<double> law = StationaryLaw(fleas);
    for (int k = 0; k <= fleas; ++k)
        t.rows.push_back(
            {Whole(k, language),
             Whole(static_cast<std::uint64_t>(std::llround(std::exp(LogBinomial(fleas, k)))),
                   language),
             FixedText(law[static_cast<std::size_t>(k)], 5, language)});
    return t;
}

// The exact law of L_t for 4 fleas, jump by jump: zero on every other split.
Table ParityTable(Language language) {
    const int fleas = 4;
    Table t{"parity", {"t"}, {}};
    for (int k = 0; k <= fleas; ++k)
        t.header.push_back("p<sub>t</sub>(" + std::to_string(k) + ")");
    ExactDistribution law(fleas);
    for (std::uint64_t jumps : {0, 1, 2, 3, 4, 5, 6, 100, 101}) {
        law.Advance(jumps - law.Time());
        std::vector<std::string> row{Whole(jumps, language)};
        for (double p : law.P())
            row.push_back(FixedText(p, 4, language));
        t.rows.push_back(row);
    }
    return t;
}

// The expected entropy for 100 fleas, and its maximum.
Table EntropyTable(Language language) {
    const int fleas = 100;
    Table t{"entropy",
            {Pick(language, "Sprünge t", "jumps t"), "E[ln C(100, L<sub>t</sub>)]",
             Pick(language, "Abstand zum Maximum", "distance from the maximum")},
            {}};
    const std::vector<double> curve = ExpectedEntropy(fleas, 1000);
    const double top = MaxEntropy(fleas);
    for (int jumps : {0, 10, 20, 50, 100, 200, 500, 1000}) {
        const double s = curve[static_cast<std::size_t>(jumps)];
        t.rows.push_back(
            {Whole(jumps, language), FixedText(s, 3, language), FixedText(top - s, 3, language)});
    }
    return t;
}

// Kac's mean return times: to the start, in jumps and years, and to the
// even split.
Table KacTable(Language language) {
    Table t{"kac",
            {"N",
             Pick(language, "zurück zum Anfang: 2<sup>N</sup> Sprünge",
                  "back to the start: 2<sup>N</sup> jumps"),
             Pick(language, "Jahre bei 20 Sprüngen je Sekunde", "years at 20 jumps/s"),
             Pick(language, "Jahre bei 10<sup>9</sup> Sprüngen je Sekunde",
                  "years at 10<sup>9</sup> jumps/s"),
             Pick(language, "zurück zur gleichen Verteilung: 2<sup>N</sup> / C(N, N/2) Sprünge",
                  "back to the even split: 2<sup>N</sup> / C(N, N/2) jumps")},
            {}};
    for (int fleas : {4, 10, 20, 50, 100, 1000}) {
        const DecimalPower start = KacReturnTime(fleas, 0);
        t.rows.push_back({Whole(static_cast<std::uint64_t>(fleas), language),
                          start.exponent < 6
                              ? Whole(static_cast<std::uint64_t>(start.value), language)
                              : SignificantText(start, 3, language),
                          SignificantText(YearsAt(start, WindowPace), 2, language),
                          SignificantText(YearsAt(start, ComputerPace), 2, language),
                          FixedText(KacReturnTime(fleas, fleas / 2).value, 2, language)});
    }
    return t;
}

// The mean return time of each split for 20 fleas.
Table SplitReturnTable(Language language) {
    const int fleas = 20;
    Table t{"kac-splits",
            {Pick(language, "links k", "left k"),
             Pick(language, "mittlere Wiederkehrzeit 2<sup>20</sup> / C(20, k) in Sprüngen",
                  "mean return time 2<sup>20</sup> / C(20, k) in jumps")},
            {}};
    for (int k : {0, 1, 2, 4, 6, 8, 10})
        t.rows.push_back(
            {Whole(k, language), SignificantText(KacReturnTime(fleas, k), 4, language)});
    return t;
}

// The relaxation time and the first arrival at the even split.
Table TimesTable(Language language) {
    Table t{"times",
            {"N", Pick(language, "Relaxationszeit τ in Sprüngen", "relaxation time τ in jumps"),
             Pick(language, "erstes Erreichen von N/2: mittlere Sprünge",
                  "first reaching N/2: mean jumps")},
            {}};
    for (int fleas : {10, 20, 50, 100, 1000})
        t.rows.push_back({Whole(static_cast<std::uint64_t>(fleas), language),
                          FixedText(RelaxationTime(fleas), 1, language),
                          FixedText(ExpectedFirstEvenTime(fleas), 1, language)});
    return t;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

int Argument(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size())
        throw std::invalid_argument("too few arguments in " + parts[0]);
    return std::stoi(parts[index]);
}

} // namespace

Language LanguageOf(const std::string& code) {
    if (code == "de")
        return Language::German;
    if (code == "en")
        return Language::English;
    throw std::invalid_argument("unknown language " + code);
}

std::string FixedText(double value, int decimals, Language language) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string digits = buffer;
    std::string sign;
    if (!digits.empty() && digits[0] == '-') {
        sign = "−";
        digits.erase(0, 1);
    }
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    if (whole.size() >= 5) {
        const char group = German(language) ? '.' : ',';
        for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(static_cast<std::size_t>(i), 1, group);
    }
    if (sign == "−" && whole == "0" && fraction.find_first_not_of('0') == std::string::npos)
        sign.clear(); // no "−0,00"
    return sign + whole + (fraction.empty() ? "" : (German(language) ? "," : ".") + fraction);
}

std::string SignificantText(const DecimalPower& value, int digits, Language language) {
    if (value.exponent >= 6 || value.exponent < -3) {
        std::string mantissa = FixedText(value.mantissa, digits - 1, language);
        int exponent = value.exponent;
        // Rounding may carry the mantissa to 10.
        if (mantissa.starts_with("10")) {
            mantissa = FixedText(value.mantissa / 10, digits - 1, language);
            ++exponent;
        }
        const std::string power =
            exponent < 0 ? "−" + std::to_string(-exponent) : std::to_string(exponent);
        return mantissa + "·10<sup>" + power + "</sup>";
    }
    const int decimals = std::max(0, digits - 1 - value.exponent);
    return FixedText(value.mantissa * std::pow(10.0, value.exponent), decimals, language);
}

std::string TableHtml(const std::string& name, Language language) {
    if (name == "mean")
        return MeanTable(language).Html();
    if (name == "law")
        return LawTable(language).Html();
    if (name == "parity")
        return ParityTable(language).Html();
    if (name == "entropy")
        return EntropyTable(language).Html();
    if (name == "kac")
        return KacTable(language).Html();
    if (name == "kac-splits")
        return SplitReturnTable(language).Html();
    if (name == "times")
        return TimesTable(language).Html();
    throw std::invalid_argument("unknown table " + name);
}

std::string ValueHtml(const std::string& request, Language language) {
    const std::vector<std::string> parts = Split(request, ':');
    if (parts.empty())
        throw std::invalid_argument("an empty value");
    const std::string& name = parts[0];
    std::string text;
    if (name == "first-even") // N: mean jumps until L first reaches N/2
        text = FixedText(ExpectedFirstEvenTime(Argument(parts, 1)), 1, language);
    else if (name == "relaxation") // N
        text = FixedText(RelaxationTime(Argument(parts, 1)), 1, language);
    else if (name == "mean") // N:t
        text = FixedText(ExpectedLeft(Argument(parts, 1), Argument(parts, 2)), 2, language);
    else if (name == "sd") // N:t
        text =
            FixedText(std::sqrt(VarianceLeft(Argument(parts, 1), Argument(parts, 2))), 2, language);
    else if (name == "kac") // N:k, in jumps
        text = SignificantText(KacReturnTime(Argument(parts, 1), Argument(parts, 2)), 3, language);
    else if (name == "kac-years") // N:k:jumps a second
        text = SignificantText(
            YearsAt(KacReturnTime(Argument(parts, 1), Argument(parts, 2)), Argument(parts, 3)), 2,
            language);
    else if (name == "max-entropy") // N
        text = FixedText(MaxEntropy(Argument(parts, 1)), 3, language);
    else if (name == "law") { // N:k, in per cent
        const std::vector<double> law = StationaryLaw(Argument(parts, 1));
        const int k = Argument(parts, 2);
        if (k < 0 || k >= static_cast<int>(law.size()))
            throw std::invalid_argument("no split " + parts[2]);
        text = FixedText(100 * law[static_cast<std::size_t>(k)], 1, language);
    } else
        throw std::invalid_argument("unknown value " + name);
    return "<span class=\"value\" data-value=\"" + request + "\">" + text + "</span>";
}
