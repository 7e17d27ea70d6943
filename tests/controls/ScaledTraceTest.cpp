// SPDX-License-Identifier: GPL-3.0-or-later
// The trace picture on screens with more device pixels than logical ones:
// drawn as lines at the screen's resolution, equally wide and sharp, through
// the scaled points; at a ratio of 1 the raster, pixel for pixel.
//
// The ScaledScreen tests paint through the window's own backing store, at
// the ratio of the screen: 1 in the ordinary run, 1.5 and 2 in runs of their
// own with QT_SCALE_FACTOR set (see CMakeLists.txt).
#include "controls/TraceImage.h"

#include "common/Raster.h"
#include "simulation/Trace.h"
#include "tests/controls/TraceInPanel.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include "tests/controls/RatioName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <string>
#include <vector>

namespace {

// The trace image inside a grey panel, as the window has it, prepared.
struct ScaledTraceFixture : ::testing::Test, TraceInPanel {
    ScaledTraceFixture() { PrepareTrace(image->canvas()); }

    // The trace image rendered at `ratio` device pixels per logical one, as
    // a screen of that ratio shows it.
    QImage Render(qreal ratio) {
        QImage out(QSize(static_cast<int>(std::ceil(400 * ratio)),
                         static_cast<int>(std::ceil(401 * ratio))),
                   QImage::Format_RGB32);
        out.setDevicePixelRatio(ratio);
        out.fill(Grey);
        image->render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
        out.setDevicePixelRatio(1.0);
        return out;
    }

    // The raster shown through the panel: the see-through colour shows grey.
    static QRgb Through(Colour pixel, Colour key) { return pixel == key ? Grey : pixel; }

    // Lines through `points`, as the owner gives them; TraceKey, the
    // raster's, is the see-through colour.
    void SetLines(const std::vector<QPoint>& points, std::vector<Colour> colours) {
        image->lines().points.clear();
        for (QPoint p : points) {
            image->lines().points.push_back({p.x(), p.y()});
        }
        image->lines().colours = std::move(colours);
    }
};

// The device pixel in which the middle of raster pixel (x, y) lies.
QPoint Scaled(QPoint p, qreal ratio) {
    return {static_cast<int>(std::floor((p.x() + 0.5) * ratio)),
            static_cast<int>(std::floor((p.y() + 0.5) * ratio))};
}

int LineWidth(qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

// Blue pixels in one row from column `from` to `to`, and whether they form one run.
struct BlueRun {
    int count = 0;
    bool unbroken = true;
};
BlueRun BlueInRow(const QImage& shown, int y, int from, int to) {
    BlueRun run;
    int last = -2;
    for (int x = from; x <= to; ++x) {
        if (shown.pixel(x, y) == Blue) {
            if (run.count > 0 && last != x - 1) {
                run.unbroken = false;
            }
            ++run.count;
            last = x;
        }
    }
    return run;
}
BlueRun BlueInColumn(const QImage& shown, int x, int from, int to) {
    BlueRun run;
    int last = -2;
    for (int y = from; y <= to; ++y) {
        if (shown.pixel(x, y) == Blue) {
            if (run.count > 0 && last != y - 1) {
                run.unbroken = false;
            }
            ++run.count;
            last = y;
        }
    }
    return run;
}

class ScaledTraceRatios : public ScaledTraceFixture, public ::testing::WithParamInterface<qreal> {};

// A vertical and a horizontal line: every row across the one and every
// column across the other is round(ratio) pixels wide, in one piece, and
// the lines pass through the scaled points. Nothing but blue and the panel
// shows: no smoothing.
TEST_P(ScaledTraceRatios, LinesAreEquallyWideSharpAndThroughThePoints) {
    const qreal ratio = GetParam();
    // Down, then hidden: left along the bottom and up, then across to the right.
    const QPoint top(101, 20), bottom(101, 380), corner(30, 380), left(30, 250), right(370, 250);
    SetLines({top, bottom, corner, left, right}, {Blue, TraceKey, TraceKey, Blue});
    const QImage shown = Render(ratio);

    const int width = LineWidth(ratio);
    const QPoint a = Scaled(top, ratio), b = Scaled(bottom, ratio);
    const QPoint c = Scaled(left, ratio), d = Scaled(right, ratio);
    for (int y = a.y() + width; y <= b.y() - width; ++y) {
        if (std::abs(y - c.y()) <= width) {
            continue; // where the horizontal line crosses it
        }
        const BlueRun run = BlueInRow(shown, y, a.x() - 5, a.x() + 5);
        ASSERT_EQ(run.count, width) << "row " << y << " at ratio " << ratio;
        ASSERT_TRUE(run.unbroken) << "row " << y;
    }
    for (int x = c.x() + width; x <= d.x() - width; ++x) {
        if (std::abs(x - a.x()) <= width) {
            continue; // where the vertical line crosses it
        }
        const BlueRun run = BlueInColumn(shown, x, c.y() - 5, c.y() + 5);
        ASSERT_EQ(run.count, width) << "column " << x << " at ratio " << ratio;
        ASSERT_TRUE(run.unbroken) << "column " << x;
    }
    // Through its points; the bottom one is where a hidden segment starts and
    // takes its part, as in the raster, where such a line covers its first pixel.
    for (QPoint p : {top, left, right}) {
        const QPoint s = Scaled(p, ratio);
        EXPECT_EQ(shown.pixel(s), Blue) << p.x() << "," << p.y() << " -> " << s.x() << "," << s.y();
    }
    // The hidden segments show nothing: halfway along them there is only the panel.
    EXPECT_EQ(shown.pixel(Scaled((bottom + corner) / 2, ratio)), Grey);
    EXPECT_EQ(shown.pixel(Scaled((corner + left) / 2, ratio)), Grey);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            ASSERT_TRUE(p == Blue || p == Grey)
                << std::hex << p << " at " << std::dec << x << "," << y;
        }
    }
}

