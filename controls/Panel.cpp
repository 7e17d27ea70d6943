// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Panel.h"

#include "controls/DevicePixels.h"

#include <QPainter>

Panel::Panel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setBevelOuter(Bevel bevel) {
    outer_ = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel) {
    inner_ = bevel;
    update();
}

void Panel::setColor(const QColor& color) {
    color_ = color;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), color_.isValid() ? color_ : pal.color(QPalette::Button));

    // Each bevel is one pixel of the design: on a scaled screen whole device
    // pixels, so that all four sides are equally wide. The bottom and right
    // sides are laid last and take the corners they share with the others.
    const DeviceGrid grid(painter);
    const int line = grid.hair();
    QRectF frame = grid.snapped(rect()); // in device pixels
    const auto fill = [&](const QRectF& device, const QColor& colour) {
        painter.fillRect(grid.logical(device), colour);
    };
    for (Bevel bevel : {outer_, inner_}) {
        if (bevel == None) {
            continue;
        }
        const QColor light = pal.color(QPalette::Light);
        const QColor dark = pal.color(QPalette::Dark);
        const QColor& topLeft = bevel == Raised ? light : dark;
        const QColor& bottomRight = bevel == Raised ? dark : light;
        fill(QRectF(frame.left(), frame.top(), frame.width(), line), topLeft);
        fill(QRectF(frame.left(), frame.top(), line, frame.height()), topLeft);
        fill(QRectF(frame.left(), frame.bottom() - line, frame.width(), line), bottomRight);
        fill(QRectF(frame.right() - line, frame.top(), line, frame.height()), bottomRight);
        frame.adjust(line, line, -line, -line);
    }
}
