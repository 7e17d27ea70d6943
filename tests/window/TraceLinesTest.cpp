// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the window gives its trace picture for scaled screens are the
// curve it draws on the raster: the same points, the same hidden lines.
#include "tests/window/WindowFixture.h"

#include "common/Raster.h"
#include "controls/SpinEdit.h"
#include "controls/TraceImage.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Distance from the middle of pixel p to the segment a-b.
double Distance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

QPointF At(Polyline::Point p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

using TraceLinesTest = WindowFixture;

TEST_F(TraceLinesTest, LinesAreTheCurveOnTheRaster) {
    form->setReplaySeed(1234);
    auto* trace = Child<TraceImage>("V");
    Child<SpinEdit>("Flohzahl")->setText(QStringLiteral("12"));
    form->StartClick();
    for (int i = 0; i < 120; ++i) {
        form->SprungTimerTimer();
    }
    // A break in the curve, then a run with a count whose percentages are coarse.
    form->StopButtonClick();
    Child<SpinEdit>("Flohzahl")->setText(QStringLiteral("3"));
    form->StartClick();
    for (int i = 0; i < 50; ++i) {
        form->SprungTimerTimer();
    }

    const Polyline& lines = trace->lines();
    ASSERT_EQ(lines.points.size(), 201u);
    ASSERT_EQ(lines.colours.size(), 200u);
    const Raster& raster = trace->canvas();

    int hidden = 0;
    for (std::size_t k = 0; k < lines.colours.size(); ++k) {
        ASSERT_TRUE(lines.colours[k] == Blue || lines.colours[k] == TraceKey) << k;
        if (lines.colours[k] != Blue) {
            ++hidden;
            continue;
        }
        // A blue line's first pixel is blue on the raster (where it lies on it).
        const Polyline::Point start = lines.points[k];
        if (start.x >= 0 && start.x < Raster::Width) {
            EXPECT_EQ(raster.Pixel(start.x, start.y), Blue) << "segment " << k;
        }
    }
    EXPECT_GT(hidden, 0); // the break and the runs at 0 % on the left
    EXPECT_LT(hidden, 200);

    // Every blue pixel of the raster lies on a blue line.
    int blue = 0;
    for (int y = 0; y < Raster::Height; ++y) {
        for (int x = 0; x < Raster::Width; ++x) {
            if (raster.Pixel(x, y) != Blue) {
                continue;
            }
            ++blue;
            double nearest = std::numeric_limits<double>::max();
            for (std::size_t k = 0; k < lines.colours.size(); ++k) {
                if (lines.colours[k] == Blue) {
                    nearest = std::min(nearest, Distance(QPointF(x, y), At(lines.points[k]),
                                                         At(lines.points[k + 1])));
                }
            }
            ASSERT_LE(nearest, 1.0) << "blue pixel " << x << "," << y;
        }
    }
    EXPECT_GT(blue, 200);
}

// Refresh empties the curve on the raster and hides every line.
TEST_F(TraceLinesTest, RefreshHidesEveryLine) {
    form->StartClick();
    for (int i = 0; i < 30; ++i) {
        form->SprungTimerTimer();
    }
    form->StopButtonClick();
    form->refreshClick();
    const Polyline& lines = Child<TraceImage>("V")->lines();
    ASSERT_EQ(lines.colours.size(), 200u);
    EXPECT_TRUE(std::all_of(lines.colours.begin(), lines.colours.end(),
                            [](Colour c) { return c == TraceKey; }));
}

} // namespace