// A slanted line, as most of the trace is: sharp, and in one piece from row
// to row at every ratio.
TEST_P(ScaledTraceRatios, SlantedLinesAreSharpAndUnbroken) {
    const qreal ratio = GetParam();
    const QPoint from(399, 0), to(3, 398); // as steep as the trace's steepest and flattest
    SetLines({from, to, QPoint(3, 2)}, {Blue, Blue});
    const QImage shown = Render(ratio);
    int previousLeft = shown.width();
    const QPoint a = Scaled(from, ratio), b = Scaled(to, ratio);
    for (int y = a.y(); y <= b.y(); ++y) {
        const BlueRun run = BlueInRow(shown, y, 0, std::min(shown.width() - 1, a.x() + 5));
        ASSERT_GT(run.count, 0) << "row " << y;
        // Each row's run begins where the one above left off, or overlaps it.
        int firstBlue = 0;
        while (shown.pixel(firstBlue, y) != Blue) {
            ++firstBlue;
        }
        ASSERT_LE(firstBlue, previousLeft + 1) << "gap above row " << y;
        previousLeft = firstBlue;
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            ASSERT_TRUE(p == Blue || p == Grey) << std::hex << p;
        }
    }
}

// A see-through segment takes away what earlier segments drew under it, as
// a line in the raster's key colour does.
TEST_P(ScaledTraceRatios, SeeThroughSegmentsTakeAwayWhatLiesUnder) {
    const qreal ratio = GetParam();
    SetLines({QPoint(50, 100), QPoint(350, 100), QPoint(200, 20), QPoint(200, 380)},
             {Blue, TraceKey, TraceKey});
    const QImage shown = Render(ratio);
    EXPECT_EQ(shown.pixel(Scaled(QPoint(100, 100), ratio)), Blue);
    EXPECT_EQ(shown.pixel(Scaled(QPoint(200, 100), ratio)), Grey); // crossed by the hidden line
    EXPECT_EQ(shown.pixel(Scaled(QPoint(300, 100), ratio)), Blue);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledTraceRatios, ::testing::Values(1.25, 1.5, 2.0, 3.0),
                         RatioName);

// At a ratio of 1 the raster shows pixel for pixel, whatever the lines say.
TEST_F(ScaledTraceFixture, AtRatioOneTheRasterShows) {
    Raster& raster = image->canvas();
    Verlauf_t verlauf;
    ResetTrace(verlauf);
    for (int percent : {0, 3, 10, 25, 50, 49, 51, 80, 100, 100, 0, 60}) {
        PushTrace(verlauf, percent);
    }
    Polyline curve;
    TraceCurve(verlauf, curve);
    DrawTrace(raster, curve);
    SetLines({QPoint(0, 0), QPoint(399, 400)}, {Red});

    const QImage shown = Render(1.0);
    const Colour key = raster.Pixel(0, Raster::Height - 1);
    for (int y = 0; y < Raster::Height; ++y) {
        for (int x = 0; x < Raster::Width; ++x) {
            ASSERT_EQ(shown.pixel(x, y), Through(raster.Pixel(x, y), key)) << x << "," << y;
        }
    }
}

// Without lines a scaled screen shows the raster, enlarged.
TEST_F(ScaledTraceFixture, WithoutLinesTheRasterIsEnlarged) {
    Raster& raster = image->canvas();
    raster.pen = Blue;
    raster.MoveTo(10, 10);
    raster.LineTo(10, 300);
    const QImage shown = Render(2.0);
    EXPECT_EQ(shown.pixel(20, 100), Blue);
    EXPECT_EQ(shown.pixel(21, 100), Blue);
    EXPECT_EQ(shown.pixel(40, 100), Grey);
}

// The same through the backing store of a window on the screen: a grab of
// the panel shows lines at the screen's ratio, or the raster at 1.
TEST_F(ScaledTraceFixture, ScaledScreenShowsTheLinesAtItsResolution) {
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const qreal ratio = panel.devicePixelRatioF();
    const qreal asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    ASSERT_DOUBLE_EQ(ratio, asked);

    const QPoint top(201, 10), bottom(201, 390);
    SetLines({top, bottom}, {Blue});
    Raster& raster = image->canvas();
    raster.pen = Red; // the raster says otherwise: a red line at x = 50
    raster.MoveTo(50, 0);
    raster.LineTo(50, 400);
    image->canvasChanged();
    QTest::qWait(100);
    QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1.0);
    ASSERT_EQ(shown.width(), static_cast<int>(std::ceil(400 * ratio)));

    if (ratio == 1.0) {
        EXPECT_EQ(shown.pixel(50, 200), Red);
        EXPECT_EQ(shown.pixel(201, 200), Grey);
        return;
    }
    const int width = LineWidth(ratio);
    const QPoint a = Scaled(top, ratio), b = Scaled(bottom, ratio);
    for (int y = a.y() + width; y <= b.y() - width; ++y) {
        const BlueRun run = BlueInRow(shown, y, 0, shown.width() - 1);
        ASSERT_EQ(run.count, width) << "row " << y;
        ASSERT_TRUE(run.unbroken) << "row " << y;
        ASSERT_EQ(shown.pixel(a.x(), y), Blue) << "row " << y;
    }
    EXPECT_EQ(shown.pixel(Scaled(QPoint(50, 200), ratio)), Grey); // the raster is not shown
}

} // namespace
