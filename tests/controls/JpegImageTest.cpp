// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/JpegImage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// A JPEG made here with Qt's own writer.
QByteArray Encode(const QImage& image, bool progressive = false) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return data;
}

// Red on the left half, blue on the right: blocks of whole 16-pixel squares,
// so that the colours come back nearly unchanged.
QImage RedBlue(int width = 64, int height = 48) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, x < width / 2 ? 0xFFFF0000u : 0xFF0000FFu);
        }
    }
    return image;
}

// Noise compresses badly: a long scan to cut into.
QImage Noise(int width, int height) {
    std::mt19937 random(7);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
        }
    }
    return image;
}

bool Near(QRgb actual, QRgb expected) {
    return std::abs(qRed(actual) - qRed(expected)) <= 24 &&
           std::abs(qGreen(actual) - qGreen(expected)) <= 24 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 24;
}

// Where the scan's entropy-coded data begin: after the SOS segment.
qsizetype ScanStart(const QByteArray& jpeg) {
    const qsizetype sos = jpeg.indexOf("\xFF\xDA");
    const int length = (static_cast<uchar>(jpeg[sos + 2]) << 8) | static_cast<uchar>(jpeg[sos + 3]);
    return sos + 2 + length;
}

TEST(JpegRead, QtHasItsJpegPlugin) {
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("jpeg"));
}

TEST(JpegRead, GivesSizeAndColours) {
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const QImage image = ReadJpeg(Encode(RedBlue(), progressive));
        ASSERT_EQ(image.size(), QSize(64, 48));
        for (int y : {0, 20, 47}) {
            for (int x : {0, 10, 28}) {
                EXPECT_TRUE(Near(image.pixel(x, y), 0xFFFF0000u)) << x << ", " << y;
                EXPECT_TRUE(Near(image.pixel(63 - x, y), 0xFF0000FFu)) << 63 - x << ", " << y;
            }
        }
    }
}

TEST(JpegRead, GreyPicture) {
    QImage grey(20, 10, QImage::Format_Grayscale8);
    grey.fill(QColor(90, 90, 90));
    const QImage image = ReadJpeg(Encode(grey));
    ASSERT_EQ(image.size(), QSize(20, 10));
    EXPECT_TRUE(Near(image.pixel(5, 5), qRgb(90, 90, 90)));
}

struct BadCase {
    std::string name;
    QByteArray (*make)();
    std::string message;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class JpegBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(JpegBad, ThrowsAGermanMessage) {
    const QByteArray data = GetParam().make();
    try {
        ReadJpeg(data);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    JpegDamaged, JpegBad,
    ::testing::Values(
        BadCase{"Empty", [] { return QByteArray(); }, "JPEG-Bild nicht lesbar: keine JPEG-Daten"},
        BadCase{"Text", [] { return QByteArray("GIF89a, not a JPEG at all"); },
                "JPEG-Bild nicht lesbar: keine JPEG-Daten"},
        BadCase{"Garbage",
                [] {
                    std::mt19937 random(11);
                    QByteArray data(1000, '\0');
                    for (char& c : data) { // below 0x80: no markers
                        c = static_cast<char>(random() & 0x7F);
                    }
                    return data;
                },
                "JPEG-Bild nicht lesbar: keine JPEG-Daten"},
        BadCase{"StartOnly", [] { return QByteArray("\xFF\xD8", 2); },
                "JPEG-Bild nicht lesbar: Bilddaten unvollständig"},
        BadCase{"StartMarkerOverwritten",
                [] {
                    QByteArray jpeg = Encode(RedBlue());
                    jpeg[0] = 0;
                    jpeg[1] = 0;
                    return jpeg;
                },
                "JPEG-Bild nicht lesbar: keine JPEG-Daten"},
        BadCase{"FramePrecisionOverwritten",
                [] {
                    QByteArray jpeg = Encode(RedBlue());
                    jpeg[jpeg.indexOf("\xFF\xC0") + 4] = 5; // bits per sample
                    return jpeg;
                },
                "JPEG-Bild nicht lesbar: ungültige Bilddaten"},
        BadCase{"CutInTheHeader",
                [] {
                    const QByteArray jpeg = Encode(RedBlue());
                    return jpeg.left(jpeg.indexOf("\xFF\xC0"));
                },
                "JPEG-Bild nicht lesbar: Bilddaten unvollständig"},
        BadCase{"CutInTheScan",
                [] {
                    const QByteArray jpeg = Encode(Noise(256, 256));
                    const qsizetype start = ScanStart(jpeg);
                    return jpeg.left(start + (jpeg.size() - start) / 2);
                },
                "JPEG-Bild nicht lesbar: Bilddaten unvollständig"},
        BadCase{"CutInAProgressiveScan",
                [] {
                    const QByteArray jpeg = Encode(Noise(256, 256), true);
                    return jpeg.left(jpeg.size() * 2 / 3);
                },
                "JPEG-Bild nicht lesbar: Bilddaten unvollständig"},
        BadCase{"EndMarkerInTheScan",
                [] {
                    QByteArray jpeg = Encode(Noise(256, 256));
                    const qsizetype middle = ScanStart(jpeg) + 1000;
                    jpeg[middle] = '\xFF';
                    jpeg[middle + 1] = '\xD9';
                    return jpeg;
                },
                "JPEG-Bild nicht lesbar: Bildende vor dem Ende der Daten"},
        BadCase{"EndMarkerMissing", [] { return Encode(RedBlue()).chopped(2); },
                "JPEG-Bild nicht lesbar: Bilddaten unvollständig"},
        BadCase{"DataAfterTheEnd", [] { return Encode(RedBlue()) + QByteArray("noch etwas"); },
                "JPEG-Bild nicht lesbar: Bildende vor dem Ende der Daten"}),
    [](const ::testing::TestParamInfo<BadCase>& c) { return c.param.name; });

// The program's own picture of the flea.
TEST(JpegRead, FleaPicture) {
    QFile file(QStringLiteral(ASSETS_DIR "/flea.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage image = ReadJpeg(file.readAll());
    EXPECT_EQ(image.size(), QSize(1103, 702));
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            colours.insert(image.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 100u);
}

} // namespace
