// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// Reads a whole JPEG held in memory with Qt's image reader, whose JPEG
// plugin is libjpeg.
//
// Throws std::runtime_error with a German message ("JPEG-Bild nicht lesbar:
// ...") when the data are no JPEG, cannot be decoded, or do not end where
// the picture does. libjpeg itself only warns about a picture cut short, or
// one whose end-of-image marker comes early, and fills the missing part with
// grey: here both are errors.
QImage ReadJpeg(const QByteArray& data);
