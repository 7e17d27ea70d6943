// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A lesson's set-up, written two ways from one table: as the query of a link
// to the page (view=present&fleas=20&seed=7) and as a command line for the
// desktop (kormelauf --present --fleas 20 --seed 7). Each setting the link
// can carry is the desktop option of the same name, so a set-up made in
// either edition opens in the other.

enum class SetupView { Window, Presentation };

struct LessonSetup {
    SetupView view = SetupView::Window;
    std::optional<int> fleas;          // 2..1000
    std::optional<int> start;          // 0..fleas: fleas 1..L0 begin on the left (the view)
    std::optional<std::uint32_t> seed; // every run from this seed
    std::optional<int> tempo;          // the window's slider, 1..50
    std::optional<double> speed;       // the view's jumps a second, 0.5..1000
    std::string language;              // a code of `Languages`, or none
    std::string tab;                   // one of `SetupTabs`: the analysis opens there

    bool operator==(const LessonSetup&) const = default;
};

// The settings in the order both forms write them. "view" is "present" or
// "window" in a link and --present (or nothing) on a command line;
// "lang" is --lang.
inline constexpr std::array<std::string_view, 8> SetupSettings{"view",  "fleas", "start", "seed",
                                                               "tempo", "speed", "lang",  "tab"};

// The analysis tabs by their names in links, in the order they are shown.
inline constexpr std::array<std::string_view, 7> SetupTabs{
    "history", "distribution", "entropy", "returns", "ensemble", "quiz", "class"};

// The window's tempo slider and the view's speed scale.
inline constexpr int SlowestTempo = 1;
inline constexpr int FastestTempo = 50;
inline constexpr double SlowestPace = 0.5;
inline constexpr double FastestPace = 1000.0;

// The view's speed slider: positions 0..PaceSteps from SlowestPace to
// FastestPace jumps a second, logarithmic (each step the same factor).
inline constexpr int PaceSteps = 1000;
// The positions + and - move the slider by: a factor of about 2.
inline constexpr int PaceKeyStep = 91;
// Up to this pace the jumping flea is seen to move from dog to dog.
inline constexpr double AnimatedPace = 5.0;
// The view's pace until one is chosen: slow enough to follow each jump.
inline constexpr double DefaultPace = 2.0;

double PaceAt(int position);  // jumps a second at a slider position
int PositionFor(double pace); // the nearest position, clamped

// The link's query, without "?": the settings given, in SetupSettings'
// order; a speed to four significant digits.
std::string SetupQuery(const LessonSetup& setup);
// The desktop's command line for the same set-up, beginning "kormelauf".
std::string SetupCommand(const LessonSetup& setup);

// Takes one setting as a link or a command line gives it: `name` from
// SetupSettings ("view" takes "present" or "window"), `text` its value in
// plain decimal digits (the speed with a decimal point). False, and the
// set-up unchanged, for a name not in the table or a value out of its
// range; a start above the count is left for the face, which knows its
// count.
bool ReadSetting(LessonSetup& setup, std::string_view name, std::string_view text);

// The range a setting takes, for a message ("2 bis 1000"); empty for the
// ones that are words ("view", "lang", "tab").
struct SettingRange {
    double low = 0;
    double high = 0;
};
std::optional<SettingRange> RangeOf(std::string_view name);
