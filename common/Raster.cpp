// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Raster.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr std::int16_t NoColumn = Raster::Width;
}

Raster::Raster() : pixels_(static_cast<std::size_t>(Width) * Height, fill), clean_(fill) {
    drawn_.fill({NoColumn, -1});
}

void Raster::Clear() {
    if (fill == clean_) {
        for (int y = 0; y < Height; ++y) {
            const Span s = drawn_[static_cast<std::size_t>(y)];
            if (s.lo <= s.hi) {
                std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(s.lo, y)),
                          pixels_.begin() + static_cast<std::ptrdiff_t>(Index(s.hi, y)) + 1, fill);
            }
        }
    } else {
        std::fill(pixels_.begin(), pixels_.end(), fill);
        clean_ = fill;
    }
    drawn_.fill({NoColumn, -1});
}

void Raster::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Raster::LineTo(int x1, int y1) {
    int x = penX_;
    int y = penY_;
    if (pen != clean_) { // a line in the clean colour leaves nothing to clear
        MarkDrawn(x, y, x1, y1);
    }

    // Bresenham's line, all octants; the end point is left out.
    const int dx = std::abs(x1 - x);
    const int dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1;
    const int sy = y < y1 ? 1 : -1;
    int err = dx + dy;
    while (x != x1 || y != y1) {
        if (x >= 0 && x < Width && y >= 0 && y < Height) {
            pixels_[Index(x, y)] = pen;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    penX_ = x1;
    penY_ = y1;
}

void Raster::MarkDrawn(int x0, int y0, int x1, int y1) {
    const int lo = std::max(std::min(x0, x1), 0);
    const int hi = std::min(std::max(x0, x1), Width - 1);
    const int top = std::max(std::min(y0, y1), 0);
    const int bottom = std::min(std::max(y0, y1), Height - 1);
    if (lo > hi) {
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        Span& s = drawn_[static_cast<std::size_t>(y)];
        s.lo = std::min(s.lo, static_cast<std::int16_t>(lo));
        s.hi = std::max(s.hi, static_cast<std::int16_t>(hi));
    }
}
