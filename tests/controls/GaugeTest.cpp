// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Gauge.h"

#include "common/Colours.h"

#include <QEvent>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb Yellow = 0xFFFFFF00u;
constexpr QRgb Cyan = 0xFF00FFFFu;

// A gauge as the window has it: 402 x 25, a 13-pixel font, blue on red.
struct GaugeFixture : ::testing::Test {
    GaugeFixture() {
        QFont font = gauge.font();
        font.setPixelSize(13);
        gauge.setFont(font);
        gauge.resize(402, 25);
        gauge.setForeColor(Blue);
        gauge.setBackColor(Red);
    }
    QImage Shown() { return gauge.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    Gauge gauge;
};

// The first column of the back colour: fore is x = 1 .. end - 1.
int BackStart(int percent) {
    return std::max(1, 401 * percent / 100);
}

void ExpectFrame(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    for (int x = 0; x < w; ++x) {
        ASSERT_EQ(image.pixel(x, 0), Black) << "x = " << x;
        ASSERT_EQ(image.pixel(x, h - 1), Black) << "x = " << x;
    }
    for (int y = 0; y < h; ++y) {
        ASSERT_EQ(image.pixel(0, y), Black) << "y = " << y;
        ASSERT_EQ(image.pixel(w - 1, y), Black) << "y = " << y;
    }
}

// Rows 1 and 2 and the bottom row inside the frame are clear of the text:
// fore colour up to the boundary, back colour from there.
void ExpectBar(const QImage& image, int backStart) {
    for (int y : {1, 2, image.height() - 2}) {
        for (int x = 1; x < image.width() - 1; ++x) {
            ASSERT_EQ(image.pixel(x, y), x < backStart ? Blue : Red)
                << "x = " << x << ", y = " << y;
        }
    }
}

struct Extent {
    int left = INT_MAX, right = -1, count = 0;
};

// Where pixels of `colour` lie inside the frame.
Extent Find(const QImage& image, QRgb colour) {
    Extent e;
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            if (image.pixel(x, y) == colour) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                ++e.count;
            }
        }
    }
    return e;
}

struct BarCase {
    int percent;
    int backStart; // first column in the back colour
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.percent << " %"; }
};

class GaugeBar : public GaugeFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(GaugeBar, FillsUpToThePercentageOf401Columns) {
    const BarCase c = GetParam();
    gauge.setProgress(c.percent);
    const QImage image = Shown();
    ASSERT_EQ(image.size(), QSize(402, 25));
    ExpectFrame(image);
    ExpectBar(image, c.backStart);
}

INSTANTIATE_TEST_SUITE_P(GaugePercentages, GaugeBar,
                         ::testing::Values(BarCase{0, 1}, BarCase{1, 4}, BarCase{5, 20},
                                           BarCase{50, 200}, BarCase{99, 396}, BarCase{100, 401}));

TEST_F(GaugeFixture, TextIsWhiteXoredAndCentred) {
    gauge.setProgress(50); // "50%" straddles the boundary at x = 200
    const QImage image = Shown();
    const Extent yellow = Find(image, Yellow);
    const Extent cyan = Find(image, Cyan);
    EXPECT_GT(yellow.count, 10);
    EXPECT_GT(cyan.count, 10);
    EXPECT_LT(yellow.right, 200);
    EXPECT_GE(cyan.left, 200);

    // Nothing else but the two bar colours and the text over them.
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == Blue || p == Red || p == Yellow || p == Cyan)
                << std::hex << p << " at " << std::dec << x << ", " << y;
        }
    }

    const int left = std::min(yellow.left, cyan.left);
    const int right = std::max(yellow.right, cyan.right);
    EXPECT_NEAR((left + right) / 2.0, 201.0, 3.0);
}

TEST_F(GaugeFixture, TextFollowsTheValue) {
    gauge.setProgress(100);
    const Extent full = Find(Shown(), Yellow); // all over blue
    gauge.setProgress(0);
    const Extent empty = Find(Shown(), Cyan); // all over red
    ASSERT_GT(full.count, 0);
    ASSERT_GT(empty.count, 0);
    // "100%" is two digits wider than "0%".
    EXPECT_GT(full.right - full.left, empty.right - empty.left + 8);
    EXPECT_EQ(Find(Shown(), Yellow).count, 0);
}

