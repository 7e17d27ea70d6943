// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Colours.h"

#include <array>
#include <cstdint>
#include <vector>

// The 400 x 401 picture that the jump trace is drawn on: 32-bit pixels in
// rows from the top, with a fill colour, a pen colour and a pen position.
// Coordinates are pixels, x to the right and y downwards from (0, 0);
// drawing outside the raster is clipped.
class Raster {
public:
    static constexpr int Width = 400;
    static constexpr int Height = 401;

    Raster();

    Colour fill = 0xFFFFFFFFu;
    Colour pen = 0xFF000000u;

    // Fills every pixel with `fill`.
    void Clear();
    void MoveTo(int x, int y);
    // A straight one-pixel line in `pen` from the pen position up to, but not
    // including, (x, y); (x, y) becomes the pen position.
    void LineTo(int x, int y);

    int PenX() const { return penX_; }
    int PenY() const { return penY_; }
    Colour Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    const Colour* Bits() const { return pixels_.data(); }

private:
    static std::size_t Index(int x, int y) {
        return static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
    }
    void MarkDrawn(int x0, int y0, int x1, int y1);

    std::vector<Colour> pixels_;
    int penX_ = 0;
    int penY_ = 0;

    // What has been drawn since the last Clear, as a span of columns per row,
    // so that clearing after a trace of short lines touches only those.
    // Empty spans have lo > hi. `clean_` is the colour of all other pixels.
    struct Span {
        std::int16_t lo, hi;
    };
    std::array<Span, Height> drawn_;
    Colour clean_;
};
