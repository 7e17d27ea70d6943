// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Gauge.h"

#include "controls/Accessible.h"
#include "controls/DevicePixels.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
    InstallAccessibleControls();
    announcer_.setRepaints(false);
    connect(&announcer_, &FramePacer::frame, this, &Gauge::announceProgress);
    setAttribute(Qt::WA_OpaquePaintEvent);
    text_.setTextFormat(Qt::PlainText);
    text_.setPerformanceHint(QStaticText::AggressiveCaching);
    layOutText();
}

void Gauge::setProgress(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == progress_) {
        return;
    }
    progress_ = percent;
    layOutText();
    repaint();
    announcer_.request();
}

void Gauge::announceProgress() {
    if (progress_ == announced_) {
        return;
    }
    announced_ = progress_;
    QAccessibleValueChangeEvent event(this, progress_);
    SendAccessibleEvent(event);
}

void Gauge::setForeColor(const QColor& color) {
    if (color == foreColor_) {
        return;
    }
    foreColor_ = color;
    repaint();
}

void Gauge::setBackColor(const QColor& color) {
    if (color == backColor_) {
        return;
    }
    backColor_ = color;
    repaint();
}

void Gauge::layOutText() {
    const QString text = QString::number(progress_) + QLatin1Char('%');
    text_.setText(text);
    text_.prepare(QTransform(), font());
    const QFontMetrics metrics(font());
    textWidth_ = metrics.horizontalAdvance(text);
    textHeight_ = metrics.height();
}

void Gauge::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        layOutText();
    }
    QWidget::changeEvent(event);
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), Qt::black);

    if (w > 2 && h > 2) {
        // The fore colour runs from x = 1 up to, not including, (w - 1) * P / 100:
        // at 100 % it fills the inside of the frame, at 0 % none of it.
        const int end = std::clamp((w - 1) * progress_ / 100, 1, w - 1);
        // The frame is one pixel of the design: whole device pixels, alike on
        // all four sides, on a scaled screen too.
        const DeviceGrid grid(painter);
        const int frame = grid.hair();
        const QRectF inside = grid.snapped(rect()).adjusted(frame, frame, -frame, -frame);
        const qreal split = std::clamp(grid.snappedX(end), inside.left(), inside.right());
        painter.fillRect(grid.logical(QRectF(inside.topLeft(), QPointF(split, inside.bottom()))),
                         foreColor_);
        painter.fillRect(grid.logical(QRectF(QPointF(split, inside.top()), inside.bottomRight())),
                         backColor_);
    }

    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(textPen_);
    painter.drawStaticText((w - textWidth_) / 2, (h - textHeight_) / 2, text_);
}
