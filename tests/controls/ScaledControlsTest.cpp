// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' bevels, the gauge's frame and a picture from an image on
// screens of 1, 1.25, 1.5, 2 and 3 device pixels per logical one: one-pixel
// lines of the design are whole device pixels, equally wide on every side,
// and an image is made smoothly at the screen's resolution.
#include "controls/Gauge.h"
#include "controls/Panel.h"
#include "controls/Picture.h"

#include "common/Colours.h"

#include <QImage>
#include <QPalette>

#include "tests/controls/RatioName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <string>
#include <vector>

namespace {

constexpr QRgb Face = 0xFFC0C0C0u;
constexpr QRgb Light = 0xFFFFFFFFu;
constexpr QRgb Dark = 0xFF404040u;
constexpr QRgb Black = 0xFF000000u;

// `widget` as a screen of `ratio` shows it: a size in device pixels that is
// not whole is rounded, halfway up, as Qt does with a widget's edges.
QImage Render(QWidget& widget, qreal ratio) {
    QImage out(QSize(static_cast<int>(std::floor(widget.width() * ratio + 0.5)),
                     static_cast<int>(std::floor(widget.height() * ratio + 0.5))),
               QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(0xFF00FF00u);
    widget.render(&out);
    out.setDevicePixelRatio(1.0);
    return out;
}

int Device(qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

// The colours met along a row or a column, each with how many pixels in a row have it.
struct Stretch {
    QRgb colour;
    int length;
    bool operator==(const Stretch&) const = default;
};
void PrintTo(const Stretch& s, std::ostream* os) {
    *os << std::hex << s.colour << std::dec << " x" << s.length;
}
std::vector<Stretch> Stretches(const QImage& image, QPoint from, QPoint step, int count) {
    std::vector<Stretch> out;
    for (QPoint p = from; count > 0; p += step, --count) {
        const QRgb c = image.pixel(p);
        if (!out.empty() && out.back().colour == c) {
            ++out.back().length;
        } else {
            out.push_back({c, 1});
        }
    }
    return out;
}

class ScaledControls : public ::testing::TestWithParam<qreal> {};

// A raised outer and a lowered inner bevel: light then dark from the top
// and the left, light then dark from the inside out at the bottom and the
// right; each round(ratio) device pixels, on every side alike, also where
// the panel's edges fall between device pixels (at 1 logical pixel in from
// its parent's corner, which is 1.5 device pixels at 1.5).
TEST_P(ScaledControls, PanelBevelsAreWholeDevicePixelsOnEverySide) {
    const qreal ratio = GetParam();
    for (const int inset : {0, 1}) {
        QWidget parent;
        parent.resize(62, 43);
        Panel* panel = new Panel(&parent);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Button, QColor(Face));
        palette.setColor(QPalette::Light, QColor(Light));
        palette.setColor(QPalette::Dark, QColor(Dark));
        panel->setPalette(palette);
        panel->setBevelOuter(Panel::Raised);
        panel->setBevelInner(Panel::Lowered);
        panel->setGeometry(inset, inset, 60, 41);
        const QImage shown = Render(parent, ratio);
        // The panel's device pixels, its edges rounded as Qt rounds them.
        const auto edge = [ratio](int logical) {
            return static_cast<int>(std::floor(logical * ratio + 0.5));
        };
        const int left = edge(inset);
        const int top = edge(inset);
        const int w = edge(inset + 60) - left;
        const int h = edge(inset + 41) - top;
        const int n = Device(ratio);

        const std::vector<Stretch> across = {
            {Light, n}, {Dark, n}, {Face, w - 4 * n}, {Light, n}, {Dark, n}};
        EXPECT_EQ(Stretches(shown, {left, top + h / 2}, {1, 0}, w), across)
            << "a row at ratio " << ratio << ", inset " << inset;
        const std::vector<Stretch> down = {
            {Light, n}, {Dark, n}, {Face, h - 4 * n}, {Light, n}, {Dark, n}};
        EXPECT_EQ(Stretches(shown, {left + w / 2, top}, {0, 1}, h), down)
            << "a column at ratio " << ratio << ", inset " << inset;
        // The bottom and right sides take the corners they share.
        EXPECT_EQ(shown.pixel(left, top), Light);
        EXPECT_EQ(shown.pixel(left + w - 1, top), Dark);
        EXPECT_EQ(shown.pixel(left, top + h - 1), Dark);
        EXPECT_EQ(shown.pixel(left + w - 1, top + h - 1), Dark);
    }
}

// The gauge's black frame is round(ratio) device pixels on all four sides.
TEST_P(ScaledControls, GaugeFrameIsEquallyWideOnEverySide) {
    const qreal ratio = GetParam();
    Gauge gauge;
    gauge.resize(402, 25);
    gauge.setForeColor(Blue);
    gauge.setBackColor(Red);
    gauge.setProgress(50);
    const QImage shown = Render(gauge, ratio);
    const int n = Device(ratio);
    const int w = shown.width();
    const int h = shown.height();

    // A row under the text's height, below the middle: frame, blue, red, frame.
    const std::vector<Stretch> row = Stretches(shown, {0, h - n - 1}, {1, 0}, w);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row.front(), (Stretch{Black, n})) << "left at ratio " << ratio;
    EXPECT_EQ(row.back(), (Stretch{Black, n})) << "right at ratio " << ratio;
    EXPECT_EQ(row[1].colour, Blue);
    EXPECT_EQ(row[2].colour, Red);
    // A column through the blue part, left of the text.
    const std::vector<Stretch> column = Stretches(shown, {w / 8, 0}, {0, 1}, h);
    ASSERT_EQ(column.size(), 3u);
    EXPECT_EQ(column.front(), (Stretch{Black, n})) << "top at ratio " << ratio;
    EXPECT_EQ(column.back(), (Stretch{Black, n})) << "bottom at ratio " << ratio;
}

// An image of one-pixel black and white stripes, shown at a quarter of its
// width: at ratio 1 pixel for pixel left out (only black or white); on a
// scaled screen made smoothly (neighbouring stripes average to greys).
TEST_P(ScaledControls, ImageIsSmoothOnScaledScreensAndPixelExactAtOne) {
    const qreal ratio = GetParam();
    QImage stripes(240, 40, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x) {
            stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFFu : Black);
        }
    }
    Picture picture;
    picture.resize(60, 40);
    picture.setImage(stripes);
    const QImage shown = Render(picture, ratio);

    // Every device pixel stands for more than one stripe: smoothly made, none
    // is pure black or white, and together they are the stripes' mean grey.
    int pure = 0;
    int sum = 0;
    for (int x = 0; x < shown.width(); ++x) {
        const QRgb p = shown.pixel(x, shown.height() / 2);
        pure += p == Black || p == 0xFFFFFFFFu ? 1 : 0;
        sum += qGray(p);
    }
    if (ratio == 1.0) {
        EXPECT_EQ(pure, shown.width());
    } else {
        EXPECT_EQ(pure, 0) << "ratio " << ratio;
        EXPECT_NEAR(sum / shown.width(), 128, 16) << "ratio " << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledControls, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         RatioName);

} // namespace
