// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

// Device pixels per logical one where `painter` paints: the device pixel
// ratio of the window's backing store, or the scale of whatever a widget is
// rendered into.
inline qreal DeviceRatio(const QPainter& painter) {
    return painter.deviceTransform().m11();
}

// How many device pixels a line one pixel wide in the design takes on a
// device of `ratio`: round(ratio), at least one, so that such lines are
// equally wide and sharp wherever they fall (at 1.5 each is two device
// pixels, not one or two by turns).
inline int HairPixels(qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

// The same in logical units.
inline qreal HairWidth(qreal ratio) {
    return HairPixels(ratio) / ratio;
}

// The device pixel grid under a painter, for drawing frames whose edges lie
// on pixel boundaries even where a widget's logical edges fall between
// device pixels (a 25-pixel widget is 37.5 device pixels at 1.5). At a ratio
// of 1 every logical edge already is one.
class DeviceGrid {
public:
    explicit DeviceGrid(const QPainter& painter)
        : toDevice_(painter.deviceTransform()), toLogical_(toDevice_.inverted()),
          hair_(HairPixels(toDevice_.m11())) {}

    // The device pixels a logical rectangle covers: its edges moved to the
    // nearest pixel boundary, halfway ones to the right and down, as Qt
    // rounds a widget's edges on a scaled screen.
    QRectF snapped(const QRectF& logical) const {
        const QRectF device = toDevice_.mapRect(logical);
        return QRectF(QPointF(boundary(device.left()), boundary(device.top())),
                      QPointF(boundary(device.right()), boundary(device.bottom())));
    }
    // The device x of a logical one, moved to a pixel boundary likewise.
    qreal snappedX(qreal logicalX) const {
        return boundary(toDevice_.map(QPointF(logicalX, 0)).x());
    }
    // Back to the painter's logical coordinates, for filling.
    QRectF logical(const QRectF& device) const { return toLogical_.mapRect(device); }
    // The width of a one-pixel line of the design, in device pixels.
    int hair() const { return hair_; }

private:
    static qreal boundary(qreal device) { return std::floor(device + 0.5); }

    QTransform toDevice_;
    QTransform toLogical_;
    int hair_;
};
