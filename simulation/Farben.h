#pragma once

#include <cstdint>

// Colours as 0xAARRGGBB, alpha always opaque: the layout of a 32-bit RGB
// pixel, so that a raster of them can be shown without conversion.
using Farbe = std::uint32_t;

inline constexpr Farbe Blue = 0xFF0000FFu;     // the left dog's side
inline constexpr Farbe Red = 0xFFFF0000u;      // the right dog's side
inline constexpr Farbe Green = 0xFF008000u;    // the jump count
inline constexpr Farbe TraceKey = 0xFFDDFFCCu; // trace background, hidden lines