TEST_F(GaugeFixture, TextFollowsTheFont) {
    gauge.setProgress(0);
    const Extent small = Find(Shown(), Cyan);
    QFont font = gauge.font();
    font.setPixelSize(20);
    gauge.setFont(font);
    const Extent large = Find(Shown(), Cyan);
    ASSERT_GT(small.count, 0);
    EXPECT_GT(large.right - large.left, small.right - small.left);
}

struct ClampCase {
    int set;
    int shown;
    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.set; }
};

class GaugeClamp : public GaugeFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(GaugeClamp, TakesTheNearerEnd) {
    const ClampCase c = GetParam();
    gauge.setProgress(37);
    gauge.setProgress(c.set);
    EXPECT_EQ(gauge.progress(), c.shown);
    EXPECT_EQ(gauge.property("progress").toInt(), c.shown);
    ExpectBar(Shown(), BackStart(c.shown));
}

INSTANTIATE_TEST_SUITE_P(GaugeOutOfRange, GaugeClamp,
                         ::testing::Values(ClampCase{-5, 0}, ClampCase{150, 100},
                                           ClampCase{101, 100}, ClampCase{-1, 0},
                                           ClampCase{INT_MIN, 0}, ClampCase{INT_MAX, 100}));

TEST_F(GaugeFixture, OtherWidthsStayInsideTheFrame) {
    // At 100 % a gauge of any width is filled up to its frame.
    for (const QSize size : {QSize(50, 25), QSize(402, 40), QSize(600, 25)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        gauge.resize(size);
        gauge.setProgress(0);
        gauge.setProgress(100);
        const QImage image = Shown();
        ASSERT_EQ(image.size(), size);
        ExpectFrame(image);
        ExpectBar(image, size.width() - 1);
    }
    // Too small for the frame's inside (and the text): painted, no more.
    for (const QSize size : {QSize(3, 3), QSize(2, 2), QSize(1, 1)}) {
        gauge.resize(size);
        EXPECT_EQ(Shown().size(), size);
    }
}

TEST_F(GaugeFixture, PropertiesAreSetByName) {
    // The window's layout sets them by name, as uic does.
    EXPECT_TRUE(gauge.setProperty("progress", 42));
    EXPECT_TRUE(gauge.setProperty("foreColor", QColor(Qt::green)));
    EXPECT_TRUE(gauge.setProperty("backColor", QColor(Qt::yellow)));
    EXPECT_EQ(gauge.progress(), 42);
    EXPECT_EQ(gauge.foreColor(), QColor(Qt::green));
    EXPECT_EQ(gauge.backColor(), QColor(Qt::yellow));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

struct RepaintCase {
    std::string name;
    std::function<void(Gauge&)> change;
    int paints; // paint events during the change, with no event processing
    friend void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }
};

class GaugeRepaint : public GaugeFixture, public ::testing::WithParamInterface<RepaintCase> {
protected:
    void SetUp() override {
        gauge.setProgress(30);
        gauge.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&gauge));
        QCoreApplication::processEvents(); // let the first paint happen
        gauge.installEventFilter(&counter);
    }
    PaintCounter counter;
};

TEST_P(GaugeRepaint, PaintsAtOnceOnlyWhenSomethingChanges) {
    GetParam().change(gauge);
    EXPECT_EQ(counter.paints, GetParam().paints);
}

INSTANTIATE_TEST_SUITE_P(
    GaugeChanges, GaugeRepaint,
    ::testing::Values(
        RepaintCase{"NewValue", [](Gauge& g) { g.setProgress(31); }, 1},
        RepaintCase{"SameValue", [](Gauge& g) { g.setProgress(30); }, 0},
        RepaintCase{"SameValueAfterClamping",
                    [](Gauge& g) {
                        g.setProgress(100);
                        g.setProgress(250);
                    },
                    1},
        RepaintCase{"TwoValues",
                    [](Gauge& g) {
                        g.setProgress(10);
                        g.setProgress(20);
                    },
                    2},
        RepaintCase{"NewForeColor", [](Gauge& g) { g.setForeColor(Qt::darkBlue); }, 1},
        RepaintCase{"SameForeColor", [](Gauge& g) { g.setForeColor(QColor(Blue)); }, 0},
        RepaintCase{"NewBackColor", [](Gauge& g) { g.setBackColor(Qt::darkRed); }, 1},
        RepaintCase{"SameBackColor", [](Gauge& g) { g.setBackColor(QColor(Red)); }, 0}),
    [](const ::testing::TestParamInfo<RepaintCase>& c) { return c.param.name; });

} // namespace
