/*
 * Checks ReadJpeg and DecodeJpeg, mostly on JPEGs encoded in memory, so that the right size,
 * colours and density are known in advance. Encode turns a drawn image into bytes; a test decodes
 * them as they are, or first overwrites or cuts them at an offset found from the JPEG markers.
 * Good input is compared with the fields of the resulting JpegPicture, Near allowing for lossy
 * colours. Damaged input has to end in a JpegError that carries libjpeg's own text.
 */
#include "JpegPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

namespace {

// A JPEG made here with Qt's own writer; 300 dpi unless said otherwise.
QByteArray Encode(QImage image, bool progressive = false) {
    // A fresh QImage already has a default density, so a value equal to it is taken as not set.
    // Only X is compared, yet both are replaced: a caller who wants another density must give X a
    // value other than the default. 300 / 0.0254 is 11811, rounded.
    if (image.dotsPerMeterX() == QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX()) {
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    // EXPECT, not ASSERT: a fatal assertion returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return data;
}

// Red on the left half, blue on the right: blocks of whole 16-pixel squares,
// so that the colours come back nearly unchanged.
QImage RedBlue(int width = 64, int height = 48) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At the default width the border is at x = 32, a multiple of 16, so no square holds
            // both colours. At width 16 it is at 8, inside a square, which suits tests of the
            // header but not of colours near the border.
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
    // Finds the first scan only and relies on the marker being there. The segment's length is
    // big-endian and counts its own two bytes but not the marker: a length of 12, for three
    // components, puts the data at sos + 14. Without the casts, bytes above 0x7F could be
    // sign-extended.
    const qsizetype sos = jpeg.indexOf("\xFF\xDA");
    const int length = (static_cast<uchar>(jpeg[sos + 2]) << 8) | static_cast<uchar>(jpeg[sos + 3]);
    return sos + 2 + length;
}

TEST(JpegDecode, GivesSizeColoursComponentsAndDensity) {
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const JpegPicture p = ReadJpeg(Encode(RedBlue(), progressive));
        ASSERT_EQ(p.image.size(), QSize(64, 48));
        EXPECT_EQ(p.image.format(), QImage::Format_RGB888);
        EXPECT_EQ(p.components, 3);
        EXPECT_EQ(p.densityUnit, 1);
        EXPECT_EQ(p.densityX, 300);
        EXPECT_EQ(p.densityY, 300);
        EXPECT_EQ(p.image.dotsPerMeterX(), 11811);
        EXPECT_EQ(p.image.dotsPerMeterY(), 11811);
        // The columns keep clear of the border at 32: 0, 10 and 28 are red, their mirror images
        // 63, 53 and 35 blue.
        for (int y : {0, 20, 47}) {
            for (int x : {0, 10, 28}) {
                EXPECT_TRUE(Near(p.image.pixel(x, y), 0xFFFF0000u)) << x << ", " << y;
                EXPECT_TRUE(Near(p.image.pixel(63 - x, y), 0xFF0000FFu)) << 63 - x << ", " << y;
            }
        }
    }
}

TEST(JpegDecode, GreyPictureComesOutAsRgb) {
    QImage grey(20, 10, QImage::Format_Grayscale8);
    grey.fill(QColor(90, 90, 90));
    const JpegPicture p = ReadJpeg(Encode(grey));
    ASSERT_EQ(p.image.size(), QSize(20, 10));
    EXPECT_EQ(p.image.format(), QImage::Format_RGB888);
    // This counts the channels in the file, not in the decoded image, which has three bytes per
    // pixel even here.
    EXPECT_EQ(p.components, 1);
    EXPECT_TRUE(Near(p.image.pixel(5, 5), qRgb(90, 90, 90)));
}

struct DensityCase {
    int unit, x, y;
    int dotsPerMetreX, dotsPerMetreY; // 0: as QImage has them by default
    friend void PrintTo(const DensityCase& c, std::ostream* os) {
        *os << "unit " << c.unit << ", " << c.x << " x " << c.y;
    }
};

class JpegDensity : public ::testing::TestWithParam<DensityCase> {};

TEST_P(JpegDensity, IsReadFromTheJfifHeader) {
    const DensityCase c = GetParam();
    // Bytes 13 to 17 of a JFIF file: unit, then the densities, big-endian.
    QByteArray jpeg = Encode(RedBlue(16, 16));
    // The fixed offsets below hold only if the JFIF segment comes first: start marker, segment
    // marker and length take two bytes each, then comes the name with its closing zero, the fifth
    // byte compared.
    ASSERT_EQ(jpeg.mid(6, 5), QByteArray("JFIF", 5));
    jpeg[13] = static_cast<char>(c.unit);
    jpeg[14] = static_cast<char>(c.x >> 8);
    jpeg[15] = static_cast<char>(c.x & 0xFF);
    jpeg[16] = static_cast<char>(c.y >> 8);
    jpeg[17] = static_cast<char>(c.y & 0xFF);

    const JpegPicture p = ReadJpeg(jpeg);
    EXPECT_EQ(p.densityUnit, c.unit);
    EXPECT_EQ(p.densityX, c.x);
    EXPECT_EQ(p.densityY, c.y);
    // The default density is read from a fresh image, since an expected 0 means that QImage's own
    // value is left alone.
    const QImage plain(1, 1, QImage::Format_RGB888);
    EXPECT_EQ(p.image.dotsPerMeterX(), c.dotsPerMetreX ? c.dotsPerMetreX : plain.dotsPerMeterX());
    EXPECT_EQ(p.image.dotsPerMeterY(), c.dotsPerMetreY ? c.dotsPerMetreY : plain.dotsPerMeterY());
}

