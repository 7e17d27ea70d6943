#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <span>
#include <stdexcept>

// A JPEG that cannot be read: damaged, cut short, or not a JPEG at all.
// what() includes libjpeg's own account of the fault.
class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A decoded JPEG and what its file says about it.
struct JpegPicture {
    QImage image;       // RGB888; dots per metre from the density when it has a unit
    int components = 0; // colour components in the file: 1 grey, 3 colour, 4 CMYK
    // The JFIF density: unit 1 is dots per inch, 2 dots per centimetre,
    // 0 gives only the aspect ratio.
    int densityUnit = 0;
    int densityX = 0;
    int densityY = 0;
};

// Decodes a whole JPEG held in memory with libjpeg. Throws JpegError on any
// error or warning of libjpeg's, a premature end of the data included.
JpegPicture ReadJpeg(std::span<const std::uint8_t> data);
JpegPicture ReadJpeg(const QByteArray& data);

// The picture alone.
QImage DecodeJpeg(const QByteArray& data);
