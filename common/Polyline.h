// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Colours.h"

#include <vector>

// A line through points in a raster's pixel coordinates, each segment in a
// colour of its own: segment i runs from points[i] to points[i + 1] in
// colours[i].
struct Polyline {
    struct Point {
        int x = 0;
        int y = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };
    std::vector<Point> points;
    std::vector<Colour> colours; // one fewer than points, or none
};
