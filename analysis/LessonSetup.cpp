// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/LessonSetup.h"

#include "analysis/Limits.h"
#include "common/Language.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

double PaceAt(int position) {
    const double share = static_cast<double>(std::clamp(position, 0, PaceSteps)) / PaceSteps;
    return SlowestPace * std::pow(FastestPace / SlowestPace, share);
}

int PositionFor(double pace) {
    if (!(pace > SlowestPace)) {
        return 0;
    }
    const double share = std::log(pace / SlowestPace) / std::log(FastestPace / SlowestPace);
    return std::clamp(static_cast<int>(std::lround(share * PaceSteps)), 0, PaceSteps);
}

namespace {

// Each setting given, as (name, value text), in SetupSettings' order; the
// view only when it is the presentation.
template <typename Write> void EachSetting(const LessonSetup& s, Write write) {
    if (s.view == SetupView::Presentation) {
        write("view", "present");
    }
    if (s.fleas) {
        write("fleas", std::to_string(*s.fleas));
    }
    if (s.start) {
        write("start", std::to_string(*s.start));
    }
    if (s.seed) {
        write("seed", std::to_string(*s.seed));
    }
    if (s.tempo) {
        write("tempo", std::to_string(*s.tempo));
    }
    if (s.speed) {
        write("speed", fmt::format("{:.4g}", *s.speed));
    }
    if (!s.language.empty()) {
        write("lang", s.language);
    }
    if (!s.tab.empty()) {
        write("tab", s.tab);
    }
}

// Plain decimal digits, at most ten, and the number they write.
std::optional<std::uint64_t> Digits(std::string_view text) {
    if (text.empty() || text.size() > 10 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Digits with at most one decimal point inside them: "2", "0.5", "31.62".
// Read as digits / 10^places, both exact in a double for the few digits a
// speed has, so the quotient is the correctly rounded value (as strtod's,
// which would follow the program's locale).
std::optional<double> Decimal(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        const auto whole = Digits(text);
        return whole ? std::optional<double>(static_cast<double>(*whole)) : std::nullopt;
    }
    const std::string_view whole = text.substr(0, point);
    const std::string_view places = text.substr(point + 1);
    if (whole.size() > 4 || places.size() > 9 || !Digits(whole) || !Digits(places)) {
        return std::nullopt;
    }
    double digits = 0;
    for (const char c : std::string(whole) + std::string(places)) {
        digits = digits * 10 + (c - '0');
    }
    return digits / std::pow(10.0, static_cast<double>(places.size()));
}

} // namespace

std::string SetupQuery(const LessonSetup& setup) {
    std::string query;
    EachSetting(setup, [&](std::string_view name, const std::string& value) {
        query += query.empty() ? "" : "&";
        query.append(name).append("=").append(value);
    });
    return query;
}

std::string SetupCommand(const LessonSetup& setup) {
    std::string command = "kormelauf";
    EachSetting(setup, [&](std::string_view name, const std::string& value) {
        if (name == "view") {
            command += " --present";
        } else {
            command.append(" --").append(name).append(" ").append(value);
        }
    });
    return command;
}

std::optional<SettingRange> RangeOf(std::string_view name) {
    if (name == "fleas") {
        return SettingRange{FewestFleas, MaxFleas};
    }
    if (name == "start") {
        return SettingRange{0, MaxFleas};
    }
    if (name == "seed") {
        return SettingRange{0, MostSeed};
    }
    if (name == "tempo") {
        return SettingRange{SlowestTempo, FastestTempo};
    }
    if (name == "speed") {
        return SettingRange{SlowestPace, FastestPace};
    }
    return std::nullopt;
}

bool ReadSetting(LessonSetup& setup, std::string_view name, std::string_view text) {
    if (name == "view") {
        if (text != "present" && text != "window") {
            return false;
        }
        setup.view = text == "present" ? SetupView::Presentation : SetupView::Window;
        return true;
    }
    if (name == "lang") {
        const bool known = std::any_of(std::begin(Languages), std::end(Languages),
                                       [&](const LanguageEntry& l) { return l.code == text; });
        if (known) {
            setup.language = std::string(text);
        }
        return known;
    }
    if (name == "tab") {
        const bool known = std::find(SetupTabs.begin(), SetupTabs.end(), text) != SetupTabs.end();
        if (known) {
            setup.tab = std::string(text);
        }
        return known;
    }
    const auto range = RangeOf(name);
    if (!range) {
        return false;
    }
    std::optional<double> value = Decimal(text);
    if (name != "speed" && !Digits(text)) {
        value.reset(); // whole numbers only
    }
    if (!value || *value < range->low || *value > range->high) {
        return false;
    }
    if (name == "fleas") {
        setup.fleas = static_cast<int>(*value);
    } else if (name == "start") {
        setup.start = static_cast<int>(*value);
    } else if (name == "seed") {
        setup.seed = static_cast<std::uint32_t>(*value);
    } else if (name == "tempo") {
        setup.tempo = static_cast<int>(*value);
    } else {
        setup.speed = *value;
    }
    return true;
}
