// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TraceImage.h"

#include "simulation/Trace.h"
#include "tests/controls/TraceInPanel.h"

#include <QImage>

#include <gtest/gtest.h>

#include <ios>

namespace {

struct TraceImageFixture : ::testing::Test, TraceInPanel {
    // What the panel shows where the trace image lies.
    QImage Shown() {
        return panel.grab(QRect(2, 2, 400, 401)).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Every pixel is the raster's, except those in the colour of its
    // bottom-left pixel, which show the panel.
    static void ExpectShows(const QImage& shown, const Raster& raster) {
        ASSERT_EQ(shown.size(), QSize(Raster::Width, Raster::Height));
        const Colour key = raster.Pixel(0, Raster::Height - 1);
        for (int y = 0; y < Raster::Height; ++y) {
            for (int x = 0; x < Raster::Width; ++x) {
                const Colour p = raster.Pixel(x, y);
                ASSERT_EQ(shown.pixel(x, y), p == key ? Grey : p)
                    << "at " << x << ", " << y << " raster " << std::hex << p;
            }
        }
    }

    static int Count(const QImage& shown, QRgb colour) {
        int n = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                n += shown.pixel(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(TraceImageFixture, PaintsNothingBeforeTheCanvasIsUsed) {
    EXPECT_FALSE(image->hasCanvas());
    const QImage shown = Shown();
    EXPECT_EQ(Count(shown, Grey), 400 * 401);
    EXPECT_FALSE(image->hasCanvas()); // painting does not make the raster
}

TEST_F(TraceImageFixture, CanvasIsMadeOnceOnFirstUse) {
    Raster& first = image->canvas();
    EXPECT_TRUE(image->hasCanvas());
    EXPECT_EQ(&image->canvas(), &first);
}

TEST_F(TraceImageFixture, TraceShowsOverThePanel) {
    Raster& raster = image->canvas();
    PrepareTrace(raster);
    Verlauf_t verlauf;
    ResetTrace(verlauf);
    for (int percent : {0, 3, 10, 25, 50, 49, 51, 80, 100, 100, 0, 60}) {
        PushTrace(verlauf, percent);
    }
    Polyline curve;
    TraceCurve(verlauf, curve);
    DrawTrace(raster, curve);

    const QImage shown = Shown();
    ExpectShows(shown, raster);
    // The curve in blue; its hidden lines and the background in the panel's grey.
    EXPECT_GT(Count(shown, Blue), 20);
    EXPECT_EQ(Count(shown, TraceKey), 0);
    EXPECT_GT(Count(shown, Grey), 400 * 401 / 2);
}

TEST_F(TraceImageFixture, ShowsTheRasterAsItIsNow) {
    Raster& raster = image->canvas();
    PrepareTrace(raster);
    raster.pen = Red;
    raster.LineTo(399, 399);
    ExpectShows(Shown(), raster);

    ClearTrace(raster);
    raster.pen = Green;
    raster.MoveTo(0, 399);
    raster.LineTo(399, 0);
    const QImage shown = Shown();
    ExpectShows(shown, raster);
    EXPECT_EQ(Count(shown, Red), 0);
}

TEST_F(TraceImageFixture, BottomLeftPixelGivesTheSeeThroughColour) {
    Raster& raster = image->canvas();
    raster.fill = 0xFF123456u;
    raster.Clear();
    raster.pen = TraceKey; // an ordinary colour here: it shows
    raster.MoveTo(0, 10);
    raster.LineTo(400, 10);
    raster.pen = Red;
    raster.MoveTo(0, 20);
    raster.LineTo(400, 20);
    QImage shown = Shown();
    ExpectShows(shown, raster);
    EXPECT_EQ(Count(shown, TraceKey), 400);
    EXPECT_EQ(Count(shown, Red), 400);

    // Red on the bottom-left pixel: now red is left out, the fill shows.
    raster.MoveTo(0, 400);
    raster.LineTo(1, 400);
    shown = Shown();
    ExpectShows(shown, raster);
    EXPECT_EQ(Count(shown, Red), 0);
    EXPECT_EQ(Count(shown, Grey), 401);
    EXPECT_EQ(Count(shown, 0xFF123456u), 400 * 401 - 400 - 401);
}

} // namespace
