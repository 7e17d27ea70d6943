// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Colours as 0xAARRGGBB, alpha always opaque: the layout of a 32-bit RGB
// pixel, so that a raster of them can be shown without conversion.
using Colour = std::uint32_t;

inline constexpr Colour Blue = 0xFF0000FFu;     // the left dog's side
inline constexpr Colour Red = 0xFFFF0000u;      // the right dog's side
inline constexpr Colour Green = 0xFF008000u;    // the jump count
inline constexpr Colour TraceKey = 0xFFDDFFCCu; // trace background, hidden lines

// The analysis plots' colours, the same in every face (the desktop's
// analysis window and the page's): the run and whatever counts the left
// dog's fleas in the left side's blue, the right side's red, the exact
// theory in near-black beside it, and the band of two standard deviations
// around the exact mean in light grey.
inline constexpr Colour PlotRun = Blue;
inline constexpr Colour PlotRight = Red;
inline constexpr Colour PlotTheory = 0xFF202020u;
inline constexpr Colour PlotBand = 0xFFD5D5D5u;
// Verlauf's runs of 10, 100 and 1000 fleas beside the run, one colour each.
inline constexpr Colour PlotFleas10 = 0xFFE67800u;
inline constexpr Colour PlotFleas100 = 0xFF00963Cu;
inline constexpr Colour PlotFleas1000 = 0xFF9600AAu;

// The presentation view's colours, the same in both faces, chosen for a
// washed-out projector: dark, saturated marks on white. Every text colour
// has a contrast of at least 4.5:1 against the background, every mark at
// least 3:1; the faint band and the dogs' tints only set things apart and
// carry nothing alone.
namespace PresentationColour {
inline constexpr Colour Background = 0xFFFFFFFFu;
inline constexpr Colour Text = 0xFF1A1A1Au;
inline constexpr Colour Left = 0xFF1F4FA3u;  // the left dog, its fleas, the share
inline constexpr Colour Right = 0xFFB02418u; // the right dog and its fleas
inline constexpr Colour Mean = 0xFF555555u;  // the expected share
inline constexpr Colour Band = 0xFFDCE3EEu;  // mean ± 2 standard deviations
inline constexpr Colour Axis = 0xFF595959u;
inline constexpr Colour Jumped = 0xFF000000u; // the ring of the flea that jumped
inline constexpr Colour LeftTint = 0xFFEEF2FAu;
inline constexpr Colour RightTint = 0xFFFBEEECu;
inline constexpr Colour OnDot = 0xFFFFFFFFu; // a flea's number
} // namespace PresentationColour
