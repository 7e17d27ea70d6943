// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Picture.h"

#include "common/Colours.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Opaque, because pixels are compared with their alpha included, and those from Shown have an
// alpha of 0xFF.
constexpr QRgb Grey = 0xFF808080u;

// Red on the left, blue on the right of a 2 x 1 viewBox.
const QByteArray RedBlueSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1"
    width="2" height="1">
  <rect x="0" y="0" width="1" height="1" fill="#ff0000"/>
  <rect x="1" y="0" width="1" height="1" fill="#0000ff"/>
</svg>)";

// A picture inside a grey parent, at the parent's top left.
struct PictureFixture : ::testing::Test {
    // The parent fills itself with Grey, so unpainted parts of the picture come out as exactly
    // that colour. Its 200 x 200 pixels have room for the largest picture used, 135 x 177.
    PictureFixture() {
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor(Grey));
        parent.setPalette(palette);
        parent.resize(200, 200);
    }
    // Grabs the parent's area under the picture, not the picture alone, so that the ground comes
    // with it. The geometry is read at each call, so a resize before it takes effect.
    QImage Shown() {
        return parent.grab(picture->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Left columns up to `boundary` (excluded) in `left`, the rest in `right`.
    static void ExpectHalves(const QImage& image, int boundary, QRgb left, QRgb right) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A mismatch leaves this helper only, and the calling test goes on. A boundary of
                // 0 expects `right` everywhere, one equal to the width `left` everywhere. The
                // image's size is not checked here, so tests assert it apart where it matters.
                ASSERT_EQ(image.pixel(x, y), x < boundary ? left : right) << x << ", " << y;
            }
        }
    }

    // Must stay declared before `picture`, whose initialiser passes its address. As the QObject
    // parent it also deletes the picture, so no test does.
    QWidget parent;
    Picture* picture = new Picture(&parent);
};

TEST_F(PictureFixture, SvgFillingItsViewBoxFillsTheWidget) {
    picture->setSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20">
        <rect x="0" y="0" width="10" height="20" fill="red"/></svg>)");
    picture->resize(135, 177); // another shape than the drawing's
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(135, 177));
    ExpectHalves(shown, 135, Red, Red);
}

TEST_F(PictureFixture, SvgIsStretchedAnewOnResize) {
    picture->setSvg(RedBlueSvg);
    picture->resize(20, 10);
    ExpectHalves(Shown(), 10, Red, Blue);
    picture->resize(60, 7);
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(60, 7));
    ExpectHalves(shown, 30, Red, Blue);
}

TEST_F(PictureFixture, ImageIsStretched) {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, Red);
    image.setPixel(1, 0, Blue);
    picture->setImage(image);
    picture->resize(20, 10);
    ExpectHalves(Shown(), 10, Red, Blue);
    // At an odd width the middle column goes to either side, unblended.
    picture->resize(7, 3);
    const QImage shown = Shown();
    // The border falls at 3.5, within column 3. Blue there gives 3, anything else 4; a blended
    // colour then fails the comparison, not being Red.
    const int boundary = shown.pixel(3, 0) == Blue ? 3 : 4;
    ExpectHalves(shown, boundary, Red, Blue);
}

TEST_F(PictureFixture, TransparentPartsShowTheParent) {
    picture->resize(20, 10);
    EXPECT_NO_THROW(picture->setSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1">
        <rect x="0" y="0" width="1" height="1" fill="#0000ff"/></svg>)"));
    ExpectHalves(Shown(), 10, Blue, Grey);
}

TEST_F(PictureFixture, NothingShownBeforeAPicture) {
    picture->resize(20, 10);
    ExpectHalves(Shown(), 0, Grey, Grey);
}

TEST_F(PictureFixture, LastPictureSetIsShown) {
    picture->resize(20, 10);
    picture->setSvg(RedBlueSvg);
    ExpectHalves(Shown(), 10, Red, Blue);

    QImage blue(1, 1, QImage::Format_RGB32);
    blue.fill(Blue);
    picture->setImage(blue);
    ExpectHalves(Shown(), 0, Blue, Blue);

    // Back to the SVG, so that replacing is tested in both directions: an image set earlier must
    // not stay on top.
    picture->setSvg(RedBlueSvg);
    ExpectHalves(Shown(), 10, Red, Blue);
}

TEST_F(PictureFixture, DataThatAreNoSvgThrowAndChangeNothing) {
    picture->resize(20, 10);
    picture->setSvg(RedBlueSvg);
    // Empty data, a tag cut short and the first bytes of a JPEG: after all three the earlier SVG
    // must still be drawn.
    for (const QByteArray& bad :
         {QByteArray(), QByteArray("<svg"), QByteArray("\xFF\xD8\xFF\xE0")}) {
        EXPECT_THROW(picture->setSvg(bad), std::runtime_error);
    }
    ExpectHalves(Shown(), 10, Red, Blue);
}

// The program's dogs: Qt SVG reads them, and they leave their background
// to the window.
TEST_F(PictureFixture, DogsAreDrawnOnATransparentGround) {
    for (const char* name : {"dog-left.svg", "dog-right.svg"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(ASSETS_DIR "/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_NO_THROW(picture->setSvg(file.readAll()));
        picture->resize(135, 177);
        const QImage shown = Shown();
        int ground = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                ground += shown.pixel(x, y) == Grey ? 1 : 0;
            }
        }
        // Of 135 * 177 = 23895 pixels, more than 2389 and fewer than 21505 must be ground: a
        // painted background would leave too few, a drawing that is missing too many. Only exact
        // Grey counts, so blended edges do not.
        EXPECT_GT(ground, 135 * 177 / 10);
        EXPECT_LT(ground, 135 * 177 * 9 / 10);
    }
}

} // namespace
