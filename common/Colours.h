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