// Unit 1 is dots per inch: 72 / 0.0254 = 2834.6, so 2835. Unit 2 is dots per centimetre: 40 * 100
// = 4000. Unit 0 gives only the pixels' shape, so no resolution is expected. Unequal X and Y
// values reveal a mix-up of the two.
INSTANTIATE_TEST_SUITE_P(JpegUnits, JpegDensity,
                         ::testing::Values(DensityCase{1, 300, 300, 11811, 11811},
                                           DensityCase{1, 72, 600, 2835, 23622},
                                           DensityCase{2, 40, 20, 4000, 2000},
                                           DensityCase{0, 1, 2, 0, 0}));

TEST(JpegDecode, PictureAloneFromDecodeJpeg) {
    const QImage image = DecodeJpeg(Encode(RedBlue()));
    ASSERT_EQ(image.size(), QSize(64, 48));
    EXPECT_TRUE(Near(image.pixel(1, 1), 0xFFFF0000u));
}

// A plain function pointer takes only lambdas without captures. The bytes are made when the test
// body calls it, so a failed EXPECT in Encode counts against the right case. The name becomes part
// of the test's name, so it must be unique and alphanumeric.
struct BadCase {
    std::string name;
    QByteArray (*make)();
    std::string libjpegSays; // part of libjpeg's own message
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class JpegBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(JpegBad, ThrowsJpegErrorWithLibjpegsMessage) {
    const QByteArray data = GetParam().make();
    try {
        ReadJpeg(data);
        FAIL() << "no JpegError";
    } catch (const JpegError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(GetParam().libjpegSays), std::string::npos) << what;
        EXPECT_GT(what.size(), GetParam().libjpegSays.size()) << what; // and says what it was
    }
    EXPECT_THROW(DecodeJpeg(data), JpegError);
}

INSTANTIATE_TEST_SUITE_P(
    JpegDamaged, JpegBad,
    ::testing::Values(BadCase{"Empty", [] { return QByteArray(); }, "Empty input file"},
                      BadCase{"Text", [] { return QByteArray("GIF89a, not a JPEG at all"); },
                              "Not a JPEG file"},
                      BadCase{"Garbage",
                              [] {
                                  std::mt19937 random(11);
                                  QByteArray data(1000, '\0');
                                  for (char& c : data) { // below 0x80: no markers
                                      c = static_cast<char>(random() & 0x7F);
                                  }
                                  return data;
                              },
                              "Not a JPEG file"},
                      BadCase{"StartOnly", [] { return QByteArray("\xFF\xD8", 2); },
                              "Premature end of JPEG file"},
                      BadCase{"StartMarkerOverwritten",
                              [] {
                                  QByteArray jpeg = Encode(RedBlue());
                                  jpeg[0] = 0;
                                  jpeg[1] = 0;
                                  return jpeg;
                              },
                              "Not a JPEG file"},
                      BadCase{"FramePrecisionOverwritten",
                              [] {
                                  QByteArray jpeg = Encode(RedBlue());
                                  // After the marker come two length bytes, then the precision,
                                  // hence the 4. The encoding must stay baseline here: a
                                  // progressive file has FF C2 instead.
                                  jpeg[jpeg.indexOf("\xFF\xC0") + 4] = 5; // bits per sample
                                  return jpeg;
                              },
                              "Unsupported JPEG data precision 5"},
                      BadCase{"CutInTheHeader",
                              [] {
                                  const QByteArray jpeg = Encode(RedBlue());
                                  return jpeg.left(jpeg.indexOf("\xFF\xC0"));
                              },
                              "Premature end of JPEG file"},
                      BadCase{"CutInTheScan",
                              [] {
                                  const QByteArray jpeg = Encode(Noise(256, 256));
                                  const qsizetype start = ScanStart(jpeg);
                                  // The header stays whole, so the failure comes only while the
                                  // scan is decoded. libjpeg itself merely warns of this, so the
                                  // warning has to become a JpegError.
                                  return jpeg.left(start + (jpeg.size() - start) / 2);
                              },
                              "Premature end of JPEG file"},
                      BadCase{"CutInAProgressiveScan",
                              [] {
                                  const QByteArray jpeg = Encode(Noise(256, 256), true);
                                  // A progressive file has several scans and ScanStart finds only
                                  // the first, so the cut is measured on the whole file.
                                  return jpeg.left(jpeg.size() * 2 / 3);
                              },
                              "Premature end of JPEG file"},
                      BadCase{"EndMarkerInTheScan",
                              [] {
                                  QByteArray jpeg = Encode(Noise(256, 256));
                                  // The scan must be longer than 1001 bytes, which the noise
                                  // ensures. Within entropy-coded data a 0xFF byte is followed by
                                  // 0x00, so FF D9 reads as a real end marker although more data
                                  // follow.
                                  const qsizetype middle = ScanStart(jpeg) + 1000;
                                  jpeg[middle] = '\xFF';
                                  jpeg[middle + 1] = '\xD9';
                                  return jpeg;
                              },
                              "Corrupt JPEG data"}),
    [](const ::testing::TestParamInfo<BadCase>& c) { return c.param.name; });

// The program's own picture of the flea.
TEST(JpegDecode, FleaPicture) {
    QFile file(QStringLiteral(ASSETS_DIR "/flea.jpg"));
    // An unreadable file stops the test here, not later as a puzzling decoding error.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const JpegPicture p = ReadJpeg(file.readAll());
    EXPECT_EQ(p.image.size(), QSize(1103, 702));
    EXPECT_EQ(p.components, 3);
    EXPECT_EQ(p.densityUnit, 1);
    EXPECT_EQ(p.densityX, 300);
    EXPECT_EQ(p.densityY, 300);
}

} // namespace
